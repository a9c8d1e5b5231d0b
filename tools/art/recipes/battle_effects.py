"""Frame sequences of the battle: engines, the four weapons and an aircraft's end. Fire flies along +x."""
import numpy as np

from kit.airframes import CAMPS, RISE, ROTOR_RADIUS, TIERS
from kit.fields import bell, ramp, step
from kit.jobs import Computed
from kit.pyro import EMBERS, FIRE, JET, LASER, PLASMA, VAPOUR, Canvas, ease_out

ROTOR_FRAMES = 4
ROTOR_TIPS = {1: (120, 225, 255), 2: (255, 196, 90)}


def rotor(t, tier, camp):
    radius, blades = ROTOR_RADIUS[tier - 1], 8 if tier > 3 else 4
    c = Canvas((2 * radius + 14, round(2 * radius * RISE) + 14))
    r = np.hypot(c.x, c.y / RISE) / radius
    phase = (np.arctan2(c.y / RISE, c.x) * blades / (2 * np.pi) + t) % 1
    blade = step(0, .05, phase) * np.exp(-phase * (3 if tier > 3 else 6.5))
    disc = step(1.01, .97, r) * step(4, 8, r * radius)
    c.paint((225, 238, 250), disc * (.05 + .13 * r ** 3))
    c.paint((190, 205, 222) if tier > 3 else (24, 30, 42), disc * blade * 1.05)
    c.paint(ROTOR_TIPS[camp], disc * bell(r - .92, .045) * (.3 + 1.2 * blade))
    return c


def plume(t):
    c = Canvas((150, 34))
    back = np.clip(-c.x / (56 + 8 * np.sin(2 * np.pi * t)), 0, 2)
    knots = 1 + .22 * np.cos(c.x / 2.3 + 2 * np.pi * t)
    body = bell(c.y, 5.6 * np.clip(1 - .7 * back, .1, 1)) * step(1.15, 0, back) * step(4, -2, c.x)
    c.glow(1.35 * body * knots + .35 * c.spot(-10, 0, 20, 9), JET)
    return c


def contrail(t):
    c = Canvas((130, 30), (1, .5))
    back = -c.x / 130
    wave = np.sin(back * 19 - 2 * np.pi * t)
    c.paint((245, 250, 255), .6 * bell(c.y - back * wave * 1.5, 2.5 + 5 * back) * (1 - back) * (1 + .25 * wave))
    c.glow(1.5 * c.spot(-5, 0, 20 + 3 * np.sin(4 * np.pi * t + 1), 4.2), JET)
    return c


def muzzle_flash(t):
    c = Canvas((110, 70), (.15, .4))
    beat = round(t * 6)
    reach = (74, 40, 84, 34, 66, 46)[beat]
    tongues = sum(c.streak((reach * .36, side * reach * .28), (2, 0), 5) for side in (-1, 1))
    flame = 1.7 * c.streak((reach, 0), (7, 0), 5 + reach / 16) + 1.2 * tongues
    c.glow(flame * (1 + .45 * c.noise(7, beat)) + .45 * c.spot(14, 0, reach * .36, 14), FIRE)
    return c


def tracer(_):
    """Three rounds in a row: a single one crosses the screen too fast to be seen."""
    c = Canvas((340, 34))
    for head, y, length, heat in ((46, 0, 96, 1), (-44, 4, 66, .85), (-112, -4, 52, .65)):
        c.glow(heat * (2 * c.streak((head - length, y), (head, y), 3.6)
                       + .5 * c.streak((head - .85 * length, y), (head, y), 8)), FIRE)
    return c


def bullet_hit(t):
    c = Canvas((64, 64), (.53, .6), seed=4)
    c.fireball(15, min(1, t * 1.3 + .05))
    c.glow(c.sparks(9, 25, t * 1.8, .8) * step(.6, .2, t) + c.flare(20) * step(.2, 0, t), FIRE)
    return c


def charge(c, t, reach, palette):
    """Sparks drawn into a growing orb."""
    c.glow(c.sparks(12, reach, .6 * (1 - t), .9) * (1 - t * t) + .6 * t * c.ring(reach * (1 - .75 * t), 1.3)
           + c.flare(reach * (.35 + .7 * t)), palette)


def particle_charge(t):
    c = Canvas((90, 90), (.6, .6), seed=2)
    fired = .34
    if t < fired:
        charge(c, t / fired, 30, PLASMA)
    else:
        after = (t - fired) / (1 - fired)
        c.glow((c.ring(12 + 19 * ease_out(after * 2), 2.2) + c.flare(34 * (1 - after))) * (1 - after) ** 3
               + c.arcs(3, 18, round(t * 99)) * (1 - after) ** 2, PLASMA)
    return c


