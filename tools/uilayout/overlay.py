"""The outside services' overlay: one modal screen over every popup with the sign-in and purchase
confirm panel and the full-screen rewarded ad (countdown, bar, close button).
Run from the repository root: python3 tools/uilayout/overlay.py"""
from layout import GOLD, LIGHT, PANEL, image, label, node, rect, screen, text, write


def confirm_panel():
    w, h = 780, 780
    # Opaque: what lies below must not read through the question.
    return node("ConfirmPanel", rect(size=(w, h)), image("PanelPopup", "#1E2230FF", sliced=True), children=[
        node("TitleText", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 44), size=(w - 100, 96)),
             text("Sign In", 56, GOLD, style="Outline", wrap=False)),
        node("MessageText", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 170), size=(w - 100, 250)),
             text("", 42, LIGHT)),
        node("DetailText", rect(anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 430), size=(w - 100, 110)),
             text("", 52, GOLD, style="Outline", wrap=False)),
        node("NoButton", rect(anchor=(0, 1), pivot=(0, 1), pos=(50, -50), size=(320, 124)),
             image("ButtonSecondary", sliced=True), {"type": "Button"}, children=[
                 node("NoText", rect(anchor=(0.5, 0.5), size=(290, 110)), text("Not Now", 44, style="Outline"))]),
        node("YesButton", rect(anchor=(1, 1), pivot=(1, 1), pos=(-50, -50), size=(320, 124)),
             image("ButtonPrimary", sliced=True), {"type": "Button"}, children=[
                 node("YesText", rect(anchor=(0.5, 0.5), size=(290, 110)), text("Sign In", 44, style="Outline"))]),
    ])


def ad_panel():
    bar = dict(type="Image", sprite="UI/BarFillExp", imageType="Filled", fillMethod="Horizontal",
               fillAmount=0.0, fillSliced=True, raycastTarget=False)
    return node("AdPanel", rect(stretch=True), image(color="#0B0F1EFF"), children=[
        node("AdTag", rect(anchor=(0, 0), pivot=(0, 0), pos=(40, 60), size=(190, 90)),
             image("ButtonPrimary", sliced=True, raycast=False), children=[
                 label("Label", 25506, "AD", 44, "#1E2230", style="None",
                       box=dict(anchor=(0.5, 0.5), size=(170, 80)), wrap=False)]),
        node("CloseButton", rect(anchor=(1, 0), pivot=(1, 0), pos=(-40, 50), size=(120, 120)),
             image(color="#00000000"), {"type": "Button"}, children=[
                 node("CloseImage", rect(stretch=True), image("ButtonClose", raycast=False))]),
        node("Showcase", rect(anchor=(0.5, 0.5), pos=(0, -180), size=(800, 820)),
             image("PanelPopup", PANEL, sliced=True, raycast=False), children=[
                 node("Picture", rect(anchor=(0.5, 0.5), pos=(0, -40), size=(560, 560)),
                      {"type": "Image", "sprite": "UI/Shop_DiaChest", "preserveAspect": True, "raycastTarget": False}),
                 label("Slogan", 25510, "Treasure awaits!", 60, GOLD,
                       box=dict(anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -40), size=(720, 110)), wrap=False),
             ]),
        node("CountdownText", rect(anchor=(0.5, 0.5), pos=(0, 380), size=(600, 140)),
             text("5s", 96, GOLD, style="Outline", wrap=False)),
        node("CountdownBar", rect(anchor=(0.5, 0.5), pos=(0, 500), size=(700, 44)),
             image("BarFrame", sliced=True, raycast=False), children=[
                 node("CountdownFill", rect(stretch=True), bar)]),
        node("AdHintText", rect(anchor=(0.5, 0.5), pos=(0, 640), size=(800, 180)), text("", 40, LIGHT)),
    ])


def service_overlay():
    return screen("UI_ServiceOverlay", [{"type": "UI_ServiceOverlay"}], 1000, [
        node("Blocker", rect(stretch=True), image(color="#000000B0")),
        confirm_panel(),
        ad_panel(),
    ])


if __name__ == "__main__":
    write("Scene", service_overlay())
