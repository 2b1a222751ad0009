"""Skill effect templates ("Particles/<EffectTemplate>"), the monster hit effect and the fade.

The part names are the ones the effect classes look for. Where the game's code neither lands the
hit nor ends the effect, the template does it with clip events: "Hit" once at the impact and
"SkillEnd" when the visual is over. Colours by element: fire orange-red, ice pale blue, lightning
white-cyan, poison green, dark purple, light gold, soul violet-pink, hell crimson.
"""
from rig import clip, curve, obj, sprite

FIRE = ("#FFC845", "#FF5A1F")
ICE = ("#E8FBFF", "#7FD3FF")
BOLT = ("#FFFFFF", "#9FE6FF")
POISON = ("#C8FF6A", "#4FCB3A")
DARK = ("#C89BFF", "#6A2FC8")
LIGHT = ("#FFFFFF", "#FFE27A")
SOUL = ("#FFB8F6", "#C77DFF")
HELL = ("#FF8A6A", "#D81E3A")
HEAL = ("#CFFFB0", "#58D86A")

FADE_OUT = [[0, "#FFFFFFFF"], [0.7, "#FFFFFFCC"], [1, "#FFFFFF00"]]
FADE_INOUT = [[0, "#FFFFFF00"], [0.2, "#FFFFFFFF"], [0.7, "#FFFFFFCC"], [1, "#FFFFFF00"]]
SHRINK = [[0, 1], [1, 0]]
GROW = [[0, 0.3], [1, 1]]


def ps(shape="Point", **kw):
    """A ParticleSystem component; keyword names are the template's property names."""
    c = {"type": "ParticleSystem", "shape": shape}
    for k, v in kw.items():
        c[k] = v
    c.setdefault("material", "Additive")
    if "bursts" in c:
        c.setdefault("rateOverTime", 0)
    if "sprite" in c and "/" not in c["sprite"]:
        c["sprite"] = "Field/" + c["sprite"]
    return c


def burst(count, time=0, cycles=None, interval=None):
    b = {"time": time, "count": count}
    if cycles is not None:
        b["cycles"] = cycles
    if interval is not None:
        b["interval"] = interval
    return [b]


def one_shot(duration, **kw):
    kw.setdefault("loop", False)
    kw.setdefault("duration", duration)
    return kw


def controller(out, rel, states, default=None):
    """states: [(name, clip_data, next_state)]; clips go beside the controller."""
    folder = rel.rsplit("/", 1)[0]
    entries = []
    for name, data, nxt in states:
        out["%s/%s.json" % (folder, name)] = data
        e = {"name": name, "clip": name}
        if nxt:
            e["next"] = nxt
        entries.append(e)
    c = {"states": entries}
    if default:
        c["default"] = default
    out[rel + ".json"] = c
    return rel


def animator(path):
    return {"type": "Animator", "controller": path}


def stop_handler(action):
    return {"type": "ParticleStopActionHandler", "stopAction": action}


def template(out, name, components, children):
    out["Prefabs/Particles/%s.json" % name] = obj(name, None, [{"type": "Poolable"}] + components, children)


# --- effects ------------------------------------------------------------------------------------

def monster_hit(out):
    template(out, "MonsterHitEffect", [
        ps("Point", sprite="Fx_Spark", **one_shot(0.3), bursts=burst(12), startLifetime=[0.18, 0.32], startSpeed=[2, 4.5],
           startSize=[0.12, 0.26], startColor="#FFFFFF", startColor2="#FFE27A", drag=3, sizeOverLifetime=SHRINK,
           stopAction="Callback", sortingOrder=50),
        stop_handler("DestroyMe")], [
        obj("Flash", None, [ps("Point", sprite="Fx_Glow", **one_shot(0.2), bursts=burst(1), startLifetime=0.16, startSpeed=0,
                               startSize=0.9, startColor="#FFF2C8C0", sizeOverLifetime=[[0, 0.5], [1, 1.3]],
                               colorOverLifetime=FADE_OUT, sortingOrder=49)]),
        obj("Slash", None, [ps("Point", sprite="Fx_Slash", **one_shot(0.2), bursts=burst(1), startLifetime=0.16, startSpeed=0,
                               startSize=[0.8, 1.0], startRotation=[0, 360], startColor="#FFFFFF",
                               sizeOverLifetime=[[0, 0.7], [1, 1.1]], colorOverLifetime=FADE_OUT, sortingOrder=51)]),
    ])


def self_end(out):
    """Buffs and heals end themselves once their sparkle is over (the buff itself runs on)."""
    return controller(out, "Animations/Effects/SelfBuff/SelfBuff", [("Play", clip(2.0, [], [(2.0, "SkillEnd")]), None)])


