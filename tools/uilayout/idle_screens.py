#!/usr/bin/env python3
"""Writes the templates of the idle-play screens (the "while you were away" popup) under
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


if __name__ == "__main__":
    write("Popup", offline_reward_popup())
