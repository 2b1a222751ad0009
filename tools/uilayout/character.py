#!/usr/bin/env python3
"""Writes the templates of the character screens (the character popup with its stat and level
views, the stat and level-point lines, the reset popup and the next-level preview) under
assets/Prefabs/UI. Run from the repository root after changing a layout here; the JSON is
committed. Portrait phone, 922 x 2048 reference, y down."""
from layout import *  # noqa: F401,F403

GREY = "#B8BCC8"
GREEN = "#C4FF5D"
INNER = "#2A3044E6"
# Nearly opaque: the HUD's panels and the fight would show through the lists otherwise.
SOLID = PANEL
# The popup leaves the top bar (gold, dia) and the bottom bar (its close button) uncovered.
TOP_BAR, BOTTOM_BAR = 200, 240


def band(top, bottom, side=20):
    """Stretches across the parent from `top` to `bottom` (distances from its edges)."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0],
            "anchoredPosition": [0, top], "sizeDelta": [-2 * side, -(top + bottom)]}


def at(x, y, w, h, anchor=(0, 0), pivot=None):
    return rect(anchor=anchor, pivot=pivot or anchor, pos=(x, y), size=(w, h))


def plain(name, box, value, size, color=LIGHT, align="MiddleLeft", style="Shadow", wrap=False):
    return node(name, box, text(value, size, color, align=align, style=style, wrap=wrap))


def sprite(name, box, sprite_name):
    return node(name, box, {"type": "Image", "sprite": "UI/" + sprite_name, "raycastTarget": False,
                            "preserveAspect": True})


def badge(name, anchor=(1, 0), pos=(-16, 16)):
    return node(name, rect(anchor=anchor, pivot=(0.5, 0.5), pos=pos, size=(38, 38)), image("Badge", raycast=False))


def block(name, sprite_name="DisabledOverlay", veil="#0000008C"):
    return node(name, rect(stretch=True), image(sprite_name, veil, sliced=True, raycast=False))


# A priced button greys itself with its price in red (PriceButtonLook): a veil on top would only
# muddy that, so its cover is clear.
CLEAR = "#00000000"


def solid_panel(size, children):
    """A centred popup panel that hides what lies under it."""
    return node("Panel", rect(size=size), image("PanelPopup", SOLID, sliced=True), children=children)


def big_popup(name, title_id, title_en, children):
    """A popup over the field between the top and the bottom bar, titled, with a close button."""
    box = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
           "anchoredPosition": [0, (TOP_BAR - BOTTOM_BAR) / 2], "sizeDelta": [-20, -(TOP_BAR + BOTTOM_BAR)]}
    # The panel's picture is itself translucent: an opaque backing inside its rounded edge.
    backing = node("Backing", {"type": "RectTransform", "stretch": True}, image(color="#1A1D29", raycast=False))
    backing["components"][0] = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [-24, -24]}
    return screen(name, [], 10, [node("Panel", box, image("PanelPopup", SOLID, sliced=True), children=[
        backing,
        label("Title", title_id, title_en, 52, GOLD, box=dict(anchor=(0, 0), pivot=(0, 0), pos=(40, 30), size=(600, 80)),
              align="MiddleLeft", wrap=False),
        close_button(),
    ] + children)])


def tab_strip(tabs, top=140):
    """SelectedTab (the highlight the open tab's button moves into) and the tab buttons, laid out in
    one row; each button holds its label (named like the button) and, where given, its badge."""
    buttons = [node("SelectedTab", rect(), image("TabOn", sliced=True, raycast=False))]
    for name, id_, english, badge_name in tabs:
        # The label takes its tab's whole width, so a long name ("Hebdomadaires") needs no shrinking.
        box = {"type": "RectTransform", "stretch": True, "sizeDelta": [-12, -16]}
        children = [node(name, box, text(english, 35, LIGHT, style="Outline", wrap=False), lang(id_))]
        if badge_name:
            children.append(badge(badge_name, pos=(-18, 20)))
        buttons.append(node(name, rect(), image(color="#00000000"), {"type": "Button"}, children=children))
    return node("TabParent", {**band(top, 0), "anchorMax": [1, 0], "sizeDelta": [-40, 110]},
                image("PanelInner", "#151823E6", sliced=True, raycast=False),
                {"type": "HorizontalLayoutGroup", "spacing": 4, "padding": [6, 6, 6, 0], "childControlWidth": True,
                 "childControlHeight": True, "childForceExpandWidth": True, "childForceExpandHeight": True},
                children=buttons)


def scroll_list(name, parent, top, bottom=20, side=0):
    """A vertical list: the rows go under `parent` (sized to them by its layout)."""
    content = node(parent, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                   {"type": "VerticalLayoutGroup", "spacing": 12, "padding": [0, 0, 4, 16], "childControlWidth": True,
                    "fitHeight": True})
    return node(name, band(top, bottom, side), {"type": "ScrollRect", "content": "Viewport/" + parent}, children=[
        node("Viewport", rect(stretch=True), image(color="#00000000"), {"type": "RectMask2D"}, children=[content])])


def up_count(name, heading_id, heading_en, top):
    """The x1 / x10 / x100 buttons; the chosen one shows its background and its check mark."""
    buttons = []
    for i, (count, id_) in enumerate(((1, 20055), (10, 20056), (100, 20057))):
        buttons.append(node(f"X{count}Button", at(-20 - (2 - i) * 150, 0, 140, 90, anchor=(1, 0.5)),
                            image("ButtonPrimary", sliced=True), {"type": "Button"}, children=[
                                label("Label", id_, f"x{count}", 38, LIGHT, wrap=False),
                                node(f"X{count}Check", at(-4, 4, 34, 34, anchor=(1, 0)),
                                     image("CheckOn", raycast=False)),
                            ]))
    return node(name, {**band(top, 0), "anchorMax": [1, 0], "sizeDelta": [0, 100]},
                image("PanelInner", INNER, sliced=True, raycast=False), children=[
                    label("Heading", heading_id, heading_en, 36, GOLD, style="Shadow", align="MiddleLeft",
                          box=dict(anchor=(0, 0.5), pivot=(0, 0.5), pos=(24, 0), size=(360, 80)), wrap=False),
                ] + buttons)


def stat_line_left(width):
    """The stat itself: icon, name, level, maximum and value; a long press here previews the next level."""
    # A narrow line leaves the maximum ("เลเวลสูงสุด 1,000") what the level can spare.
    level_w = 124 if width >= 500 else 100
    return node("PreviewArea", at(0, 0, width, 0, anchor=(0, 0)) | {"anchorMax": [0, 1], "sizeDelta": [width, 0]},
                image(color="#00000000"), children=[
                    sprite("Icon", at(18, 0, 112, 112, anchor=(0, 0.5)), "Stat_Attack"),
                    plain("NameText", at(148, 12, width - 160, 52), "Attack", 38),
                    # Tall enough for a Thai line at the style's smallest size.
                    plain("LevelText", at(148, 64, level_w, 48), "Lv.0", 32, GOLD, style="Outline"),
                    plain("MaxLevelText", at(152 + level_w, 64, width - 160 - level_w, 48), "Max Lv.5000", 26, GREY),
                    plain("StatText", at(148, 112, width - 160, 52), "0", 36, GREEN, style="Outline"),
                ])


def stat_item():
    w, h = 860, 176
    return {"name": "UI_Stat_Item", "components": [rect(size=(w, h)), image("PanelInner", INNER, sliced=True)],
            "children": [
                stat_line_left(560),
                node("LevelUpButton", at(-18, 0, 270, 140, anchor=(1, 0.5)), image("ButtonPrimary", sliced=True),
                     {"type": "Button"}, children=[
                         label("Label", 20017, "Level Up", 34, LIGHT, box=dict(anchor=(0.5, 0), pivot=(0.5, 0),
                                                                              pos=(0, 12), size=(246, 56)), wrap=False),
                         sprite("GoldIcon", at(18, 74, 48, 48), "Gold"),
                         plain("CostText", at(70, 70, 184, 56), "0", 36, LIGHT, align="MiddleCenter", style="Outline"),
                         block("LevelUpBlock", veil=CLEAR),
                         badge("Badge"),
                     ]),
            ]}


def level_point_item():
    w, h = 860, 176
    return {"name": "UI_LevelPoint_Item", "components": [rect(size=(w, h)), image("PanelInner", INNER, sliced=True)],
            "children": [
                stat_line_left(436),
                node("ResetButton", at(-232, 0, 184, 140, anchor=(1, 0.5)), image("ButtonSecondary", sliced=True),
                     {"type": "Button"}, children=[
                         label("Label", 20018, "Reset", 32, LIGHT, box=dict(anchor=(0.5, 0.5), size=(170, 110)),
                               wrap=False),
                         block("ResetBlock"),
                     ]),
                node("LevelUpButton", at(-18, 0, 206, 140, anchor=(1, 0.5)), image("ButtonGreen", sliced=True),
                     {"type": "Button"}, children=[
                         label("Label", 20017, "Level Up", 32, LIGHT, box=dict(anchor=(0.5, 0), pivot=(0.5, 0),
                                                                              pos=(0, 12), size=(190, 56)), wrap=False),
                         sprite("PointIcon", at(40, 74, 48, 48), "LevelPoint"),
                         plain("PointText", at(92, 70, 80, 56), "1", 36, LIGHT, align="MiddleLeft", style="Outline"),
                         block("LevelUpBlock"),
                         badge("Badge"),
                     ]),
            ]}


def level_block():
    """The character level: level, experience bar, level points and the level-up button."""
    bar = node("ExpBar", at(24, 112, 560, 60), image("BarFrame", sliced=True, raycast=False), children=[
        node("ExpImage", {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                          "anchoredPosition": [5, 0], "sizeDelta": [-10, -10]},
             image("BarFillExp", sliced=True, raycast=False)),
        plain("ExpPercentageText", rect(stretch=True), "0%", 32, LIGHT, align="MiddleCenter", style="Outline"),
    ])
    return node("Level", {**band(0, 0), "anchorMax": [1, 0], "sizeDelta": [0, 290]},
                image("PanelInner", INNER, sliced=True, raycast=False), children=[
                    label("Heading", 20044, "Level", 34, GREY, style="Shadow", align="MiddleLeft",
                          box=dict(anchor=(0, 0), pivot=(0, 0), pos=(24, 6), size=(200, 48)), wrap=False),
                    plain("LevelText", at(24, 52, 260, 62), "Lv.1", 52, GOLD, style="Outline"),
                    bar,
                    plain("LevelPointText", at(24, 190, 560, 70), "Level Points : 0", 36),
                    node("LevelUpButton", at(-24, 0, 230, 200, anchor=(1, 0.5)), image("ButtonGreen", sliced=True),
                         {"type": "Button"}, children=[
                             label("Label", 20017, "Level Up", 38, LIGHT, box=dict(anchor=(0.5, 0.5), size=(210, 150))),
                             block("LevelUpBlock"),
                             badge("Badge"),
                         ]),
                ])


def character_popup():
    stat_view = node("StatView", band(270, 20, 20), children=[
        up_count("UI_StatUpCount", 20046, "Gold Stats", 0),
        label("Hint", 21007, "Hold a stat to see what its next level gives", 28, GREY, style="Shadow",
              box=dict(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 108), size=(840, 48)), wrap=False),
        scroll_list("StatScroll", "StatParent", 160, 0),
    ])
    level_view = node("LevelView", band(270, 20, 20), children=[
        level_block(),
        up_count("UI_LevelUpCount", 20047, "Level Point Stats", 302),
        scroll_list("LevelScroll", "LevelParent", 414, 0),
    ])
    return big_popup("UI_Character", 20001, "Character", [
        tab_strip([("StatTab", 21003, "Stats", "StatBadge"), ("LevelTab", 20044, "Level", "LevelBadge"),
                   ("TitleTab", 21004, "Titles", None), ("PromoteTab", 21005, "Promotion", None),
                   ("TraitTab", 21006, "Traits", None)]),
        stat_view,
        level_view,
    ])


def reset_popup():
    w, h = 780, 820
    return screen("UI_ResetLevelPoint", [], 10, [dim(), solid_panel((w, h), [
        title(20018, "Reset", w),
        close_button(),
        plain("NameText", at(0, 150, w - 100, 70, anchor=(0.5, 0)), "Attack", 46, GOLD, align="MiddleCenter",
              style="Outline"),
        label("Message", 20048, "Reset the level points of this stat?", 40, LIGHT, style="Shadow",
              box=dict(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 240), size=(w - 100, 150))),
        plain("RefundText", at(0, 400, w - 100, 70, anchor=(0.5, 0)), "", 36, GREEN, align="MiddleCenter"),
        node("CostRow", at(0, 490, 360, 80, anchor=(0.5, 0)), children=[
            sprite("DiaIcon", at(0, 0, 70, 70, anchor=(0, 0.5)), "Dia"),
            plain("CostText", at(84, 0, 270, 76, anchor=(0, 0.5)), "100", 44, GOLD, style="Outline"),
        ]),
        node("ResetButton", at(0, -50, 360, 130, anchor=(0.5, 1)), image("ButtonRed", sliced=True), {"type": "Button"},
             children=[label("Label", 20018, "Reset", 46), block("ResetBlock")]),
    ])])


def preview_popup():
    w, h = 760, 640
    return screen("UI_StatPreview", [], 10, [node("Dim", rect(stretch=True), image(color="#00000080")),
                                             solid_panel((w, h), [
        title(21000, "Next Level", w),
        close_button(),
        plain("NameText", at(0, 150, w - 80, 70, anchor=(0.5, 0)), "Attack", 46, GOLD, align="MiddleCenter",
              style="Outline"),
        plain("LevelText", at(0, 240, w - 80, 60, anchor=(0.5, 0)), "Lv.0 > Lv.1", 38, LIGHT, align="MiddleCenter"),
        plain("ValueText", at(0, 320, w - 80, 80, anchor=(0.5, 0)), "0 > 10", 50, LIGHT, align="MiddleCenter",
              style="Outline"),
        node("CostRow", at(0, 440, 560, 90, anchor=(0.5, 0)), image("PanelInner", INNER, sliced=True, raycast=False),
             children=[
                 label("CostLabel", 21002, "Cost", 36, GREY, style="Shadow", align="MiddleLeft",
                       box=dict(anchor=(0, 0.5), pivot=(0, 0.5), pos=(24, 0), size=(200, 70)), wrap=False),
                 sprite("GoldIcon", at(236, 0, 60, 60, anchor=(0, 0.5)), "Gold"),
                 sprite("PointIcon", at(236, 0, 60, 60, anchor=(0, 0.5)), "LevelPoint"),
                 plain("CostText", at(306, 0, 240, 76, anchor=(0, 0.5)), "0", 42, GOLD, style="Outline"),
             ]),
        label("MaxText", 21001, "Maximum level reached", 40, GREEN, style="Shadow",
              box=dict(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 440), size=(w - 80, 90))),
    ])])


if __name__ == "__main__":
    write("Popup", character_popup())
    write("SubItem", stat_item())
    write("SubItem", level_point_item())
    write("Popup", reset_popup())
    write("Popup", preview_popup())