def war_stomp(out):
    ctl = controller(out, "Animations/Effects/WarStomp/WarStomp", [("Play", clip(1.5, [], [(1.5, "SkillEnd")]), None)])
    template(out, "Skill_WarStomp", [animator(ctl)], [
        obj("Stomp", (0, 0.1), [ps("Point", sprite="Fx_Ring", **one_shot(0.5), playOnAwake=False, bursts=burst(1),
                                   startLifetime=0.45, startSpeed=0, startSize=0.7, startColor="#FFB060",
                                   sizeOverLifetime=[[0, 0.3], [1, 5.5]], colorOverLifetime=FADE_OUT, sortingOrder=44)], [
            obj("Dust", None, [ps("Circle", sprite="Fx_Smoke", **one_shot(0.5), playOnAwake=False, bursts=burst(16),
                                  radius=0.6, startLifetime=[0.5, 0.9], startSpeed=[1.2, 2.6], startSize=[0.4, 0.7],
                                  startColor="#D8B890B0", drag=2.5, sizeOverLifetime=GROW, colorOverLifetime=FADE_OUT,
                                  material="Default", sortingOrder=43)]),
            obj("Rocks", None, [ps("Cone", sprite="Fx_Shard", **one_shot(0.5), playOnAwake=False, bursts=burst(10),
                                   angle=55, radius=0.8, startLifetime=[0.5, 0.7], startSpeed=[3, 5], startSize=[0.12, 0.22],
                                   startRotation=[0, 360], angularVelocity=[-360, 360], gravity=12, startColor="#9A7A5A",
                                   material="Default", sortingOrder=45)]),
            obj("Embers", None, [ps("Circle", sprite="Fx_Spark", **one_shot(0.5), playOnAwake=False, bursts=burst(18),
                                    radius=0.4, startLifetime=[0.3, 0.55], startSpeed=[2, 4.5], startSize=[0.1, 0.22],
                                    startColor=FIRE[0], startColor2=FIRE[1], drag=2, sizeOverLifetime=SHRINK,
                                    sortingOrder=46)]),
        ]),
    ])


def rolling_scythe(out):
    spin = clip(0.95, [
        curve("Blades", "rotation", [(0, 0), (0.9, -1260)]),
        curve("Blades", "scale", [(0, 0.3), (0.18, 1.35), (0.75, 1.45), (0.95, 0.6)], "smooth"),
        curve("Blades", "alpha", [(0, 0), (0.12, 1), (0.7, 1), (0.95, 0)]),
        curve("Blades/Inner", "alpha", [(0, 0), (0.12, 0.8), (0.7, 0.8), (0.95, 0)]),
    ], [(0.3, "Hit"), (0.95, "SkillEnd")])
    ctl = controller(out, "Animations/Effects/RollingScythe/RollingScythe", [("Play", spin, None)])
    template(out, "Skill_RollingScythe", [animator(ctl)], [
        obj("Blades", (0, 0.5), [sprite("Fx_ScytheBlade", 45, "#E8383A00", "Default")], [
            obj("Inner", None, [sprite("Fx_ScytheBlade", 46, "#FF9A6A00", "Default")], rot=90, scale=0.6)]),
        obj("SwordWhirlwindRed", (0, 0.5), [ps("Circle", sprite="Fx_Slash", **one_shot(0.8), playOnAwake=False,
                                               rateOverTime=45, radius=1.6, emitFromEdge=True, startLifetime=[0.2, 0.35],
                                               startSpeed=0.4, startSize=[0.5, 0.9], startRotation=[0, 360],
                                               angularVelocity=-900, startColor="#FF4A3AC0", startColor2="#FF8A4AC0",
                                               colorOverLifetime=FADE_INOUT, material="Default", sortingOrder=44)]),
    ])


def healing_flow(out):
    template(out, "Skill_HealingFlow", [
        ps("Box", sprite="Fx_Cross", **one_shot(1.2), playOnAwake=False, rateOverTime=20, boxSize=[0.9, 0.2],
           startLifetime=[0.8, 1.2], startSpeed=[0.7, 1.3], startSize=[0.12, 0.22], startColor=HEAL[0], startColor2=HEAL[1],
           colorOverLifetime=FADE_INOUT, sortingOrder=47),
        animator(self_end(out))], [
        obj("Glow", (0, 0.6), [ps("Point", sprite="Fx_Glow", **one_shot(1.0), playOnAwake=False, bursts=burst(1),
                                  startLifetime=1.0, startSpeed=0, startSize=2.2, startColor="#7FFF9A70",
                                  sizeOverLifetime=[[0, 0.6], [0.3, 1], [1, 1.1]], colorOverLifetime=FADE_INOUT,
                                  sortingOrder=42)]),
        obj("Sparkles", (0, 0.5), [ps("Circle", sprite="Fx_Spark", **one_shot(1.0), playOnAwake=False, rateOverTime=24,
                                      radius=0.6, startLifetime=[0.4, 0.7], startSpeed=[0.2, 0.6], startSize=[0.08, 0.16],
                                      startColor=LIGHT[1], startColor2="#FFFFFF", colorOverLifetime=FADE_INOUT,
                                      sortingOrder=48)]),
    ])


