#!/usr/bin/env python3
"""Writes the templates of the daily check-in (the calendar popup and its day cell) under
assets/Prefabs/UI. Run from the repository root after changing a layout here; the JSON is
committed. Portrait phone, 922 x 2048 reference, y down."""
from character import GREY, INNER, at, big_popup, plain, sprite
from layout import *  # noqa: F401,F403

# Seven days to a row, four rows: the panel's width less its margins.
CELL = (116, 236)
SPACING = 8
HIGHLIGHT = "#FFFFFF50"  # the gold button picture, faint, over the day's panel: the larger rewards


def inset(by):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [-by, -by]}


def day_item():
    w, h = CELL
    return {"name": "UI_Attendance_Item", "components": [rect(size=(w, h))], "children": [
        # Gold behind the day's own panel: a frame while this day is the one to claim.
        node("TodayFrame", rect(stretch=True), image("ButtonPrimary", sliced=True, raycast=False)),
        node("Background", inset(14), image("PanelInner", INNER, sliced=True, raycast=False)),
        # Over the plain panel for the larger rewards (the cell hides it on other days).
        node("Highlight", inset(14), image("ButtonPrimary", HIGHLIGHT, sliced=True, raycast=False)),
        plain("DayText", at(0, 8, w, 54, anchor=(0.5, 0)), "Day 1", 26, LIGHT, align="MiddleCenter",
              style="Outline"),
        sprite("RewardIcon", at(0, 66, 84, 84, anchor=(0.5, 0)), "Gold"),
        plain("CountText", at(0, 160, w - 14, 48, anchor=(0.5, 0)), "0", 26, GOLD, align="MiddleCenter",
              style="Outline"),
        node("ClaimedMark", rect(stretch=True), image("DisabledOverlay", "#000000C0", sliced=True, raycast=False),
             children=[
                 node("CheckImage", at(0, 70, 76, 76, anchor=(0.5, 0)), image("CheckOn", raycast=False)),
                 label("ClaimedText", 2, "Claimed", 24, LIGHT, box=dict(anchor=(0.5, 0), pivot=(0.5, 0),
                                                                        pos=(0, 158), size=(w - 14, 50)), wrap=False),
             ]),
    ]}


def attendance_popup():
    w, h = CELL
    columns, rows = 7, 4
    grid_w = columns * w + (columns - 1) * SPACING
    grid_h = rows * h + (rows - 1) * SPACING
    return big_popup("UI_Attendance", 26500, "Daily Check-in", [
        plain("ProgressText", at(0, 140, 820, 64, anchor=(0.5, 0)), "Checked in 0 of 28 days", 36, GREY,
              align="MiddleCenter"),
        node("DayParent", at(0, 230, grid_w, grid_h, anchor=(0.5, 0)),
             {"type": "GridLayoutGroup", "cellSize": [w, h], "spacing": [SPACING, SPACING],
              "constraint": "FixedColumnCount", "constraintCount": columns, "childAlignment": "UpperCenter"}),
        plain("HintText", at(0, 230 + grid_h + 40, 820, 110, anchor=(0.5, 0)), "", 32, LIGHT, align="MiddleCenter",
              wrap=True),
        node("ClaimButton", at(0, -70, 440, 140, anchor=(0.5, 1)), image("ButtonPrimary", sliced=True),
             {"type": "Button"}, children=[
                 plain("ClaimText", rect(stretch=True), "Check in", 44, LIGHT, align="MiddleCenter", style="Outline"),
                 node("ClaimBlock", rect(stretch=True), image("ButtonDisabled", sliced=True, raycast=False)),
             ]),
    ])


if __name__ == "__main__":
    write("Popup", attendance_popup())
    write("SubItem", day_item())
