#!/usr/bin/env python3
"""Writes the templates of the dungeon screens (the entrance with its two dungeons, the stage
chooser and its stage line) under assets/Prefabs/UI. Run from the repository root after changing
a layout here; the JSON is committed. Portrait phone, 922 x 2048 reference, y down."""
from layout import *  # noqa: F401,F403

GREY = "#B8BCC8"
CLEAR = "#FFFFFF00"
VEIL = "#0000008C"
LINE_W, LINE_H = 700, 120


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


def close(box):
    return node("CloseButton", rect(**box), image("ButtonClose"), {"type": "Button"})


# ---- the entrance --------------------------------------------------------------------------

def entrance(name, y, stone, ticket, ticket_text, title_id, english):
    return node(name, rect(**top_center(y, (800, 400))), image("PanelInner", "#2A3044E6", sliced=True),
                {"type": "Button"}, children=[
                    picture("StoneImage", stone, top_left((40, 60), (220, 220))),
                    label("Name", title_id, english, 44, GOLD, align="MiddleLeft",
                          box=top_left((290, 50), (480, 110)), wrap=True),
                    picture("TicketImage", ticket, top_left((290, 190), (70, 70))),
                    plain(ticket_text, top_left((370, 190), (200, 70)), 38, LIGHT, align="MiddleLeft",
                          style="Outline", value="0/10"),
                    node("EnterLabel", rect(anchor=(1, 1), pivot=(1, 1), pos=(-30, -30), size=(250, 100)),
                         image("ButtonPrimary", sliced=True, raycast=False),
                         children=[label("Label", 20033, "Enter", 40)]),
                ])


def dungeon_popup():
    w, h = 880, 1160
    return screen("UI_Dungeon", [], 10, [dim(), panel((w, h), [
        title(20007, "Dungeons", w),
        close(dict(anchor=(1, 0), pivot=(1, 0), pos=(-20, 20), size=(110, 110))),
        entrance("AwakeningStoneEntranceButton", 170, "AwakeningStone", "AwakeningDungeonTicket",
                 "AwakeningTicketCountText", 1205, "Awakening Stone Dungeon"),
        entrance("SkillGrowthStoneEntranceButton", 610, "SkillGrowthStone", "SkillGrowthDungeonTicket",
                 "SkillGrowthTicketCountText", 1204, "Skill Stone Dungeon"),
        label("Hint", 23500, "Tickets renew every day", 32, GREY, style="Shadow",
              box=top_center(1040, (w - 80, 70))),
    ], pos=(0, -60))])


# ---- the stage line ------------------------------------------------------------------------

def stage_line():
    return {"name": "UI_DungeonStage_Item", "components": [rect(size=(LINE_W, LINE_H))], "children": [
        node("EnterButton", rect(stretch=True), image("PanelInner", "#2A3044E6", sliced=True), {"type": "Button"},
             children=[
                 node("SelectedImage", {"type": "RectTransform", "stretch": True},
                      image("PanelInner", "#FFC84570", sliced=True, raycast=False)),
                 label("StageLabel", 23501, "Stage", 36, GREY, style="Shadow", align="MiddleLeft",
                       box=top_left((40, 20), (260, 80)), wrap=False),
                 plain("Text", top_left((310, 10), (300, 100)), 52, LIGHT, align="MiddleLeft", style="Outline",
                       value="1"),
             ]),
        node("StageBlock", rect(stretch=True), image("DisabledOverlay", VEIL, sliced=True), children=[
            picture("Lock", "Icon_Lock", dict(anchor=(1, 0.5), pivot=(1, 0.5), pos=(-40, 0), size=(70, 70)))]),
    ]}


# ---- the stage chooser ---------------------------------------------------------------------

def block(name):
    return node(name, rect(stretch=True), image("DisabledOverlay", VEIL, sliced=True))


def stage_popup():
    # The popup's own buttons sit right below its root (the lines hold buttons of the same name).
    # Between the top bar (gold and dia stay in sight) and the bottom bar.
    w, h = 880, TALL_PANEL
    top = TOP_BAR + 8
    content = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
               "sizeDelta": [0, 1000]}
    return screen("UI_DungeonStage", [], 10, [
        dim(),
        node("Panel", rect(**top_center(top, (w, h))), image("PanelPopup", PANEL, sliced=True), children=[
            plain("TitleText", top_center(40, (w - 300, 90)), 50, GOLD, style="Outline"),
            node("Tickets", rect(**top_center(140, (400, 70))), children=[
                picture("TicketImage", "AwakeningDungeonTicket", top_left((60, 0), (70, 70))),
                plain("TicketCountText", top_left((140, 0), (200, 70)), 38, LIGHT, align="MiddleLeft",
                      style="Outline", value="0/10"),
            ]),
            node("StageView", rect(**top_center(230, (LINE_W + 40, 860))),
                 image("PanelInner", "#151925F2", sliced=True, raycast=False),
                 {"type": "ScrollRect", "content": "Viewport/StageParent", "movementType": "Elastic"},
                 {"type": "RecyclingList", "itemSize": LINE_H, "spacing": 14, "paddingStart": 20, "paddingEnd": 20},
                 children=[node("Viewport", rect(stretch=True), image(color=CLEAR), {"type": "RectMask2D"},
                                children=[node("StageParent", content)])]),
            node("Rewards", rect(**top_center(1110, (w - 80, 230))),
                 image("PanelInner", "#2A3044E6", sliced=True, raycast=False), children=[
                     label("RewardLabel", 20061, "Clear reward", 32, GREY, style="Shadow", align="MiddleLeft",
                           box=top_left((30, 16), (740, 50))),
                     plain("RewardText", top_left((30, 66), (740, 64)), 38, LIGHT, align="MiddleLeft",
                           style="Outline"),
                     plain("FirstClearRewardText", top_left((30, 140), (740, 64)), 34, LIGHT, align="MiddleLeft",
                           style="Outline"),
                 ]),
        ]),
        close(dict(anchor=(0.5, 0), pivot=(1, 0), pos=(w // 2 - 20, top + 20), size=(110, 110))),
        node("EnterButton", rect(**top_center(top + h - 180, (380, 130), x=-200)),
             image("ButtonPrimary", sliced=True), {"type": "Button"},
             children=[label("Label", 20033, "Enter", 46), block("EnterBlock")]),
        node("ClearButton", rect(**top_center(top + h - 180, (380, 130), x=200)),
             image("ButtonGreen", sliced=True), {"type": "Button"},
             children=[label("Label", 20034, "Sweep", 46), block("ClearBlock")]),
    ])


if __name__ == "__main__":
    write("Popup", dungeon_popup())
    write("Popup", stage_popup())
    write("SubItem", stage_line())
