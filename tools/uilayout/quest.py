#!/usr/bin/env python3
"""Writes the templates of the quest screen (the popup with its repeat, daily and weekly tabs, and
the quest line) under assets/Prefabs/UI. Run from the repository root after changing a layout
here; the JSON is committed. Portrait phone, 922 x 2048 reference, y down."""
from character import GREY, INNER, at, badge, band, big_popup, block, plain, scroll_list, sprite, tab_strip
from layout import *  # noqa: F401,F403


def quest_item():
    w, h = 860, 176
    bar = node("ProgressBar", at(24, 96, 440, 56), image("BarFrame", sliced=True, raycast=False), children=[
        node("ProcessImage", {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                              "anchoredPosition": [5, 0], "sizeDelta": [-10, -10]},
             image("BarFillStage", sliced=True, raycast=False)),
        plain("ProgressText", rect(stretch=True), "0/1", 30, LIGHT, align="MiddleCenter", style="Outline"),
    ])
    return {"name": "UI_Quest_Item", "components": [rect(size=(w, h)), image("PanelInner", INNER, sliced=True)],
            "children": [
                plain("QuestText", at(24, 16, 600, 70), "", 36, LIGHT, wrap=True),
                bar,
                sprite("RewardIcon", at(478, 100, 50, 50), "Dia"),
                plain("RewardText", at(532, 96, 100, 56), "0", 32, GOLD, style="Outline"),
                node("GetButton", at(-18, 0, 196, 140, anchor=(1, 0.5)), image("ButtonPrimary", sliced=True),
                     {"type": "Button"}, children=[
                         plain("GetText", at(0, 0, 164, 120, anchor=(0.5, 0.5)), "", 34, LIGHT, align="MiddleCenter",
                               style="Outline", wrap=True),
                         block("GetBlock"),
                         badge("Badge"),
                     ]),
            ]}


def quest_popup():
    views = []
    for i, (view, parent) in enumerate((("RepeatView", "RepeatParent"), ("DailyView", "DailyParent"),
                                        ("WeeklyView", "WeeklyParent"))):
        views.append(node(view, band(270, 20, 20), children=[scroll_list(view + "Scroll", parent, 0, 0)]))
    return big_popup("UI_Quest", 20006, "Quests", [
        tab_strip([("RepeatTab", 20030, "Repeat", "RepeatBadge"), ("DailyTab", 20028, "Daily", "DailyBadge"),
                   ("WeeklyTab", 20029, "Weekly", "WeeklyBadge")]),
    ] + views)


if __name__ == "__main__":
    write("Popup", quest_popup())
    write("SubItem", quest_item())