def enchant_attack(out):
    template(out, "Skill_EnchantAttack", [
        ps("Cone", sprite="Fx_Flame", **one_shot(1.2), playOnAwake=False, rateOverTime=34, radius=0.45, angle=12,
           startLifetime=[0.4, 0.7], startSpeed=[1.0, 1.8], startSize=[0.2, 0.38], startColor=FIRE[0], startColor2="#FF8A2A",
           sizeOverLifetime=SHRINK, colorOverLifetime=FADE_INOUT, sortingOrder=47),
        animator(self_end(out))], [
        obj("Glow", (0, 0.6), [ps("Point", sprite="Fx_Glow", **one_shot(1.0), playOnAwake=False, bursts=burst(1),
                                  startLifetime=1.0, startSpeed=0, startSize=2.0, startColor="#FFC84570",
                                  sizeOverLifetime=[[0, 0.5], [0.3, 1], [1, 1.1]], colorOverLifetime=FADE_INOUT,
                                  sortingOrder=42)]),
        obj("Ring", (0, 0.05), [ps("Point", sprite="Fx_Ring", **one_shot(0.6), playOnAwake=False, bursts=burst(2, 0, 2, 0.25),
                                   startLifetime=0.45, startSpeed=0, startSize=0.5, startColor="#FFD870",
                                   sizeOverLifetime=[[0, 0.4], [1, 3.2]], colorOverLifetime=FADE_OUT, sortingOrder=43)]),
        obj("Sparks", (0, 0.5), [ps("Circle", sprite="Fx_Spark", **one_shot(1.0), playOnAwake=False, rateOverTime=20,
                                    radius=0.5, startLifetime=[0.3, 0.6], startSpeed=[0.6, 1.4], startSize=[0.08, 0.16],
                                    startColor="#FFFFFF", startColor2=FIRE[0], sizeOverLifetime=SHRINK, sortingOrder=48)]),
    ])


def explosive_soul(out, name, colours, orb_size):
    light, deep = colours
    start = clip(0.4, [
        curve("Orb", "scale", [(0, 0.05), (0.3, orb_size * 1.15), (0.4, orb_size)], "smooth"),
        curve("Orb", "alpha", [(0, 0), (0.15, 1)]),
        curve("Rune", "rotation", [(0, 0), (0.4, 160)]),
        curve("Rune", "scale", [(0, 0.2), (0.25, 0.55), (0.4, 0.4)], "smooth"),
        curve("Rune", "alpha", [(0, 0), (0.15, 0.9), (0.4, 0)]),
    ])
    ctl = controller(out, "Animations/Effects/%s/%s" % (name, name), [("01Start", start, None)])
    template(out, name, [], [
        obj("Skill04_Explosive soul1", (0, 0.6), None, [
            obj("Skeleton", None, [{"type": "SkeletonAnimation", "controller": ctl}], [
                obj("Orb", None, [sprite("Fx_Glow", 46, light + "00", "Additive")], scale=0.05),
                obj("Rune", None, [sprite("Fx_Rune", 45, deep + "00", "Additive")], scale=0.2)])]),
        obj("Skill04_Explosive soul2", (0, 0.6), None, [
            obj("Core", None, [sprite("Fx_SoulOrb", 47, light, "Additive")], scale=orb_size),
            obj("Pyrm_FlameB_Purple Looped", None, [ps("Point", sprite="Fx_Flame", rateOverTime=70, startLifetime=[0.22, 0.4],
                                                        startSpeed=[0.1, 0.5], startSize=[0.22, 0.42], startColor=light,
                                                        startColor2=deep, sizeOverLifetime=SHRINK, playOnAwake=False,
                                                        maxParticles=60, sortingOrder=45)]),
            obj("ToonFireTorchIntensePurple", None, [ps("Point", sprite="Fx_Glow", rateOverTime=30, startLifetime=0.16,
                                                         startSpeed=0, startSize=[0.5, 0.7], startColor=deep + "C0",
                                                         colorOverLifetime=FADE_OUT, space="Local", playOnAwake=False,
                                                         sortingOrder=44)]),
        ], active=False),
        obj("Skill04_Explosive soul3", (0, 0.6), [
            ps("Point", sprite="Fx_Spark", **one_shot(0.5), playOnAwake=False, bursts=burst(24), startLifetime=[0.3, 0.5],
               startSpeed=[2, 5], startSize=[0.12, 0.26], startColor=light, startColor2=deep, drag=3, sizeOverLifetime=SHRINK,
               stopAction="Callback", sortingOrder=48),
            stop_handler("DestroyParent")], [
            obj("Ring", None, [ps("Point", sprite="Fx_Ring", **one_shot(0.4), playOnAwake=False, bursts=burst(1),
                                  startLifetime=0.35, startSpeed=0, startSize=0.5, startColor=deep,
                                  sizeOverLifetime=[[0, 0.3], [1, 4]], colorOverLifetime=FADE_OUT, sortingOrder=47)]),
            obj("Skulls", None, [ps("Circle", sprite="Fx_Skull", **one_shot(0.4), playOnAwake=False, bursts=burst(3),
                                    radius=0.3, startLifetime=[0.5, 0.7], startSpeed=[0.6, 1.1], startSize=[0.2, 0.3],
                                    startColor=light, colorOverLifetime=FADE_OUT, sortingOrder=49)]),
        ], active=False),
    ])