def particle_bolt(t):
    c = Canvas((270, 56), (.2, .5))
    head = (34, 88, 140, 184, 198)[round(t * 5)]
    behind = np.clip((head - c.x) / 130, 0, 1)
    wake = step(head + 2, head - 6, c.x) * (1 - behind) * step(-6, 10, c.x)
    coils = sum(bell(c.y - side * (5 + 7 * behind) * np.sin(c.x / 8 + 9 * t), 1.3) for side in (-1, 1))
    c.glow(wake * (1.2 * bell(c.y, 6.5 - 5 * behind) + .8 * coils) + 1.9 * c.spot(head - 2, 0, 11, 8.5)
           + .4 * c.spot(head - 12, 0, 24, 16), PLASMA)
    return c


def particle_hit(t):
    c = Canvas((140, 140), (.55, .4), seed=7)
    shell = 10 + 36 * ease_out(t * 1.3)
    cloud = step(shell, shell * .75, c.r + 4 * c.noise(10, 5)) * (.35 + .7 * (c.r / shell) ** 2 + .4 * c.noise(8, 6))
    c.glow((cloud + c.ring(shell * 1.22, 1.8, .58)) * (1 - t) ** 1.4, PLASMA)
    c.glow(c.arcs(7, shell * 1.1, round(t * 99)) * 1.3 * (1 - t) + c.flare(56) * step(.55, 0, t), PLASMA)
    return c


def beam(c, y, width, t):
    ripple = 1 + .14 * np.sin(c.x / 9 - t * 60) + .2 * c.noise((50, 6), round(t * 99), 2)
    coil = bell(c.y - y - 1.7 * width * np.sin(c.x / 17 - t * 40), 1.2)
    return 1.45 * bell(c.y - y, width * ripple) + .36 * bell(c.y - y, width * 2.8) + .55 * coil * min(1, width / 5)


def laser_shot(t):
    c = Canvas((460, 84), (.2, .46), seed=3)
    fired = .42
    if t < fired:
        charge(c, t / fired, 34, LASER)
    else:
        after = (t - fired) / (1 - fired)
        power = step(1.02, .55, after)
        length = step(-4, 16, c.x) * step(0, 50, min(368, 130 + 1500 * after) - c.x)
        rings = sum(bell(np.hypot((c.x - x) * 3, c.y) - r * power, 2.2) for x, r in ((22, 26), (46, 19)))
        c.glow(beam(c, 0, 1 + 8 * power, t) * length * (.3 + .7 * power) + (c.flare(46) + .8 * rings) * power, LASER)
    return c


def laser_beam(t):
    c = Canvas((560, 120), (.39, .3))
    power = (.55, 1, 1, .85, .6, .35, .16, .06)[round(t * 8)]
    # The column slants away from the line of fire: the beam runs midway between its two aircraft.
    length = step(-218, -190, c.x) * step(0, 110, min(340, 110 + 2400 * t) - c.x)
    c.glow(beam(c, 22, 1 + 12 * power, t) * length * min(1, .25 + 2 * power), LASER)
    return c


def laser_hit(t):
    c = Canvas((170, 170), (.55, .4), seed=11)
    c.fireball(42, .12 + .88 * t)
    c.glow((c.ring(16 + 54 * ease_out(t), 2.5, .58) + c.sparks(16, 68, t * 1.2)) * (1 - t) ** 1.5
           + c.flare(70) * step(.4, 0, t), LASER)
    return c


def missile(c, course, flown, fading):
    """A missile at `flown` along `course(0 to 1)`, and its smoke; past 1 only the smoke is left."""
    trail = [(share, flown - share) for share in np.arange(0, min(flown - .08, 1), .022)]
    if trail:
        cover, lit, _ = c.billow([(*(course(share) + c.random.normal(0, 1.2, 2)), 3.5 + 8 * min(age, 1)) for share, age in trail], 1.6)
        c.paint(ramp(lit, VAPOUR), cover * .85 * fading * (.75 + .4 * c.noise(14, 8)) * step(0, 50, c.y.max() - c.y))
    if flown < 1:
        nose = course(flown)
        way = course(flown + .01) - nose
        way /= np.hypot(*way)
        tail = nose - 26 * way
        c.glow(1.7 * c.streak(tail - 36 * way, tail, 5.5) + .45 * c.spot(*tail, 13), FIRE)
        distance, share = c.along(tail, nose)
        girth = 3.3 * step(1.12, .7, share) + 2.6 * step(.25, .1, share) * (share > 0)
        c.paint((22, 28, 38), step(1.6, .6, distance - girth))
        c.paint(ramp(share, ((.2, (90, 100, 118)), (.25, (240, 244, 250)), (.68, (240, 244, 250)), (.72, (240, 60, 36)))),
                step(.6, -.4, distance - girth))


