#!/usr/bin/env python3
"""Writes the templates of the inventory screens (the grid popup, the weapon and accessory
detail popups and their grid cards) under assets/Prefabs/UI. Run from the repository root after
changing a layout here; the JSON is committed. Portrait phone, 922 x 2048 reference, y down."""
from layout import *  # noqa: F401,F403

GREY = "#B8BCC8"
CLEAR = "#FFFFFF00"
VEIL = "#0000008C"
CARD_W, CARD_H = 160, 254
# Tall enough to cover the field's side buttons whole (their column starts 420 from the top):
# an edge across a button would leave half of it pressable.
GRID_H = 2048 - BOTTOM_BAR - 416
FRAME = 160


def top_left(pos, size):
    return dict(anchor=(0, 0), pivot=(0, 0), pos=pos, size=size)


def top_center(y, size, x=0):
    return dict(anchor=(0.5, 0), pivot=(0.5, 0), pos=(x, y), size=size)


def picture(name, sprite, box, aspect=True):
    c = image(sprite, raycast=False)
    if aspect:
        c["preserveAspect"] = True
    return node(name, rect(**box), c)


def plain_text(name, box, size, color=LIGHT, align="MiddleCenter", style="Shadow", value=""):
    return node(name, rect(**box), text(value, size, color, align=align, style=style))


def veil(name, box=None):
    r = rect(**box) if box else rect(stretch=True)
    return node(name, r, image("DisabledOverlay", VEIL, sliced=True))


def badge(name, box):
    return node(name, rect(**box), image("Badge", raycast=False))


# ---- the grid card -------------------------------------------------------------------------

def item_card(kind):
    frame_box = top_center(0, (FRAME, FRAME))
    count_fill = dict(type="Image", sprite="UI/BarFillExp", imageType="Filled", fillMethod="Horizontal",
                      fillAmount=0.0, fillSliced=True, raycastTarget=False)
    return {"name": f"UI_{kind}_Item", "components": [rect(size=(CARD_W, CARD_H))], "children": [
        node("GradeImage", rect(**frame_box), image("Normal", raycast=False)),
        picture(f"{kind}Image", f"{kind}01", top_center(18, (118, 118))),

        plain_text("LevelText", top_left((10, 0), (120, 48)), 26, LIGHT, align="MiddleLeft", style="Outline",
                   value="Lv.0"),
        picture("Equip", "Icon_Equipped", dict(anchor=(1, 0), pivot=(1, 0), pos=(-8, 40), size=(44, 44))),
        veil("DontHave", frame_box) | {"children": [
            picture("Lock", "Icon_Lock", dict(anchor=(0.5, 0.5), size=(60, 60)))]},
        # Under the frame, clear of the lock's veil, so the grade reads on cards not owned too.
        # Tall enough for a line of the tallest script (Thai) at the style's smallest size.
        plain_text("GradeText", top_center(FRAME, (CARD_W, 46)), 26, LIGHT, style="Outline"),
        node("CountBar", rect(**top_center(FRAME + 46, (CARD_W, 48))), image("BarFrame", sliced=True, raycast=False),
             children=[
                 node("CountFill", {"type": "RectTransform", "stretch": True, "sizeDelta": [-8, -8]}, count_fill),
                 plain_text("CountText", dict(anchor=(0.5, 0.5), size=(CARD_W - 8, 46)), 26, LIGHT, style="Outline",
                            value="0/5"),
             ]),
        badge("Badge", dict(anchor=(1, 0), pivot=(0.5, 0.5), pos=(-12, 12), size=(34, 34))),
        # Last, so it takes every press on the card.
        node(f"{kind}Button", rect(stretch=True), image(color=CLEAR), {"type": "Button"}),
    ]}


# ---- the grid popup ------------------------------------------------------------------------

def tab(name, id_, english, badge_name=None):
    children = [label(name, id_, english, 35, LIGHT, box=dict(anchor=(0.5, 0.5), size=(170, 80)), wrap=False)]
    if badge_name:
        children.append(badge(badge_name, dict(anchor=(1, 0), pivot=(0.5, 0.5), pos=(-16, 14), size=(30, 30))))
    return node(name, rect(size=(180, 100)), image(color=CLEAR), {"type": "Button"}, children=children)


