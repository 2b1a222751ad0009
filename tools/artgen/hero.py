"""The hero's part rig (Field atlas), drawn facing right at 100 px per world unit.

Parts and their pivots (the joint the animation turns them about):
  Hero_LegBack, Hero_LegFront   hip, top of the leg
  Hero_Torso                    hip centre, bottom of the tunic
  Hero_Head                     neck
  Hero_ArmBack, Hero_ArmFront   shoulder
  Hero_Cape_<Grade>             neck; the accessory look, one per grade
  Hero_<Weapon Resource>        the grip; one per weapon row (Hero_Weapon01 ... Hero_Weapon35)
Standing, the feet are at y 0 and the hair tops out near 1.2 units.
"""
import fieldmeta
import items
from palette import GRADES
from svg import (OUTLINE, Svg, circle, darken, ellipse, group, lighten, path, rect, star_points, poly)

SKIN = "#F6C9A0"
HAIR = "#C8602C"
TUNIC = "#3E7BD6"
TUNIC_DARK = "#2A5AA8"
PANTS = "#4A4060"
BOOT = "#6B4226"
BELT = "#5A3A22"
GOLD = "#FFC845"


def leg(back):
    w, h = 20, 32
    s = Svg(w, h)
    pants = darken(PANTS, 0.25) if back else PANTS
    boot = darken(BOOT, 0.25) if back else BOOT
    s.add(rect(4, 2, 12, 20, rx=5, fill=s.lin([(0, lighten(pants, 0.15)), (1, darken(pants, 0.15))], 0, 0, 1, 0), sw=2.5))
    s.add(path("M 3 19 L 15 19 Q 19 22 19 26 L 19 29 L 3 29 Z", fill=s.lin([(0, lighten(boot, 0.2)), (1, darken(boot, 0.2))]),
               sw=2.5))
    s.add(path("M 4 21 L 14 21", stroke=lighten(boot, 0.4), sw=1.5, opacity="0.8"))
    fieldmeta.pivot_px("Hero_Leg" + ("Back" if back else "Front"), w, h, 10, 4)
    return s


def torso():
    w, h = 44, 42
    s = Svg(w, h)
    body = s.lin([(0, lighten(TUNIC, 0.2)), (1, TUNIC_DARK)])
    s.add(path("M 12 5 Q 22 2 32 5 Q 38 14 38 34 Q 22 38 6 34 Q 6 14 12 5 Z", fill=body, sw=3))
    # a white undershirt collar and a sash line
    s.add(path("M 16 5 L 22 13 L 28 5", fill="#F2F2F2", sw=2))
    s.add(path("M 30 9 Q 34 20 33 30", stroke=lighten(TUNIC, 0.45), sw=2, opacity="0.7"))
    s.add(rect(6, 26, 32, 7, rx=3, fill=BELT, sw=2.5))
    s.add(rect(24, 25, 9, 9, rx=2, fill=GOLD, sw=2))
    s.add(rect(27, 28, 3, 3, fill=darken(GOLD, 0.4), stroke="none"))
    fieldmeta.pivot_px("Hero_Torso", w, h, 22, 34)
    return s


def head():
    w, h = 64, 66
    s = Svg(w, h)
    # hair behind the head
    s.add(path("M 10 34 Q 6 12 30 8 Q 52 6 56 26 Q 58 40 50 46 L 14 48 Q 8 42 10 34 Z", fill=darken(HAIR, 0.2), sw=3))
    # face
    s.add(circle(33, 36, 21, fill=s.rad([(0, lighten(SKIN, 0.25)), (1, SKIN)], cx=0.6, cy=0.4), sw=3))
    s.add(ellipse(20, 38, 4.5, 6, fill=SKIN, sw=2.5))            # ear
    # eyes look to the right
    for ex in (38, 49):
        s.add(ellipse(ex, 37, 3.4, 5, fill=OUTLINE, stroke="none"))
        s.add(circle(ex + 1, 35, 1.4, fill="#FFFFFF", stroke="none"))
    s.add(ellipse(50, 45, 3.2, 1.8, fill="#FF8A80", stroke="none", opacity="0.55"))
    s.add(ellipse(33, 45, 3.2, 1.8, fill="#FF8A80", stroke="none", opacity="0.45"))
    s.add(path("M 42 47 Q 45 49 48 47", stroke=OUTLINE, sw=2))
    # bangs and spikes in front
    s.add(path("M 12 32 Q 10 10 34 10 Q 56 10 56 28 Q 50 22 46 24 Q 44 18 38 22 Q 34 16 28 22 Q 22 18 20 26 "
               "Q 16 26 16 34 Z", fill=s.lin([(0, lighten(HAIR, 0.25)), (1, HAIR)]), sw=3))
    s.add(path("M 24 10 Q 26 0 34 2 Q 32 6 34 9 M 40 9 Q 46 2 52 6 Q 46 8 46 12", fill=HAIR, sw=2.5))
    s.add(path("M 22 16 Q 30 12 40 13", stroke=lighten(HAIR, 0.5), sw=2, opacity="0.7"))
    # headband
    s.add(path("M 14 28 Q 34 20 56 26", stroke=OUTLINE, sw=6))
    s.add(path("M 14 28 Q 34 20 56 26", stroke="#E84A4A", sw=3))
    s.add(path("M 14 28 Q 6 30 4 38 M 14 28 Q 8 24 2 28", stroke=OUTLINE, sw=5))
    s.add(path("M 14 28 Q 6 30 4 38 M 14 28 Q 8 24 2 28", stroke="#E84A4A", sw=2.5))
    fieldmeta.pivot_px("Hero_Head", w, h, 31, 60)
    return s


