#!/usr/bin/env python3
"""Writes the profile's templates under res/UI/: the player profile, the
avatar grid with its cell and the nickname dialog. Each fits both presets:
every panel is at most 1000 wide and 1060 high."""
import json, pathlib, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from prefab_nodes import rect, stretch, node  # noqa: E402

UI = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "res") / "UI"

PANEL = [0.15, 0.19, 0.24, 1]
GOLD = [1, 0.86, 0.5, 1]
WHITE = [1, 1, 1, 1]
GREY = [0.72, 0.76, 0.82, 1]
BUTTON = [0.86, 0.62, 0.24, 1]
BUTTON_TEXT = [0.12, 0.09, 0.05, 1]


def image(color, raycast=False, id=None, kind="Engine.Image", extra=None):
    c = {"type": kind, "settings": {"color": color, "raycastTarget": raycast}}
    if extra: c["settings"].update(extra)
    if id: c["id"] = id
    return c


def text(size, color, min_size=None, key=None, id=None, alignment=4):
    t = {"type": "Engine.Text", "settings": {"fontSize": size, "alignment": alignment, "color": color,
                                            "raycastTarget": False, "supportRichText": False}}
    if min_size:
        t["settings"].update({"resizeTextForBestFit": True, "resizeTextMinSize": min_size, "resizeTextMaxSize": size})
    if id: t["id"] = id
    out = [t]
    if key: out.append({"type": "OriPlugin.Localization.TextLocalizedHelper", "settings": {"Key": key}})
    return out


def button(name, size, pos, key=None, id=None, children=(), color=BUTTON, label_id=None, active=True):
    kids = list(children)
    if key:
        kids.insert(0, node("Text", rect([size[0] - 24, size[1] - 14]), text(40, BUTTON_TEXT, 20, key, id=label_id)))
    return node(name, rect(size, pos), [image(color, True, id=name + "Img"),
                                        {"type": "Engine.Button", "id": id or name,
                                         "settings": {"targetGraphic": {"component": name + "Img"}}}],
                kids, active=active)


def close_button(pos):
    return button("Close", [96, 96], pos, color=[0.36, 0.42, 0.5, 1], id="close",
                  children=[node("X", rect([90, 90]), [dict(text(56, WHITE, 24)[0], settings=dict(text(56, WHITE, 24)[0]["settings"], text="×"))])])


def ref(id): return {"component": id}


def obj(id): return {"object": id}


def confirm_button(pos, key):
    return button("Confirm", [360, 110], pos, key, id="confirm")


# The profile: a header with the avatar, the name and the rename button, a
# grid of captions and values, and the action rows at the bottom.
ROW_Y = [300, 236, 172, 108, 44, -20, -84, -148, -212]
CAPTION_X, VALUE_X = -250, 225


def stat_row(name, y, caption_key, value_id, caption_id, key_value=None):
    return node(name, rect([900, 60], [0, y]), [],
                [node("Caption", rect([390, 60], [CAPTION_X, 0]), text(40, GREY, 22, caption_key, caption_id, 5)),
                 node("Value", rect([450, 60], [VALUE_X, 0]), text(40, WHITE, 22, key_value, value_id, 3))])


