#!/usr/bin/env python3
"""Writes the templates of the skill screens (the skill grid with its slot-replacement panel and
preview, the grid card, the skill detail popup) under assets/Prefabs/UI. Run from the repository
root after changing a layout here; the JSON is committed. Portrait phone, 922 x 2048, y down."""
from layout import *  # noqa: F401,F403

GREY = "#B8BCC8"
CLEAR = "#FFFFFF00"
VEIL = "#0000008C"
CARD_W, CARD_H = 190, 284
FRAME = 190
SLOTS = 4
OPAQUE = PANEL


def top_left(pos, size):
    return dict(anchor=(0, 0), pivot=(0, 0), pos=pos, size=size)


def top_center(y, size, x=0):
    return dict(anchor=(0.5, 0), pivot=(0.5, 0), pos=(x, y), size=size)


def picture(name, sprite, box):
    c = image(sprite, raycast=False)
    c["preserveAspect"] = True
    return node(name, rect(**box), c)


def plain(name, box, size, color=LIGHT, align="MiddleCenter", style="Shadow", value=""):
    return node(name, rect(**box), text(value, size, color, align=align, style=style))


def veil(name, box=None, children=None):
    return node(name, rect(**box) if box else rect(stretch=True), image("DisabledOverlay", VEIL, sliced=True),
                children=children)


def badge(name, box):
    return node(name, rect(**box), image("Badge", raycast=False))


# ---- the grid card -------------------------------------------------------------------------

def skill_card():
    frame = top_center(0, (FRAME, FRAME))
    fill = dict(type="Image", sprite="UI/BarFillExp", imageType="Filled", fillMethod="Horizontal",
                fillAmount=0.0, fillSliced=True, raycastTarget=False)
    return {"name": "UI_Skill_Item", "components": [rect(size=(CARD_W, CARD_H))], "children": [
        node("GradeImage", rect(**frame), image("Normal", raycast=False)),
        picture("SkillImage", "Skill01", top_center(22, (140, 140))),
        plain("LevelText", top_left((12, 2), (130, 48)), 26, LIGHT, align="MiddleLeft", style="Outline",
              value="Lv.0"),
        picture("Equip", "Icon_Equipped", dict(anchor=(1, 0), pivot=(1, 0), pos=(-10, 44), size=(46, 46))),
        veil("DontHave", frame, [picture("Lock", "Icon_Lock", dict(anchor=(0.5, 0.5), size=(64, 64)))]),
        # Under the frame, clear of the lock's veil, so the grade reads on skills not owned too.
        # Tall enough for a line of the tallest script (Thai) at the style's smallest size.
        plain("GradeText", top_center(FRAME, (CARD_W, 46)), 26, LIGHT, style="Outline"),
        node("CountBar", rect(**top_center(FRAME + 46, (CARD_W, 48))), image("BarFrame", sliced=True, raycast=False),
             children=[
                 node("CountFill", {"type": "RectTransform", "stretch": True, "sizeDelta": [-8, -8]}, fill),
                 plain("CountText", dict(anchor=(0.5, 0.5), size=(CARD_W - 8, 46)), 26, LIGHT, style="Outline",
                       value="0/5"),
             ]),
        badge("Badge", dict(anchor=(1, 0), pivot=(0.5, 0.5), pos=(-12, 12), size=(36, 36))),
        # Last, so it takes every press on the card.
        node("SkillButton", rect(stretch=True), image(color=CLEAR), {"type": "Button"}),
    ]}


# ---- the grid popup ------------------------------------------------------------------------

def slot_button(i, x):
    return node(f"ChangeWithSkill{i}", rect(anchor=(0.5, 0.5), pos=(x, 0), size=(190, 190)),
                image("Normal", raycast=True), {"type": "Button"}, children=[
                    picture(f"Skill{i}Image", "none", dict(anchor=(0.5, 0.5), size=(150, 150))),
                    plain("SlotNumber", dict(anchor=(0, 0), pivot=(0, 0), pos=(8, 4), size=(50, 44)), 30, GOLD,
                          style="Outline", value=str(i + 1)),
                ])


