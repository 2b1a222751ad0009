#!/usr/bin/env python3
"""Writes the cheat console's template, assets/Prefabs/UI/Popup/UI_Cheat.json. A developer tool:
its labels are fixed Korean texts, not language table rows. Run from the repository root."""
from layout import *  # noqa: F401,F403

# Must list the console's categories and amounts in its own order (UIs/Cheat/CheatGrant.h).
CATEGORIES = ["재화", "무기", "장신구", "스킬", "레벨", "언어"]
COUNTS = [1, 3, 5, 10, 50, 100, 500, 1000, 10000, 1000000, 2147483647]

W = 820


def fixed_label(name, value, size, box, color=LIGHT, align="MiddleLeft"):
    return node(name, rect(**box), text(value, size, color, align=align, style="Shadow"))


def dropdown(name, caption, y, options, item_height):
    return node(f"{name}Row", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, y), size=(W - 80, 120)), children=[
        fixed_label("Caption", caption, 38, dict(anchor=(0, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(200, 100))),
        node(name, rect(anchor=(1, 0.5), pivot=(1, 0.5), pos=(0, 0), size=(510, 104)),
             image("PanelInner", "#3A4152FF", sliced=True),
             {"type": "Dropdown", "options": options, "value": 0, "itemHeight": item_height},
             children=[
                 node("Label", rect(anchor=(0, 0.5), pivot=(0, 0.5), pos=(24, 0), size=(400, 90)),
                      text(options[0] if options else "", 36, LIGHT, align="MiddleLeft", style="Shadow",
                           wrap=False)),
                 node("Arrow", rect(anchor=(1, 0.5), pivot=(1, 0.5), pos=(-20, 0), size=(56, 56)),
                      image("ArrowRight", raycast=False)),
             ]),
    ])


def cheat_popup():
    h = 1040
    return screen("UI_Cheat", [{"type": "UI_Cheat"}], 10, [dim(), panel((W, h), [
        node("Title", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(W - 260, 90)),
             text("치트", 56, GOLD, style="Outline", wrap=False)),
        close_button(),
        dropdown("Category", "종류", 180, CATEGORIES, 100),
        # The entry list holds every weapon row: short rows keep it on the screen.
        dropdown("Field", "항목", 330, ["다이아"], 52),
        dropdown("Count", "수량", 480, [str(c) for c in COUNTS], 90),
        node("EnterButton", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 660), size=(420, 130)),
             image("ButtonPrimary", sliced=True), {"type": "Button"}, children=[
                 node("Label", rect(stretch=True), text("입력", 46, LIGHT, style="Outline", wrap=False))]),
        node("ResultText", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 830), size=(W - 80, 160)),
             text("", 34, GOLD, style="Shadow")),
    ])])


if __name__ == "__main__":
    write("Popup", cheat_popup())
