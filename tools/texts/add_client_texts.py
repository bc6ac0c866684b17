#!/usr/bin/env python3
"""Adds the client's rank, score, chat-preset and notification texts to each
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

def entries(t):
    yield from ((f"DEFINES_RANK_{i}", s) for i, s in enumerate(t["rank"]))
    yield from ((f"DEFINES_SCORE_{i}", s) for i, s in enumerate(t["score"]))
    yield from ((f"DEFINES_CHAT_{i}", s) for i, s in enumerate(t["chat"]))
    yield "NotificationModule_Title", t["title"]
    yield "NotificationModule_Ready_1", t["ready"]

for lang, t in TEXTS.items():
    assert len(t["rank"]) == 15 and len(t["score"]) == 18 and len(t["chat"]) == 14
    path = RES / lang / "ClientScriptText.json"
    table = json.loads(path.read_text(encoding="utf-8"))
    for key, text in entries(t):
        table.setdefault(key, text)
    path.write_text(json.dumps(table, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")
