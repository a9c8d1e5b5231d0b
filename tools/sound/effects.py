"""Every sound effect, with the loudness that its role calls for."""
import numpy as np

from instruments import bell, brass, cymbal, drum, keys, pluck, snare, strings
from synth import faded, glide, in_room, mix, noise, saw, series, sine, struck, swelling, times, whoosh

# Loudness of the loudest fifth of a second, in decibels below full scale. What is heard often is quiet.
SUBTLE, NORMAL, STRONG = -25, -20, -16


def blip(start, end, seconds=.08):
    return struck(sine(glide(start, end, seconds), seconds), seconds / 3, .003)


def chime(notes, step=.07, seconds=.5, voice=bell):
    return series(step, [voice(note, seconds) for note in notes.split()])


def chord(notes, seconds, voice=brass):
    return chime(notes, 0, seconds, voice) / 2


def clank(pitch, seconds=.3):
    """Struck metal: overtones that are no multiples of each other."""
    ring = sum(struck(sine(pitch * ratio, seconds), seconds / (3 + 2 * n)) / (n + 1)
               for n, ratio in enumerate((1, 1.58, 2.76, 4.07)))
    return mix(.6 * ring, .4 * struck(noise(.04, 1200, 6000), .008))


def motor(start, end, seconds, cutoff=900):
    return swelling(saw(glide(start, end, seconds), seconds, cutoff), .35)


def hiss(seconds):
    return struck(noise(seconds, 2500, 7000), seconds / 3, .02)


def blast(seconds, brightness, seed):
    fire = struck(whoosh(seconds, brightness, 110, seed), seconds / 3.5, .003)
    return np.tanh(mix(1.8 * fire, drum(52, seconds * .7), .6 * struck(noise(.1, 500, 5000, seed), .025)))


def coins(count, step=.05):
    return series(step, [clank(2100 + 430 * (n * 7 % 5), .2) * .9 ** n for n in range(count)])


def shot(seed):
    return mix(struck(noise(.09, 350, 4200, seed), .02), .7 * blip(260, 90, .07))


def beam(seconds):
    wobble = 1 + .04 * np.sin(2 * np.pi * 31 * times(seconds))
    return faded(saw(glide(980, 520, seconds) * wobble, seconds, 2200) + .6 * saw(130, seconds, 700), .02, seconds / 2)


def interface():
    sonar = bell("E6", .7)
    return {
        "common_button": (SUBTLE, mix(blip(950, 620, .06), .25 * struck(noise(.02, 2000, 6000), .004))),
        "snd_list_scale_in_out": (SUBTLE, mix(swelling(whoosh(.18, 700, 2400)), (.12, .4 * blip(700, 900, .06)))),
        "snd_tip_pop": (SUBTLE, series(.055, [blip(420, 700), blip(700, 1050, .12)])),
        "snd_single_line_tip_pop": (SUBTLE, bell("A5", .3)),
        "snd_disabled": (NORMAL, series(.12, [struck(saw(pitch, .13, 700), .07, .005) for pitch in (233, 185)])),
        "open_func_of_bar": (SUBTLE, mix(.5 * swelling(whoosh(.15, 1200, 3500)), (.04, chime("D5 A5", .06, .1, pluck)))),
        "snd_open_mail": (SUBTLE, mix(swelling(whoosh(.14, 4000, 1800), .3), (.1, .6 * chime("G5 C6", .08, .3)))),
        "snd_open_mission": (NORMAL, chime("G4 C5 D5", .08, .1, keys)),
        "snd_connecting": (NORMAL, mix(.4 * motor(110, 440, .8, 1400), (.15, .5 * chime("D5 A5 D6 A5 D6 F#6", .1, .3)))),
        "snd_cloud_move": (NORMAL, swelling(whoosh(1.3, 260, 1300), .45)),
        "world_location": (NORMAL, series(.2, [sonar, .35 * sonar, .12 * sonar])),
        "snd_world_mini_map": (SUBTLE, mix(swelling(whoosh(.25, 2500, 600)), (.14, .5 * bell("B5", .3)))),
        "warning": (STRONG, series(.24, [faded(saw(pitch, .22, 1700), .015, .05) for pitch in (740, 554) * 2])),
        "snd_start_produce": (NORMAL, mix(clank(330), (.08, .7 * motor(80, 240, .6)), (.5, .5 * chime("C5 G5", .08, .3)))),
        "snd_get_award": (STRONG, mix(chime("C5 E5 G5 C6 E6", .07, .8), (.28, .5 * chord("C4 G4 E5", .2, keys)),
                                      (.3, .25 * coins(5)))),
        "snd_star": (NORMAL, mix(.6 * drum(130, .15), chime("B5 E6 B6", .035, .6))),
        "lotteryStop": (NORMAL, mix(clank(520, .12), .7 * drum(110, .15), (.06, .7 * bell("G6", .5)))),
        "gems_consumption": (NORMAL, chime("A6 E6 C#7 A6 E7", .045, .3)),
    }


