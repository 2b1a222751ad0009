#!/usr/bin/env python3
"""Writes the templates of the mailbox (the popup with its list and claim-all button, and the mail
line) under assets/Prefabs/UI. Run from the repository root after changing a layout here; the JSON
is committed. Portrait phone, 922 x 2048 reference, y down."""
from character import GREY, INNER, at, badge, big_popup, block, plain, scroll_list
from layout import *  # noqa: F401,F403


def post_item():
    w, h = 860, 290
    return {"name": "UI_Post_Item", "components": [rect(size=(w, h)), image("PanelInner", INNER, sliced=True)],
            "children": [
                plain("TitleText", at(24, 14, 590, 60), "", 38, GOLD, style="Outline"),
                plain("ExpiryText", at(-20, 14, 210, 44, anchor=(1, 0)), "", 26, GREY, align="MiddleRight"),
                plain("BodyText", at(24, 78, 590, 120), "", 28, LIGHT, align="UpperLeft", wrap=True),
                plain("AttachText", at(24, 206, 590, 66), "", 30, GOLD, style="Outline", wrap=True),
                node("ClaimButton", at(-18, 40, 196, 130, anchor=(1, 0.5)), image("ButtonPrimary", sliced=True),
                     {"type": "Button"}, children=[
                         plain("ClaimText", at(0, 0, 180, 110, anchor=(0.5, 0.5)), "", 34, LIGHT,
                               align="MiddleCenter", style="Outline", wrap=True),
                         block("ClaimBlock"),
                     ]),
                badge("Badge", anchor=(0, 0), pos=(14, 14)),
            ]}


def post_popup():
    claim_all = node("ClaimAllButton", at(0, -30, 420, 120, anchor=(0.5, 1)), image("ButtonPrimary", sliced=True),
                     {"type": "Button"}, children=[
                         label("ClaimAllText", 20068, "Claim All", 40, LIGHT, wrap=False),
                         block("ClaimAllBlock"),
                     ])
    return big_popup("UI_Post", 26300, "Mail", [
        scroll_list("MailScroll", "MailParent", 140, 240, 20),
        label("EmptyText", 26301, "No mail", 40, GREY, box=dict(anchor=(0.5, 0.5), size=(700, 120))),
        plain("StatusText", at(0, -160, 820, 60, anchor=(0.5, 1)), "", 32, LIGHT, align="MiddleCenter"),
        claim_all,
    ])


if __name__ == "__main__":
    write("Popup", post_popup())
    write("SubItem", post_item())
