"""The hero's and the monsters' templates and clips (see fieldprefabs.py).

Hero ("Characters/Player"): root > Character (followed by the camera) > Rig (animator; the game puts
its Player component here) > parts. The root also holds DamagePosition, the shadow and HpBar > Hp.
Monsters ("Characters/<Resource>"): root (pooled, sprite tinter) > Body (animator; the game's
Monster component) > Sprite; the root also holds DamagePosition, the shadow and HpBar > Hp.
Art faces right for the hero and left for monsters, as the game mirrors them.
"""
import json

import monsters

WIDTH = 110


def dumps(v, indent=0):
    """JSON with short objects and lists on one line."""
    flat = json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
    if len(flat) + indent <= WIDTH or not isinstance(v, (dict, list)) or not v:
        return flat
    pad = " " * (indent + 2)
    if isinstance(v, dict):
        inner = [pad + json.dumps(k, ensure_ascii=False) + ": " + dumps(x, indent + 2) for k, x in v.items()]
        return "{\n" + ",\n".join(inner) + "\n" + " " * indent + "}"
    inner = [pad + dumps(x, indent + 2) for x in v]
    return "[\n" + ",\n".join(inner) + "\n" + " " * indent + "]"


def r(x):
    return round(x, 4)


def curve(path, prop, keys, interp=None):
    c = {"path": path, "property": prop}
    if interp:
        c["interpolation"] = interp
    c["keys"] = [[r(t), v] for t, v in keys]
    return c


def clip(length, curves, events=(), loop=False):
    c = {"length": length}
    if loop:
        c["loop"] = True
    c["curves"] = curves
    if events:
        c["events"] = [{"time": r(t), "name": n} for t, n in events]
    return c


def sprite(name, order, colour=None, material=None):
    c = {"type": "SpriteRenderer", "sprite": "Field/" + name, "sortingOrder": order}
    if colour:
        c["color"] = colour
    if material:
        c["material"] = material
    return c


def obj(name, pos=None, components=None, children=None, rot=None, scale=None, active=None):
    o = {"name": name}
    if active is not None:
        o["active"] = active
    t = {}
    if pos is not None:
        t["position"] = [r(pos[0]), r(pos[1])]
    if rot is not None:
        t["rotation"] = rot
    if scale is not None:
        t["scale"] = scale if not isinstance(scale, (list, tuple)) else [r(scale[0]), r(scale[1])]
    if t:
        o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def hp_bar(y, fill, scale=1):
    return obj("HpBar", (0, y), [sprite("Hp_Frame", 60)],
               [obj("Hp", (-0.40, 0), [sprite(fill, 61)])], scale=scale if scale != 1 else None)


# --- hero ------------------------------------------------------------------------------------

# Rest pose: (x, y) of each part's joint above the feet, its rotation.
HERO = {
    "Accessory": (-0.03, 0.57), "LegBack": (-0.05, 0.28), "ArmBack": (-0.09, 0.54), "LegFront": (0.06, 0.28),
    "Torso": (0.0, 0.26), "Head": (0.0, 0.56), "ArmFront": (0.10, 0.54),
}
WEAPON_POS = (0.0, -0.19)
WEAPON_REST = -35
SWOOSH_POS = (0.6, 0.55)


def hero_rig():
    parts = [
        obj("Accessory", HERO["Accessory"], [sprite("Hero_Cape_Normal", 19)]),
        obj("LegBack", HERO["LegBack"], [sprite("Hero_LegBack", 20)]),
        obj("ArmBack", HERO["ArmBack"], [sprite("Hero_ArmBack", 21)]),
        obj("LegFront", HERO["LegFront"], [sprite("Hero_LegFront", 22)]),
        obj("Torso", HERO["Torso"], [sprite("Hero_Torso", 23)]),
        obj("Head", HERO["Head"], [sprite("Hero_Head", 25)]),
        obj("ArmFront", HERO["ArmFront"], [sprite("Hero_ArmFront", 27)], [
            obj("Weapon", WEAPON_POS, [sprite("Hero_Weapon01", 26)], [obj("WeaponEffectPos", (0, 0.42))], rot=WEAPON_REST)]),
        obj("Swoosh", SWOOSH_POS, [sprite("Fx_Slash", 28, "#FFFFFF00", "Additive")], rot=-60, scale=0.7, active=False),
    ]
    return obj("Rig", None, [{"type": "Animator", "controller": "Animations/Hero/Hero", "parameters": {"AttackSpeed": 1}},
                             {"type": "EquipmentLook"}], parts)


