"""Oscillators, envelopes, filters and a mixing track. A signal is a numpy array; stereo has the shape (2, samples)."""
import numpy as np

RATE = 44100
# Treble added to music, which would sound muffled on a small speaker without it.
PRESENCE = 1.3
NOTE_NAMES = "C C# D D# E F F# G G# A A# B".split()


def midi(name):
    """The note number of a name such as "F#4" or "Bb3"."""
    flat = name[1] == "b"
    return NOTE_NAMES.index(name[0] if flat else name[:-1]) - flat + 12 * (int(name[-1]) + 1)


def hertz(note):
    return 440 * 2 ** (((midi(note) if isinstance(note, str) else note) - 69) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def glide(start, end, seconds):
    return np.geomspace(start, end, len(times(seconds)))


def sine(frequency, seconds):
    return harmonics(frequency, seconds, [1])


def harmonics(frequency, seconds, levels):
    """A tone with the given level (a number or a curve) for each overtone; `frequency` may be a curve."""
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(frequency, times(seconds).shape)) / RATE
    audible = int(16000 / np.max(frequency))
    return sum(level * np.sin(n * phase) for n, level in enumerate(levels[:audible], 1))


def saw(frequency, seconds, cutoff):
    """A sawtooth without aliasing, whose overtones fall off above `cutoff` (a number or a curve)."""
    base = np.mean(frequency)
    count = min(40, max(2, int(3 * np.max(cutoff) / base)))
    return harmonics(frequency, seconds, [1 / n / (1 + (n * base / cutoff) ** 3) for n in range(1, count + 1)])


def noise(seconds, low, high, seed=1):
    signal = band(np.random.default_rng(seed).standard_normal(len(times(seconds))), low, high)
    return signal / (3 * signal.std())


def whoosh(seconds, start, end, seed=1):
    """Noise whose pitch moves from `start` to `end` hertz."""
    centre = np.log2(glide(start, end, seconds))
    return sum(noise(seconds, 2 ** (octave - .3), 2 ** (octave + .3), seed + n) * np.exp(-2.5 * (centre - octave) ** 2)
               for n, octave in enumerate(np.arange(6, 14, .5))) / 1.3


def band(signal, low, high):
    frequencies = np.fft.rfftfreq(signal.shape[-1], 1 / RATE) + 1e-9
    gain = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))
    return np.fft.irfft(np.fft.rfft(signal) * gain, signal.shape[-1])


def faded(signal, attack=.002, release=.02):
    """Starts and ends the signal at zero, which is what keeps it from clicking."""
    t = np.arange(signal.shape[-1]) / RATE
    rise, fall = np.clip(t / attack, 0, 1), np.clip(t[::-1] / release, 0, 1)
    return signal * (np.sin(rise * np.pi / 2) * np.sin(fall * np.pi / 2)) ** 2


def struck(signal, decay, attack=.002):
    """The signal dying away with the time constant `decay`."""
    seconds = len(signal) / RATE
    return faded(signal * np.exp(-times(seconds) / decay), attack, seconds / 4)


def swelling(signal, peak=.5):
    """The signal rising to its height at the share `peak` of its length, then falling."""
    seconds = len(signal) / RATE
    return faded(signal, seconds * peak, seconds * (1 - peak))


def mix(*events):
    """Sums signals; an event is a signal or (start in seconds, signal)."""
    starts = [(round(event[0] * RATE), event[1]) if isinstance(event, tuple) else (0, event) for event in events]
    total = np.zeros(max(start + len(signal) for start, signal in starts))
    for start, signal in starts:
        total[start:start + len(signal)] += signal
    return total


def series(step, signals):
    return mix(*((n * step, signal) for n, signal in enumerate(signals)))


def reverb(stereo, seconds):
    """The echo of a room that takes `seconds` to fall silent; as much longer than the signal."""
    room = np.array([struck(noise(seconds, 200, 4500, seed), seconds / 6.5, .025) for seed in (11, 12)])
    room /= np.sqrt((room ** 2).sum(axis=1, keepdims=True))
    length = stereo.shape[-1] + room.shape[-1]
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(stereo, size) * np.fft.rfft(room, size))[:, :length]


def in_room(signal, seconds=.5, wet=.2):
    result = wet * reverb(signal, seconds)
    result[:, :signal.shape[-1]] += signal
    return result


class Loop:
    """A stereo piece of a fixed number of beats. What rings on past its end sounds at its start, so it has no seam."""

    def __init__(self, tempo, beats):
        self.beat = 60 / tempo
        self._dry = np.zeros((2, len(times(beats * self.beat))))
        self._send = np.zeros_like(self._dry)

    def add(self, beat, signal, level, pan=0, wet=.3):
        angle = (pan + 1) * np.pi / 4
        stereo = level * signal * np.array([[np.cos(angle)], [np.sin(angle)]])
        start = round(beat * self.beat * RATE)
        self._wrap(self._dry, start, stereo)
        self._wrap(self._send, start, wet * stereo)

    def finished(self, room_seconds):
        result = self._dry.copy()
        self._wrap(result, 0, reverb(self._send, room_seconds))
        return result + PRESENCE * band(result, 2200, 12000)

    @staticmethod
    def _wrap(target, start, stereo):
        start %= target.shape[1]
        head, tail = np.split(stereo, [target.shape[1] - start], axis=1)
        target[:, start:start + head.shape[1]] += head
        target[:, :tail.shape[1]] += tail