def blink(out):
    relay = "CallFunction"
    p1 = controller(out, "Animations/Effects/Blink/Blink1", [("Vanish", clip(0.14, [
        curve("Flash", "scale", [(0, 0.6), (0.14, 1.6)]), curve("Flash", "alpha", [(0, 1), (0.14, 0)])],
        [(0.1, relay)]), None)])
    p2 = controller(out, "Animations/Effects/Blink/Blink2", [("Streak", clip(0.18, [
        curve("Streak", "scale", [(0, [0.4, 0.3]), (0.1, [1.9, 0.5]), (0.18, [1.9, 0.1])]),
        curve("Streak", "alpha", [(0, 0.4), (0.08, 1), (0.18, 0)])], [(0.12, relay)]), None)])
    p3 = controller(out, "Animations/Effects/Blink/Blink3", [("Appear", clip(0.45, [
        curve("Flash", "scale", [(0, 0.4), (0.1, 1.8), (0.45, 1.2)], "smooth"),
        curve("Flash", "alpha", [(0, 1), (0.45, 0)])], [(0.45, relay)]), None)])
    hit = controller(out, "Animations/Effects/Blink/BlinkHit", [("Play", clip(0.3, [], [(0.3, "Hit")]), None)])
    template(out, "Skill_Blink", [animator(hit)], [
        obj("Skill_Blink_1", None, [animator(p1)], [
            obj("Flash", (0, 0.5), [sprite("Fx_Glow", 47, BOLT[1], "Additive")]),
            obj("Sparks", (0, 0.5), [ps("Circle", sprite="Fx_Spark", **one_shot(0.3), playOnAwake=False, bursts=burst(16),
                                        radius=0.3, startLifetime=[0.2, 0.4], startSpeed=[1.5, 3.5], startSize=[0.1, 0.22],
                                        startColor=BOLT[0], startColor2=BOLT[1], drag=3, sizeOverLifetime=SHRINK,
                                        sortingOrder=48)])]),
        obj("Skill_Blink_2", None, [animator(p2)], [
            obj("Streak", (1.5, 0), [sprite("Fx_Bolt", 46, "#BFEFFF", "Additive")], rot=-90, scale=[0.4, 0.3])],
            active=False),
        obj("Skill_Blink_3", None, [animator(p3)], [
            obj("Flash", (0, 0.5), [sprite("Fx_Glow", 47, BOLT[1], "Additive")]),
            obj("Burst", (0, 0.5), [ps("Circle", sprite="Fx_Spark", **one_shot(0.3), bursts=burst(20), radius=0.3,
                                       startLifetime=[0.25, 0.45], startSpeed=[2, 4], startSize=[0.1, 0.24],
                                       startColor=BOLT[0], startColor2="#C8A8FF", drag=3, sizeOverLifetime=SHRINK,
                                       sortingOrder=48)]),
            obj("Bolts", (0, 0.5), [ps("Circle", sprite="Fx_Bolt", **one_shot(0.3), bursts=burst(4), radius=0.5,
                                       startLifetime=0.14, startSpeed=0, startSize=[0.5, 0.8], startRotation=[-30, 30],
                                       startColor=BOLT[0], colorOverLifetime=FADE_OUT, sortingOrder=49)])],
            active=False),
    ])


def poison_zone(out):
    template(out, "Skill_PoisionZone", [], [
        obj("Skill10_Poison zone1", None, [
            ps("Circle", sprite="Fx_Bubble", **one_shot(0.6), playOnAwake=False, bursts=burst(30), radius=2.4,
               startLifetime=[0.5, 0.9], startSpeed=[0.4, 1.0], startSize=[0.15, 0.35], startColor=POISON[0],
               startColor2=POISON[1], gravity=-1.5, colorOverLifetime=FADE_OUT, sortingOrder=46)], [
            obj("Rune", (0, 0.02), [ps("Point", sprite="Fx_Rune", **one_shot(0.6), playOnAwake=False, bursts=burst(1),
                                       startLifetime=0.6, startSpeed=0, startSize=5.6, startColor="#7FE35AB0",
                                       sizeOverLifetime=[[0, 0.2], [0.6, 1]], colorOverLifetime=FADE_INOUT, sortingOrder=3)])]),
        obj("Skill10_Poison zone2", None, [
            ps("Circle", sprite="Fx_Smoke", rateOverTime=26, radius=2.4, startLifetime=[1.0, 1.6], startSpeed=[0.1, 0.35],
               startSize=[0.7, 1.1], startColor="#5AAE3A90", startColor2="#8ACB3A70", gravity=-0.2,
               sizeOverLifetime=GROW, colorOverLifetime=FADE_INOUT, material="Default", playOnAwake=False,
               sortingOrder=3)], [
            obj("Bubbles", None, [ps("Circle", sprite="Fx_Bubble", rateOverTime=14, radius=2.2, startLifetime=[0.6, 1.0],
                                     startSpeed=[0.3, 0.8], startSize=[0.1, 0.26], startColor=POISON[0], gravity=-1,
                                     colorOverLifetime=FADE_INOUT, playOnAwake=False, sortingOrder=46)]),
            obj("Ground", (0, 0.02), [ps("Point", sprite="Fx_Rune", rateOverTime=1.25, startLifetime=1.6, startSpeed=0,
                                         startSize=5.6, startColor="#7FE35A60", colorOverLifetime=FADE_INOUT,
                                         playOnAwake=False, sortingOrder=2)])], active=False),
    ])