def equip_skill_panel():
    step = 206
    slots = [slot_button(i, (i - (SLOTS - 1) / 2) * step) for i in range(SLOTS)]
    return node("EquipSkill", rect(stretch=True), {"type": "Canvas", "overrideSorting": True}, children=[
        node("Dim", rect(stretch=True), image(color="#000000B0")),
        node("Hint", rect(anchor=(0.5, 0.5), pos=(0, -230), size=(880, 110)),
             image("PanelPopup", OPAQUE, sliced=True, raycast=False), children=[
                 label("Label", 20049, "Choose a slot to replace", 42, GOLD, box=dict(anchor=(0.5, 0.5), size=(840, 96)),
                       wrap=False)]),
        node("Slots", rect(anchor=(0.5, 0.5), size=(880, 230)),
             image("PanelPopup", OPAQUE, sliced=True, raycast=False), children=slots),
        node("CloseButton", rect(anchor=(0.5, 0.5), pos=(0, 250), size=(310, 120)),
             image("ButtonSecondary", sliced=True), {"type": "Button"},
             children=[label("Label", 20026, "Cancel", 42)]),
    ])


def preview():
    # Stays up after the long press, until the next tap anywhere (the finger hid the card while held).
    w = 880
    return node("Preview", rect(stretch=True), image(color="#00000066"), children=[
        node("PreviewPanel", rect(**top_center(TOP_BAR + 8, (w, 520))),
             image("PanelPopup", OPAQUE, sliced=True, raycast=False), children=[
                 plain("PreviewNameText", top_center(20, (w - 60, 60)), 40, GOLD, style="Outline"),
                 plain("PreviewLevelText", top_center(90, (w - 60, 220)), 30, LIGHT, align="UpperLeft"),
                 plain("PreviewAwakeningText", top_center(320, (w - 60, 180)), 30, LIGHT, align="UpperLeft"),
             ]),
    ])


def skill_inventory():
    # Covers the field's side buttons whole, like the inventory's grid.
    w, h = 922, 2048 - BOTTOM_BAR - 416
    list_h = h - 150 - 30
    content = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
               "sizeDelta": [0, 1000]}
    return screen("UI_SkillInventory", [], 10, [
        node("Panel", rect(anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -BOTTOM_BAR), size=(w, h)),
             image("PanelPopup", OPAQUE, sliced=True), children=[
                 label("Title", 20003, "Skills", 56, GOLD, align="MiddleLeft",
                       box=top_left((40, 30), (560, 100)), wrap=False),
                 node("CloseButton", rect(anchor=(1, 0), pivot=(1, 0), pos=(-20, 24), size=(110, 110)),
                      image("ButtonClose"), {"type": "Button"}),
                 node("SkillView", rect(stretch=True), children=[
                     node("SkillList", rect(**top_center(150, (880, list_h))),
                          {"type": "ScrollRect", "content": "Viewport/SkillParent", "movementType": "Elastic"},
                          {"type": "RecyclingList", "itemSize": CARD_H, "spacing": 18, "paddingStart": 10,
                           "paddingEnd": 20},
                          children=[node("Viewport", rect(stretch=True), image(color=CLEAR), {"type": "RectMask2D"},
                                         children=[node("SkillParent", content)])]),
                 ]),
             ]),
        preview(),
        equip_skill_panel(),
    ])


# ---- the detail popup ----------------------------------------------------------------------

def cost(name, y, x, icon, count_name, held_name):
    """A material's icon, its cost and what is owned, captioned; y is the top of the captions."""
    c = CAPTION_H
    return node(name, rect(**top_left((x, y), (390, c + 56))), children=cost_captions((64, 150), (218, 170), GREY) + [
        picture("Icon", icon, top_left((0, c), (56, 56))),
        plain(count_name, top_left((64, c), (150, 56)), 32, GOLD, align="MiddleLeft", style="Outline"),
        plain(held_name, top_left((218, c), (170, 56)), 28, GREY, align="MiddleRight"),
    ])