def grid_view(kind, active=True):
    list_h = GRID_H - 140 - 170
    content = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
               "sizeDelta": [0, 1000]}
    return node(f"{kind}View", {"type": "RectTransform", "stretch": True}, active=active, children=[
        node(f"{kind}List", rect(**top_center(140, (880, list_h))),
             {"type": "ScrollRect", "content": f"Viewport/{kind}Parent", "movementType": "Elastic"},
             {"type": "RecyclingList", "itemSize": CARD_H, "spacing": 16, "paddingStart": 14, "paddingEnd": 14},
             children=[node("Viewport", rect(stretch=True), image(color=CLEAR), {"type": "RectMask2D"},
                            children=[node(f"{kind}Parent", content)])]),
        node(f"{kind}MergeButton", rect(**dict(anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -30), size=(440, 124))),
             image("ButtonPrimary", sliced=True), children=[
                 label("Label", 22005, "Merge All", 44),
                 veil(f"{kind}MergeBlock"),
             ]),
    ])


def preview_panel():
    w = 860
    return node("PreviewPanel", rect(**top_center(150, (w, 640))),
                image("PanelInner", "#151925F2", sliced=True, raycast=False), children=[
                    plain_text("PreviewTitle", top_center(24, (w - 60, 60)), 40, GOLD, style="Outline"),
                    plain_text("PreviewLevel", top_center(100, (w - 60, 290)), 30, LIGHT, align="UpperLeft"),
                    plain_text("PreviewAwakening", top_center(410, (w - 60, 200)), 30, LIGHT, align="UpperLeft"),
                ])


def inventory_popup():
    # No close button of its own: the bottom bar's close button takes the inventory button's place.
    w, h = 922, GRID_H
    panel_box = dict(anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -BOTTOM_BAR), size=(w, h))
    return screen("UI_Inventory", [], 10, [
        # A flat opaque fill across the width: the field's skill bar and damage numbers would show
        # through the translucent panel picture.
        node("Panel", rect(**panel_box), image(color=PANEL[:7]), children=[
            node("TabBar", rect(**top_left((21, 20), (880, 110))), image("TabOff", sliced=True, raycast=False)),
            node("TabParent", rect(**top_left((21, 20), (880, 110))),
                 {"type": "HorizontalLayoutGroup", "spacing": 6, "padding": [6, 6, 5, 5],
                  "childControlWidth": True, "childControlHeight": True,
                  "childForceExpandWidth": True, "childForceExpandHeight": True},
                 children=[
                     node("SelectedTab", rect(size=(180, 100)), image("TabOn", sliced=True, raycast=False)),
                     tab("WeaponTab", 22001, "Weapons", "WeaponBadge"),
                     tab("AccessoryTab", 22002, "Accessories", "AccessoryBadge"),
                     tab("CostumeTab", 22003, "Costumes"),
                     tab("CurrencyTab", 22004, "Materials"),
                 ]),
            grid_view("Weapon"),
            grid_view("Accessory"),
            preview_panel(),
        ]),
    ])


# ---- the detail popups ---------------------------------------------------------------------

def cost_row(name, y, x, icon, count_name, held_name):
    """A material's icon, its cost and what is owned, captioned; y is the top of the captions."""
    c = CAPTION_H
    children = cost_captions((64, 150), (218, 170), GREY) + [
        picture("Icon", icon, top_left((0, c), (56, 56))),
        plain_text(count_name, top_left((64, c), (150, 56)), 32, GOLD, align="MiddleLeft", style="Outline"),
        plain_text(held_name, top_left((218, c), (170, 56)), 28, GREY, align="MiddleRight")]
    return node(name, rect(**top_left((x, y), (390, c + 56))), children=children)


def stat_row(name, y, label_id=None, english=None):
    children = [plain_text(name, top_left((300, 0), (520, 50)), 32, LIGHT, align="MiddleLeft")]
    if label_id:
        children.insert(0, label("Label", label_id, english, 30, GREY, style="Shadow", align="MiddleLeft",
                                 box=top_left((0, 0), (290, 50))))
    return node(name + "Row", rect(**top_left((40, y), (820, 50))), children=children)