def death_scythe(out):
    sweep = clip(1.1, [
        curve("Scythe", "rotation", [(0, 120), (0.3, -110), (0.45, -130)], "smooth"),
        curve("Scythe", "alpha", [(0, 0), (0.08, 1), (0.35, 1), (0.55, 0)]),
        curve("Scythe", "scale", [(0, 0.5), (0.3, 1.1)], "smooth"),
    ], [(0.25, "PlayParticle"), (0.35, "Hit"), (1.1, "SkillEnd")])
    ctl = controller(out, "Animations/Effects/DeathScythe/DeathScythe", [("Play", sweep, None)])
    template(out, "Skill_DeathScythe", [animator(ctl)], [
        obj("Scythe", (0, 0.8), [sprite("Fx_ScytheBlade", 46, "#7A3AD800", "Default")], scale=0.5),
        obj("Vertical_Slash_Tripple_purple", (0, 0.8), [
            ps("Box", sprite="Fx_Slash", **one_shot(0.3), playOnAwake=False, bursts=burst(1, 0, 3, 0.08), boxSize=[3.0, 0.3],
               startLifetime=0.28, startSpeed=0, startSize=[1.5, 1.9], startRotation=[80, 100], startColor="#8A3AE8",
               startColor2="#B57CFF", sizeOverLifetime=[[0, 0.6], [1, 1.15]], colorOverLifetime=FADE_OUT,
               material="Default", sortingOrder=47)], [
            obj("Smoke", (0, -0.2), [ps("Box", sprite="Fx_Smoke", **one_shot(0.3), playOnAwake=False, bursts=burst(14),
                                        boxSize=[3.0, 0.4], startLifetime=[0.5, 0.8], startSpeed=[0.3, 0.8],
                                        startSize=[0.5, 0.9], startColor="#3A1A5AB0", colorOverLifetime=FADE_OUT,
                                        sizeOverLifetime=GROW, material="Default", sortingOrder=43)]),
            obj("Sparks", None, [ps("Box", sprite="Fx_Spark", **one_shot(0.3), playOnAwake=False, bursts=burst(20),
                                    boxSize=[3.0, 0.6], startLifetime=[0.3, 0.5], startSpeed=[1, 2.5], startSize=[0.08, 0.18],
                                    startColor=DARK[0], startColor2=DARK[1], sizeOverLifetime=SHRINK, sortingOrder=48)])]),
    ])


def cloud(out, name, prefix, look):
    """Damage over time that follows its target: a start burst at the weapon, then a loop."""
    if look == "dark":
        start_c, loop = DARK, [
            ps("Circle", sprite="Fx_Smoke", rateOverTime=20, radius=0.9, startLifetime=[0.8, 1.2], startSpeed=[0.1, 0.3],
               startSize=[0.8, 1.3], startColor="#3A1A5AD0", startColor2="#6A2FA0B0", sizeOverLifetime=GROW,
               colorOverLifetime=FADE_INOUT, material="Default", playOnAwake=False, sortingOrder=46)]
        extra = [
            obj("Bolts", (0, -0.3), [ps("Box", sprite="Fx_Bolt", rateOverTime=5, boxSize=[1.4, 0.1], startLifetime=0.14,
                                        startSpeed=0, startSize=[0.6, 0.9], startRotation=[-15, 15], startColor="#E0B8FF",
                                        colorOverLifetime=FADE_OUT, playOnAwake=False, sortingOrder=47)]),
            obj("Rain", (0, -0.3), [ps("Box", sprite="Fx_Spark", rateOverTime=30, boxSize=[1.6, 0.1], startLifetime=[0.3, 0.45],
                                       startSpeed=0, gravity=7, startSize=[0.06, 0.12], startColor=DARK[0],
                                       startColor2=DARK[1], playOnAwake=False, sortingOrder=45)]),
            obj("Skulls", (0, 0), [ps("Circle", sprite="Fx_Skull", rateOverTime=3, radius=0.6, startLifetime=0.6,
                                      startSpeed=0.3, startSize=[0.18, 0.26], startColor="#D8B0FF",
                                      colorOverLifetime=FADE_INOUT, playOnAwake=False, sortingOrder=48)])]
        loop_pos = (0, 1.5)
    else:
        start_c, loop = ICE, [
            ps("Box", sprite="Fx_Swirl", rateOverTime=14, boxSize=[0.2, 0.1], startLifetime=[0.5, 0.7], startSpeed=[1.2, 1.8],
               startSize=[0.9, 1.7], angularVelocity=[500, 800], startColor="#BFF2FFC0", startColor2="#7FD3FFA0",
               sizeOverLifetime=[[0, 0.5], [1, 1.3]], colorOverLifetime=FADE_INOUT, playOnAwake=False, sortingOrder=46)]
        extra = [
            obj("Shards", (0, 0.6), [ps("Circle", sprite="Fx_Shard", rateOverTime=16, radius=0.7, startLifetime=[0.4, 0.6],
                                        startSpeed=[1, 2], startSize=[0.14, 0.26], startRotation=[0, 360],
                                        angularVelocity=[-400, 400], startColor=ICE[0], startColor2=ICE[1],
                                        sizeOverLifetime=SHRINK, playOnAwake=False, sortingOrder=47)]),
            obj("Snow", (0, 0.2), [ps("Circle", sprite="Fx_Glow", rateOverTime=30, radius=0.8, startLifetime=[0.5, 0.9],
                                      startSpeed=[0.6, 1.4], startSize=[0.06, 0.14], startColor="#FFFFFF",
                                      colorOverLifetime=FADE_INOUT, playOnAwake=False, sortingOrder=48)]),
            obj("Frost", (0, 0.02), [ps("Point", sprite="Fx_Rune", rateOverTime=1.5, startLifetime=1.2, startSpeed=0,
                                        startSize=2.6, startColor="#8FE0FF50", colorOverLifetime=FADE_INOUT,
                                        playOnAwake=False, sortingOrder=2)])]
        loop_pos = (0, 0)
    template(out, name, [], [
        obj(prefix + "1", None, [
            ps("Circle", sprite="Fx_Spark", **one_shot(0.4), playOnAwake=False, rateOverTime=50, radius=0.35,
               startLifetime=[0.2, 0.35], startSpeed=[0.2, 0.8], startSize=[0.1, 0.22], startColor=start_c[0],
               startColor2=start_c[1], sizeOverLifetime=SHRINK, space="Local", sortingOrder=49)], [
            obj("Glow", None, [ps("Point", sprite="Fx_Glow", **one_shot(0.4), playOnAwake=False, bursts=burst(1),
                                  startLifetime=0.4, startSpeed=0, startSize=0.9, startColor=start_c[1] + "C0",
                                  colorOverLifetime=FADE_INOUT, space="Local", sortingOrder=48)])]),
        obj(prefix + "2", loop_pos, loop, extra, active=False),
    ])


