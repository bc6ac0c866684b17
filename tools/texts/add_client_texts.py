#!/usr/bin/env python3
"""Adds the client's rank, score, chat-preset, notification and module texts to each
language's ClientScriptText.json, keeping every key already there."""
import json, pathlib, sys

RES = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "res")

def ranks(novice, apprentice, amateur, pro, master, grand):
    return [novice, apprentice] + [amateur(i) for i in range(1, 7)] + [pro(i) for i in range(1, 6)] + [master, grand]

def scores(kyu, dan):
    return [kyu(i) for i in range(9, 0, -1)] + [dan(i) for i in range(1, 10)]

ZH_NUM = "零一二三四五六七八九"

def fr_ord(n):
    return "1er" if n == 1 else f"{n}e"

TEXTS = {
    "zh": dict(
        rank=ranks("新手", "学徒", lambda i: f"业余{ZH_NUM[i]}段", lambda i: f"职业{ZH_NUM[i]}段", "大师", "宗师"),
        score=scores(lambda i: f"{ZH_NUM[i]}级", lambda i: f"{ZH_NUM[i]}段"),
        chat=["你好，很高兴认识你！", "快点吧，我等得花儿都谢了", "好棋！", "这步棋下得妙", "失误了……", "再来一局吧",
              "我要认真了", "不好意思，刚才走神了", "你下得真好", "承让承让", "网络有点卡，请稍等", "谢谢指教",
              "下次再战", "再见！"],
        title="五子棋", ready="今天的对局已经准备好了，快来下一盘吧！"),
    "zht": dict(
        rank=ranks("新手", "學徒", lambda i: f"業餘{ZH_NUM[i]}段", lambda i: f"職業{ZH_NUM[i]}段", "大師", "宗師"),
        score=scores(lambda i: f"{ZH_NUM[i]}級", lambda i: f"{ZH_NUM[i]}段"),
        chat=["你好，很高興認識你！", "快點吧，我等得花兒都謝了", "好棋！", "這步棋下得妙", "失誤了……", "再來一局吧",
              "我要認真了", "不好意思，剛才走神了", "你下得真好", "承讓承讓", "網路有點卡，請稍等", "謝謝指教",
              "下次再戰", "再見！"],
        title="五子棋", ready="今天的對局已經準備好了，快來下一盤吧！"),
    "en": dict(
        rank=ranks("Novice", "Apprentice", lambda i: f"Amateur {i} Dan", lambda i: f"Pro {i} Dan", "Master",
                   "Grandmaster"),
        score=scores(lambda i: f"{i} Kyu", lambda i: f"{i} Dan"),
        chat=["Hello, nice to meet you!", "Hurry up, please!", "Good move!", "What a clever move!", "Oops, a mistake…",
              "Let's play again!", "Now I'm serious.", "Sorry, I lost focus.", "You play really well.",
              "You went easy on me.", "My connection is slow, one moment.", "Thanks for the game!",
              "Until next time!", "Bye!"],
        title="Gomoku", ready="Your game of the day is ready. Come and play!"),
    "vi": dict(
        rank=ranks("Tân thủ", "Học việc", lambda i: f"Nghiệp dư {i} đẳng", lambda i: f"Chuyên nghiệp {i} đẳng",
                   "Đại sư", "Đại kiện tướng"),
        score=scores(lambda i: f"Cấp {i}", lambda i: f"{i} đẳng"),
        chat=["Xin chào, rất vui được gặp bạn!", "Nhanh lên nào!", "Nước đi hay!", "Nước này thật tinh tế!",
              "Ôi, đi nhầm rồi…", "Chơi thêm ván nữa nhé!", "Giờ tôi nghiêm túc đây.", "Xin lỗi, tôi mất tập trung.",
              "Bạn chơi giỏi thật.", "Bạn nhường tôi rồi.", "Mạng hơi chậm, chờ chút nhé.", "Cảm ơn ván cờ!",
              "Hẹn gặp lại lần sau!", "Tạm biệt!"],
        title="Cờ Caro", ready="Ván cờ hôm nay đã sẵn sàng, vào chơi ngay nào!"),
    "fr": dict(
        rank=ranks("Débutant", "Apprenti", lambda i: f"Amateur {fr_ord(i)} dan", lambda i: f"Pro {fr_ord(i)} dan",
                   "Maître", "Grand maître"),
        score=scores(lambda i: f"{fr_ord(i)} kyu", lambda i: f"{fr_ord(i)} dan"),
        chat=["Bonjour, ravi de vous rencontrer !", "Dépêchez-vous, s'il vous plaît !", "Beau coup !",
              "Quel coup astucieux !", "Oups, une erreur…", "On rejoue ?", "Maintenant, je suis sérieux.",
              "Pardon, j'étais distrait.", "Vous jouez vraiment bien.", "Vous m'avez laissé gagner.",
              "Ma connexion est lente, un instant.", "Merci pour la partie !", "À la prochaine !", "Au revoir !"],
        title="Gomoku", ready="Votre partie du jour vous attend. Venez jouer !"),
}

