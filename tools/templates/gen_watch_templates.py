#!/usr/bin/env python3
"""Writes the spectating templates under res/UI/: the spectator screen (one
template for both presets, each node's Match.PresetPlace holding its landscape
placement, the player cards taken from the game screen's), the watch list's
cell and the three lines of the spectators' chat."""
import copy, json, pathlib

UI = pathlib.Path(__file__).resolve().parents[2] / "res" / "UI"

ROOM = [0.13, 0.17, 0.21, 1]
PANEL = [0.09, 0.12, 0.15, 0.92]
FIELD = [0.95, 0.95, 0.97, 1]
BLUE = [0.2, 0.45, 0.6, 1]
GREEN = [0.24, 0.42, 0.3, 1]
CELL = [0.2, 0.25, 0.31, 1]
ROW = [0.93, 0.89, 0.8, 1]
INK = [0.12, 0.12, 0.14, 1]
WHITE = [1, 1, 1, 1]
GREY = [0.72, 0.76, 0.82, 1]
GOLD = [1, 0.86, 0.5, 1]


def rect(size, pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=None):
    s = {"anchorMin": list(amin), "anchorMax": list(amax or amin), "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        s["pivot"] = list(pivot)
    return {"type": "Engine.RectTransform", "settings": s}


def stretch(left=0, right=0, top=0, bottom=0):
    return rect((-(left + right), -(top + bottom)), ((left - right) / 2, (bottom - top) / 2), (0, 0), (1, 1))


def tv(size, pos=(0, 0), amin=(0.5, 0.5), amax=None):
    """The landscape placement of a node."""
    return {"type": "Match.PresetPlace", "settings": rect(size, pos, amin, amax)["settings"]}


def node(name, transform, components=(), children=(), id=None, active=True):
    n = {"name": name, "transform": transform, "components": list(components)}
    if children:
        n["children"] = list(children)
    if id:
        n["id"] = id
    if not active:
        n["active"] = False
    return n


def image(color, raycast=False, id=None, sprite=None):
    c = {"type": "Engine.Image", "settings": {"color": color, "raycastTarget": raycast}}
    if sprite:
        c["settings"]["sprite"] = sprite
    if id:
        c["id"] = id
    return c


def text(size, color=WHITE, align=4, key=None, id=None, min_size=18):
    t = {"type": "Engine.Text", "settings": {"text": "", "fontSize": size, "alignment": align, "color": color,
                                            "raycastTarget": False, "supportRichText": False,
                                            "resizeTextForBestFit": True, "resizeTextMinSize": min_size,
                                            "resizeTextMaxSize": size}}
    if id:
        t["id"] = id
    out = [t]
    if key:
        out.append({"type": "OriPlugin.Localization.TextLocalizedHelper", "settings": {"Key": key}})
    return out


def label(name, transform, extra=(), **kw):
    return node(name, transform, text(**kw) + list(extra))


def call(method):
    return {"type": "Match.ClickCall", "settings": {"target": {"component": "screen"}, "method": method}}


def button(name, transform, key, id, extra=(), color=BLUE, size=40):
    """A button the remote can focus, with its label."""
    return node(name, transform, [image(color, True, id + "Img"),
                                  {"type": "Engine.Button", "id": id, "settings": {"targetGraphic": {"component": id + "Img"}}},
                                  {"type": "OriPlugin.Focus.FocusItem"}] + list(extra),
                [label("Text", stretch(8, 8, 4, 4), size=size, key=key)])


def game_cards():
    """The game screen's two cards, the stone of each seat's colour shown: side 0 (black) on top."""
    board = json.loads((UI / "GameBoard.prefab").read_text(encoding="utf-8"))
    cards = {c["name"]: copy.deepcopy(c) for c in board["children"] if c["name"] in ("PlayerTop", "PlayerBottom")}
    for card, black in ((cards["PlayerTop"], True), (cards["PlayerBottom"], False)):
        for stone in card["children"][0]["children"]:
            if stone["name"] in ("Black", "White"):
                stone.pop("id", None)
                stone["active"] = (stone["name"] == "Black") == black
    return cards["PlayerTop"], cards["PlayerBottom"]


def place(tree, transform, landscape):
    tree["transform"] = transform
    tree["components"] = [c for c in tree["components"] if c["type"] != "Match.PresetPlace"] + [landscape]
    return tree


def chat_panel():
    return node("Chat", rect((1040, 510), (0, 275), (0.5, 0)), [
        image(PANEL), {"type": "Match.WatchChatPanel", "settings": {
            "input": {"component": "chatInput"}, "sendBtn": {"component": "chatSend"},
            "oppMsgItem": "UI/WatchOppMsgItem", "mineMsgItem": "UI/WatchMineMsgItem", "systemMsgItem": "UI/WatchSystemMsgItem",
            "chatItemParent": {"object": "chatLines"}, "scrollbar": {"component": "chatScroll"}}},
        tv((420, 1040), (-230, 0), (1, 0.5))], [
        label("Title", rect((0, 60), (0, -35), (0, 1), (1, 1)), size=34, color=GOLD, key="WatchBoard_Top_Chat_d_flag_Label"),
        node("Messages", stretch(10, 10, 70, 110), [
            image([0.05, 0.07, 0.09, 1]), {"type": "Engine.Mask", "settings": {"showMaskGraphic": True}},
            {"type": "Engine.ScrollRect", "id": "chatScroll", "settings": {
                "content": {"component": "chatLinesRect"}, "vertical": True, "horizontal": False}}], [
            node("Lines", {"type": "Engine.RectTransform", "id": "chatLinesRect", "settings": {
                "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0], "pivot": [0.5, 1]}},
                 id="chatLines")]),
        node("Input", rect((-200, 90), (-95, 55), (0, 0), (1, 0)), [
            image(FIELD, True, "chatInputImg"),
            {"type": "Engine.InputField", "id": "chatInput", "settings": {
                "textComponent": {"component": "chatInputText"}, "targetGraphic": {"component": "chatInputImg"}}},
            {"type": "OriPlugin.Focus.FocusInputItem", "settings": {"inputItem": {"component": "chatInput"}}}], [
            label("Text", stretch(20, 20), size=34, align=3, color=INK, id="chatInputText")]),
        button("SendBtn", rect((170, 90), (-95, 55), (1, 0)), "FriendChatBoard_Send_Text", "chatSend")])


def watch_board():
    top, bottom = game_cards()
    return node("WatchBoard", stretch(), [{"type": "Match.WatchBoard", "id": "screen", "settings": {
        "boardArea": {"object": "boardArea"}, "playerInfoItemTop": {"component": "cardTop"},
        "playerInfoItemBottom": {"component": "cardBottom"}, "onlinePanel": {"component": "deskPanel"},
        "watchCount": {"component": "watchCount"}}}], [
        node("Background", stretch(), [image(ROOM, True)]),
        node("BoardArea", rect((0, -960), (0, 190), (0, 0), (1, 1)),
             [{"type": "Match.BoardFit", "id": "fit"}, tv((1000, 1000))], id="boardArea"),
        place(top, rect((1000, 130), (0, -215), (0.5, 1)), tv((400, 200), (220, -400), (0, 1))),
        place(bottom, rect((1000, 110), (0, 605), (0.5, 0)), tv((400, 200), (220, 200), (0, 0))),
        button("BackBtn", rect((220, 110), (130, -80), (0, 1)), "WatchBoard_Top_Chat_ToolButtons_BtnExit_Label", "backBtn",
               [call("OnBackClick"), tv((200, 110), (120, -80), (0, 1))]),
        button("CollectBtn", rect((220, 110), (-130, -80), (1, 1)), "WatchBoard_Top_Chat_ToolButtons_BtnShare_Label",
               "collectBtn", [call("OnCollectClick"), tv((200, 110), (330, -80), (0, 1))]),
        label("WatchCountLabel", rect((340, 56), (-90, -80), (0.5, 1)), [tv((260, 56), (150, -210), (0, 1))],
              size=34, align=5, key="WatchBoard_Top_WatchCount_Label"),
        label("WatchCount", rect((160, 56), (170, -80), (0.5, 1)), [tv((120, 56), (350, -210), (0, 1))],
              size=34, align=3, color=GOLD, id="watchCount"),
        node("OnlinePanel", rect((800, 200), (0, 190)), [
            image(PANEL), {"type": "Match.OnlineGamePanel", "id": "deskPanel", "settings": {"oppMatchingNode": {"object": "matching"}}},
            tv((800, 200))], [
            node("Matching", stretch(20, 20, 20, 20),
                 text(44, GOLD, key="WatchBoard_Top_Top_CChess_Online_Matching_f_ribbon_3_Shadow"), id="matching")],
             active=False),
        chat_panel()])


def player_icon(name, x, stone):
    p = name.lower()
    return node(name, rect((440, 70), (x, 25)), [{"type": "UI.PlayerIconItem", "id": p, "settings": {
        "nickname": {"component": p + "Name"}, "avatar": {"component": p + "Avatar"}, "canClick": False}}], [
        node("Stone", rect((30, 30), (15, 0), (0, 0.5)), [image(WHITE, sprite=stone)]),
        node("Avatar", rect((64, 64), (72, 0), (0, 0.5)), [image(WHITE, id=p + "Avatar")]),
        label("Name", rect((320, 56), (270, 0), (0, 0.5)), size=34, align=3, color=INK, id=p + "Name")])


def watch_list_item():
    return node("WatchListItem", rect((960, 130)), [
        image(ROW, True, "rowImg"), {"type": "Engine.Button", "id": "row", "settings": {"targetGraphic": {"component": "rowImg"}}},
        {"type": "OriPlugin.Focus.FocusItem"},
        {"type": "Match.WatchListItem", "settings": {
            "watchLabel": {"component": "watchers"}, "turnLabel": {"component": "steps"}, "timeLabel": {"component": "minutes"},
            "playerList": [{"component": "player0"}, {"component": "player1"}], "button": {"component": "row"}}}], [
        player_icon("Player0", -240, "Qizi/Images/HeiZi"),
        player_icon("Player1", 240, "Qizi/Images/BaiZi"),
        label("Watchers", rect((290, 44), (-320, -38)), size=30, color=INK, id="watchers"),
        label("Steps", rect((290, 44), (0, -38)), size=30, color=INK, id="steps"),
        label("Minutes", rect((290, 44), (320, -38)), size=30, color=INK, id="minutes")])


def line(name, height, avatar_side, bubble, align, nickname):
    """A chat line across its list, pinned by its top; the avatar on one side."""
    settings = {"msg": {"component": "msg"}}
    kids = []
    if avatar_side is not None:
        settings["avatar"] = {"component": "avatar"}
        kids.append(node("Avatar", rect((64, 64), (44 if avatar_side == 0 else -44, -44), (avatar_side, 1)),
                         [image(WHITE, id="avatar")]))
    if nickname:
        settings["nickname"] = {"component": "nick"}
        kids.append(label("Nickname", rect((-100, 34), (40, -22), (0, 1), (1, 1)), size=26, align=3, color=GREY, id="nick"))
    top = 44 if nickname else 6
    inset = (86, 10) if avatar_side == 0 else (10, 86) if avatar_side == 1 else (10, 10)
    msg = label("Msg", stretch(16, 16, 4, 4), size=30, align=align, color=WHITE if bubble else GOLD, id="msg")
    kids.append(node("Bubble", stretch(inset[0], inset[1], top, 6), [image(bubble)] if bubble else [], [msg]))
    return node(name, rect((0, height), (0, 0), (0, 1), (1, 1), (0.5, 1)),
                [{"type": "UI.WatchMsgItem", "settings": settings}], kids)


def main():
    prefabs = {
        "WatchBoard": watch_board(),
        "WatchListItem": watch_list_item(),
        "WatchOppMsgItem": line("WatchOppMsgItem", 110, 0, CELL, 3, True),
        "WatchMineMsgItem": line("WatchMineMsgItem", 80, 1, GREEN, 5, False),
        "WatchSystemMsgItem": line("WatchSystemMsgItem", 60, None, None, 4, False),
    }
    for name, tree in prefabs.items():
        (UI / f"{name}.prefab").write_text(json.dumps(tree, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
