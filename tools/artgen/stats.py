"""Stat icons "Stat_<StatType member>" (96 x 96): a round badge with a symbol."""
import math

from palette import ELEMENTS, GOLD
from svg import (OUTLINE, Svg, circle, darken, group, lighten, path, poly, rect, regular, star_points)

S = 96
W = "#FFFFFF"


def _o(d, fill=W, sw=2.5):
    return path(d, fill=fill, stroke=OUTLINE, sw=sw)


def _l(d, w=6, c=W):
    return group([path(d, stroke=OUTLINE, sw=w + 4), path(d, stroke=c, sw=w)])


def sword(x=0, y=0, s=1.0):
    return group([_l("M 28 68 L 64 32", 7), _l("M 30 54 L 42 66", 5), _o("M 64 32 L 72 24 L 70 34 Z")],
                 transform="translate(%g %g) translate(48 48) scale(%g) translate(-48 -48)" % (x, y, s))


def heart(fill="#FF6B6B", x=0, y=0, s=1.0):
    return group(_o("M 48 76 Q 18 58 22 38 Q 28 22 48 34 Q 68 22 74 38 Q 78 58 48 76 Z", fill=fill),
                 transform="translate(%g %g) translate(48 48) scale(%g) translate(-48 -48)" % (x, y, s))


def coin(x=0, y=0, s=1.0):
    return group([circle(48, 48, 22, fill=GOLD, stroke=OUTLINE, sw=2.5), circle(48, 48, 15, fill="none", stroke="#D99A1F", sw=2.5)],
                 transform="translate(%g %g) translate(48 48) scale(%g) translate(-48 -48)" % (x, y, s))


def book(x=0, y=0, s=1.0):
    return group([_o("M 22 30 Q 36 24 48 32 Q 60 24 74 30 V 70 Q 60 64 48 72 Q 36 64 22 70 Z", fill="#8FE0A0"),
                  path("M 48 32 V 72", stroke=OUTLINE, sw=2.5)],
                 transform="translate(%g %g) translate(48 48) scale(%g) translate(-48 -48)" % (x, y, s))


def stone(c, x=0, y=0, s=1.0):
    return group(poly(regular(48, 48, 22, 6), fill=c, stroke=OUTLINE, sw=2.5),
                 transform="translate(%g %g) translate(48 48) scale(%g) translate(-48 -48)" % (x, y, s))


def up():
    return group([poly([(74, 52), (86, 66), (79, 66), (79, 80), (69, 80), (69, 66), (62, 66)], fill="#6BE06B",
                       stroke=OUTLINE, sw=2.5)])


def gate():
    return group([_o("M 60 84 V 62 Q 60 50 72 50 Q 84 50 84 62 V 84 Z", fill="#5A6178"),
                  path("M 66 84 V 64 Q 66 56 72 56 Q 78 56 78 64 V 84", fill="#2A2E3C", stroke="none")])


def orb(c):
    return group([circle(48, 48, 22, fill=c, stroke=OUTLINE, sw=2.5), circle(42, 42, 7, fill=W, stroke="none", opacity="0.6")])


def sym_crit_prob():
    return [circle(48, 48, 26, fill="none", stroke=OUTLINE, sw=9), circle(48, 48, 26, fill="none", stroke="#FF8A4A", sw=5),
            circle(48, 48, 12, fill="#FF8A4A", stroke=OUTLINE, sw=2.5), _l("M 48 14 V 26 M 48 70 V 82 M 14 48 H 26 M 70 48 H 82", 3)]


def sym_crit_dmg():
    return [poly(star_points(48, 48, 34, 14, 8), fill="#FF5A3C", stroke=OUTLINE, sw=2.5),
            poly(star_points(48, 48, 18, 8, 8), fill="#FFE08A", stroke="none")]


def sym_hp_recovery():
    return [heart(), _o("M 42 40 H 54 V 48 H 62 V 58 H 54 V 66 H 42 V 58 H 34 V 48 H 42 Z", sw=2)]


def sym_move():
    return [_o("M 30 26 H 50 V 56 L 70 60 Q 76 62 76 70 H 28 Z", fill="#8FB8FF"),
            _l("M 12 40 H 24 M 8 52 H 22 M 14 64 H 24", 3)]


def sym_atk_speed():
    return [sword(6, 0, 0.9), _l("M 14 30 L 30 30 M 10 42 L 24 42 M 16 54 L 26 54", 3)]


def sym_boss():
    return [_o("M 24 30 L 34 40 M 72 30 L 62 40", sw=3),
            _o("M 22 22 L 36 38 M 74 22 L 60 38", fill="none", sw=5),
            _o("M 48 22 Q 76 22 76 50 Q 76 62 66 66 V 76 H 30 V 66 Q 20 62 20 50 Q 20 22 48 22 Z", fill="#E8E8F0"),
            circle(38, 50, 7, fill=OUTLINE, stroke="none"), circle(58, 50, 7, fill=OUTLINE, stroke="none"),
            path("M 40 76 V 68 M 48 76 V 68 M 56 76 V 68", stroke=OUTLINE, sw=2.5)]


def sym_recovery_rate():
    return [heart(s=0.8), _l("M 48 14 A 34 34 0 1 1 14 48", 4, "#6BE06B"), poly([(8, 44), (20, 44), (14, 56)], fill="#6BE06B", stroke=OUTLINE, sw=2)]