def profile():
    rows = [("Coin", "UserInfoDialog_Coin_Text", "coin"), ("Status", "UserInfoDialog_Status_Text", "status"),
            ("Record", "UserInfoDialog_Record_Text", "record"), ("WinRate", "UserInfoDialog_WinRate_Text", "winRate"),
            ("EscapeRate", "UserInfoDialog_EscapeRate_Text", "escapeRate"), ("Rank", "UserInfoDialog_Rank_Text", "rank"),
            ("Fans", "UserInfoDialog_Fans_Text", "fans"), ("EndGame", "UserInfoDialog_EndGame_Text", "endGame"),
            ("RScore", "UserInfoDialog_RScore_Text", "rScore"), ("NScore", "UserInfoDialog_NScore_Text", "nScore")]
    # Coins (own) and status (others) share the first row.
    ys = [ROW_Y[0]] + ROW_Y
    stats = [stat_row(name, y, key, vid, vid + "Caption") for (name, key, vid), y in zip(rows, ys)]
    stats.append(button("RankBtn", [450, 60], [VALUE_X, ROW_Y[7]], id="rankBtn", color=[0, 0, 0, 0]))
    stats.append(button("ScoreBtn", [450, 60], [VALUE_X, ROW_Y[8]], id="scoreBtn", color=[0, 0, 0, 0]))
    dot = node("RedPoint", rect([28, 28], [100, 24]), [image([0.9, 0.2, 0.2, 1], kind="OriUI.CircleImage")],
               id="redPoint", active=False)
    me = node("MeBtn", rect([1000, 80], [0, -300]), [],
              [node("GoCenter", rect([225, 70], [-360, 0]), [], [button("Center", [225, 70], [0, 0], "UserInfoDialog_Center_Text")], id="goCenter"),
               node("GoCdkey", rect([225, 70], [-120, 0]), [], [button("Cdkey", [225, 70], [0, 0], "UserInfoDialog_Cdkey_Text")], id="goCdkey"),
               node("GoReport", rect([225, 70], [120, 0]), [], [button("Report", [225, 70], [0, 0], "UserInfoDialog_Report_Text", children=[dot])], id="goReport"),
               button("Logout", [225, 70], [360, 0], "UserInfoDialog_Logout_Text")], id="meBtn")
    pair = lambda name, pos, a, akey, b, bkey: button(name, [300, 70], pos, children=[
        node(a, rect([276, 56]), text(40, BUTTON_TEXT, 20, akey), id=a[0].lower() + a[1:]),
        node(b, rect([276, 56]), text(40, BUTTON_TEXT, 20, bkey), id=b[0].lower() + b[1:], active=False)])
    other = node("OtherBtn", rect([1000, 170], [0, -420]), [],
                 [pair("Friend", [-320, 45], "AddFriendBtn", "UserInfoDialog_AddFriend_Text",
                       "RemoveFriendBtn", "UserInfoDialog_RemoveFriend_Text"),
                  pair("FollowPair", [0, 45], "FollowBtn", "UserInfoDialog_Follow_Text",
                       "UnFollowBtn", "UserInfoDialog_UnFollow_Text"),
                  button("Chat", [300, 70], [320, 45], "UserInfoDialog_Chat_Text"),
                  button("Battle", [300, 70], [-320, -45], "UserInfoDialog_Battle_Text"),
                  button("History", [300, 70], [0, -45], "UserInfoDialog_History_Text"),
                  node("InformHolder", rect([300, 70], [320, -45]), [],
                       [button("Inform", [300, 70], [0, 0], "UserInfoDialog_Inform_Text")], id="inform")],
                 id="otherBtn")
    settings = {
        "changeNick": obj("changeNick"), "meBtn": obj("meBtn"), "redPoint": obj("redPoint"),
        "goReport": obj("goReport"), "goCenter": obj("goCenter"), "goCdkey": obj("goCdkey"),
        "coinLabel": ref("coin"), "otherBtn": obj("otherBtn"), "addFriendBtn": obj("addFriendBtn"),
        "removeFriendBtn": obj("removeFriendBtn"), "followBtn": obj("followBtn"), "unFollowBtn": obj("unFollowBtn"),
        "informBtn": obj("inform"), "statusLabel": ref("status"), "nameLabel": ref("name"),
        "gameStatusLabel": ref("record"), "escapeRateLabel": ref("escapeRate"), "winRateLabel": ref("winRate"),
        "rankLabel": ref("rank"), "fansLabel": ref("fans"), "endGameLabel": ref("endGame"),
        "rScoreLabel": ref("rScore"), "nScoreLabel": ref("nScore"),
        "labels": [ref(vid + "Caption") for _, _, vid in rows], "avatar": ref("avatar"),
        "BtnClose": ref("close"), "BtnAvatar": ref("avatarBtn"), "BtnChangeNick": ref("ChangeNick"),
        "BtnLogout": ref("Logout"), "BtnCenter": ref("Center"), "BtnCdkey": ref("Cdkey"), "BtnReport": ref("Report"),
        "BtnAddFriend": ref("Friend"), "BtnRemoveFriend": ref("Friend"), "BtnFollow": ref("FollowPair"),
        "BtnUnFollow": ref("FollowPair"), "BtnChat": ref("Chat"), "BtnBattle": ref("Battle"),
        "BtnHistory": ref("History"), "BtnInform": ref("Inform"), "BtnRank": ref("rankBtn"), "BtnScore": ref("scoreBtn"),
    }
    header = [
        node("Avatar", rect([180, 180], [-370, 420]),
             [image(WHITE, True, "avatar", "OriUI.CircleImage", {"segements": 48}),
              {"type": "Engine.Button", "id": "avatarBtn", "settings": {"targetGraphic": {"component": "avatar"}}}]),
        node("Name", rect([440, 80], [-50, 420]), text(52, GOLD, 26, id="name", alignment=3)),
        node("ChangeNickHolder", rect([210, 76], [300, 390]), [],
             [button("ChangeNick", [210, 76], [0, 0], "UserInfoDialog_ChangeNick_Text")], id="changeNick"),
    ]
    return node("UserInfoDialog", rect([1000, 1060]),
                [{"type": "UI.UserInfoDialog", "settings": settings}],
                [node("BG", stretch(), [image(PANEL, True)])] + header + stats + [me, other, close_button([452, 482])])


