#!/usr/bin/python3
"""Synthesises content/sound, then decodes each file again and checks its level, its ends and its loop."""
import argparse
import re
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

from effects import effects
from music import PIECES
from synth import RATE, band, faded

SOUND = Path(__file__).resolve().parents[2] / "content" / "sound"
MUSIC_LOUDNESS = -20
PEAK_LIMIT = -2
LOUDNESS_TOLERANCE = 3
SILENCE = -50
FULL_SCALE = 32767


def decibels(value):
    return 20 * np.log10(max(value, 1e-6))


def loudness(stereo):
    """The level of the loudest fifth of a second, leaving out the bass, which the ear hardly counts."""
    window = RATE // 5
    power = (band(np.pad(stereo, ((0, 0), (window, window))), 120, 12000) ** 2).mean(axis=0).cumsum()
    return decibels(np.sqrt((power[window:] - power[:-window]).max() / window))


def levelled(stereo, target):
    return stereo * 10 ** (min(target - loudness(stereo), PEAK_LIMIT - decibels(abs(stereo).max())) / 20)


def trimmed(stereo):
    """Cuts the silent end, and leaves the encoder a moment of silence to smear the first attack into."""
    last = np.flatnonzero(abs(stereo).max(axis=0) > 10 ** (-58 / 20))[-1]
    return np.pad(faded(stereo[:, :last], .001, .03), ((0, 0), (RATE // 100, 0)))


def encode(stereo, path):
    """Writes the MP3 and returns what it decodes to. Its header tells players the exact length, for a gapless loop."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as scratch:
        with wave.open(scratch.name, "wb") as file:
            file.setparams((2, 2, RATE, 0, "NONE", ""))
            file.writeframes((stereo.T * FULL_SCALE).round().astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "-V4", "--resample", "44.1", scratch.name, path], check=True)
        subprocess.run(["lame", "--quiet", "--decode", path, scratch.name], check=True)
        with wave.open(scratch.name) as file:
            return np.frombuffer(file.readframes(file.getnframes()), "<i2").reshape(-1, 2).T / FULL_SCALE


def faults(heard, made, target, loops):
    if abs(heard).max() > .95:
        yield "clips"
    if abs(loudness(heard) - target) > LOUDNESS_TOLERANCE:
        yield "misses its level"
    if loops:
        if heard.shape != made.shape:
            yield "changes its length"
        if abs(heard[:, 0] - heard[:, -1]).max() > np.quantile(abs(np.diff(heard)), .999):
            yield "clicks where it loops"
    elif decibels(abs(heard[:, [0, -1]]).max()) > SILENCE:
        yield "clicks at an end"


def write(name, stereo, target, loops):
    made = levelled(stereo, target)
    heard = encode(made if loops else trimmed(made), SOUND / f"{name}.mp3")
    found = list(faults(heard, made, target, loops))
    print(f"{name:45} {heard.shape[1] / RATE:5.2f} s  loudness {loudness(heard):5.1f} dB  "
          f"peak {decibels(abs(heard).max()):5.1f} dB  {', '.join(found)}")
    return not found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="?", default="", metavar="REGEX", help="only the sounds that match")
    wanted = re.compile(parser.parse_args().only).search
    results = [write(name, signal, level, False) for name, (level, signal) in effects().items() if wanted(name)]
    results += [write(name, piece(), MUSIC_LOUDNESS, True) for name, piece in PIECES.items() if wanted(name)]
    sys.exit(not all(results))


if __name__ == "__main__":
    main()
