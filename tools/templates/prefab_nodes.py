"""Small builders of template nodes for the template scripts here."""
import json

WHITE = [1, 1, 1, 1]
GOLD = [1, 0.86, 0.5, 1]
PANEL = [0.15, 0.19, 0.24, 1]
FIELD = [0.08, 0.1, 0.13, 1]
ORANGE = [0.86, 0.58, 0.2, 1]
GREY = [0.36, 0.42, 0.5, 1]


def rect(size=None, pos=None, anchor=None, anchor_max=None, pivot=None):
    s = {}
    if anchor is not None:
        s["anchorMin"] = anchor
        s["anchorMax"] = anchor_max if anchor_max is not None else anchor
    if pivot is not None: s["pivot"] = pivot
    if size is not None: s["sizeDelta"] = size
    if pos is not None: s["anchoredPosition"] = pos
    return {"type": "Engine.RectTransform", "settings": s}


def stretch(inset=0):
    return rect([-inset, -inset], None, [0, 0], [1, 1])


def node(name, transform, components=(), children=(), id=None, active=True):
    n = {"name": name, "transform": transform, "components": list(components)}
    if children: n["children"] = list(children)
    if id: n["id"] = id
    if not active: n["active"] = False
    return n


def image(color, raycast=False, sprite=None, id=None):
    c = {"type": "Engine.Image", "settings": {"color": color, "raycastTarget": raycast}}
    if sprite: c["settings"]["sprite"] = sprite
    if id: c["id"] = id
    return c


def text(size, color, min_size=None, key=None, id=None, alignment=4, value=None):
    t = {"type": "Engine.Text", "settings": {"fontSize": size, "alignment": alignment, "color": color,
                                            "raycastTarget": False, "supportRichText": False}}
    if min_size:
        t["settings"].update({"resizeTextForBestFit": True, "resizeTextMinSize": min_size, "resizeTextMaxSize": size})
    if value is not None: t["settings"]["text"] = value
    if id: t["id"] = id
    out = [t]
    if key: out.append({"type": "OriPlugin.Localization.TextLocalizedHelper", "settings": {"Key": key}})
    return out


def button(name, size, pos, key=None, id=None, color=ORANGE, label=None, text_size=44):
    """A button with its label; id names the Engine.Button for references."""
    b = {"type": "Engine.Button", "settings": {"targetGraphic": {"component": id + "Img"}}, "id": id}
    return node(name, rect(size, pos), [image(color, True, id=id + "Img"), b],
                [node("Text", stretch(24), text(text_size, WHITE, 20, key, value=label))])


def input_field(name, size, pos, id, limit, masked=False):
    f = {"type": "Engine.InputField", "id": id,
         "settings": {"characterLimit": limit, "textComponent": {"component": id + "Text"},
                      "targetGraphic": {"component": id + "Img"}}}
    if masked: f["settings"]["masked"] = True
    return node(name, rect(size, pos), [image(FIELD, True, id=id + "Img"), f],
                [node("Text", stretch(40), text(44, WHITE, 24, id=id + "Text", alignment=3))])


def write(folder, name, tree):
    (folder / (name + ".prefab")).write_text(json.dumps(tree, ensure_ascii=False, indent=2) + "\n")
