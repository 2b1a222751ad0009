#!/usr/bin/env python3
"""Writes the templates of the summon screens (the summon popup with its three panels, the result
popup with its slots, the odds popup with its lines) under assets/Prefabs/UI. Run from the
repository root after changing a layout here; the JSON is committed. Portrait phone, 922 x 2048
reference, y down."""
from layout import *  # noqa: F401,F403

DIM_TEXT = "#B8BCC8"
ON_GOLD = "#3A2600"
INNER = "#2A3044E6"


def top(x, y, w, h, anchor=(0, 0)):
    return dict(anchor=anchor, pivot=anchor, pos=(x, y), size=(w, h))


def block(name):
    """The cover of an offer the dia does not reach: a lock, clear otherwise, as the button greys
    itself with its price in red (PriceButtonLook)."""
    return node(name, rect(stretch=True), image("DisabledOverlay", "#00000000", sliced=True), children=[
        node("Lock", rect(anchor=(0.5, 0.5), pos=(0, -20), size=(84, 84)), image("Icon_Lock", raycast=False))])


def offer(i, x):
    w, h = 250, 300
    return node(f"Summon{i}Button", rect(**top(x, 110, w, h)), image("ButtonPrimary", sliced=True), {"type": "Button"},
                children=[
                    node(f"Summon{i}CountText", rect(**top(0, 30, w - 24, 80, anchor=(0.5, 0))),
                         text("Summon x10", 38, ON_GOLD, style="Normal", wrap=False)),
                    node("DiaIcon", rect(**top(22, 180, 64, 64)), image("Dia", raycast=False)),
                    node(f"CostSummon{i}Text", rect(**top(92, 176, w - 110, 72)),
                         text("500", 44, ON_GOLD, align="MiddleLeft", style="Normal", wrap=False)),
                    block(f"Summon{i}Block"),
                ])


def summon_item():
    w, h = 820, 450
    return {"name": "UI_Summon_Item",
            "components": [rect(size=(w, h)), image("PanelInner", INNER, sliced=True, raycast=False)],
            "children": [
                node("NameText", rect(**top(36, 20, 520, 76)),
                     text("Weapon Summon", 50, GOLD, align="MiddleLeft", style="Outline", wrap=False)),
                node("OddsButton", rect(**top(-28, 22, 190, 80, anchor=(1, 0))), image("ButtonSecondary", sliced=True),
                     {"type": "Button"}, children=[label("Label", 24001, "Odds", 36)]),
                node("TypeImage", rect(**top(36, 130, 220, 220)),
                     {"type": "Image", "raycastTarget": False, "preserveAspect": True}),
                offer(1, 280),
                offer(2, 548),
            ]}


def summon_popup():
    w, h = 900, TALL_PANEL  # wide enough to cover the side buttons whole; the top bar stays in sight
    return screen("UI_Summon", [], 10, [dim(bottom=BOTTOM_BAR), bottom_panel((w, h), children=[
        title(24000, "Summon", w),
        close_button_top(),
        node("Summons", rect(**top(0, 150, 820, 1420, anchor=(0.5, 0))),
             {"type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": "UpperCenter"}),
    ])])


def close_button_top():
    return node("CloseButton", rect(anchor=(1, 0), pivot=(1, 0), pos=(-20, 20), size=(110, 110)),
                image("ButtonClose"), {"type": "Button"})


def result_slot():
    return {"name": "UI_SummonResult_Item",
            "components": [rect(size=(124, 124))],
            "children": [
                # Behind the frame: the halo a high grade shows (hidden for the others).
                node("Glow", rect(size=(176, 176)), image("RevealGlow", raycast=False)),
                node("GradeImage", rect(stretch=True), {"type": "Image", "raycastTarget": False}),
                node("EquipmentImage", rect(size=(96, 96)),
                     {"type": "Image", "raycastTarget": False, "preserveAspect": True}),
            ]}