def buildings():
    bubbles = series(.075, [blip(pitch, pitch * 1.9, .09) for pitch in (210, 300, 180, 340, 250, 390)])
    sounds = {
        "open_aircraft_factory": mix(swelling(whoosh(.9, 300, 2400), .6), .15 * swelling(sine(glide(700, 2300, .9), .9), .7)),
        "open_refit_factory": mix(series(.045, [.5 * clank(900, .05)] * 6), (.28, .6 * motor(300, 520, .3, 2000)),
                                  (.55, clank(410))),
        "open_command_center": mix(series(.07, [.4 * blip(1320, 1320, .05)] * 3), (.2, chord("D4 A4 D5", .3))),
        "open_tech": series(.06, [blip(pitch, pitch, .11) for pitch in (880, 1320, 990, 1480, 1175, 1760)]),
        "open_mint_factory": mix(drum(90, .2), (.08, coins(8))),
        "open_alliance": mix(brass("G3", .12), (.15, brass("C4", .12)), (.3, chord("C4 E4 G4", .35))),
        "open_aircraft_lab": mix(swelling(sine(glide(300, 1200, .5) * (1 + .06 * np.sin(110 * times(.5))), .5)) * .6,
                                 (.4, bell("D6", .5))),
        "open_arena": mix(series(.14, [drum(80, .35), drum(80, .35)]), (.28, clank(700, .6)), (.28, chord("A3 E4", .25))),
        "open_lucky_lottery": chime("C5 E5 G5 E5 G5 C6 G5 C6 E6", .055, .08, pluck),
        "open_warehouse": mix(.6 * motor(70, 95, .5, 600), .5 * swelling(noise(.5, 200, 900)), (.45, clank(170, .35))),
        "oepn_reource_map": mix(.6 * swelling(whoosh(.5, 500, 1500)), (.2, chime("G4 D5 G5", .09, .1, keys))),
        "open_res_aluminium_factory": chime("F#6 B5 D#6 B6", .08, .45),
        "open_res_oil_factory": mix(bubbles, .35 * motor(62, 70, .55, 400)),
        "open_res_steel_factory": mix(clank(620, .4), (.22, .8 * clank(660, .5))),
        "open_res_Titanium_factory": mix(clank(1150, .6), (.1, .45 * hiss(.5)), .5 * motor(190, 130, .5)),
    }
    return {f"enterBuilding/{name}": (NORMAL, sound) for name, sound in sounds.items()}


def battle():
    ricochet = [mix(.6 * clank(pitch, .09), .6 * shot(pitch)) for pitch in (1300, 1750, 1100, 1500)]
    fanfare = mix(series(.14, [brass(note, .1) for note in ("G4", "C5", "E5")]), (.42, chord("C4 E4 G4 G5", .35)),
                  (.86, chord("C4 F4 A4 F5", .14)), (1.07, chord("D4 G4 B4 G5", .14)), (1.3, chord("C3 G4 E5 C6", 1)),
                  (.42, drum(65, .5)), (1.3, drum(65, .8)), (1.3, .3 * cymbal()), (1.3, .3 * chime("C6 E6 G6 C7", .08, 1)))
    lament = mix(series(.42, [brass(note, .36) for note in ("E4", "D4", "B3")]), (1.26, brass("A3", 1)),
                 chord("D3 F3 A3", 1, strings), (1.2, chord("A2 E3 C4", 1.1, strings)), (1.26, drum(55, .9)))
    return {
        "fSnd_fight_start": (STRONG, mix(.7 * swelling(whoosh(.5, 300, 3000), .85),
                                         series(.06, [snare() * (.15 + .06 * n) for n in range(7)]),
                                         (.45, .8 * blast(.9, 900, 3)), (.45, chord("D3 A3 D4 F4", .5)))),
        "fSnd_machineGun_fire": (NORMAL, series(.065, [shot(seed) for seed in range(8)])),
        "fSnd_machineGun_hit": (NORMAL, series(.07, ricochet)),
        "fSnd_missile_fire": (NORMAL, mix(.7 * drum(85, .18), struck(whoosh(.8, 500, 2800), .35, .04))),
        "fSnd_missile_hit": (NORMAL, blast(.7, 1800, 5)),
        "fSnd_laser_fire": (NORMAL, mix(.5 * swelling(sine(glide(350, 1500, .3), .3), .85), (.25, beam(.5)))),
        "fSnd_laser_hit": (NORMAL, mix(struck(noise(.4, 1500, 6000) * (1 + .7 * np.sin(380 * times(.4))), .12),
                                       blip(700, 140, .25))),
        "fSnd_particleGun_fire": (NORMAL, mix(.5 * swelling(saw(glide(120, 600, .32), .32, 1500), .9),
                                              (.3, struck(saw(glide(1500, 130, .35), .35, 2500), .11)))),
        "fSnd_particleGun_hit": (NORMAL, mix(blast(.4, 3200, 8), .6 * struck(saw(glide(420, 70, .35), .35, 1500), .12))),
        "fSnd_explosion": (STRONG, blast(1.3, 1300, 13)),
        "fSnd_comm_aircraft_dead": (STRONG, mix(blast(1, 2200, 21), (.16, .6 * blast(.8, 900, 34)),
                                                (.2, .15 * series(.11, [clank(p) for p in (800, 560, 980)])))),
        "music_fight_win": (STRONG, fanfare),
        "music_fight_lose": (NORMAL, lament),
    }


def effects():
    """{name: (loudness, stereo signal)}. A quiet effect is nearly dry, so that quick repeats do not smear."""
    return {name: (level, in_room(signal, .2, .1) if level == SUBTLE else in_room(signal, .6, .22))
            for name, (level, signal) in {**interface(), **buildings(), **battle()}.items()}
