/*
 * Defines the parameter value type, the event type and the fixed set of event objects that callers
 * trigger. A caller picks one of the static events and passes a map of named values, which convert
 * implicitly from text, numbers and booleans. The event holds nothing but its id, so triggering
 * changes no state in it.
 */
#pragma once
// The named statistic events. Triggering one reports its id and parameters
// to analytics; a parameter value is a text or a number kept as a number,
// and a boolean goes as "True" or "False".
#include <map>
#include <string>
#include <type_traits>
#include <variant>

// Has no default constructor, so StatParams cannot be filled with operator[]; use an initializer
// list, emplace or insert_or_assign.
class StatValue {
 public:
  StatValue(std::string text) : value(std::move(text)) {}
  // Needed for literals: without it a const char* would prefer the built-in conversion to bool,
  // and "abc" would be stored as "True". The pointer must not be null.
  StatValue(const char* text) : value(std::string(text)) {}
  StatValue(bool on) : value(std::string(on ? "True" : "False")) {}
  // An exact match for every number type, so 3 is stored as 3.0 and does not fall into the bool
  // constructor as "True". Integers beyond 2^53 lose precision: 9007199254740993 becomes
  // 9007199254740992.
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
  StatValue(T number) : value(static_cast<double>(number)) {}

  // Compares the kind first, then the content: the text "5" differs from the number 5, while true
  // equals the text "True".
  friend bool operator==(const StatValue&, const StatValue&) = default;

  // Holds the text or the number; a reader has to check which one is present.
  std::variant<std::string, double> value;
};

using StatParams = std::map<std::string, StatValue>;

class StatEvent {
 public:
  // Explicit, so a plain string is not silently accepted where an event is expected.
  explicit StatEvent(std::string id) : Id(std::move(id)) {}
  // Copying is off, so each event stays a single object.
  StatEvent(const StatEvent&) = delete;
  StatEvent& operator=(const StatEvent&) = delete;

  // Nothing is reported while no client exists.
  void Trigger(const StatParams& param = {}) const;

  const std::string Id;

  // Every event, each named by its own id, in table order.
  static const StatEvent 获取铜币;
  // These are declarations only: each one used needs exactly one definition in a source file, or
  // linking fails.
  static const StatEvent 改昵称;
  static const StatEvent 改头像;
  static const StatEvent 用户反馈;
  static const StatEvent 举报用户;
  static const StatEvent 微信授权;
  static const StatEvent 微信分享进入;
  static const StatEvent 联机入口;
  // The part before the underscore groups related events. Some prefixes begin alike, so a search
  // for 联机 also finds 联机对战 and 联机结算.
  static const StatEvent 联机_模式选择;
  static const StatEvent 联机_观战;
  static const StatEvent 联机_观战_刷新;
  static const StatEvent 联机_观战_筛选;
  static const StatEvent 联机_约战;
  static const StatEvent 排行榜;
  static const StatEvent 排行榜_棋力等级;
  static const StatEvent 排行榜_积分等级;
  static const StatEvent 排行榜_粉丝数;
  static const StatEvent 联机对战_匹配到真人;
  static const StatEvent 联机对战_匹配到机器人;
  static const StatEvent 联机对战_换桌;
  static const StatEvent 联机对战_准备;
  static const StatEvent 联机对战_取消准备;
  static const StatEvent 联机对战_准备超时;
  static const StatEvent 联机对战_开战;
  static const StatEvent 联机对战_发送聊天;
  static const StatEvent 联机对战_邀请观战;
  static const StatEvent 联机对战_收到悔棋;
  static const StatEvent 联机对战_拒绝悔棋;
  static const StatEvent 联机对战_同意悔棋;
  static const StatEvent 联机对战_收到和棋;
  static const StatEvent 联机对战_拒绝和棋;
  static const StatEvent 联机对战_同意和棋;
  static const StatEvent 联机对战_认输;
  static const StatEvent 联机对战_中途离开;
  static const StatEvent 联机结算_重新开始;
  static const StatEvent 联机结算_关闭;
  static const StatEvent 联机结算_观看视频;
  static const StatEvent 观战_进入;
  static const StatEvent 观战_分享;
  static const StatEvent 观战_聊天;
  static const StatEvent 观战_收藏;
  static const StatEvent 棋谱墙入口;
  static const StatEvent 棋谱墙_对局热页面;
  static const StatEvent 棋谱墙_对局新页面;
  static const StatEvent 棋谱墙_复盘页面;
  static const StatEvent 棋谱墙_收藏页面;
  static const StatEvent 棋谱墙_观看;
  static const StatEvent 复盘_微信分享;
  static const StatEvent 复盘_棋谱墙分享;
  static const StatEvent 复盘_收藏;
  static const StatEvent 复盘_取消收藏;
  static const StatEvent 残局入口;
  static const StatEvent 残局_解锁章节;
  static const StatEvent 残局_开始游戏;
  static const StatEvent 残局_中途离开;
  static const StatEvent 残局_胜利;
  static const StatEvent 残局_失败;
  static const StatEvent 残局_和棋;
  static const StatEvent 残局_分享;
  static const StatEvent 残局_提示;
  static const StatEvent 残局_重来;
  static const StatEvent 残局_悔棋;
  static const StatEvent 残局结算_观看视频;
  static const StatEvent 残局结算_分享;
  static const StatEvent 残局结算_重新开始;
  static const StatEvent 残局结算_下一关;
  static const StatEvent 残局结算_关闭;
  static const StatEvent 单机入口;
  // The endings in this group also occur under 残局, so the caller must choose by prefix: 单机_胜利 and
  // 残局_胜利 are separate objects.
  static const StatEvent 单机_开始游戏;
  static const StatEvent 单机_中途离开;
  static const StatEvent 单机_胜利;
  static const StatEvent 单机_失败;
  static const StatEvent 单机_和棋;
  static const StatEvent 单机_重来;
  static const StatEvent 单机_悔棋;
  static const StatEvent 单机结算_观看视频;
  static const StatEvent 单机结算_重新开始;
  static const StatEvent 单机结算_关闭;
  static const StatEvent 好友入口;
  static const StatEvent 好友_游戏好友页面;
  static const StatEvent 好友_约战游戏好友;
  static const StatEvent 好友_同意约战请求;
  static const StatEvent 好友_拒绝约战请求;
  static const StatEvent 好友_约战社交好友;
  static const StatEvent 好友_微信好友页面;
  static const StatEvent 好友_邀请社交好友;
  static const StatEvent 好友_推荐好友页面;
  static const StatEvent 好友_添加好友页面;
  static const StatEvent 好友_查找用户;
  static const StatEvent 好友_申请加好友;
  static const StatEvent 好友_删除好友;
  static const StatEvent 好友_同意好友申请;
  static const StatEvent 好友_拒绝好友申请;
  static const StatEvent 好友_关注用户;
  static const StatEvent 好友_取关用户;
  static const StatEvent 关注入口;
  static const StatEvent 关注_我的关注;
  static const StatEvent 关注_我的粉丝;
  static const StatEvent 设置入口;
  static const StatEvent 设置_背景音乐;
  static const StatEvent 设置_游戏音效;
  static const StatEvent 设置_人物语音;
  static const StatEvent 设置_落子提示;
  static const StatEvent 设置_电脑先行;
  static const StatEvent 设置_允许陌生人约战;
  static const StatEvent 设置_游戏说明;
  static const StatEvent 设置_是否禁手;
  static const StatEvent 设置_落子方式;
  static const StatEvent 请求好评;
  static const StatEvent 鼓励一下;
};
