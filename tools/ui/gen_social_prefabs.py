#!/usr/bin/env python3
"""Writes the social pages' screen templates under res/UI/: the friends page
with its search panels, its cells, the conversation list and screen, the chat
rows and the follows page. Each page stretches over the screen so that one
template serves the phone (portrait) and TV (landscape) canvases."""
import json, pathlib

UI = pathlib.Path(__file__).resolve().parents[2] / "res" / "UI"

PAGE_BG = [0.11, 0.14, 0.18, 1]
BAR_BG = [0.17, 0.21, 0.27, 1]
CELL_BG = [0.2, 0.25, 0.31, 1]
CELL_W = 1000  # the list cells' width: the phone's width less its margins
BTN_BG = [0.23, 0.5, 0.78, 1]
BTN_RED = [0.72, 0.3, 0.3, 1]
TAB_ON = [0.95, 0.72, 0.3, 1]
WHITE = [1, 1, 1, 1]
GREY = [0.72, 0.76, 0.82, 1]
TOP, MIDDLE, BOTTOM = 1, 0.5, 0


def rect(size=(100, 100), pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=None):
    s = {"anchorMin": list(amin), "anchorMax": list(amax or amin), "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        s["pivot"] = list(pivot)
    return {"type": "Engine.RectTransform", "settings": s}


def stretch(left=0, right=0, top=0, bottom=0):
    # Insets from the parent's edges.
    return {"type": "Engine.RectTransform", "settings": {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-(left + right), -(top + bottom)],
        "anchoredPosition": [(left - right) / 2, (bottom - top) / 2]}}


