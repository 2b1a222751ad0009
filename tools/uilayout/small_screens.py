#!/usr/bin/env python3
"""Writes the templates of the small screens (settings, quit, toast, stage results) under
assets/Prefabs/UI. Run from the repository root after changing a layout here; the JSON is
committed. Portrait phone, 922 x 2048 reference, y down."""
from layout import *  # noqa: F401,F403


def quit_popup():
    w, h = 760, 560
    return screen("UI_Quit", [{"type": "UI_Quit"}], 10, [dim(), panel((w, h), [
        title(20042, "Quit Game", w),
        close_button(),
        label("Message", 20043, "Do you want to quit the game?", 42, LIGHT, style="Shadow",
              box=dict(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 170), size=(w - 100, 180))),
        button("NoButton", "ButtonSecondary", dict(anchor=(0, 1), pivot=(0, 1), pos=(50, -50), size=(310, 124)),
               20103, "No"),
        button("YesButton", "ButtonPrimary", dict(anchor=(1, 1), pivot=(1, 1), pos=(-50, -50), size=(310, 124)),
               20102, "Yes"),
    ])])


def toggle_row(name, y, id_, english, toggle):
    return node(name, rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, y), size=(680, 130)),
                image("PanelInner", "#2A3044E6", sliced=True, raycast=False), children=[
                    label("Label", id_, english, 42, LIGHT, style="Shadow", align="MiddleLeft",
                          box=dict(anchor=(0, 0.5), pivot=(0, 0.5), pos=(36, 0), size=(400, 100))),
                    node(toggle, rect(anchor=(1, 0.5), pivot=(1, 0.5), pos=(-30, 0), size=(190, 100)),
                         image("ToggleOff"), {"type": "Toggle", "graphic": "On", "isOn": True},
                         children=[node("On", rect(stretch=True), image("ToggleOn", raycast=False))]),
                ])


def setting_popup():
    w, h = 800, 1150
    save_box = dict(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 640), size=(600, 130))
    return screen("UI_Setting", [{"type": "UI_Setting"}], 10, [dim(), panel((w, h), [
        title(20008, "Settings", w),
        close_button(),
        toggle_row("BGMRow", 170, 20023, "Music", "BGMToggle"),
        toggle_row("SFXRow", 320, 20022, "Sound Effects", "SFXToggle"),
        toggle_row("AutoEnergySaveRow", 470, 26103, "Auto energy save", "AutoEnergySaveToggle"),
        node("SaveButton", rect(**save_box), image("ButtonPrimary", sliced=True), {"type": "Button"}, children=[
            label("Label", 20100, "Save", 46),
            node("SaveBlock", rect(stretch=True), image("DisabledOverlay", "#0000008C", sliced=True), children=[
                label("Label", 20106, "Saved", 40, "#C8C8C8")]),
        ]),
        label("IdLabel", 20105, "Player ID", 34, "#B8BCC8", style="Shadow", align="MiddleLeft",
              box=dict(anchor=(0, 0), pivot=(0, 0), pos=(60, 850), size=(440, 60))),
        node("IdText", rect(anchor=(0, 0), pivot=(0, 0), pos=(60, 920), size=(430, 110)),
             text("", 34, LIGHT, align="MiddleLeft", style="Shadow")),
        button("CopyButton", "ButtonSecondary", dict(anchor=(1, 0), pivot=(1, 0), pos=(-60, 915), size=(220, 116)),
               20101, "Copy", 40),
    ])])


def toast():
    return screen("UI_Toast", [{"type": "UI_Toast"}], 200, [
        node("Panel", rect(anchor=(0.5, 0.45), size=(720, 140)), image("ToastPanel", sliced=True, raycast=False),
             children=[label("Message", 20104, "Coming soon!", 44, LIGHT, style="Shadow",
                             box=dict(anchor=(0.5, 0.5), size=(640, 110)))]),
    ])


def reward_item(i):
    return node(f"RewardItem{i}", rect(size=(180, 286)), image("PanelInner", "#2A3044E6", sliced=True, raycast=False),
                {"type": "UI_StageRewardItem"}, children=[
                    node("ItemImage", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 20), size=(120, 120)),
                         {"type": "Image", "raycastTarget": False, "preserveAspect": True}),
                    # Two lines of a name ("Awakening Stone") at the style's smallest size.
                    node("NameText", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 144), size=(168, 78)),
                         text("", 28, LIGHT, style="Shadow")),
                    node("CountText", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 224), size=(168, 54)),
                         text("", 36, GOLD, style="Outline", wrap=False)),
                ])


def stage_clear():
    w, h = 840, 640
    return screen("UI_StageClear", [{"type": "UI_StageClear"}], 10, [panel((w, h), [
        label("Title", 20038, "Stage Clear!", 68, GOLD,
              box=dict(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(w - 80, 100)), wrap=False),
        label("RewardsLabel", 20040, "Rewards", 38, LIGHT, style="Shadow",
              box=dict(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 150), size=(w - 80, 60))),
        node("Rewards", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 226), size=(w - 60, 290)),
             {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": "MiddleCenter"},
             children=[reward_item(i) for i in range(4)]),
    ], pos=(0, -120))])


def stage_failed():
    return screen("UI_StageFailed", [{"type": "UI_StageFailed"}, {"type": "CanvasGroup"}], 10, [
        node("Banner", rect(anchor=(0.5, 0.4), size=(922, 240)), image(color=PANEL), children=[
            node("Line", rect(anchor=(0.5, 1), pivot=(0.5, 1), size=(922, 8)), image(color=RED, raycast=False)),
            label("Title", 20039, "Stage Failed", 76, RED, box=dict(anchor=(0.5, 0.5), size=(860, 140)), wrap=False),
        ]),
    ])


if __name__ == "__main__":
    write("Popup", quit_popup())
    write("Popup", setting_popup())
    write("Scene", toast())
    write("Popup", stage_clear())
    write("Popup", stage_failed())