def avatar_cell():
    return node("Avatar", rect([160, 160]),
                [image([0, 0, 0, 0], True, "cellImg"),
                 {"type": "Engine.Button", "id": "cellBtn", "settings": {"targetGraphic": {"component": "cellImg"}}},
                 {"type": "UI.Avatar", "settings": {"iCheck": obj("check"), "image": ref("picture"),
                                                      "button": ref("cellBtn")}}],
                [node("Check", rect([160, 160]), [image(GOLD, kind="OriUI.CircleImage",
                                                        extra={"fill": False, "thickness": 10, "segements": 48})],
                      id="check", active=False),
                 node("Picture", rect([136, 136]), [image(WHITE, id="picture", kind="OriUI.CircleImage",
                                                          extra={"segements": 48})])])


def change_avatar():
    return node("ChangeAvatarDialog", rect([1000, 900]),
                [{"type": "UI.ChangeAvatarDialog",
                  "settings": {"content": ref("grid"), "cellTemplate": "UI/Avatar", "BtnConfirm": ref("confirm"),
                               "BtnClose": ref("close")}}],
                [node("BG", stretch(), [image(PANEL, True)]),
                 node("Title", rect([700, 90], [0, 370]), text(52, GOLD, 26, "ChangeAvatarDialog_Title_Text")),
                 close_button([440, 390]),
                 node("Grid", dict(rect([900, 540], [0, 30]), id="grid")),
                 confirm_button([0, -350], "ChangeAvatarDialog_Confirm_Text")])


def change_nick():
    placeholder = node("Placeholder", stretch(40), text(40, [0.55, 0.6, 0.66, 1], 20, id="place", alignment=3))
    field = node("Input", rect([760, 110], [0, 20]),
                 [image([0.08, 0.1, 0.13, 1], True, "inputImg"),
                  {"type": "Engine.InputField", "id": "input",
                   "settings": {"characterLimit": 32, "textComponent": ref("inputText"),
                                "targetGraphic": ref("inputImg")}}],
                 [placeholder, node("Text", stretch(40), text(44, WHITE, 24, id="inputText", alignment=3))])
    return node("ChangeNickDialog", rect([900, 620]),
                [{"type": "UI.ChangeNickDialog",
                  "settings": {"editBox": ref("input"), "txtPlace": ref("place"), "BtnConfirm": ref("confirm"),
                               "BtnClose": ref("close")}}],
                [node("BG", stretch(), [image(PANEL, True)]),
                 node("Title", rect([660, 90], [0, 230]), text(48, GOLD, 26, "ChangeNickDialog_Title_Text")),
                 close_button([390, 250]), field,
                 confirm_button([0, -200], "ChangeNickDialog_Confirm_Text")])


def write(name, tree):
    (UI / (name + ".prefab")).write_text(json.dumps(tree, ensure_ascii=False, indent=2) + "\n")


write("UserInfoDialog", profile())
write("Avatar", avatar_cell())
write("ChangeAvatarDialog", change_avatar())
write("ChangeNickDialog", change_nick())
