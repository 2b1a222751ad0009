#!/usr/bin/env python3
"""Writes the templates of the idle-play screens (the "while you were away" popup and the energy-save screen) under
assets/Prefabs/UI. Run from the repository root after changing a layout here; the JSON is
committed. Portrait phone, 922 x 2048 reference, y down."""
from layout import *  # noqa: F401,F403


def offline_reward_popup():
    w, h = 780, 760
    return screen("UI_OfflineReward", [{"type": "UI_OfflineReward"}], 10, [dim(), panel((w, h), [
        title(26000, "While you were away", w),
        close_button(),
        node("AwayText", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 160), size=(w - 100, 90)),
             text("You were away for 0h 00m.", 40, LIGHT)),
        node("RewardText", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 260), size=(w - 140, 280)),
             text("", 42, GOLD)),
        button("OkButton", "ButtonPrimary", dict(anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -50), size=(340, 124)),
               26002, "OK"),
    ])])


def energy_save_screen():
    # Order 900: over the HUD and every popup, under the service overlays (1000). The clear
    # blocker lies over everything so a tap anywhere, texts included, wakes the game.
    def line(name, pos, size, content):
        return node(name, rect(pos=pos, size=size), content)
    return screen("UI_EnergySave", [{"type": "UI_EnergySave"}], 900, [
        node("Dim", rect(stretch=True), image(color="#000000E0", raycast=False)),
        label("Title", 26100, "Energy save", 60, GOLD,
              box=dict(pos=(0, -260), size=(820, 100)), wrap=False),
        line("StageText", (0, -110), (820, 90), text("", 48, LIGHT)),
        line("GoldText", (0, 10), (820, 90), text("", 52, GOLD)),
        label("HintText", 26102, "Tap anywhere to wake", 38, "#B0B0B0",
              box=dict(pos=(0, 300), size=(820, 80))),
        node("Blocker", rect(stretch=True), image(color="#00000000")),
    ])


if __name__ == "__main__":
    write("Popup", offline_reward_popup())
    write("Scene", energy_save_screen())