def summon_from_hell(out):
    beam = clip(0.7, [
        curve("Beam", "scale", [(0, [0.6, 0.1]), (0.2, [1.1, 2.6]), (0.5, [0.9, 3.0]), (0.7, [0.2, 3.2])], "smooth"),
        curve("Beam", "alpha", [(0, 0), (0.1, 1), (0.5, 0.9), (0.7, 0)])])
    light = controller(out, "Animations/Effects/SummonFromHell/SummonLight", [("animation", beam, None)])
    play = clip(1.4, [
        curve("Portal", "scale", [(0, [0.2, 0.07]), (0.3, [1.7, 0.55]), (1.0, [1.8, 0.6]), (1.4, [0.4, 0.12])], "smooth"),
        curve("Portal", "alpha", [(0, 0), (0.2, 1), (1.0, 0.9), (1.4, 0)]),
        curve("Portal", "rotation", [(0, 0)]),
    ], [(0.05, "PlayAnimation"), (0.45, "PlayParticle"), (0.5, "Hit"), (1.4, "SkillEnd")])
    ctl = controller(out, "Animations/Effects/SummonFromHell/SummonFromHell", [("Play", play, None)])
    template(out, "Skill_SummonFromHell", [animator(ctl)], [
        obj("Portal", (0, 0.02), [sprite("Fx_Rune", 3, HELL[1] + "00", "Additive")], scale=[0.2, 0.07]),
        obj("01Light", None, [{"type": "SkeletonAnimation", "controller": light}], [
            obj("Beam", (0, 0), [sprite("Fx_Flame", 46, "#FF5A6A00", "Additive")], scale=[0.6, 0.1])]),
        obj("02ShadowExplosion2", (0, 0.4), [
            ps("Circle", sprite="Fx_Smoke", **one_shot(0.4), playOnAwake=False, bursts=burst(20), radius=0.5,
               startLifetime=[0.5, 0.8], startSpeed=[2, 4], startSize=[0.6, 1.0], startColor="#2A0A1AD0",
               startColor2="#5A0A2AB0", drag=3, sizeOverLifetime=GROW, colorOverLifetime=FADE_OUT, material="Default",
               sortingOrder=44)], [
            obj("Embers", None, [ps("Circle", sprite="Fx_Spark", **one_shot(0.4), playOnAwake=False, bursts=burst(26),
                                    radius=0.4, startLifetime=[0.3, 0.6], startSpeed=[2.5, 5], startSize=[0.1, 0.22],
                                    startColor=HELL[0], startColor2=HELL[1], drag=2, sizeOverLifetime=SHRINK,
                                    sortingOrder=47)]),
            obj("Skulls", None, [ps("Circle", sprite="Fx_Skull", **one_shot(0.4), playOnAwake=False, bursts=burst(5),
                                    radius=0.8, startLifetime=[0.6, 0.9], startSpeed=[0.8, 1.5], startSize=[0.22, 0.32],
                                    startColor="#FF8A9A", colorOverLifetime=FADE_OUT, sortingOrder=48)])]),
    ])