def sym_element():
    c = ELEMENTS
    return [_o("M 48 14 Q 64 34 60 46 Q 56 56 48 56 Q 40 56 36 46 Q 32 34 48 14 Z", fill=c["Fire"]),
            _o("M 30 48 Q 44 60 38 76 Q 26 80 20 70 Q 16 58 30 48 Z", fill=c["Water"]),
            _o("M 66 48 Q 80 58 76 70 Q 70 80 58 76 Q 52 60 66 48 Z", fill=c["Wind"])]


def sym_sun():
    out = [circle(48, 48, 16, fill="#FFE27A", stroke=OUTLINE, sw=2.5)]
    for i in range(8):
        a = math.radians(i * 45)
        out.append(_l("M %g %g L %g %g" % (48 + 22 * math.cos(a), 48 + 22 * math.sin(a), 48 + 32 * math.cos(a),
                                           48 + 32 * math.sin(a)), 3, "#FFE27A"))
    return out


def sym_soul():
    return [_o("M 30 74 Q 24 46 44 36 Q 40 22 50 14 Q 54 28 62 30 Q 78 36 76 58 Q 74 76 56 80 Q 62 70 54 66 Q 46 78 30 74 Z",
               fill=ELEMENTS["Soul"])]


def sym_cooltime():
    return [_o("M 28 16 H 68 M 28 80 H 68", fill="none", sw=4),
            _o("M 32 18 H 64 Q 64 38 52 48 Q 64 58 64 78 H 32 Q 32 58 44 48 Q 32 38 32 18 Z", fill="#BFE8FF"),
            poly([(38, 76), (58, 76), (48, 62)], fill=GOLD, stroke="none"),
            poly([(40, 28), (56, 28), (48, 40)], fill=GOLD, stroke="none")]


def sym_specific():
    return [poly(star_points(48, 48, 32, 12, 4), fill="#C9B6FF", stroke=OUTLINE, sw=2.5),
            poly(star_points(70, 24, 10, 4, 4), fill=W, stroke=OUTLINE, sw=2)]


def sym_skill_dmg():
    return [_o("M 24 20 H 66 Q 72 20 72 26 V 76 H 30 Q 24 76 24 70 Z", fill="#9B6BF0"),
            poly(star_points(48, 48, 16, 7, 5), fill="#FFE27A", stroke=OUTLINE, sw=2)]


STATS = {
    "Attack": ("#E5484D", lambda: [sword()]),
    "Hp": ("#E5484D", lambda: [heart()]),
    "CriticalProbability": ("#F2994A", sym_crit_prob),
    "CriticalDamageRate": ("#F2994A", sym_crit_dmg),
    "HpRecovery": ("#4CAF50", sym_hp_recovery),
    "ExpBonusRate": ("#4CAF50", lambda: [book(-6, -4, 0.9), up()]),
    "GoldBonusRate": ("#F2C94C", lambda: [coin(-6, -4, 0.9), up()]),
    "MoveSpeedRate": ("#2F80ED", sym_move),
    "AttackSpeedRate": ("#2F80ED", sym_atk_speed),
    "GrowthStoneRate": ("#F2994A", lambda: [stone("#F2784B", -6, -4, 0.9), up()]),
    "WeaponGrowthDungeonRate": ("#8A94B0", lambda: [sword(-10, -8, 0.75), gate()]),
    "SkillGrowthDungeonRate": ("#8A94B0", lambda: [group(poly(star_points(36, 38, 20, 9, 5), fill="#B57CFF", stroke=OUTLINE, sw=2.5)), gate()]),
    "AccessoryGrowthDungeonRate": ("#8A94B0", lambda: [group([circle(36, 40, 16, fill="none", stroke=OUTLINE, sw=9), circle(36, 40, 16, fill="none", stroke="#2BB5A0", sw=5)]), gate()]),
    "GoldDungeonRate": ("#8A94B0", lambda: [coin(-12, -8, 0.75), gate()]),
    "ExpDungeonRate": ("#8A94B0", lambda: [book(-12, -8, 0.75), gate()]),
    "AwakeningDungeonRate": ("#8A94B0", lambda: [stone("#FFE27A", -12, -8, 0.75), gate()]),
    "BossAttackRate": ("#9B51E0", sym_boss),
    "HpRecoveryRate": ("#4CAF50", sym_recovery_rate),
    "DarkSkillDamageRate": ("#8A5AD0", lambda: [orb("#7A4AC0"), _l("M 30 30 L 40 40 M 66 30 L 56 40", 3, "#B57CFF")]),
    "LightSkillDamageRate": ("#E0A020", sym_sun),
    "ElementSkillDamageRate": ("#3FA9F5", sym_element),
    "SoulSkillDamageRate": (ELEMENTS["Soul"], sym_soul),
    "SkillCoolTime": ("#2F80ED", sym_cooltime),
    "SkillSpecific": ("#9B51E0", sym_specific),
    "SkillDamageRate": ("#9B51E0", sym_skill_dmg),
}


def stat(name):
    ring, fn = STATS[name]
    svg = Svg(S, S)
    svg.add(circle(48, 48, 44, fill=svg.lin([(0, "#353B52"), (1, "#1E2230")]), stroke=OUTLINE, sw=3))
    svg.add(circle(48, 48, 40, fill="none", stroke=ring, sw=3.5))
    svg.add(group(fn(), transform="translate(48 48) scale(0.9) translate(-48 -48)"))
    return svg


def build(write):
    for name in STATS:
        write("UI/Stats/Stat_%s.svg" % name, stat(name))
