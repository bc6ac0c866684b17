#!/usr/bin/env python3
"""Writes the endgame screens' templates under res/UI/: the chapter list and
its cell, the bottom bar with the back button, the level map with its
segments and slots, and the map's level point."""
import json, pathlib, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from prefab_nodes import rect, node, image  # noqa: E402

UI = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "res") / "UI"

SEGMENTS = 18        # 18 x 5 = 90 slots, one per level of a book chapter
SEGMENT_HEIGHT = 1050
# Slot places in a segment (x, y), bottom up; a point stands 50 above its
# slot. The heights keep the current and the focused point on screen under
# the map's scroll steps on the phone (scale 1) and on the TV (1920 / 1080).
SLOTS = [(-250, 150), (-300, 370), (300, 450), (0, 670), (-280, 870)]
# The number after "_" names the segment's picture style; styles run 1 to 3.
STYLE_COLORS = {1: [0.24, 0.42, 0.30, 1], 2: [0.28, 0.46, 0.33, 1], 3: [0.22, 0.38, 0.34, 1]}


def stretch():
    return rect([0, 0], None, [0, 0], [1, 1])


def text(size, color, min_size=None, key=None, id=None, alignment=4):
    t = {"type": "Engine.Text", "settings": {"fontSize": size, "alignment": alignment, "color": color,
                                            "raycastTarget": False, "supportRichText": False}}
    if min_size:
        t["settings"].update({"resizeTextForBestFit": True, "resizeTextMinSize": min_size, "resizeTextMaxSize": size})
    if id: t["id"] = id
    out = [t]
    if key: out.append({"type": "OriPlugin.Localization.TextLocalizedHelper", "settings": {"Key": key}})
    return out


def back_button(name, size, pos, anchor, key):
    # The button also answers the back key, closing one group.
    return node(name, rect(size, pos, anchor),
                [image([0.86, 0.62, 0.24, 1], True), {"type": "Engine.Button"}, {"type": "OriUI.MenuBackBtn"}],
                [node("Text", rect([size[0] - 30, size[1] - 20]), text(44, [0.12, 0.09, 0.05, 1], 24, key))])

WHITE = [1, 1, 1, 1]


def chapter_board():
    return node("EndGameChapterBoard", stretch(),
                [{"type": "Match.EndGameChapterBoard", "settings": {"scroll": {"component": "list"}}}],
                [node("Bg", rect([0, -380], [0, -10], [0, 0], [1, 1]), [image([0.11, 0.14, 0.19, 1])]),
                 node("Title", rect([900, 100], [0, -250], [0.5, 1]),
                      text(60, [1, 0.86, 0.5, 1], 32, "EndGameChapterBoard_Title_Text")),
                 # From the top of the game area, as the remote's row glide reckons, to
                 # the bottom bar; the first row starts below the title.
                 node("List", rect([900, -190], [0, 95], [0.5, 0], [0.5, 1], [0.5, 0.5]),
                      [image([0, 0, 0, 0], True), {"type": "Engine.Mask", "settings": {"showMaskGraphic": False}},
                       {"type": "SimpleScroller", "id": "list",
                        "settings": {"horizontal": False, "vertical": True, "cellTemplate": "UI/EndGameChapterItem",
                                     "cellsPerGroup": 1, "spacing": [0, 30], "padding": [0, 330]}}])])