def meteor(out):
    fall = clip(1.6, [
        curve("Rock", "position", [(0, [-2.4, 5.0]), (0.5, [0, 0.35])]),
        curve("Rock", "active", [(0, True), (0.5, False)]),
        curve("Rock", "rotation", [(0, 0), (0.5, -90)]),
    ], [(0.5, "PlayParticle"), (1.6, "SkillEnd")])
    ctl = controller(out, "Animations/Effects/Meteor/Meteor", [("Play", fall, None)])
    template(out, "Skill_Meteor", [animator(ctl)], [
        obj("Rock", (-2.4, 5.0), [sprite("Fx_Meteor", 47)], [
            obj("Pyro Fire Breath", None, [ps("Point", sprite="Fx_Flame", **one_shot(0.5), playOnAwake=False,
                                              rateOverTime=90, startLifetime=[0.25, 0.45], startSpeed=[0.1, 0.4],
                                              startSize=[0.4, 0.75], startColor=FIRE[0], startColor2=FIRE[1],
                                              sizeOverLifetime=SHRINK, maxParticles=80, sortingOrder=46)])], scale=1.1),
        obj("Range", (0, 0.02), [ps("Point", sprite="Fx_Rune", **one_shot(0.5), playOnAwake=False, bursts=burst(1),
                                    startLifetime=0.6, startSpeed=0, startSize=3.4, startColor="#FF6A2AB0",
                                    sizeOverLifetime=[[0, 0.2], [0.8, 1]], colorOverLifetime=FADE_INOUT, sortingOrder=3)]),
        obj("Ground explosion", (0, 0.2), [
            ps("Cone", sprite="Fx_Flame", **one_shot(0.5), playOnAwake=False, bursts=burst(32), angle=70, radius=0.5,
               startLifetime=[0.4, 0.7], startSpeed=[3, 6], startSize=[0.4, 0.8], startColor=FIRE[0], startColor2=FIRE[1],
               gravity=4, drag=2, sizeOverLifetime=SHRINK, sortingOrder=47)], [
            obj("Smoke", None, [ps("Circle", sprite="Fx_Smoke", **one_shot(0.5), playOnAwake=False, bursts=burst(14),
                                   radius=0.6, startLifetime=[0.7, 1.1], startSpeed=[1, 2.5], startSize=[0.7, 1.2],
                                   startColor="#4A3A3AB0", drag=2.5, sizeOverLifetime=GROW, colorOverLifetime=FADE_OUT,
                                   material="Default", sortingOrder=44)]),
            obj("Ring", None, [ps("Point", sprite="Fx_Ring", **one_shot(0.4), playOnAwake=False, bursts=burst(1),
                                  startLifetime=0.4, startSpeed=0, startSize=0.6, startColor="#FFB060",
                                  sizeOverLifetime=[[0, 0.3], [1, 6]], colorOverLifetime=FADE_OUT, sortingOrder=45)]),
            obj("Flash", None, [ps("Point", sprite="Fx_Glow", **one_shot(0.3), playOnAwake=False, bursts=burst(1),
                                   startLifetime=0.22, startSpeed=0, startSize=3.2, startColor="#FFE8A0",
                                   colorOverLifetime=FADE_OUT, sortingOrder=48)])]),
    ])