def action_button(name, sprite, box, id_, english, block=None):
    children = [label("Label", id_, english, 44)]
    if block:
        children.append(veil(block))
    return node(name, rect(**box), image(sprite, sliced=True), children=children)


def detail_popup(kind):
    w, h = 880, 1560
    frame_box = top_center(130, (240, 240))
    awakening_rows = [plain_text(f"Awakening{l}Text", top_left((50, 760 + 44 * (l - 1)), (780, 42)), 28,
                                 LIGHT, align="MiddleLeft") for l in range(1, 8)]
    return screen(f"UI_{kind}", [], 10, [dim(), panel((w, h), [
        plain_text("NameText", top_center(36, (w - 280, 76)), 48, GOLD, style="Outline"),
        node("BackButton", rect(anchor=(1, 0), pivot=(1, 0), pos=(-20, 20), size=(110, 110)), image("ButtonClose")),
        node(f"Prev{kind}Button", rect(anchor=(0, 0), pivot=(0, 0), pos=(30, 180), size=(110, 150)),
             image("ArrowLeft", raycast=True)),
        node(f"Next{kind}Button", rect(anchor=(1, 0), pivot=(1, 0), pos=(-30, 180), size=(110, 150)),
             image("ArrowRight", raycast=True)),
        node("GradeImage", rect(**frame_box), image("Normal", raycast=False)),
        picture(f"{kind}Image", f"{kind}01", top_center(150, (200, 200))),
        plain_text("GradeText", top_center(380, (360, 46)), 34, LIGHT, style="Outline"),
        plain_text("GrowthLevelText", top_center(432, (220, 52), x=-120), 38, LIGHT, style="Outline"),
        plain_text("AwakeningLevelText", top_center(432, (220, 52), x=120), 38, GOLD, style="Outline"),
        node("MergeCountBgImage", rect(**top_center(496, (420, 46))), image("BarFrame", sliced=True, raycast=False)),
        plain_text("MergeCountText", top_center(496, (420, 46)), 30, LIGHT, style="Outline"),
        stat_row("EquipAttackText", 564, 22011, "Equip effect"),
        stat_row("OwnAttackText", 616, 22012, "Owned effect"),
        stat_row("OwnHpText", 664),
        label("AwakeningTitle", 22013, "Awakening effects", 34, GOLD, style="Outline", align="MiddleLeft",
              box=top_left((40, 712), (600, 46))),
        *awakening_rows,
        cost_row("GrowthCost", 1062, 40, f"{kind}GrowthStone", "GrowthCountText", "HaveGrowthStoneCountText"),
        cost_row("AwakeningCost", 1062, 450, "AwakeningStone", "AwakeningStoneCountText",
                 "HaveAwakeningStoneCountText"),
        node("AwakeningCopies", rect(**top_left((450, 1168), (390, 52))), children=[
            picture("Icon", "Icon_Inventory", top_left((4, 2), (48, 48))),
            plain_text("AwakeningEquipCountText", top_left((64, 0), (320, 52)), 30, LIGHT, align="MiddleLeft"),
        ]),
        action_button("GrowthButton", "ButtonGreen", top_left((40, 1228), (390, 124)), 22007, "Grow",
                      "GrowthBlock"),
        action_button("AwakeningButton", "ButtonPrimary", top_left((450, 1228), (390, 124)), 22008, "Awaken",
                      "AwakeningBlock"),
        action_button("MergeButton", "ButtonSecondary", top_left((40, 1396), (390, 124)), 22006, "Merge",
                      "MergeBlock"),
        action_button("EquipButton", "ButtonPrimary", top_left((450, 1396), (390, 124)), 22009, "Equip"),
        label("EquippedText", 22010, "Equipped", 42, GOLD, box=top_left((450, 1396), (390, 124))),
    ])])


if __name__ == "__main__":
    write("Popup", inventory_popup())
    for k in ("Weapon", "Accessory"):
        write("Popup", detail_popup(k))
        write("SubItem", item_card(k))
