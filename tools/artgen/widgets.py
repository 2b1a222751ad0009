"""Panels, buttons, tabs, badges, bars, toggles and other interface pieces.

Sliced pieces are drawn small with their corners at full size; their 9-slice insets are listed in
assets/Art/UI/sprites.json (keep the two in step when a corner radius changes).
"""
import math

from palette import BADGE_RED, DISABLED_ALPHA, GOLD, PANEL, PANEL_ALPHA, TEXT
from svg import (OUTLINE, Svg, circle, darken, group, lighten, path, poly, rect)


def panel(fill=PANEL, alpha=PANEL_ALPHA, trim=None, size=96, r=24):
    svg = Svg(size, size)
    svg.add(rect(1.5, 1.5, size - 3, size - 3, rx=r, fill=fill, stroke=OUTLINE, sw=3, fill_opacity=alpha))
    # a faint lit edge along the top so panels read as raised
    svg.add(path("M %g 4.5 H %g" % (r, size - r), stroke="#FFFFFF", sw=2, opacity="0.10"))
    if trim:
        svg.add(rect(6, 6, size - 12, size - 12, rx=r - 5, fill="none", stroke=trim, sw=2, opacity="0.8"))
    return svg


def button(top, bottom, w=120, h=96, r=30):
    svg = Svg(w, h)
    svg.add(rect(1.5, 5.5, w - 3, h - 7, rx=r, fill=darken(bottom, 0.35), stroke=OUTLINE, sw=3))
    svg.add(rect(1.5, 1.5, w - 3, h - 9, rx=r, fill=svg.lin([(0, top), (1, bottom)]), stroke=OUTLINE, sw=3))
    svg.add(path("M %g 9 H %g" % (r, w - r), stroke="#FFFFFF", sw=4, opacity="0.45"))
    return svg


def overlay(w=120, h=96, r=30):
    svg = Svg(w, h)
    svg.add(rect(0, 0, w, h, rx=r + 1.5, fill="#000000", stroke="none", fill_opacity=DISABLED_ALPHA))
    return svg


def tab(on):
    w, h, r = 120, 88, 24
    svg = Svg(w, h)
    if on:
        fill = svg.lin([(0, "#3A4160"), (1, PANEL)])
        svg.add(path("M 1.5 %g V %g Q 1.5 1.5 %g 1.5 H %g Q %g 1.5 %g %g V %g" %
                     (h, r, r, w - r, w - 1.5, w - 1.5, r, h), fill=fill, stroke=OUTLINE, sw=3))
        svg.add(path("M %g 6 H %g" % (r, w - r), stroke=GOLD, sw=5))
    else:
        svg.add(path("M 4.5 %g V %g Q 4.5 10 %g 10 H %g Q %g 10 %g %g V %g" %
                     (h, r + 8, r, w - r, w - 4.5, w - 4.5, r + 8, h), fill="#151823", stroke=OUTLINE, sw=3,
                     fill_opacity="0.9"))
    return svg


def badge():
    svg = Svg(40, 40)
    svg.add(circle(20, 20, 16, fill=BADGE_RED, stroke="#FFFFFF", sw=3.5))
    svg.add(circle(15, 14, 4.5, fill="#FFFFFF", stroke="none", opacity="0.45"))
    return svg


def reveal_glow():
    """The halo behind a high-grade card of a summon's result: white, so the game tints it with the
    grade's colour; soft rays over a radial fade to nothing at the edge."""
    svg = Svg(160, 160)
    halo = svg.rad([(0, "#FFFFFF", 0.95), (0.45, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)])
    svg.add(circle(80, 80, 80, fill=halo, stroke="none"))
    rays = svg.rad([(0, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)])
    for k in range(12):
        a = math.radians(k * 30)
        b = math.radians(k * 30 + 9)
        svg.add(poly([(80, 80), (80 + 80 * math.cos(a), 80 + 80 * math.sin(a)), (80 + 80 * math.cos(b), 80 + 80 * math.sin(b))],
                     fill=rays, stroke="none"))
    return svg


def bar_frame():
    svg = Svg(64, 32)
    svg.add(rect(1.5, 1.5, 61, 29, rx=14.5, fill="#0E1018", stroke=OUTLINE, sw=3, fill_opacity="0.92"))
    svg.add(rect(4, 4, 56, 24, rx=12, fill="none", stroke="#FFFFFF", sw=1.5, opacity="0.08"))
    return svg


def bar_fill(top, bottom):
    svg = Svg(48, 24)
    svg.add(rect(0, 0, 48, 24, rx=12, fill=svg.lin([(0, top), (0.55, bottom), (1, darken(bottom, 0.2))]), stroke="none"))
    svg.add(rect(8, 3, 32, 5, rx=2.5, fill="#FFFFFF", stroke="none", opacity="0.4"))
    return svg


def toggle(on):
    svg = Svg(112, 64)
    track = svg.lin([(0, "#6BD94A"), (1, "#2E9A3C")]) if on else svg.lin([(0, "#4A5068"), (1, "#2C3142")])
    svg.add(rect(1.5, 5.5, 109, 53, rx=26.5, fill=track, stroke=OUTLINE, sw=3))
    cx = 82 if on else 30
    svg.add(circle(cx, 32, 22, fill=svg.lin([(0, "#FFFFFF"), (1, "#D5DAE6")]), stroke=OUTLINE, sw=3))
    return svg