def node(name, transform, components=(), children=(), active=True, id=None):
    n = {"name": name, "transform": transform, "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    if id:
        n["id"] = id
    return n


def image(color, raycast=False, id=None):
    c = {"type": "Engine.Image", "settings": {"color": color, "raycastTarget": raycast}}
    if id:
        c["id"] = id
    return c


def text(value="", size=40, align=4, color=WHITE, key=None, id=None, plain=False, fit=True):
    s = {"text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if fit:
        s.update({"resizeTextForBestFit": True, "resizeTextMinSize": 18, "resizeTextMaxSize": size})
    if plain:
        s["supportRichText"] = False
    c = [{"type": "Engine.Text", "settings": s}]
    if id:
        c[0]["id"] = id
    if key:
        c.append({"type": "OriPlugin.Localization.TextLocalizedHelper", "settings": {"Key": key}})
    return c


def label(name, transform, **kw):
    return node(name, transform, text(**kw))


def button(name, transform, key, id, color=BTN_BG, size=36, active=True, node_id=None):
    return node(name, transform, [image(color, True, id + "Img"),
                                  {"type": "Engine.Button", "id": id, "settings": {"targetGraphic": {"component": id + "Img"}}}],
                [label("Text", stretch(8, 8, 4, 4), key=key, size=size)], active=active, id=node_id)


def dot(name, id, pos):
    return node(name, rect((56, 56), pos, (1, 1)), [image(BTN_RED), {"type": "OriUI.RedPoint", "id": id,
                                                                   "settings": {"text": {"component": id + "Text"}}}],
                [label("Count", stretch(), size=30, id=id + "Text")], active=False)


def tab(name, id, key, x, width, group, red=None, content=()):
    kids = [node("Off", stretch(), [image(BAR_BG)], id=id + "Off"),
            node("On", stretch(), [image(TAB_ON)], active=False, id=id + "On"),
            label("Text", stretch(10, 10, 6, 6), key=key, size=40)]
    if red:
        kids.append(dot("Dot", red, (-20, -20)))
    return node(name, rect((width, 110), (x, 0), (0.5, 0.5)), [
        {"type": "Engine.Toggle", "id": id + "Toggle", "settings": {"group": {"component": group}, "targetGraphic": {"component": id + "Img"}}},
        image([0, 0, 0, 0], True, id + "Img"),
        {"type": "OriUI.TabBtn", "id": id, "settings": {"activeNode": {"object": id + "On"}, "disactiveNode": {"object": id + "Off"},
                                                       "toggle": {"component": id + "Toggle"}, "contents": list(content)}}], kids)


def page(name, component, children):
    return {"name": name, "transform": stretch(), "components": [image(PAGE_BG, True), component], "children": children}


def tab_bar(children):
    # Below the top panel, across the page.
    return node("Tabs", {"type": "Engine.RectTransform", "settings": {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 120],
                                                                       "anchoredPosition": [0, -240]}},
                [{"type": "Engine.ToggleGroup", "id": "tabGroup", "settings": {"allowSwitchOff": False}}], children)


def column(width, top, bottom):
    # A column of the cells' width down the middle: the phone's full width, on TV centred.
    return {"type": "Engine.RectTransform", "settings": {
        "anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "sizeDelta": [width, -(top + bottom)],
        "anchoredPosition": [0, (bottom - top) / 2]}}


def list_area(name, id, cell, top=320, bottom=40, active=True, extra=()):
    return node(name, column(CELL_W, top, bottom), [
        {"type": "SimpleScroller", "id": id, "settings": {"vertical": True, "horizontal": False, "cellTemplate": cell,
                                                        "spacing": [0, 16]}}] + list(extra), active=active)


def avatar(size, x, raycast=True):
    # Round, like the profile's and the avatar grid's.
    return node("Avatar", rect((size, size), (x, 0)), [{"type": "OriUI.CircleImage", "id": "avatar", "settings": {
        "color": WHITE, "raycastTarget": raycast, "segements": 48}}])


def card(width, x, height=130, lines=("status", "rank"), split=150, tap_all=True, avatar_size=110, name_y=None, line_w=None):
    """The shared player card: a round avatar at its left, the name and under
    it the given lines ("status", "rank", or an outside "time" text); a tap
    opens the player's profile."""
    left = -width / 2 + avatar_size + 15
    text_w = width / 2 - left
    kids = [avatar(avatar_size, -width / 2 + avatar_size / 2)]
    kids.append(label("Name", rect((text_w, 60), (left + text_w / 2, name_y if name_y is not None else (28 if lines else 0))), size=40, align=3, id="name", plain=True))
    widths = [split, text_w - split - 10] if len(lines) == 2 else [line_w or text_w]
    at = left
    for line, w in zip(lines, widths):
        kids.append(label(line.title(), rect((w, 48), (at + w / 2, -32)), size=30, align=3, color=GREY, id=line))
        at += w + 10
    s = {"nickname": {"component": "name"}, "avatar": {"component": "avatar"}}
    for line, field in (("status", "statusLabel"), ("rank", "rankName")):
        if line in lines:
            s[field] = {"component": line}
    comps = [image([0, 0, 0, 0], True)] if tap_all else []
    return node("Player", rect((width, height), (x, 0)), comps + [{"type": "UI.PlayerIconItem", "id": "player", "settings": s}], kids)


def cell(name, comp_type, buttons, settings=None, extra_children=(), height=140, card_right=90):
    # The card runs from the cell's left edge to card_right.
    s = {"player": {"component": "player"}}
    s.update(settings or {})
    width = card_right + 490
    return {"name": name, "transform": rect((CELL_W, height)), "components": [image(CELL_BG), {"type": comp_type, "settings": s}],
            "children": [card(width, -490 + width / 2)] + list(buttons) + list(extra_children)}


def friend_cells():
    yield "FriendListItem", cell("FriendListItem", "OriUI.FriendListItem", [
        button("Chat", rect((180, 90), (200, 0)), "FriendListItem_Chat_Text", "chat"),
        button("Battle", rect((180, 90), (400, 0)), "FriendListItem_Battle_Text", "battle")],
        {"chatBtn": {"component": "chat"}, "battleBtn": {"component": "battle"}})
    yield "FriendRecommendItem", cell("FriendRecommendItem", "OriUI.FriendListItem", [
        button("Req", rect((200, 90), (390, 0)), "FriendListItem_Req_Text", "req")], {"reqBtn": {"component": "req"}}, card_right=270)
    yield "FriendReqItem", cell("FriendReqItem", "OriUI.FriendListItem", [
        button("Accept", rect((180, 90), (200, 0)), "FriendListItem_Accept_Text", "accept"),
        button("Refuse", rect((180, 90), (400, 0)), "FriendListItem_Refuse_Text", "refuse", BTN_RED)],
        {"acceptBtn": {"component": "accept"}, "refuseBtn": {"component": "refuse"}})
    # On TV the row shows one of the two nodes at its right end (the cell
    # picks one when bound; both start hidden).
    yield "FriendListItem_TV", cell("FriendListItem_TV", "OriUI.FriendListItem_TV", [], {
        "acceptBtn": {"component": "accept"}, "refuseBtn": {"component": "refuse"}, "reqBtn": {"component": "req"},
        "reqNode": {"object": "reqNode"}, "searchNode": {"object": "searchNode"}}, [
        node("ReqNode", rect((340, 100), (322, 0)), [], [
            button("Accept", rect((160, 90), (-85, 0)), "FriendListItem_Accept_Text", "accept"),
            button("Refuse", rect((160, 90), (85, 0)), "FriendListItem_Refuse_Text", "refuse", BTN_RED)], active=False, id="reqNode"),
        node("SearchNode", rect((180, 100), (402, 0)), [], [
            button("Req", rect((180, 90)), "FriendListItem_Req_Text", "req")], active=False, id="searchNode")], card_right=140)


def search_header():
    return {"name": "SearchHeader", "transform": rect((1000, 80), pivot=(0.5, 1)), "components": [],
            "children": [label("Text", stretch(20, 20), size=36, align=3, color=TAB_ON)]}


def search_input(prefix):
    # Shared by both panels; only the shown panel answers its button.
    return node("SearchInput", {"type": "Engine.RectTransform", "settings": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [1000, 110],
                                                                        "anchoredPosition": [0, -375]}}, [], [
        node("Field", rect((700, 100), (-140, 0)), [image([0.95, 0.95, 0.97, 1], True, prefix + "FieldImg"),
                                                    {"type": "Engine.InputField", "id": prefix + "Field",
                                                     "settings": {"textComponent": {"component": prefix + "FieldText"}, "characterLimit": 20}}],
             [label("Text", stretch(24, 24), size=36, align=3, color=[0.1, 0.1, 0.1, 1], id=prefix + "FieldText", plain=True)]),
        button("Search", rect((240, 100), (380, 0)), "SearchNode_Search_Text", prefix + "Search")])