def arm(back):
    w, h = 16, 30
    s = Svg(w, h)
    sleeve = darken(TUNIC, 0.25) if back else TUNIC
    skin = darken(SKIN, 0.15) if back else SKIN
    s.add(rect(4, 10, 8, 14, rx=4, fill=skin, sw=2.5))
    s.add(path("M 3 4 Q 8 1 13 4 L 13 14 Q 8 16 3 14 Z", fill=sleeve, sw=2.5))
    s.add(circle(8, 24, 4.6, fill=skin, sw=2.5))
    fieldmeta.pivot_px("Hero_Arm" + ("Back" if back else "Front"), w, h, 8, 5)
    return s


GRIPS = {"sword": (64, 106), "longsword": (64, 106), "greatsword": (64, 104), "dagger": (64, 103),
         "twin": (64, 100), "axe": (64, 100), "spear": (64, 92), "hammer": (64, 102), "staff": (62, 92),
         "bow": (96, 64), "scythe": (64, 96)}
WEAPON_SCALE = 0.625   # 128 px icons become 80 px: a sword about 0.65 units long


def weapon(index):
    kind, c, hcol, a = items.WEAPONS[index]
    lvl = index // 5
    size = int(128 * WEAPON_SCALE)
    s = Svg(size, size)
    # a small glow from Heroic on; the icons' full aura would swamp the hero
    glow = ""
    if lvl >= 4:
        glow = circle(64, 40, 26, fill=a or GRADES[lvl][1], stroke="none", filter=s.blur(8), opacity="0.5")
    body = [glow] + items.KINDS[kind](s, c, hcol, a, lvl) + [items.sparkles(lvl, [(96, 20, 8), (34, 44, 6)])]
    s.add(group(body, transform="scale(%g)" % WEAPON_SCALE))
    gx, gy = GRIPS[kind]
    fieldmeta.pivot_px("Hero_Weapon%02d" % (index + 1), 128, 128, gx, gy)
    return s


def cape(grade_index):
    name, colour = GRADES[grade_index]
    w, h = 46, 52
    s = Svg(w, h)
    main = darken(colour, 0.1)
    s.add(path("M 16 4 Q 30 2 34 6 Q 40 26 42 46 Q 34 42 28 48 Q 20 42 12 48 Q 6 44 2 46 Q 6 22 16 4 Z",
               fill=s.lin([(0, lighten(main, 0.2)), (1, darken(main, 0.3))]), sw=3))
    s.add(path("M 20 10 Q 16 28 14 42", stroke=lighten(main, 0.4), sw=2, opacity="0.6"))
    # ornament rises with the grade, so colour is never the only cue
    if grade_index >= 1:
        s.add(path("M 4 44 Q 8 42 12 47 Q 20 41 28 47 Q 34 41 41 45", stroke=GOLD if grade_index >= 3 else lighten(main, 0.5),
                   sw=3))
    if grade_index >= 2:
        s.add(circle(25, 8, 5, fill=GOLD, sw=2))
    if grade_index >= 4:
        s.add(poly(star_points(22, 28, 7, 3, 4), fill=lighten(colour, 0.6), sw=1.5))
    if grade_index >= 5:
        for x, y in ((10, 34), (34, 34)):
            s.add(poly(star_points(x, y, 4, 1.4, 4), fill="#FFFFFF", stroke="none", opacity="0.9"))
    if grade_index >= 6:
        s.add(path("M 2 46 Q 0 52 6 50 M 42 46 Q 46 52 40 50", stroke="#FF9A5A", sw=2.5))
    fieldmeta.pivot_px("Hero_Cape_" + name, w, h, 24, 5)
    return s


def build(write):
    write("Field/Hero/Hero_LegBack.svg", leg(True))
    write("Field/Hero/Hero_LegFront.svg", leg(False))
    write("Field/Hero/Hero_Torso.svg", torso())
    write("Field/Hero/Hero_Head.svg", head())
    write("Field/Hero/Hero_ArmBack.svg", arm(True))
    write("Field/Hero/Hero_ArmFront.svg", arm(False))
    for i in range(len(items.WEAPONS)):
        write("Field/Hero/Weapons/Hero_Weapon%02d.svg" % (i + 1), weapon(i))
    for g in range(len(GRADES)):
        write("Field/Hero/Capes/Hero_Cape_%s.svg" % GRADES[g][0], cape(g))