def stat(name, y):
    return plain(name, top_left((300, y), (540, 52)), 30, LIGHT, align="MiddleLeft")


def action(name, sprite, box, id_, english, block=None):
    children = [label("Label", id_, english, 44)]
    if block:
        children.append(veil(block))
    return node(name, rect(**box), image(sprite, sliced=True), children=children)


def skill_detail():
    w, h = 880, 1600
    frame = top_center(130, (240, 240))
    lines = [plain(f"Awakening{l}Text", top_left((40, 830 + 50 * (l - 1)), (800, 48)), 27, LIGHT,
                   align="MiddleLeft") for l in range(1, 6)]
    return screen("UI_Skill", [], 10, [dim(), panel((w, h), [
        plain("NameText", top_center(36, (w - 280, 76)), 48, GOLD, style="Outline"),
        node("BackButton", rect(anchor=(1, 0), pivot=(1, 0), pos=(-20, 20), size=(110, 110)), image("ButtonClose")),
        node("PrevSkillButton", rect(anchor=(0, 0), pivot=(0, 0), pos=(40, 180), size=(110, 150)),
             image("ArrowLeft")),
        node("NextSkillButton", rect(anchor=(1, 0), pivot=(1, 0), pos=(-40, 180), size=(110, 150)),
             image("ArrowRight")),
        node("GradeImage", rect(**frame), image("Normal", raycast=False)),
        picture("SkillImage", "Skill01", top_center(155, (190, 190))),
        plain("GradeText", top_center(380, (360, 46)), 34, LIGHT, style="Outline"),
        plain("GrowthLevelText", top_center(432, (220, 52), x=-120), 38, LIGHT, style="Outline"),
        plain("AwakeningLevelText", top_center(432, (220, 52), x=120), 38, GOLD, style="Outline"),
        label("EquipLabel", 20036, "Equip Effect", 32, GOLD, style="Outline", align="MiddleLeft",
              box=top_left((40, 500), (600, 48)), wrap=False),
        plain("EquipAttackText", top_left((40, 550), (800, 100)), 28, LIGHT, align="UpperLeft"),
        label("OwnLabel", 20035, "Owned Effect", 32, GOLD, style="Outline", align="MiddleLeft",
              box=top_left((40, 660), (250, 52)), wrap=False),
        stat("OwnAttackText", 660),
        stat("OwnHpText", 712),
        label("AwakeningTitle", 20037, "Awakening Effects", 34, GOLD, style="Outline", align="MiddleLeft",
              box=top_left((40, 776), (600, 50)), wrap=False),
        *lines,
        node("TAB_Awakening", rect(**top_left((0, 0), (10, 10)))),
        cost("GrowthCost", 1078, 40, "SkillGrowthStone", "GrowthCountText", "HaveGrowthStoneCountText"),
        cost("AwakeningCost", 1078, 450, "AwakeningStone", "AwakeningStoneCountText", "HaveAwakeningStoneCountText"),
        node("AwakeningCopies", rect(**top_left((450, 1184), (390, 52))), children=[
            picture("Icon", "Icon_Skill", top_left((4, 2), (48, 48))),
            plain("AwakeningEquipCountText", top_left((64, 0), (320, 52)), 30, LIGHT, align="MiddleLeft"),
        ]),
        action("GrowthButton", "ButtonGreen", top_left((40, 1250), (390, 124)), 20013, "Grow", "GrowthBlock"),
        action("AwakeningButton", "ButtonPrimary", top_left((450, 1250), (390, 124)), 20014, "Awaken",
               "AwakeningBlock"),
        action("EquipButton", "ButtonPrimary", top_center(1410, (500, 124)), 20011, "Equip"),
        label("EquippedText", 20012, "Equipped", 42, GOLD, box=top_center(1410, (500, 124))),
    ])])


if __name__ == "__main__":
    write("SubItem", skill_card())
    write("Popup", skill_inventory())
    write("Popup", skill_detail())