def close_button():
    svg = Svg(96, 96)
    svg.add(circle(48, 50, 42, fill=darken("#E5484D", 0.4), stroke=OUTLINE, sw=3))
    svg.add(circle(48, 46, 42, fill=svg.lin([(0, "#FF7A6B"), (1, "#D93A3A")]), stroke=OUTLINE, sw=3))
    svg.add(path("M 32 30 L 64 62 M 64 30 L 32 62", stroke=OUTLINE, sw=15))
    svg.add(path("M 32 30 L 64 62 M 64 30 L 32 62", stroke="#FFFFFF", sw=9))
    return svg


def arrow(direction):
    svg = Svg(80, 96)
    pts = [(24, 12), (68, 48), (24, 84), (16, 70), (42, 48), (16, 26)]
    g = poly(pts, fill=svg.lin([(0, "#FFE7A0"), (1, GOLD)]), stroke=OUTLINE, sw=3.5)
    if direction == "Left":
        g = group(g, transform="translate(80 0) scale(-1 1)")
    svg.add(group(poly([(p[0], p[1] + 4) for p in pts], fill="#000000", stroke="none", opacity="0.3"),
                  transform="translate(80 0) scale(-1 1)" if direction == "Left" else None))
    svg.add(g)
    return svg


def joystick_base():
    svg = Svg(280, 280)
    svg.add(circle(140, 140, 132, fill=svg.rad([(0, "#000000", 0.15), (0.8, "#000000", 0.35), (1, "#000000", 0.5)]),
                   stroke="#FFFFFF", sw=4, stroke_opacity="0.35"))
    svg.add(circle(140, 140, 96, fill="none", stroke="#FFFFFF", sw=2, stroke_opacity="0.15"))
    for rot in (0, 90, 180, 270):
        svg.add(group(poly([(140, 18), (152, 32), (128, 32)], fill="#FFFFFF", stroke="none", opacity="0.45"),
                      transform="rotate(%d 140 140)" % rot))
    return svg


def joystick_knob():
    svg = Svg(128, 128)
    svg.add(circle(64, 66, 56, fill="#000000", stroke="none", opacity="0.3"))
    svg.add(circle(64, 62, 56, fill=svg.rad([(0, "#FFFFFF"), (0.7, "#D5DAE6"), (1, "#9AA3B8")], cx=0.4, cy=0.35),
                   stroke=OUTLINE, sw=3, opacity="0.92"))
    svg.add(circle(64, 62, 34, fill="none", stroke="#9AA3B8", sw=2))
    return svg


def toast():
    svg = Svg(120, 72)
    svg.add(rect(1.5, 1.5, 117, 69, rx=34.5, fill="#0E1018", stroke=OUTLINE, sw=3))
    svg.add(rect(5, 5, 110, 62, rx=31, fill="none", stroke=GOLD, sw=1.5, opacity="0.6"))
    return svg


def check(on):
    svg = Svg(56, 56)
    svg.add(rect(3, 3, 50, 50, rx=12, fill="#0E1018" if not on else svg.lin([(0, "#FFE7A0"), (1, GOLD)]), sw=3))
    if on:
        svg.add(path("M 15 29 L 24 39 L 42 17", stroke=OUTLINE, sw=7))
    return svg


def build(write):
    write("UI/Widgets/Panel.svg", panel())
    write("UI/Widgets/PanelInner.svg", panel(fill="#2A3042", alpha=1.0, size=64, r=16))
    write("UI/Widgets/PanelPopup.svg", panel(alpha=1.0, trim=GOLD, size=112, r=28))
    write("UI/Widgets/PanelHeader.svg", panel(fill="#2C3350", alpha=1.0, size=96, r=24, trim="#4A5578"))
    write("UI/Widgets/ToastPanel.svg", toast())
    write("UI/Widgets/ButtonPrimary.svg", button("#FFE08A", GOLD))
    write("UI/Widgets/ButtonSecondary.svg", button("#7D8BB0", "#4A5570"))
    write("UI/Widgets/ButtonGreen.svg", button("#8BE86F", "#3DAA4A"))
    write("UI/Widgets/ButtonRed.svg", button("#FF8A7A", "#D93A3A"))
    # a priced button whose price cannot be paid: no colour, so it reads as off beside the others
    write("UI/Widgets/ButtonGrey.svg", button("#6E7380", "#464A54"))
    write("UI/Widgets/ButtonDisabled.svg", overlay())
    write("UI/Widgets/DisabledOverlay.svg", overlay(64, 64, 14.5))
    write("UI/Widgets/TabOn.svg", tab(True))
    write("UI/Widgets/TabOff.svg", tab(False))
    write("UI/Widgets/Badge.svg", badge())
    write("UI/Widgets/RevealGlow.svg", reveal_glow())
    write("UI/Widgets/BarFrame.svg", bar_frame())
    write("UI/Widgets/BarFillHp.svg", bar_fill("#FF8A7A", "#E5484D"))
    write("UI/Widgets/BarFillExp.svg", bar_fill("#B8F27A", "#4CC04A"))
    write("UI/Widgets/BarFillStage.svg", bar_fill("#FFE7A0", GOLD))
    write("UI/Widgets/BarFillBoss.svg", bar_fill("#D59CFF", "#9B51E0"))
    write("UI/Widgets/ToggleOn.svg", toggle(True))
    write("UI/Widgets/ToggleOff.svg", toggle(False))
    write("UI/Widgets/ButtonClose.svg", close_button())
    write("UI/Widgets/ArrowLeft.svg", arrow("Left"))
    write("UI/Widgets/ArrowRight.svg", arrow("Right"))
    write("UI/Widgets/JoystickBase.svg", joystick_base())
    write("UI/Widgets/JoystickKnob.svg", joystick_knob())
    write("UI/Widgets/CheckOn.svg", check(True))
    write("UI/Widgets/CheckOff.svg", check(False))