def chapter_item():
    label_x = 110
    return node("EndGameChapterItem", rect([900, 240]),
                [image([0.19, 0.24, 0.31, 1], True),
                 {"type": "Match.EndGameChapterItem",
                  "settings": {"bg": {"component": "picture"}, "chapterNameLabel": {"component": "name"},
                               "lockObj": {"object": "lock"}, "goingObj": {"object": "going"},
                               "passedObj": {"object": "passed"}, "title": {"object": "ribbon"}}},
                 # The first row stands below the title: it is near enough to stay put.
                 {"type": "Match.ScrollFocusItem", "settings": {"closeContentEdge": 480}}],
                [node("Picture", rect([200, 200], [-330, 0]), [image(WHITE, False, id="picture")]),
                 node("Ribbon", rect([580, 90], [label_x, 45]), [image([0.55, 0.42, 0.18, 1])], id="ribbon"),
                 node("Name", rect([540, 80], [label_x, 45]), text(52, WHITE, 28, id="name")),
                 node("Lock", stretch(), [], [
                     node("Mask", rect([200, 200], [-330, 0]), [image([0, 0, 0, 0.6])]),
                     node("Text", rect([540, 70], [label_x, -55]),
                          text(40, [0.7, 0.72, 0.76, 1], 24, "EndGameChapterItem_Lock_Text"))], id="lock"),
                 node("Going", rect([540, 70], [label_x, -55]),
                      text(40, [0.55, 0.9, 0.55, 1], 24, "EndGameChapterItem_Going_Text"), id="going"),
                 node("Passed", rect([540, 70], [label_x, -55]),
                      text(40, [1, 0.8, 0.35, 1], 24, "EndGameChapterItem_Passed_Text"), id="passed")])


def bottom_with_back():
    return node("BottomWithBack", stretch(), [],
                [node("Bar", rect([0, 180], [0, 90], [0, 0], [1, 0]), [image([0.08, 0.1, 0.13, 0.92], True)]),
                 back_button("BackBtn", [260, 120], [170, 90], [0, 0], "BottomWithBack_Back_Text")])


def segment(number_from_bottom):
    style = number_from_bottom % 3 + 1
    slots = [node("Slot", rect([150, 150], [x, y], [0.5, 0]),
                  [{"type": "Match.MapPointFocusItem", "settings": {"mapRect": {"component": "contentRect"}}}])
             for x, y in SLOTS]
    return node("Map_%d" % style, rect([1080, SEGMENT_HEIGHT], [0, number_from_bottom * SEGMENT_HEIGHT], [0.5, 0],
                                       None, [0.5, 0]),
                [image(STYLE_COLORS[style])], slots)


def map_board():
    content = node("Content", rect([1080, SEGMENTS * SEGMENT_HEIGHT], [0, 0], [0.5, 0], None, [0.5, 0]),
                   [], [segment(i) for i in reversed(range(SEGMENTS))])
    content["transform"]["id"] = "contentRect"
    return node("EndGameMapBoard", stretch(),
                [{"type": "Match.EndGameMapBoard",
                  "settings": {"mapContent": {"component": "contentRect"}, "mapPoint": "UI/EndGameMapPoint"}}],
                [node("Bg", stretch(), [image([0.14, 0.26, 0.2, 1], True)]),
                 node("View", stretch(),
                      [image([0, 0, 0, 0], True),
                       {"type": "Engine.ScrollRect",
                        "settings": {"content": {"component": "contentRect"}, "horizontal": False, "vertical": True}}],
                      [content]),
                 back_button("BackBtn", [240, 110], [150, -110], [0, 1], "BottomWithBack_Back_Text")])


def map_point():
    return node("EndGameMapPoint", rect([150, 150]),
                [image(WHITE, True, "Qizi/Images/BaiZi"), {"type": "Engine.Button"},
                 {"type": "Match.EndGameMapPoint",
                  "settings": {"descLabel": {"component": "label"}, "flagSp": {"component": "flag"},
                               "flag1": "Qizi/Images/WinMark", "flag2": "Qizi/Images/HeiZi"}}],
                [node("Flag", rect([176, 176]), [image(WHITE, False, "Qizi/Images/WinMark", id="flag")]),
                 node("Label", rect([280, 56], [0, -108]), text(36, WHITE, 20, id="label"))])


def write(name, tree):
    (UI / (name + ".prefab")).write_text(json.dumps(tree, ensure_ascii=False, indent=2) + "\n")

write("EndGameChapterBoard", chapter_board())
write("EndGameChapterItem", chapter_item())
write("BottomWithBack", bottom_with_back())
write("EndGameMapBoard", map_board())
write("EndGameMapPoint", map_point())
