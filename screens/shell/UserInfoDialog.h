#pragma once
// One player's profile: name, avatar, results, rank, fans, endgame progress
// and the two scores. The own profile adds the coins, the nickname and
// avatar changes, log-out, the user centre, gift codes and feedback; another
// player's adds the online status, friend, follow, chat, match, history and
// report actions. Opened only once the server sent the record.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/PlayerInfo.h"
#include "engine/Object.h"
#include "ui/stack/SingleUiBehaviour.h"

class DeskInfo;

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Shell {

class UserInfoDialog : public OriUI::SingleUiBehaviour<UserInfoDialog> {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/UserInfoDialog"};
  static constexpr int VI_FONT_SIZE = 44;
  static constexpr float kViLabelWidth = 390;
  static constexpr float kViStatusWidth = 450;

  // The screens other parts of the shell own; unset, the "coming" tip shows.
  struct Hooks {
    std::function<void(const FullPlayerInfo&)> openChat;
    std::function<void(const FullPlayerInfo&)> openHistory;
    std::function<void(int)> openScoreRule;
    std::function<void()> refreshFriends;
    // At full black after a match invitation was sent: the online match.
    std::function<void(std::shared_ptr<DeskInfo>)> openOnlineBattle;
  };
  static inline Hooks hooks;

  FullPlayerInfo player;

  Engine::Ref<Engine::GameObject> changeNick, meBtn, redPoint, goReport, goCenter, goCdkey;
  Engine::Ref<Engine::Text> coinLabel;
  Engine::Ref<Engine::GameObject> otherBtn, addFriendBtn, removeFriendBtn, followBtn, unFollowBtn, informBtn;
  Engine::Ref<Engine::Text> statusLabel;
  Engine::Ref<Engine::Text> nameLabel, gameStatusLabel, escapeRateLabel, winRateLabel, rankLabel, fansLabel,
      endGameLabel, rScoreLabel, nScoreLabel;
  std::vector<Engine::Ref<Engine::Text>> labels;
  Engine::Ref<Engine::Image> avatar;
  Engine::Ref<Engine::Button> BtnClose, BtnAvatar, BtnChangeNick, BtnLogout, BtnCenter, BtnCdkey, BtnReport,
      BtnAddFriend, BtnRemoveFriend, BtnFollow, BtnUnFollow, BtnChat, BtnBattle, BtnHistory, BtnInform, BtnRank,
      BtnScore;

  // Asks the server for the player's record and opens the profile with it;
  // nothing opens when the call fails.
  static void Show(const PlayerInfo& basicPlayer);

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnUIResume(bool fromCover) override;
  void OnUIShowArgs(const FullPlayerInfo& shown);

  bool isMine() const;
  void RefreshCoin();
  void SetFeedBackPoint(bool active);

  void OnChangeNickClick();
  void OnAvatarClick();
  void OnUserLoginOutClick();
  void OnUserCenterClick();
  void OnRedeemCodeClick();
  void OnReportClick();
  void OnAddFriendClick();
  void OnRemoveFriendClick();
  void OnFollowClick();
  void OnUnFollowClick();
  void OnChatClick();
  void OnBattleClick();
  void OnHistoryClick();
  void OnInformClick();
  void OnRankLabelClick();
  void OnScoreLabelClick();

 private:
  void BindButtons();
  void BindPair(const Engine::Ref<Engine::Button>& first, const Engine::Ref<Engine::Button>& second,
                const Engine::Ref<Engine::GameObject>& firstShown, void (UserInfoDialog::*onFirst)(),
                void (UserInfoDialog::*onSecond)());
  void FitVietnamese();
  void ShowMine();
  void ShowOther();
  void ShowResults();
  void SendFollow(bool follow);
};

}  // namespace Shell