def missile_launch(t):
    c = Canvas((100, 270), (.5, .2), seed=5)
    missile(c, lambda s: np.array([26 * s * s, 215 * s]), .13 + 1.1 * t + 1.3 * t * t, step(1, .4, t))
    c.glow(c.flare(28) * step(.3, 0, t), FIRE)
    return c


def missile_dive(t):
    c = Canvas((220, 270), (.5, .07), seed=6)
    missile(c, lambda s: np.array([92 * (1 - s) ** 1.5, 240 * (1 - s)]), .19 + 1.98 * t, step(.98, .35, t))
    return c


def missile_hit(t):
    c = Canvas((170, 170), seed=9)
    c.glow(.7 * c.ring(18 + 58 * ease_out(t * 2), 2.5, .58) * step(.5, 0, t), FIRE)
    c.fireball(58, t)
    c.glow(c.sparks(14, 78, t * 1.5) * step(.7, .2, t) + c.flare(66) * step(.18, 0, t), FIRE)
    return c


def blast(t):
    c = Canvas((190, 170), seed=12)
    c.glow(c.ring(22 + 66 * ease_out(t * 1.5), 2.5, .58) * step(.7, .1, t), FIRE)
    c.fireball(68, t)
    c.glow(c.sparks(24, 88, t * 1.2) * step(.9, .3, t) + c.flare(90) * step(.25, 0, t), FIRE)
    return c


def debris(t):
    """Burning pieces that fall behind. The aircraft was 75 pixels left of the centre and 65 below it."""
    c = Canvas((250, 230), (.2, .217), seed=13)
    left = step(1, .3, t)
    for turn, speed, size, spin in c.random.uniform((-.25, 70, 2.5, 0), (1.5, 165, 6, 6), (13, 4)):
        way = np.array([np.cos(turn), np.sin(turn)]) * speed
        at = way * ease_out(t * 1.3 + .05)
        c.paint(ramp(.15 + .1 * c.noise(6, 2), EMBERS), .7 * left * c.streak(at * .35, at, size * 1.2) * (1 + .6 * c.noise(7, 3)))
        c.glow(1.3 * left * c.streak(at * .75, at, size * .9), FIRE)
        u, v, roll = c.x - at[0], c.y - at[1], spin + 14 * t
        shard = np.max([u * np.cos(roll + side) + v * np.sin(roll + side) for side in (0, 1.9, 3.3, 4.4)], 0)
        c.paint(ramp(u * np.cos(roll) + v * np.sin(roll), ((-1, (34, 36, 44)), (1, (128, 132, 144)))),
                left * step(.5, -.5, shard - size * .55))
    return c


# sheet: (frame name with its number, numbers, picture at a phase from 0 to 1)
SEQUENCES = {
    "aircrafts/aircrafts": (("plume01_LV1_{:02}", range(1, 4), plume), ("fort_lvAll_all_{:02}", range(1, 7), contrail)),
    "fightEffect/machineGun": (("jiqiangfashe_dan_000{:02}", range(6), muzzle_flash),
                               ("jiqiangzidanfeixing_000{:02}", (72,), tracer),
                               ("jiqiangshouji_dan_000{:02}", range(10), bullet_hit)),
    "fightEffect/particleGun": (("lizi_ready_000{:02}", range(14), particle_charge),
                                ("lizi_fly_000{:02}", range(5), particle_bolt),
                                ("lizi_exp_000{:02}", range(10), particle_hit)),
    "fightEffect/laser": (("jiguangxuliqishou_000{:02}", range(18), laser_shot),
                          ("jiguangfeixing_000{:02}", range(8), laser_beam),
                          ("jiguangshouji_000{:02}", range(10), laser_hit)),
    "fightEffect/missile": (("daodanfashe_dan_000{:02}", range(10), missile_launch),
                            ("daodanfeixing_dan_000{:02}", range(10), missile_dive),
                            ("daodanshouji_dan_000{:02}", range(13), missile_hit)),
    "fightEffect/aircraftExp": (("boom_000{:02}", range(11), blast), ("suipian_000{:02}", range(15), debris)),
}
DRAWINGS = {draw.__name__: draw for sequences in SEQUENCES.values() for _, _, draw in sequences} | {"rotor": rotor}


def still(name, *arguments):
    return DRAWINGS[name](*arguments).image()


def jobs():
    for sheet, sequences in SEQUENCES.items():
        for name, numbers, draw in sequences:
            for index, number in enumerate(numbers):
                yield Computed(f"sheets/{sheet}/{name.format(number)}.png", still, draw.__name__, index / len(numbers))
    for tier in TIERS:
        for camp in CAMPS:
            name = f"banshee_lv{tier}_{camp}"
            for index in range(ROTOR_FRAMES):
                yield Computed(f"sheets/aircrafts/{name}/{name}_{index + 1:02}.png", still, "rotor", index / ROTOR_FRAMES, tier, camp)
