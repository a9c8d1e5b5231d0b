"""The voices that music and effects share. A pitched one takes a note and its length in seconds."""
from functools import lru_cache

import numpy as np

from synth import faded, glide, harmonics, hertz, mix, noise, saw, sine, struck, times

voice = lru_cache(maxsize=None)


def _vibrato(note, seconds, depth=.004):
    t = times(seconds)
    return hertz(note) * (1 + depth * np.clip(t / .4 - .3, 0, 1) * np.sin(2 * np.pi * 5.2 * t))


@voice
def bell(note, seconds):
    partials = ((1, 1, 1), (2, .3, .6), (3, .12, .35), (4.2, .07, .15))
    return sum(level * struck(sine(hertz(note) * ratio, seconds), life * seconds / 4)
               for ratio, level, life in partials if hertz(note) * ratio < 15000)


@voice
def keys(note, seconds):
    """An electric piano."""
    t = times(seconds + .5)
    phase = 2 * np.pi * hertz(note) * t
    return faded(np.sin(phase + 1.3 * np.exp(-t / .3) * np.sin(phase)) * np.exp(-t / .9), .004, .5)


@voice
def pluck(note, seconds):
    length = seconds + .3
    return struck(saw(hertz(note), length, 800 + 3600 * np.exp(-times(length) / .08)), length / 3.5, .003)


@voice
def strings(note, seconds):
    length = seconds + .6
    players = sum(saw(hertz(note) * detune, length, 1900) for detune in (.9965, 1, 1.0042))
    return faded(players / 2.5, min(.5, seconds / 2), .8)


@voice
def brass(note, seconds):
    length = seconds + .12
    t = times(length)
    cutoff = hertz(note) * (1.2 + 3 * (1 - np.exp(-t / .04)) * (.65 + .35 * np.exp(-t / .3)))
    players = sum(saw(_vibrato(note, length, .003) * detune, length, cutoff) for detune in (.999, 1.0012))
    return faded(players / 1.7, .03, .16)


@voice
def flute(note, seconds):
    length = seconds + .1
    tone = harmonics(_vibrato(note, length), length, [1, .25, .1, .03])
    return faded((tone + .025 * noise(length, 1500, 4000)) * np.exp(-times(length) / 3), .05, .2)


@voice
def bass(note, seconds):
    return faded(saw(hertz(note), seconds, 260 + 500 * np.exp(-times(seconds) / .08)) * np.exp(-times(seconds) / 1.2),
                 .006, .06)


@voice
def drum(pitch=55, seconds=.3):
    return struck(sine(pitch * (1 + 1.6 * np.exp(-times(seconds) / .022)), seconds), seconds / 3.5)


@voice
def snare():
    return mix(struck(noise(.22, 900, 6500), .05), .5 * struck(sine(glide(230, 170, .12), .12), .035))


@voice
def hat():
    return struck(noise(.08, 6000, 11000), .018)


@voice
def cymbal():
    return struck(noise(2, 3500, 9000), .5, .005)
