#!/usr/bin/env python3
"""Writes the templates of the shop (the popup with its two tabs and the entries of both lists)
under assets/Prefabs/UI. Run from the repository root after changing a layout here; the JSON is
committed. Portrait phone, 922 x 2048 reference, y down."""
from layout import *  # noqa: F401,F403

DIM_TEXT = "#B8BCC8"
INNER = "#2A3044E6"
CARD = (400, 450)
# An in-app pack also lists what it gives, one line a currency: up to four in the starter pack.
PACK_CARD = (400, 640)


def top(x, y, w, h, anchor=(0, 0)):
    return dict(anchor=anchor, pivot=anchor, pos=(x, y), size=(w, h))


def entry(name, price_icon, contents=False):
    w, h = PACK_CARD if contents else CARD
    image_h = 150 if contents else 176
    limit_y = 472 if contents else 286
    buy = [node("CostText", rect(**top(price_icon and 74 or 0, 0, w - 40 - (price_icon and 84 or 0), 96)),
                text("Price 300", 36, "#3A2600", style="Normal", wrap=False))]
    if price_icon:
        buy.insert(0, node("PriceIcon", rect(**top(18, 20, 56, 56)),
                           {"type": "Image", "raycastTarget": False, "preserveAspect": True}))
    return {"name": name,
            "components": [rect(size=CARD), image("PanelInner", INNER, sliced=True, raycast=False)],
            "children": [
                # Two lines of a long French name at the style's smallest size.
                node("NameText", rect(**top(0, 12, w - 30, 84, anchor=(0.5, 0))),
                     text("Weapon Stone Box", 34, LIGHT, style="Shadow")),
                node("ItemImage", rect(**top(0, 100, image_h, image_h, anchor=(0.5, 0))),
                     {"type": "Image", "raycastTarget": False, "preserveAspect": True}),
            ] + ([node("ContentsText", rect(**top(0, 256, w - 40, 212, anchor=(0.5, 0))),
                       text("Dia 500", 28, LIGHT, align="UpperCenter", style="Shadow"))] if contents else []) + [
                node("LimitText", rect(**top(24, limit_y, 200, 48)),
                     text("Daily", 28, DIM_TEXT, align="MiddleLeft", style="Shadow", wrap=False)),
                node("CountText", rect(**top(-24, limit_y, 150, 48, anchor=(1, 0))),
                     text("3/3", 32, GOLD, align="MiddleRight", style="Outline", wrap=False)),
                # The cover veils the card under the button: the greyed button with its red price
                # stays clear on top, and a press on it does nothing while the cover shows.
                node("BuyBlock", rect(stretch=True), image("DisabledOverlay", "#0000008C", sliced=True)),
                node("BuyButton", rect(**top(0, -20, w - 40, 96, anchor=(0.5, 1))),
                     image("ButtonPrimary", sliced=True), {"type": "Button"}, children=buy),
            ]}


def tab(name, id_, english):
    return node(name, rect(size=(410, 100)), image(color="#00000000"), {"type": "Button"}, children=[
        node(name, rect(stretch=True), text(english, 35, LIGHT, style="Outline", wrap=False), lang(id_))])


def page(name, parent, height, card=CARD):
    w, h = card
    return node(name, rect(**top(0, 270, 840, height, anchor=(0.5, 0))),
                {"type": "ScrollRect", "content": "Viewport/" + parent, "movementType": "Elastic"}, children=[
                    node("Viewport", rect(stretch=True), {"type": "RectMask2D"}, image(color="#00000001"), children=[
                        node(parent, rect(**top(0, 0, 840, 100, anchor=(0.5, 0))),
                             {"type": "GridLayoutGroup", "cellSize": [w, h], "spacing": [20, 20],
                              "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "UpperCenter",
                              "padding": [0, 0, 10, 40], "fitHeight": True}),
                    ]),
                ])


def shop_popup():
    w, h = 900, TALL_PANEL  # the top bar with gold and dia stays in sight
    return screen("UI_Shop", [], 10, [dim(bottom=BOTTOM_BAR), bottom_panel((w, h), children=[
        title(24500, "Shop", w),
        node("CloseButton", rect(anchor=(1, 0), pivot=(1, 0), pos=(-20, 20), size=(110, 110)),
             image("ButtonClose"), {"type": "Button"}),
        node("TabParent", rect(**top(0, 150, 840, 100, anchor=(0.5, 0))), image("TabOff", sliced=True, raycast=False),
             {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter", "childControlWidth": True,
              "childControlHeight": True, "childForceExpandWidth": True, "childForceExpandHeight": True}, children=[
                 node("SelectedTab", rect(size=(410, 100)), image("TabOn", sliced=True, raycast=False)),
                 tab("InGameTab", 24501, "Items"),
                 tab("InAppTab", 24502, "Premium"),
             ]),
        # The list fills the panel below the tabs, with a margin.
        page("InGameView", "InGameParent", h - 270 - 30),
        page("InAppView", "InAppParent", h - 270 - 30, PACK_CARD),
    ])])


if __name__ == "__main__":
    write("Popup", shop_popup())
    write("SubItem", entry("UI_ShopInGame_Item", True))
    write("SubItem", entry("UI_ShopInApp_Item", False, contents=True))