def P(part, x=0.0, y=0.0):
    bx, by = HERO[part]
    return [r(bx + x), r(by + y)]


def swoosh(t_on, t_off, rot=-60, scale=0.7, pos=SWOOSH_POS):
    """The white arc behind a swing, shown from t_on to t_off."""
    mid = t_on + (t_off - t_on) * 0.3
    return [curve("Swoosh", "active", [(0, False), (t_on, True), (t_off, False)]),
            curve("Swoosh", "alpha", [(t_on, 0), (mid, 0.95), (t_off, 0)]),
            curve("Swoosh", "rotation", [(t_on, rot + 25), (t_off, rot - 25)]),
            curve("Swoosh", "scale", [(t_on, scale * 0.8), (t_off, scale * 1.15)]),
            curve("Swoosh", "position", [(0, list(pos))])]


def hero_clips():
    c = {}
    c["Idle"] = clip(1.2, [
        curve("Torso", "scale", [(0, [1, 1]), (0.6, [0.99, 1.03]), (1.2, [1, 1])], "smooth"),
        curve("Head", "position", [(0, P("Head")), (0.6, P("Head", 0, 0.012)), (1.2, P("Head"))], "smooth"),
        curve("ArmFront", "rotation", [(0, 0), (0.6, 5), (1.2, 0)], "smooth"),
        curve("ArmBack", "rotation", [(0, 0), (0.6, -5), (1.2, 0)], "smooth"),
        curve("ArmFront", "position", [(0, P("ArmFront")), (0.6, P("ArmFront", 0, 0.01)), (1.2, P("ArmFront"))], "smooth"),
        curve("Accessory", "rotation", [(0, -2), (0.6, -6), (1.2, -2)], "smooth"),
    ], loop=True)
    c["Walk"] = clip(0.5, [
        curve("LegFront", "rotation", [(0, 28), (0.25, -28), (0.5, 28)], "smooth"),
        curve("LegBack", "rotation", [(0, -28), (0.25, 28), (0.5, -28)], "smooth"),
        curve("ArmFront", "rotation", [(0, -22), (0.25, 22), (0.5, -22)], "smooth"),
        curve("ArmBack", "rotation", [(0, 22), (0.25, -22), (0.5, 22)], "smooth"),
        curve("", "position", [(0, [0, 0]), (0.125, [0, 0.035]), (0.25, [0, 0]), (0.375, [0, 0.035]), (0.5, [0, 0])], "smooth"),
        curve("Torso", "rotation", [(0, -4)]),
        curve("Head", "rotation", [(0, -3)]),
        curve("Accessory", "rotation", [(0, -12), (0.25, -18), (0.5, -12)], "smooth"),
    ], loop=True)
    # The blade reaches the front (arm at 80 degrees) at 0.3 s: the hit.
    c["Attack"] = clip(0.6, [
        curve("ArmFront", "rotation", [(0, 0), (0.18, 200), (0.3, 80), (0.42, 45), (0.6, 0)]),
        curve("ArmFront/Weapon", "rotation", [(0, WEAPON_REST), (0.16, -170), (0.44, -170), (0.6, WEAPON_REST)]),
        curve("Torso", "rotation", [(0, 0), (0.18, 6), (0.3, -10), (0.45, -6), (0.6, 0)], "smooth"),
        curve("Head", "rotation", [(0, 0), (0.18, 5), (0.3, -6), (0.6, 0)], "smooth"),
        curve("", "position", [(0, [0, 0]), (0.18, [-0.03, 0]), (0.3, [0.07, 0]), (0.6, [0, 0])], "smooth"),
        curve("ArmBack", "rotation", [(0, 0), (0.18, -30), (0.3, 40), (0.6, 0)], "smooth"),
        curve("LegFront", "rotation", [(0, 0), (0.3, 18), (0.6, 0)], "smooth"),
        curve("LegBack", "rotation", [(0, 0), (0.3, -14), (0.6, 0)], "smooth"),
        curve("Accessory", "rotation", [(0, -2), (0.3, -16), (0.6, -2)], "smooth"),
    ] + swoosh(0.22, 0.42), [(0.3, "OnAttackHit"), (0.6, "OnAttackDone")])
    c["Die"] = clip(0.8, [
        curve("", "rotation", [(0, 0), (0.12, -8), (0.5, 88), (0.62, 80), (0.8, 84)], "smooth"),
        curve("", "position", [(0, [0, 0]), (0.5, [-0.05, 0.04]), (0.8, [-0.05, 0.02])], "smooth"),
        curve("ArmFront", "rotation", [(0, 0), (0.4, 130), (0.8, 100)], "smooth"),
        curve("ArmBack", "rotation", [(0, 0), (0.4, -70), (0.8, -50)], "smooth"),
        curve("ArmFront/Weapon", "rotation", [(0, WEAPON_REST), (0.5, -100)], "smooth"),
        curve("Head", "rotation", [(0, 0), (0.5, 18)], "smooth"),
        curve("LegFront", "rotation", [(0, 0), (0.5, 30), (0.8, 20)], "smooth"),
        curve("Accessory", "rotation", [(0, -2), (0.5, 40)], "smooth"),
    ])
    c["Skill_Slash"] = clip(0.7, [
        curve("ArmFront", "rotation", [(0, 0), (0.22, 215), (0.35, 70), (0.5, 35), (0.7, 0)]),
        curve("ArmFront/Weapon", "rotation", [(0, WEAPON_REST), (0.18, -175), (0.52, -175), (0.7, WEAPON_REST)]),
        curve("", "position", [(0, [0, 0]), (0.22, [0.04, 0.16]), (0.35, [0.12, 0]), (0.7, [0, 0])], "smooth"),
        curve("Torso", "rotation", [(0, 0), (0.22, 8), (0.35, -14), (0.7, 0)], "smooth"),
        curve("LegFront", "rotation", [(0, 0), (0.22, 30), (0.35, 20), (0.7, 0)], "smooth"),
        curve("LegBack", "rotation", [(0, 0), (0.22, -20), (0.35, -20), (0.7, 0)], "smooth"),
        curve("ArmBack", "rotation", [(0, 0), (0.22, -40), (0.35, 50), (0.7, 0)], "smooth"),
    ] + swoosh(0.26, 0.5, -55, 1.1, (0.5, 0.55)), [(0.35, "OnAttackHit"), (0.7, "OnAttackDone")])
    c["Skill_Spin"] = clip(0.7, [
        curve("", "scale", [(0, [1, 1]), (0.1, [-1, 1]), (0.2, [1, 1]), (0.3, [-1, 1]), (0.4, [1, 1]), (0.5, [-1, 1]),
                            (0.6, [1, 1])]),
        curve("ArmFront", "rotation", [(0, 0), (0.08, 95), (0.6, 95), (0.7, 0)]),
        curve("ArmFront/Weapon", "rotation", [(0, WEAPON_REST), (0.08, -172), (0.6, -172), (0.7, WEAPON_REST)]),
        curve("ArmBack", "rotation", [(0, 0), (0.08, -80), (0.6, -80), (0.7, 0)]),
        curve("Accessory", "rotation", [(0, -2), (0.1, -30), (0.6, -30), (0.7, -2)], "smooth"),
    ] + swoosh(0.1, 0.6, -20, 1.2, (0.2, 0.45)), [(0.3, "OnAttackHit"), (0.7, "OnAttackDone")])
    c["Skill_Stomp"] = clip(0.7, [
        curve("", "position", [(0, [0, 0]), (0.08, [0, -0.02]), (0.25, [0, 0.42]), (0.35, [0, 0]), (0.7, [0, 0])], "smooth"),
        curve("", "scale", [(0, [1, 1]), (0.08, [1.08, 0.92]), (0.2, [0.94, 1.06]), (0.35, [1.18, 0.82]), (0.5, [1, 1])],
              "smooth"),
        curve("ArmFront", "rotation", [(0, 0), (0.25, 165), (0.35, 60), (0.7, 0)]),
        curve("ArmBack", "rotation", [(0, 0), (0.25, -165), (0.35, -50), (0.7, 0)]),
        curve("ArmFront/Weapon", "rotation", [(0, WEAPON_REST), (0.25, -175), (0.45, -175), (0.7, WEAPON_REST)]),
        curve("LegFront", "rotation", [(0, 0), (0.25, 45), (0.35, 0)], "smooth"),
        curve("LegBack", "rotation", [(0, 0), (0.25, -35), (0.35, 0)], "smooth"),
    ], [(0.35, "OnAttackHit"), (0.7, "OnAttackDone")])
    c["Skill_Buff"] = clip(0.8, [
        curve("ArmFront", "rotation", [(0, 0), (0.25, 172), (0.6, 172), (0.8, 0)], "smooth"),
        curve("ArmBack", "rotation", [(0, 0), (0.25, -168), (0.6, -168), (0.8, 0)], "smooth"),
        curve("ArmFront/Weapon", "rotation", [(0, WEAPON_REST), (0.25, -178), (0.6, -178), (0.8, WEAPON_REST)], "smooth"),
        curve("", "position", [(0, [0, 0]), (0.25, [0, 0.1]), (0.45, [0, 0.06]), (0.8, [0, 0])], "smooth"),
        curve("Head", "rotation", [(0, 0), (0.25, 10), (0.6, 10), (0.8, 0)], "smooth"),
        curve("Accessory", "rotation", [(0, -2), (0.3, -20), (0.8, -2)], "smooth"),
    ], [(0.3, "OnAttackHit"), (0.8, "OnAttackDone")])
    c["Skill_Cast"] = clip(0.6, [
        curve("ArmFront", "rotation", [(0, 0), (0.18, 105), (0.45, 100), (0.6, 0)], "smooth"),
        curve("ArmFront/Weapon", "rotation", [(0, WEAPON_REST), (0.18, -172), (0.45, -172), (0.6, WEAPON_REST)], "smooth"),
        curve("ArmBack", "rotation", [(0, 0), (0.18, 60), (0.45, 55), (0.6, 0)], "smooth"),
        curve("Torso", "rotation", [(0, 0), (0.18, -7), (0.45, -7), (0.6, 0)], "smooth"),
        curve("", "position", [(0, [0, 0]), (0.18, [-0.04, 0]), (0.6, [0, 0])], "smooth"),
        curve("Accessory", "rotation", [(0, -2), (0.2, -14), (0.6, -2)], "smooth"),
    ], [(0.25, "OnAttackHit"), (0.6, "OnAttackDone")])
    c["Skill_Dash"] = clip(0.4, [
        curve("", "rotation", [(0, 0), (0.06, -18), (0.3, -18), (0.4, 0)], "smooth"),
        curve("ArmFront", "rotation", [(0, 0), (0.06, -70), (0.3, -70), (0.4, 0)], "smooth"),
        curve("ArmBack", "rotation", [(0, 0), (0.06, -55), (0.3, -55), (0.4, 0)], "smooth"),
        curve("LegBack", "rotation", [(0, 0), (0.06, -45), (0.3, -45), (0.4, 0)], "smooth"),
        curve("LegFront", "rotation", [(0, 0), (0.06, 30), (0.3, 30), (0.4, 0)], "smooth"),
        curve("Accessory", "rotation", [(0, -2), (0.06, -45), (0.3, -45), (0.4, -2)], "smooth"),
    ], [(0.2, "OnAttackHit"), (0.4, "OnAttackDone")])
    c["Skill_Channel"] = clip(0.8, [
        curve("ArmFront", "rotation", [(0, 118), (0.4, 126), (0.8, 118)], "smooth"),
        curve("ArmBack", "rotation", [(0, -118), (0.4, -126), (0.8, -118)], "smooth"),
        curve("ArmFront/Weapon", "rotation", [(0, -172)]),
        curve("", "position", [(0, [0, 0]), (0.4, [0, 0.03]), (0.8, [0, 0])], "smooth"),
        curve("Head", "rotation", [(0, 6)]),
        curve("Accessory", "rotation", [(0, -10), (0.4, -18), (0.8, -10)], "smooth"),
    ], [(0.4, "OnAttackHit"), (0.8, "OnAttackDone")], loop=True)
    c["Skill_Throw"] = clip(0.6, [
        curve("ArmFront", "rotation", [(0, 0), (0.2, -110), (0.32, 115), (0.45, 90), (0.6, 0)]),
        curve("Torso", "rotation", [(0, 0), (0.2, 9), (0.32, -12), (0.6, 0)], "smooth"),
        curve("ArmBack", "rotation", [(0, 0), (0.2, 50), (0.32, -40), (0.6, 0)], "smooth"),
        curve("LegFront", "rotation", [(0, 0), (0.32, 22), (0.6, 0)], "smooth"),
        curve("", "position", [(0, [0, 0]), (0.2, [-0.04, 0]), (0.32, [0.05, 0]), (0.6, [0, 0])], "smooth"),
    ] + swoosh(0.26, 0.4, -30, 0.8, (0.35, 0.7)), [(0.32, "OnAttackHit"), (0.6, "OnAttackDone")])
    return c