# Messages of the client modules: key -> text per language.
MESSAGES = {
    # How long ago: the number is whole seconds, minutes, hours or days.
    "TimeSpan_Second": dict(zh="{0}秒前", zht="{0}秒前", en="{0}s ago", vi="{0} giây trước", fr="il y a {0} s"),
    "TimeSpan_Min": dict(zh="{0}分钟前", zht="{0}分鐘前", en="{0} min ago", vi="{0} phút trước", fr="il y a {0} min"),
    "TimeSpan_Hour": dict(zh="{0}小时前", zht="{0}小時前", en="{0}h ago", vi="{0} giờ trước", fr="il y a {0} h"),
    "TimeSpan_Day": dict(zh="{0}天前", zht="{0}天前", en="{0}d ago", vi="{0} ngày trước", fr="il y a {0} j"),
    "TimeSpan_Long": dict(zh="很久以前", zht="很久以前", en="Long ago", vi="Đã lâu", fr="Il y a longtemps"),
    "COIN_NOT_ENOUGH": dict(zh="铜币不足", zht="銅幣不足", en="Not enough coins", vi="Không đủ xu",
                            fr="Pas assez de pièces"),
    "Get_Some_Money": dict(zh="获得 {0} 铜币", zht="獲得 {0} 銅幣", en="You got {0} coins", vi="Bạn nhận được {0} xu",
                           fr="Vous recevez {0} pièces"),
    "LOCAL_GAME_OVER_DIALOG_ON_UI_SHOW_1": dict(
        zh="观看一段视频即可领取铜币奖励，要看吗？", zht="觀看一段影片即可領取銅幣獎勵，要看嗎？",
        en="Watch a short video to get a coin reward?", vi="Xem một đoạn video ngắn để nhận thưởng xu?",
        fr="Regarder une courte vidéo pour gagner des pièces ?"),
    "MOD_FRIEND_ON_ACCEPT": dict(zh="{0} 同意了你的好友申请", zht="{0} 同意了你的好友申請",
                                 en="{0} accepted your friend request", vi="{0} đã chấp nhận lời mời kết bạn của bạn",
                                 fr="{0} a accepté votre demande d'ami"),
    "MOD_FRIEND_ON_INVITE_BATTLE_REFUSE": dict(zh="对方拒绝了你的对战邀请", zht="對方拒絕了你的對戰邀請",
                                               en="Your invitation to play was declined",
                                               vi="Lời mời thi đấu của bạn đã bị từ chối",
                                               fr="Votre invitation à jouer a été refusée"),
    "MOD_FRIEND_ON_RECV_CHAT": dict(zh="你收到一条新消息", zht="你收到一則新訊息", en="You have a new message",
                                    vi="Bạn có tin nhắn mới", fr="Vous avez un nouveau message"),
    "MOD_FRIEND_ON_REFUSE": dict(zh="{0} 拒绝了你的好友申请", zht="{0} 拒絕了你的好友申請",
                                 en="{0} declined your friend request", vi="{0} đã từ chối lời mời kết bạn của bạn",
                                 fr="{0} a refusé votre demande d'ami"),
    "MOD_FRIEND_ON_REQUEST": dict(zh="你收到一条好友申请", zht="你收到一則好友申請", en="You have a new friend request",
                                  vi="Bạn có lời mời kết bạn mới", fr="Vous avez une nouvelle demande d'ami"),
    "MOD_NETWORK_LOGIN": dict(zh="未完成的对局", zht="未完成的對局", en="Unfinished game", vi="Ván cờ chưa xong",
                              fr="Partie inachevée"),
    "MOD_NETWORK_LOGIN_1": dict(zh="你有一局未完成的对局，要回到对局中吗？", zht="你有一局未完成的對局，要回到對局中嗎？",
                                en="You have an unfinished game. Go back to it?",
                                vi="Bạn có một ván cờ chưa xong. Quay lại ván cờ?",
                                fr="Vous avez une partie inachevée. Y retourner ?"),
    "MOD_NETWORK_LOGIN_2": dict(zh="回到对局", zht="回到對局", en="Resume", vi="Tiếp tục", fr="Reprendre"),
    "MOD_NETWORK_LOGIN_3": dict(zh="对局已经结束", zht="對局已經結束", en="That game has already ended",
                                vi="Ván cờ đó đã kết thúc", fr="Cette partie est déjà terminée"),
    "MOD_NETWORK_LOGIN_4": dict(zh="登录失败", zht="登入失敗", en="Log-in failed", vi="Đăng nhập thất bại",
                                fr="Échec de la connexion"),
    "MOD_PLAYER_ADD_COIN_BY_AD": dict(zh="暂时没有可领取的奖励，请稍后再来", zht="暫時沒有可領取的獎勵，請稍後再來",
                                      en="No reward is available right now. Please come back later.",
                                      vi="Hiện chưa có phần thưởng. Vui lòng quay lại sau.",
                                      fr="Aucune récompense pour le moment. Revenez plus tard."),
    "MOD_PLAYER_CHECK_COIN": dict(zh="铜币不足，观看一段视频获取铜币吗？", zht="銅幣不足，觀看一段影片獲取銅幣嗎？",
                                  en="Not enough coins. Watch a video to get some?",
                                  vi="Không đủ xu. Xem video để nhận thêm xu?",
                                  fr="Pas assez de pièces. Regarder une vidéo pour en gagner ?"),
    "MOD_PLAYER_READ_MINE": dict(zh="游客", zht="訪客", en="Guest", vi="Khách", fr="Invité"),
    "No_Video_See": dict(zh="暂时没有可观看的视频，请稍后再试", zht="暫時沒有可觀看的影片，請稍後再試",
                         en="No video is available right now. Please try again later.",
                         vi="Hiện chưa có video. Vui lòng thử lại sau.",
                         fr="Aucune vidéo pour le moment. Réessayez plus tard."),
    "POOR_COIN_TO_AD": dict(zh="送你 {0} 铜币救济金（今日第 {1}/{2} 次）", zht="送你 {0} 銅幣救濟金（今日第 {1}/{2} 次）",
                            en="Here are {0} coins to keep you playing (gift {1} of {2} today)",
                            vi="Tặng bạn {0} xu để tiếp tục chơi (lần {1}/{2} hôm nay)",
                            fr="Voici {0} pièces pour continuer à jouer (cadeau {1} sur {2} aujourd'hui)"),
    "USER_RETURN_DIALOG_ON_BIND_CLICK_2": dict(zh="旧账号数据已合并", zht="舊帳號資料已合併",
                                               en="Your former account's data has been merged",
                                               vi="Dữ liệu tài khoản cũ đã được hợp nhất",
                                               fr="Les données de votre ancien compte ont été fusionnées"),
    "WatchAdDialog_Double": dict(zh="看视频领双倍", zht="看影片領雙倍", en="Watch a video for double",
                                 vi="Xem video nhận gấp đôi", fr="Vidéo : double gain"),
    "WatchAdDialog_Five": dict(zh="看广告领五倍", zht="看廣告領五倍", en="Watch an advert for five times",
                               vi="Xem quảng cáo nhận gấp năm", fr="Publicité : gain ×5"),
    "WatchAdDialog_Single": dict(zh="直接领取", zht="直接領取", en="Take it", vi="Nhận ngay", fr="Prendre"),
}

def entries(t):
    yield from ((f"DEFINES_RANK_{i}", s) for i, s in enumerate(t["rank"]))
    yield from ((f"DEFINES_SCORE_{i}", s) for i, s in enumerate(t["score"]))
    yield from ((f"DEFINES_CHAT_{i}", s) for i, s in enumerate(t["chat"]))
    yield "NotificationModule_Title", t["title"]
    yield "NotificationModule_Ready_1", t["ready"]


def messages(lang):
    for key, texts in MESSAGES.items():
        yield key, texts[lang]

for lang, t in TEXTS.items():
    assert len(t["rank"]) == 15 and len(t["score"]) == 18 and len(t["chat"]) == 14
    path = RES / lang / "ClientScriptText.json"
    table = json.loads(path.read_text(encoding="utf-8"))
    for key, text in [*entries(t), *messages(lang)]:
        table.setdefault(key, text)
    path.write_text(json.dumps(table, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")