def friend_board():
    phone_search = node("SearchNode", stretch(40, 40, 450, 40), [
        {"type": "OriUI.SearchNode", "id": "searchNode", "settings": {
            "editBox": {"component": "pField"}, "searchBtn": {"component": "pSearch"}, "content": {"object": "rows"},
            "reqItem": "UI/FriendReqItem", "searchItem": "UI/FriendRecommendItem", "header": "UI/SearchHeader",
            "searchResult": "SEARCH_NODE_HEADER_RESULT", "req": "SEARCH_NODE_HEADER_REQ", "recommend": "SEARCH_NODE_HEADER_RECOMMEND"}}],
        [node("Rows", {"type": "Engine.RectTransform", "settings": {
            "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [1000, 0], "anchoredPosition": [0, 0], "pivot": [0.5, 1]}}, id="rows")],
        active=False)
    header = lambda name, key, id: node(name, {"type": "Engine.RectTransform", "settings": {
        "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [1000, 70], "anchoredPosition": [0, -35]}},
        text(key=None, size=36, align=3, color=TAB_ON, value="") + [{"type": "OriPlugin.Localization.TextLocalizedHelper", "settings": {"Key": key}}],
        active=False, id=id)
    tv_search = node("SearchNode_TV", stretch(40, 40, 450, 40), [
        {"type": "OriUI.SearchNode_TV", "id": "searchNodeTV", "settings": {
            "editBox": {"component": "pField"}, "searchBtn": {"component": "pSearch"}, "scroller": {"component": "tvList"},
            "searchResult": {"object": "hResult"}, "req": {"object": "hReq"}, "recommend": {"object": "hRec"}}}],
        [header("HeaderResult", "SEARCH_NODE_HEADER_RESULT", "hResult"),
         header("HeaderReq", "SEARCH_NODE_HEADER_REQ", "hReq"), header("HeaderRecommend", "SEARCH_NODE_HEADER_RECOMMEND", "hRec"),
         list_area("List", "tvList", "UI/FriendListItem_TV", top=80, bottom=0)], active=False)
    tabs = tab_bar([tab("TabFriend", "tabFriend", "FriendBoard_TabFriend_Text", -375, 230, "tabGroup", "friendDot"),
                    tab("TabRecommend", "tabRec", "FriendBoard_TabRecommend_Text", -125, 230, "tabGroup"),
                    tab("TabSearch", "tabSearch", "FriendBoard_TabSearch_Text", 125, 230, "tabGroup", "searchDot", [{"object": "searchInput"}]),
                    node("Chat", rect((230, 110), (375, 0)), [image(BTN_BG, True, "chatImg"),
                                                             {"type": "Engine.Button", "id": "chat", "settings": {"targetGraphic": {"component": "chatImg"}}}],
                         [label("Text", stretch(10, 10, 6, 6), key="FriendBoard_Chat_Text", size=40), dot("Dot", "chatDot", (-20, -20))])])
    return page("FriendBoard", {"type": "OriUI.FriendBoard", "settings": {
        "tabFriend": {"component": "tabFriend"}, "tabRecommdFriend": {"component": "tabRec"}, "tabSearch": {"component": "tabSearch"},
        "loadingItem": {"component": "loading"}, "friendScroll": {"component": "friendList"}, "recommendScroll": {"component": "recList"},
        "friendRedHot": {"component": "friendDot"}, "recommendRedHot": {"component": "searchDot"}, "msgRedHot": {"component": "chatDot"},
        "searchNode": {"component": "searchNode"}, "searchNode_TV": {"component": "searchNodeTV"},
        "chatBtn": {"component": "chat"}, "inviteBtn": {"component": "invite"}, "isPad": False}}, [
        tabs,
        list_area("FriendList", "friendList", "UI/FriendListItem", bottom=180, active=False),
        list_area("RecommendList", "recList", "UI/FriendRecommendItem", active=False),
        dict(search_input("p"), active=False, id="searchInput"), phone_search, tv_search,
        loading_line(),
        node("Invite", rect((320, 100), (0, 90), (0.5, 0)), [image(BTN_BG, True, "inviteImg"),
                                                          {"type": "Engine.Button", "id": "invite", "settings": {"targetGraphic": {"component": "inviteImg"}}}],
             [label("Text", stretch(8, 8, 4, 4), key="FriendBoard_Invite_Text", size=40)], id="inviteNode")])


def loading_line(id="loading"):
    return node("Loading", rect((900, 80), (0, 0)), [{"type": "OriUI.LoadingItem", "id": id, "settings": {"Text": {"component": id + "Text"}}}],
                [label("Text", stretch(), size=38, color=GREY, id=id + "Text", key="LoadingItem_Text")])


def chat_list():
    yield "ChatListItem", {"name": "ChatListItem", "transform": rect((1000, 150)), "components": [image(CELL_BG), {"type": "OriUI.ChatListItem", "settings": {
        "player": {"component": "player"}, "timeLabel": {"component": "time"}, "msgLabel": {"component": "msg"},
        "removeBtn": {"object": "remove"}, "openBtn": {"component": "open"}}}], "children": [
        node("Open", rect((740, 150), (-130, 0)), [image([0, 0, 0, 0], True, "openImg"),
                                                  {"type": "Engine.Button", "id": "open", "settings": {"targetGraphic": {"component": "openImg"}}}], [
            # Only the avatar opens the profile; the rest of the cell opens the conversation.
            card(450, -135, 150, lines=(), tap_all=False, name_y=32),
            label("Time", rect((240, 50), (240, 32)), size=28, align=5, color=GREY, id="time"),
            label("Msg", rect((590, 56), (55, -32)), size=32, align=3, color=GREY, id="msg", plain=True)]),
        button("Remove", rect((200, 90), (385, 0)), "ChatListItem_Remove_Text", "removeB", BTN_RED, active=False, node_id="remove")]}
    yield "ChatListBoard", page("ChatListBoard", {"type": "OriUI.ChatListBoard", "settings": {
        "loading": {"component": "loading"}, "editBtn": {"object": "edit"}, "editLabel": {"component": "editText"},
        "msgScroll": {"component": "msgList"}}}, [
        node("Bar", {"type": "Engine.RectTransform", "settings": {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 120],
                                                                   "anchoredPosition": [0, -240]}}, [image(BAR_BG)], [
            label("Title", rect((500, 100)), key="ChatListBoard_Title_Text", size=44)]),
        list_area("List", "msgList", "UI/ChatListItem", bottom=180), loading_line(),
        node("Edit", rect((280, 100), (0, 90), (0.5, 0)), [image(BTN_BG, True, "editImg"),
                                                         {"type": "Engine.Button", "settings": {"targetGraphic": {"component": "editImg"}}}],
             [label("Text", stretch(8, 8, 4, 4), size=38, id="editText", key="CHAT_LIST_BOARD_REFRESH_1")], active=False, id="edit")])


def chat_rows():
    def row(name, amin, x, color, align):
        # The sender's avatar on the row's outer side, the bubble beside it.
        side = 1 if amin[0] == 0 else -1
        bubble = stretch(110, 0, 8, 8) if side == 1 else stretch(0, 110, 8, 8)
        return {"name": name, "transform": rect((820, 110), (x, 0), amin, (amin[0], 1), (amin[0], 1)),
                "components": [{"type": "UI.WatchMsgItem", "settings": {"msg": {"component": "msg"}, "avatar": {"component": "avatar"}}}],
                "children": [avatar(90, side * -355, raycast=False),
                             node("Bubble", bubble, [image(color)], [label("Msg", stretch(24, 24, 4, 4), size=34, align=align, id="msg", plain=True)])]}
    yield "ChatOppMsgItem", row("ChatOppMsgItem", (0, 1), 20, CELL_BG, 3)
    yield "ChatMineMsgItem", row("ChatMineMsgItem", (1, 1), -20, [0.24, 0.42, 0.3, 1], 5)
    yield "ChatTimeMsgItem", {"name": "ChatTimeMsgItem", "transform": rect((600, 70), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                              "components": [{"type": "UI.WatchMsgItem", "settings": {"msg": {"component": "msg"}}}],
                              "children": [label("Time", stretch(), size=28, color=GREY, id="msg")]}


def chat_board():
    return page("FriendChatBoard", {"type": "OriUI.FriendChatBoard", "settings": {
        "input": {"component": "field"}, "sendBtn": {"component": "send"}, "oppMsgItem": "UI/ChatOppMsgItem",
        "mineMsgItem": "UI/ChatMineMsgItem", "timeMsgItem": "UI/ChatTimeMsgItem", "chatItemParent": {"object": "rows"},
        "scrollBar": {"component": "scroll"}, "nickname": {"component": "nick"}}}, [
        node("Bar", {"type": "Engine.RectTransform", "settings": {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 120],
                                                                   "anchoredPosition": [0, -240]}}, [image(BAR_BG)], [
            label("Nickname", rect((800, 100)), size=44, id="nick", plain=True)]),
        node("Messages", stretch(30, 30, 320, 170), [image([0.08, 0.1, 0.13, 1]), {"type": "Engine.Mask", "settings": {"showMaskGraphic": True}},
                                                     {"type": "Engine.ScrollRect", "id": "scroll", "settings": {
                                                         "content": {"component": "rowsRect"}, "viewport": None, "vertical": True, "horizontal": False}}],
             [node("Rows", {"type": "Engine.RectTransform", "id": "rowsRect", "settings": {
                 "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0], "pivot": [0.5, 1]}}, id="rows")]),
        node("InputBar", {"type": "Engine.RectTransform", "settings": {"anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [-60, 120],
                                                                        "anchoredPosition": [0, 90]}}, [], [
            node("Field", {"type": "Engine.RectTransform", "settings": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-270, -10],
                                                                        "anchoredPosition": [-135, 0]}},
                 [image([0.95, 0.95, 0.97, 1], True, "fieldImg"),
                  {"type": "Engine.InputField", "id": "field", "settings": {"textComponent": {"component": "fieldText"}}}],
                 [label("Text", stretch(24, 24), size=36, align=3, color=[0.1, 0.1, 0.1, 1], id="fieldText", plain=True)]),
            node("Send", rect((240, 110), (-120, 0), (1, 0.5)), [image(BTN_BG, True, "sendImg"),
                                                               {"type": "Engine.Button", "id": "send", "settings": {"targetGraphic": {"component": "sendImg"}}}],
                 [label("Text", stretch(8, 8, 4, 4), key="FriendChatBoard_Send_Text", size=40)])])])


def follow_board():
    yield "FollowerListItem", {"name": "FollowerListItem", "transform": rect((1000, 140)), "components": [image(CELL_BG), {
        "type": "OriUI.FollowerListItem", "settings": {"player": {"component": "player"},
                                                      "followTimeLabel": {"component": "time"}, "historyBtn": {"object": "history"},
                                                      "followBtn": {"component": "follow"}}}], "children": [
        card(560, -210, lines=("status",), line_w=150),
        label("Time", rect((265, 48), (-67, -32)), size=30, align=3, color=GREY, id="time"),
        button("History", rect((200, 90), (180, 0)), "FollowerListItem_History_Text", "historyB", node_id="history"),
        button("Follow", rect((200, 90), (390, 0)), "FollowerListItem_Follow_Text", "follow")]}
    tabs = tab_bar([tab("TabFollow", "tabFollow", "FollowBoard_TabFollow_Text", -210, 400, "tabGroup"),
                    tab("TabFollower", "tabFollower", "FollowBoard_TabFollower_Text", 210, 400, "tabGroup")])
    tabs["children"][1]["children"].append(
        node("Dot", rect((56, 56), (-20, -20), (1, 1)), [image(BTN_RED)], [label("Count", stretch(), size=30, id="dotText")],
             active=False, id="dot"))
    yield "FollowBoard", page("FollowBoard", {"type": "OriUI.FollowBoard", "settings": {
        "tabFollow": {"component": "tabFollow"}, "tabFollower": {"component": "tabFollower"}, "loading": {"component": "loading"},
        "redPoint": {"object": "dot"}, "redPointLabel": {"component": "dotText"}, "scroll": {"component": "list"}}}, [
        tabs, list_area("List", "list", "UI/FollowerListItem"), loading_line()])


def main():
    prefabs = dict(friend_cells())
    prefabs["SearchHeader"] = search_header()
    prefabs["FriendBoard"] = friend_board()
    prefabs.update(chat_list())
    prefabs.update(chat_rows())
    prefabs["FriendChatBoard"] = chat_board()
    prefabs.update(follow_board())
    for name, tree in prefabs.items():
        (UI / f"{name}.prefab").write_text(json.dumps(tree, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