SKILL_ANIMATIONS = ["Skill_Slash", "Skill_Spin", "Skill_Stomp", "Skill_Buff", "Skill_Cast", "Skill_Dash",
                    "Skill_Channel", "Skill_Throw"]


def hero(out):
    clips = hero_clips()
    for name, c in clips.items():
        out["Animations/Hero/%s.json" % name] = c
    states = [{"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Walk"},
              {"name": "Attack", "clip": "Attack", "speedParameter": "AttackSpeed"}, {"name": "Die", "clip": "Die"}]
    states += [{"name": n, "clip": n} for n in SKILL_ANIMATIONS]
    out["Animations/Hero/Hero.json"] = {"parameters": {"AttackSpeed": 1}, "default": "Idle", "states": states}
    out["Prefabs/Characters/Player.json"] = obj("Player", None, None, [
        obj("Character", None, None, [hero_rig()]),
        obj("Shadow", (0, 0.01), [sprite("Shadow", 5)], scale=[0.62, 0.62]),
        obj("DamagePosition", (0, 1.5)),
        hp_bar(1.26, "Hp_FillGreen", [0.9, 1]),
    ])


# --- monsters --------------------------------------------------------------------------------

# Height of each kind's drawing above its feet, in design units (200 = the whole box).
KIND_TOP = {"blob": 120, "beast": 140, "biped": 166, "flyer": 152, "plant": 160, "crawler": 96, "serpent": 142,
            "orb": 140, "golem": 174, "dragon": 172}
