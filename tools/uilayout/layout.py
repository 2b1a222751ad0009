"""Building blocks of the screen templates under assets/Prefabs/UI: rectangles, nodes, images,
texts from the language table, buttons and panels, and writing a template. Portrait phone,
922 x 2048 reference, y down."""
import json
import os

# Popup panels are opaque: neither the fight nor the screen beneath shows through a panel.
PANEL = "#1E2230"
BOTTOM_BAR = 232  # the field's bottom bar, which a bottom popup leaves clear
TOP_BAR = 196  # the field's top bar, drawn over the screens that spend gold and dia
LIGHT = "#F2F2F2"
GOLD = "#FFC845"
RED = "#FF5A4F"


def rect(anchor=(0.5, 0.5), pivot=None, pos=(0, 0), size=(100, 100), stretch=False):
    if stretch:
        return {"type": "RectTransform", "stretch": True}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def node(name, *components, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = list(components)
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=None, sliced=False, raycast=True):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = "UI/" + sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size, color=LIGHT, align="MiddleCenter", style="Shadow", wrap=True):
    return {"type": "Text", "text": value, "size": size, "color": color, "alignment": align,
            "style": style, "wrap": wrap, "bestFit": True, "minSize": 16}


def lang(id_):
    return {"type": "TextLanguageIdSetter", "id": id_}


def label(name, id_, english, size, color=LIGHT, style="Outline", box=None, **kw):
    r = rect(**box) if box else rect(stretch=True)
    return node(name, r, text(english, size, color, style=style, **kw), lang(id_))


def button(name, sprite, box, label_id, english, size=44):
    return node(name, rect(**box), image(sprite, sliced=True), {"type": "Button"},
                children=[label("Label", label_id, english, size)])


def close_button():
    return node("CloseButton", rect(anchor=(1, 0), pivot=(1, 0), pos=(-20, 20), size=(110, 110)),
                image("ButtonClose"), {"type": "Button"})


def screen(name, kind_components, order, children):
    return {"name": name,
            "components": [{"type": "Canvas", "sortingOrder": order},
                           {"type": "CanvasScaler", "referenceResolution": [922, 2048], "match": 0},
                           rect(stretch=True)] + kind_components,
            "children": children}


def dim(color="#000000A0", bottom=0):
    """The even shade over what lies below a popup; a bottom popup's stops at the bottom bar."""
    if not bottom:
        return node("Dim", rect(stretch=True), image(color=color))
    box = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0],
           "anchoredPosition": [0, 0], "sizeDelta": [0, -bottom]}
    return node("Dim", box, image(color=color))


def bottom_panel(size, children, color=PANEL):
    """The panel of a popup the bottom bar opens: just above the bar, so the bar stays in reach.
    At most TALL_PANEL high, so the top bar stays clear above it."""
    box = rect(anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -BOTTOM_BAR - 8), size=size)
    return node("Panel", box, image("PanelPopup", color, sliced=True), children=children)


# The tallest panel between the bottom bar and the top bar, with a margin to each.
TALL_PANEL = 2048 - BOTTOM_BAR - TOP_BAR - 16


def panel(size, children, pos=(0, 0), color=PANEL):
    return node("Panel", rect(pos=pos, size=size), image("PanelPopup", color, sliced=True), children=children)


def title(id_, english, width):
    return label("Title", id_, english, 56, GOLD,
                 box=dict(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(width - 260, 90)), wrap=False)


COST_ID, OWNED_ID = 26402, 20058
CAPTION_H = 44


def cost_captions(count_box, held_box, color):
    """What the two figures beside a material are: what the next step costs, and what is owned.
    Each box is (x, width); the captions sit in a strip above the figures."""
    return [label("CostLabel", COST_ID, "Cost", 26, color, style="Shadow", align="MiddleLeft",
                  box=dict(anchor=(0, 0), pivot=(0, 0), pos=(count_box[0], 0), size=(count_box[1], CAPTION_H)),
                  wrap=False),
            label("OwnedLabel", OWNED_ID, "Owned", 26, color, style="Shadow", align="MiddleRight",
                  box=dict(anchor=(0, 0), pivot=(0, 0), pos=(held_box[0], 0), size=(held_box[1], CAPTION_H)),
                  wrap=False)]


def one_line_labels(n):
    """A button's label stays on one line (best fit shrinks it instead) and has the thin outline,
    which keeps its letters apart at a button's size where the heavy one runs them together."""
    # Screens attach their own press handler to some buttons: those are known by their name.
    if any(c.get("type") == "Button" for c in n.get("components", [])) or n["name"].endswith("Button"):
        for child in n.get("children", []):
            for c in child.get("components", []):
                if c.get("type") == "Text":
                    c["wrap"] = False
                    if c.get("style") == "Outline":
                        c["style"] = "ThinOutline"
    for child in n.get("children", []):
        one_line_labels(child)


def write(folder, tree):
    one_line_labels(tree)
    path = os.path.join("assets/Prefabs/UI", folder, tree["name"] + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=2)
        f.write("\n")