def grasp(out):
    hands = [(-2.2, 0.3), (-1.1, -0.5), (0.0, 0.5), (1.2, -0.4), (2.3, 0.2)]
    def hand_curves(kind):
        cs = []
        for i in range(len(hands)):
            p = "Hand%d" % (i + 1)
            d = i * 0.06
            if kind == "start":
                cs += [curve(p, "scale", [(0, [0.9, 0.01]), (0.25 + d, [0.9, 1.15]), (0.5, [0.9, 1])], "smooth"),
                       curve(p, "alpha", [(0, 0), (0.2 + d, 0.95)])]
            elif kind == "loop":
                cs += [curve(p, "rotation", [(0, -6 + i * 3), (0.4, 6 - i * 3), (0.8, -6 + i * 3)], "smooth"),
                       curve(p, "scale", [(0, [0.9, 1]), (0.4, [1, 0.9]), (0.8, [0.9, 1])], "smooth"),
                       curve(p, "alpha", [(0, 0.95)])]
            else:
                cs += [curve(p, "scale", [(0, [0.9, 1]), (0.5, [0.9, 0.01])], "smooth"),
                       curve(p, "alpha", [(0, 0.95), (0.5, 0)])]
        return cs
    skel = controller(out, "Animations/Effects/GraspOfTheDead/Hands", [
        ("0Start", clip(0.5, hand_curves("start")), None), ("1Active", clip(0.8, hand_curves("loop"), loop=True), None),
        ("3End", clip(0.5, hand_curves("end")), None)])
    aura = controller(out, "Animations/Effects/GraspOfTheDead/Aura", [
        ("Skill19_AuraIdle", clip(0.1, [curve("Circle", "alpha", [(0, 0)])]), None),
        ("Skill19_AuraStart", clip(0.4, [curve("Circle", "scale", [(0, [0.5, 0.17]), (0.4, [5.2, 1.7])], "smooth"),
                                         curve("Circle", "alpha", [(0, 0), (0.3, 0.85)])]), "Skill19_AuraLoop"),
        ("Skill19_AuraLoop", clip(1.0, [curve("Circle", "scale", [(0, [5.2, 1.7]), (0.5, [5.0, 1.62]), (1.0, [5.2, 1.7])],
                                              "smooth"),
                                        curve("Circle", "alpha", [(0, 0.85), (0.5, 0.65), (1.0, 0.85)], "smooth")],
                                  loop=True), None),
        ("Skill19_AuraEnd", clip(0.5, [curve("Circle", "scale", [(0, [5.2, 1.7]), (0.5, [5.6, 1.85])]),
                                       curve("Circle", "alpha", [(0, 0.85), (0.5, 0)])]), None),
    ], default="Skill19_AuraIdle")
    template(out, "Skill_GraspOfTheDead", [], [
        obj("Aura", None, [animator(aura)], [
            obj("Circle", (0, 0.02), [sprite("Fx_Rune", 3, SOUL[1] + "00", "Additive")], scale=[0.5, 0.17]),
            obj("Wisps", None, [ps("Box", sprite="Fx_Glow", rateOverTime=36, boxSize=[8.5, 1.2], startLifetime=[0.7, 1.2],
                                   startSpeed=[0.5, 1.2], startSize=[0.1, 0.24], startColor=SOUL[0], startColor2="#9AF0D0",
                                   colorOverLifetime=FADE_INOUT, sortingOrder=47)])]),
        obj("Hands", None, [{"type": "SkeletonAnimation", "controller": skel}],
            [obj("Hand%d" % (i + 1), (x, y), [sprite("Fx_Hand", 40, "#8A5AD800", "Default")], scale=[0.9, 0.01])
             for i, (x, y) in enumerate(hands)]),
    ])


def monster_hit_skill(out):
    snap = clip(0.5, [curve("", "position", [(0, [0, 0.6])])], [(0.12, "Hit")])
    ctl = controller(out, "Animations/Effects/MonsterHit/MonsterHit", [("Play", snap, None)])
    template(out, "Skill_MonsterHit", [animator(ctl)], [
        obj("Burst", None, [
            ps("Point", sprite="Fx_Spark", **one_shot(0.35), playOnAwake=False, bursts=burst(18), startLifetime=[0.2, 0.4],
               startSpeed=[2.5, 5], startSize=[0.12, 0.28], startColor=LIGHT[0], startColor2="#8FE8FF", drag=3,
               sizeOverLifetime=SHRINK, stopAction="Callback", sortingOrder=50),
            stop_handler("DestroyParent")], [
            obj("Slashes", None, [ps("Point", sprite="Fx_Slash", **one_shot(0.2), playOnAwake=False, bursts=burst(2, 0, 2, 0.06),
                                     startLifetime=0.18, startSpeed=0, startSize=[1.1, 1.4], startRotation=[0, 360],
                                     startColor="#E8FBFF", colorOverLifetime=FADE_OUT, sortingOrder=51)]),
            obj("Flash", None, [ps("Point", sprite="Fx_Glow", **one_shot(0.2), playOnAwake=False, bursts=burst(1),
                                   startLifetime=0.2, startSpeed=0, startSize=1.4, startColor="#BFF2FF",
                                   colorOverLifetime=FADE_OUT, sortingOrder=49)])]),
    ])


def fade(out):
    # Covers the whole background (and more) whatever the camera shows; drawn above everything.
    out["Prefabs/Field/Fade.json"] = obj("@Fade", (12.16, -1.46), [sprite("Fade", 1000, "#00000000")], scale=[220, 140])


# Effect name -> builder; the names are the skill table's EffectTemplate values.
EFFECTS = ["Skill_WarStomp", "Skill_RollingScythe", "Skill_HealingFlow", "Skill_ExplosiveSoul", "Skill_EnchantAttack",
           "Skill_Blink", "Skill_PoisionZone", "Skill_DeathScythe", "Skill_DarkCloud", "Skill_SummonFromHell",
           "Skill_IceTornado", "Skill_ExplosiveSoulBundle", "Skill_Meteor", "Skill_GraspOfTheDead", "Skill_MonsterHit"]


def build(out):
    monster_hit(out)
    war_stomp(out)
    rolling_scythe(out)
    healing_flow(out)
    enchant_attack(out)
    explosive_soul(out, "Skill_ExplosiveSoul", SOUL, 0.55)
    explosive_soul(out, "Skill_ExplosiveSoulBundle", ("#FFD0FF", "#FF5AC8"), 0.42)
    blink(out)
    poison_zone(out)
    death_scythe(out)
    cloud(out, "Skill_DarkCloud", "Skill12_Dark cloud", "dark")
    cloud(out, "Skill_IceTornado", "Skill13_Ice tornado", "ice")
    summon_from_hell(out)
    meteor(out)
    grasp(out)
    monster_hit_skill(out)
    fade(out)
    for name in EFFECTS:
        assert "Prefabs/Particles/%s.json" % name in out, name