FLYING = {"flyer", "orb"}


def monster_top(kind, feats):
    top = KIND_TOP[kind]
    if kind == "blob":
        top = 190 - feats.get("top", 70) + (30 if feats.get("crown") else 0) + (36 if feats.get("antenna") else 0) + \
            (34 if feats.get("flame") else 0)
    elif kind == "plant":
        top = {"cactus": 154, "sprout": 150, "tree": 186}.get(feats.get("kind"), 190 - feats.get("cap_top", 30))
    elif kind == "crawler":
        top = 150 if feats.get("stinger") else (112 if feats.get("eyestalks") else top)
    elif kind == "orb" and feats.get("flame"):
        top = 190
    if kind in ("biped", "golem") and (feats.get("horns") or feats.get("crown")):
        top += 20
    return min(top, 196)


def monster_clips(out):
    # Ground monsters hop and squash as they walk; flyers bob; bosses are slower and heavier.
    sets = {
        "Monster": {"walk": 0.6, "attack": 0.9, "hit": 0.45, "amp": 1.0, "fly": False},
        "Flyer": {"walk": 0.8, "attack": 0.9, "hit": 0.45, "amp": 1.0, "fly": True},
        "Boss": {"walk": 0.9, "attack": 1.2, "hit": 0.65, "amp": 1.6, "fly": False},
    }
    for rig_name, p in sets.items():
        w, a, h, k = p["walk"], p["attack"], p["hit"], p["amp"]
        if p["fly"]:
            walk = [curve("Sprite", "position", [(0, [0, 0]), (w / 2, [0, 0.1]), (w, [0, 0])], "smooth"),
                    curve("Sprite", "rotation", [(0, -5), (w / 2, 5), (w, -5)], "smooth"),
                    curve("Sprite", "scale", [(0, [1, 1]), (w / 4, [1.04, 0.96]), (w / 2, [1, 1]), (3 * w / 4, [1.04, 0.96]),
                                              (w, [1, 1])], "smooth")]
            attack = [curve("Sprite", "position", [(0, [0, 0]), (h - 0.12, [0.1, 0.14]), (h, [-0.24, -0.06]), (h + 0.15, [-0.1, 0]),
                                                   (a, [0, 0])], "smooth"),
                      curve("Sprite", "rotation", [(0, 0), (h - 0.12, -14), (h, 16), (a, 0)], "smooth")]
            die = [curve("Sprite", "position", [(0, [0, 0]), (0.1, [0.04, 0.08]), (0.5, [0.04, -0.3])], "smooth"),
                   curve("Sprite", "rotation", [(0, 0), (0.5, -150)], "smooth"),
                   curve("Sprite", "scale", [(0, [1, 1]), (0.1, [1.15, 0.85]), (0.5, [0.6, 0.6])], "smooth")]
        else:
            walk = [curve("Sprite", "scale", [(0, [1.04, 0.96]), (w / 4, [0.97, 1.04]), (w / 2, [1.04, 0.96]),
                                              (3 * w / 4, [0.97, 1.04]), (w, [1.04, 0.96])], "smooth"),
                    curve("Sprite", "position", [(0, [0, 0]), (w / 4, [0, 0.05 * k]), (w / 2, [0, 0]), (3 * w / 4, [0, 0.05 * k]),
                                                 (w, [0, 0])], "smooth"),
                    curve("Sprite", "rotation", [(0, -3), (w / 2, 3), (w, -3)], "smooth")]
            attack = [curve("Sprite", "rotation", [(0, 0), (h - 0.1, -12), (h, 14), (h + 0.15, 6), (a, 0)], "smooth"),
                      curve("Sprite", "position", [(0, [0, 0]), (h - 0.1, [0.06 * k, 0]), (h, [-0.18 * k, 0.02]),
                                                   (h + 0.15, [-0.1 * k, 0]), (a, [0, 0])], "smooth"),
                      curve("Sprite", "scale", [(0, [1, 1]), (h - 0.1, [1.1, 0.9]), (h, [0.92, 1.1]), (h + 0.15, [1, 1])], "smooth")]
            die = [curve("Sprite", "scale", [(0, [1, 1]), (0.1, [1.2, 0.8]), (0.18, [0.9, 1.1]), (0.5, [1.3, 0.12])], "smooth"),
                   curve("Sprite", "rotation", [(0, 0), (0.1, -8), (0.5, 0)], "smooth")]
        out["Animations/%s/Walk.json" % rig_name] = clip(w, walk, loop=True)
        out["Animations/%s/Attack.json" % rig_name] = clip(a, attack, [(h, "OnAttackHit"), (a, "OnAttackDone")])
        out["Animations/%s/Die.json" % rig_name] = clip(0.6, die)
        out["Animations/%s/%s.json" % (rig_name, rig_name)] = {
            "default": "Walk", "states": [{"name": "Walk", "clip": "Walk"}, {"name": "Attack", "clip": "Attack"},
                                          {"name": "Die", "clip": "Die"}]}


def monster(out, name, kind, feats):
    boss = name in monsters.BOSSES
    px = monsters.BOSS_PX if boss else monsters.NORMAL_PX
    unit = px / 200.0 / 100.0   # world units per design unit
    top = monster_top(kind, feats) * unit
    rig_name = "Boss" if boss else ("Flyer" if kind in FLYING else "Monster")
    shadow = monsters.shadow_width(name)
    out["Prefabs/Characters/%s.json" % name] = obj(name, None, [
        {"type": "Poolable"}, {"type": "SpriteMaterialSetter", "material": "Screen"}], [
        obj("Body", None, [{"type": "Animator", "controller": "Animations/%s/%s" % (rig_name, rig_name)}],
            [obj("Sprite", None, [sprite(name, 12 if boss else 10)])]),
        obj("DamagePosition", (0, top + 0.25)),
        obj("Shadow", (0, 0.01), [sprite("Shadow", 4)], scale=[shadow, shadow]),
        hp_bar(top + 0.1, "Hp_FillRed", [1.5, 1.3] if boss else [0.8, 0.9]),
    ])
