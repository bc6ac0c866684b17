#!/usr/bin/env python3
"""Writes the rankings' templates under res/UI/: the ranking dialog with its
three tabs, the own row and the list, its row, and the score-rule dialog
with its row. Each dialog is a 1000 x 1000 panel in the middle, which fits
both presets."""
import pathlib, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from prefab_nodes import *  # noqa: E402,F403

UI = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "res") / "UI"
CROWNS = [[1, 0.78, 0.2, 1], [0.78, 0.8, 0.84, 1], [0.8, 0.52, 0.3, 1]]  # gold, silver, bronze
ROW = [0.2, 0.25, 0.31, 1]
MINE = [0.26, 0.3, 0.22, 1]


def close():
    return button("Close", [96, 96], [440, 440], None, "close", GREY, "×", 56)


def rank_row(name, color, id_prefix=""):
    """The row's nodes; the own row in the dialog and the list's cell share them."""
    p = id_prefix
    fields = {"spriteFrames": CROWNS, "crown": {"component": p + "crown"}, "notCrownNode": {"object": p + "notCrown"},
              "noRank": {"object": p + "noRank"}, "rankNumLabel": {"component": p + "rankNum"},
              "player": {"component": p + "player"}, "rateLabel": {"component": p + "rate"},
              "scoreLabel": {"component": p + "score"}, "button": {"component": p + "row"}}
    return node(name, rect([900, 120]),
                [image(color, True, id=p + "rowImg"),
                 {"type": "Engine.Button", "id": p + "row", "settings": {"targetGraphic": {"component": p + "rowImg"}}},
                 {"type": "OriUI.RankListItem", "settings": fields}],
                [node("Crown", rect([80, 80], [-370, 0]), [image(CROWNS[0], sprite="UI/Images/Crown", id=p + "crown")]),
                 node("NotCrown", rect([160, 100], [-370, 0]), [], [
                     node("RankNum", stretch(), text(48, WHITE, 24, id=p + "rankNum"))], id=p + "notCrown"),
                 node("NoRank", rect([160, 100], [-370, 0]), text(32, [0.7, 0.74, 0.8, 1], 18, "RankListItem_NoRank_Text"),
                      id=p + "noRank"),
                 player_card(p),
                 node("Rate", rect([200, 90], [190, 0]), text(34, [0.8, 0.84, 0.9, 1], 18, id=p + "rate")),
                 node("Score", rect([140, 90], [370, 0]), text(40, GOLD, 20, id=p + "score"))])


def player_card(p):
    """The row's player: a round avatar and the name. The row's button passes
    its tap on to the card, so the card itself takes no hits."""
    card = {"type": "UI.PlayerIconItem", "id": p + "player",
            "settings": {"nickname": {"component": p + "name"}, "avatar": {"component": p + "avatar"}}}
    return node("Player", rect([340, 110], [-90, 0]), [card], [
        node("Avatar", rect([90, 90], [-120, 0]),
             [{"type": "OriUI.CircleImage", "id": p + "avatar", "settings": {"color": WHITE, "raycastTarget": False, "segements": 48}}]),
        node("Name", rect([235, 90], [52, 0]), text(40, WHITE, 22, id=p + "name", alignment=3))])


def tab(index, x):
    id = "tab%d" % index
    return node("Tab%d" % index, rect([280, 90], [x, 340]),
                [image(GREY, True, id=id + "Img"),
                 {"type": "Engine.Toggle", "id": id + "Toggle",
                  "settings": {"targetGraphic": {"component": id + "Img"}, "group": {"component": "tabs"}}},
                 {"type": "OriUI.TabBtn", "id": id,
                  "settings": {"activeNode": {"object": id + "On"}, "customArg": str(index),
                               "toggle": {"component": id + "Toggle"}}}],
                [node("On", stretch(), [image(ORANGE)], id=id + "On", active=False),
                 node("Text", stretch(20), text(40, WHITE, 20, "RankDialog_Tab%d_Text" % index))])


def rank_dialog():
    fields = {"scroll": {"component": "list"}, "loading": {"component": "loading"},
              "tabBtns": [{"component": "tab%d" % i} for i in (1, 2, 3)],
              "myRankListItem": {"component": "mineItem"}, "btnClose": {"component": "close"}}
    mine = rank_row("MyRank", MINE, "mine")
    mine["transform"]["settings"]["anchoredPosition"] = [0, 215]
    mine["components"][2]["id"] = "mineItem"
    return node("RankDialog", rect([1000, 1000]), [{"type": "OriUI.RankDialog", "settings": fields}], [
        node("BG", stretch(), [image(PANEL, True)]),
        node("Title", rect([760, 90], [0, 440]), text(52, GOLD, 28, "RankDialog_Title_Text")),
        node("Tabs", rect([900, 90], [0, 0]), [{"type": "Engine.ToggleGroup", "id": "tabs",
                                                "settings": {"allowSwitchOff": False}}],
             [tab(1, -300), tab(2, 0), tab(3, 300)]),
        mine,
        node("List", rect([900, 640], [0, -165]),
             [image([0, 0, 0, 0.2], True), {"type": "Engine.Mask", "settings": {"showMaskGraphic": True}},
              {"type": "SimpleScroller", "id": "list",
               "settings": {"horizontal": False, "vertical": True, "inertia": True, "cellTemplate": "UI/RankListItem",
                            "cellsPerGroup": 1, "spacing": [0, 10]}}]),
        node("Loading", rect([800, 80], [0, -165]),
             text(36, [0.8, 0.84, 0.9, 1], 20, id="loadingText") +
             [{"type": "OriUI.LoadingItem", "id": "loading", "settings": {"Text": {"component": "loadingText"}}}]),
        close()])


def score_rule_dialog():
    fields = {"rowTemplate": "UI/ScoreRuleItem", "content": {"component": "content"},
              "contentLabel": {"component": "rule"}, "titleLabel": {"component": "title"},
              "btnClose": {"component": "close"}}
    content = node("Content", rect([900, 600], [0, 230], [0.5, 0.5], None, [0.5, 1]))
    content["transform"]["id"] = "content"
    return node("ScoreRuleDialog", rect([1000, 1000]), [{"type": "OriUI.ScoreRuleDialog", "settings": fields}], [
        node("BG", stretch(), [image(PANEL, True)]),
        node("Title", rect([760, 90], [0, 440]), text(52, GOLD, 28, id="title")),
        node("Rule", rect([900, 150], [0, 320]), text(32, WHITE, 18, id="rule", alignment=0)),
        content,
        close()])


def score_rule_item():
    return node("ScoreRuleItem", rect([430, 64], None, [0.5, 1], None, [0.5, 1]), [image(ROW)], [
        node("Name", rect([260, 56], [-75, 0]), text(34, WHITE, 18, alignment=3)),
        node("Threshold", rect([140, 56], [135, 0]), text(34, GOLD, 18, alignment=5))])


write(UI, "RankDialog", rank_dialog())
write(UI, "RankListItem", rank_row("RankListItem", ROW))
write(UI, "ScoreRuleDialog", score_rule_dialog())
write(UI, "ScoreRuleItem", score_rule_item())