def result_popup():
    w, h = 860, 1140
    return screen("UI_SummonResult", [{"type": "Poolable"}], 10, [dim("#000000C8"), panel((w, h), children=[
        label("Title", 24009, "Summon Results", 56, GOLD, box=top(0, 40, w - 80, 90, anchor=(0.5, 0)), wrap=False),
        node("Summoned", rect(**top(0, 160, 794, 660, anchor=(0.5, 0))),
             {"type": "GridLayoutGroup", "cellSize": [124, 124], "spacing": [10, 10],
              "constraint": "FixedColumnCount", "constraintCount": 6, "childAlignment": "UpperCenter"}),
        node("CloseButton", rect(**top(60, -60, 300, 140, anchor=(0, 1))), image("ButtonSecondary", sliced=True),
             {"type": "Button"}, children=[label("Label", 24008, "OK", 48)]),
        node("RepeatButton", rect(**top(-60, -60, 400, 140, anchor=(1, 1))), image("ButtonPrimary", sliced=True),
             {"type": "Button"}, children=[
                 node("RepeatCountText", rect(**top(0, 12, 380, 60, anchor=(0.5, 0))),
                      text("Summon x30", 38, ON_GOLD, style="Normal", wrap=False)),
                 node("DiaIcon", rect(**top(96, 76, 52, 52)), image("Dia", raycast=False)),
                 node("RepeatCostText", rect(**top(156, 72, 200, 60)),
                      text("1,400", 40, ON_GOLD, align="MiddleLeft", style="Normal", wrap=False)),
                 node("RepeatBlock", rect(stretch=True), image("DisabledOverlay", "#00000000", sliced=True)),
             ]),
    ])])


def odds_line():
    w, h = 720, 62
    return {"name": "UI_SummonOdds_Item",
            "components": [rect(size=(w, h)), image("PanelInner", INNER, sliced=True, raycast=False)],
            "children": [
                node("GradeImage", rect(**top(12, 5, 52, 52)), {"type": "Image", "raycastTarget": False}),
                node("NameText", rect(**top(80, 4, 400, 54)),
                     text("Normal", 34, LIGHT, align="MiddleLeft", style="Shadow", wrap=False)),
                node("ChanceText", rect(**top(-24, 4, 220, 54, anchor=(1, 0))),
                     text("50.00%", 36, GOLD, align="MiddleRight", style="Outline", wrap=False)),
            ]}


def total_row(name, y, text_name):
    return node(name, rect(**top(0, y, 720, 60, anchor=(0.5, 0))), children=[
        label("Label", 24006, "Total", 34, DIM_TEXT, style="Shadow", align="MiddleLeft",
              box=top(80, 0, 400, 60)),
        node(text_name, rect(**top(-24, 0, 220, 60, anchor=(1, 0))),
             text("100.00%", 36, LIGHT, align="MiddleRight", style="Outline", wrap=False)),
    ])


def header(name, id_, english, y):
    return label(name, id_, english, 40, LIGHT, style="Outline", align="MiddleLeft",
                 box=top(50, y, 720, 64), wrap=False)


def odds_tab(name, id_, english):
    return node(name, rect(size=(236, 90)), image(color="#00000000"), {"type": "Button"}, children=[
        node(name, rect(stretch=True), text(english, 35, LIGHT, style="Outline", wrap=False), lang(id_))])


def odds_popup():
    w, h = 820, 1540
    rows = dict(type="VerticalLayoutGroup", spacing=8, childAlignment="UpperCenter")
    d = 110
    return screen("UI_SummonOdds", [], 10, [dim(), panel((w, h), children=[
        node("TitleText", rect(**top(0, 40, w - 260, 90, anchor=(0.5, 0))),
             text("Weapon Summon", 54, GOLD, style="Outline", wrap=False)),
        close_button_top(),
        node("TabParent", rect(**top(0, 150, 740, 90, anchor=(0.5, 0))), image("TabOff", sliced=True, raycast=False),
             {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": "MiddleCenter", "childControlWidth": True,
              "childControlHeight": True, "childForceExpandWidth": True, "childForceExpandHeight": True}, children=[
                 node("SelectedTab", rect(size=(236, 90)), image("TabOn", sliced=True, raycast=False)),
                 odds_tab("WeaponTab", 20009, "Weapons"),
                 odds_tab("AccessoryTab", 20010, "Accessories"),
                 odds_tab("SkillTab", 20003, "Skills"),
             ]),
        header("GradeHeader", 24003, "Grade chances", 150 + d),
        node("GradeRows", rect(**top(0, 224 + d, 720, 490, anchor=(0.5, 0))), rows),
        total_row("GradeTotal", 718 + d, "GradeTotalText"),
        node("StepSection", rect(**top(0, 800 + d, w, 560, anchor=(0.5, 0))), children=[
            header("StepHeader", 24004, "Sub-grade chances", 0),
            node("StepRows", rect(**top(0, 74, 720, 350, anchor=(0.5, 0))), rows),
            total_row("StepTotal", 424, "StepTotalText"),
        ]),
        label("SkillNote", 24007, "Every skill of the drawn grade is equally likely.", 38, DIM_TEXT, style="Shadow",
              box=top(0, 810 + d, 700, 160, anchor=(0.5, 0))),
    ])])


if __name__ == "__main__":
    write("Popup", summon_popup())
    write("SubItem", summon_item())
    write("Popup", result_popup())
    write("SubItem", result_slot())
    write("Popup", odds_popup())
    write("SubItem", odds_line())
