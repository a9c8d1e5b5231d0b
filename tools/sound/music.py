"""The four looping pieces. A tune is "note:beats" words, "-" being a rest and one beat the default; "|" ends a bar."""
from instruments import bass, bell, brass, cymbal, drum, flute, hat, keys, pluck, snare, strings
from synth import Loop, midi

BAR = 4


class Piece(Loop):
    """A loop with one chord per bar, such as "D" or "Bm"."""

    def __init__(self, tempo, chords):
        self.chords = chords.split()
        super().__init__(tempo, BAR * len(self.chords))

    def tune(self, first_bar, voice, words, level, shift=0, pan=0, ring=1):
        for number, bar in enumerate(words.split("|"), first_bar):
            beat = 0
            for word in bar.split():
                name, _, length = word.partition(":")
                length = float(length or 1)
                if name != "-":
                    self.add(number * BAR + beat, voice(midi(name) + shift, ring * length * self.beat), level, pan, .45)
                beat += length
            if beat != BAR:
                raise ValueError(f"{beat} beats in the bar {bar}")

    def pad(self, level, bars=None):
        for bar in self._bars(bars):
            for note, pan in zip(self._triad(bar, "G3"), (-.6, 0, .6)):
                self.add(bar * BAR, strings(note, BAR * self.beat), level, pan, .6)

    def arpeggio(self, voice, steps, level, lowest="C4", bars=None):
        """`steps` spreads over a bar; a digit counts the chord's notes upwards from `lowest`, a dot rests."""
        length = BAR / len(steps)
        for bar in self._bars(bars):
            triad = self._triad(bar, lowest)
            for n, step in enumerate(steps):
                if step != ".":
                    note = triad[int(step) % 3] + 12 * (int(step) // 3)
                    accent = 1 if n % 2 == 0 else .75
                    self.add(bar * BAR + n * length, voice(note, length * self.beat), level * accent, .4 - .8 * (n % 2))

    def bass_line(self, steps, level, bars=None):
        """A step "r" is the root, "f" its fifth, "o" its octave; "=" holds the note before."""
        length = BAR / len(steps)
        for bar in self._bars(bars):
            root = midi("G1") + (self._root(bar) - midi("G1")) % 12
            for n, step in enumerate(steps):
                if step in "rfo":
                    held = len(steps[n + 1:]) - len(steps[n + 1:].lstrip("=")) + 1
                    note = root + {"r": 0, "f": 7, "o": 12}[step]
                    self.add(bar * BAR + n * length, bass(note, held * length * self.beat), level, wet=0)

    def beats(self, sound, steps, level, bars=None, pan=0):
        """A step "x" is a stroke and "o" a soft one."""
        for bar in self._bars(bars):
            for n, step in enumerate(steps):
                if step != ".":
                    self.add(BAR * (bar + n / len(steps)), sound, level * (1 if step == "x" else .45), pan, .15)

    def _bars(self, bars):
        return bars or range(len(self.chords))

    def _root(self, bar):
        return midi(self.chords[bar].removesuffix("m") + "0")

    def _triad(self, bar, lowest):
        """The chord in the inversion that lies just above `lowest`, so that its voices move little."""
        third = 3 if self.chords[bar].endswith("m") else 4
        return sorted(midi(lowest) + (self._root(bar) + step - midi(lowest)) % 12 for step in (0, third, 7))


def login():
    """Dawn over the airfield: a slow horn theme."""
    piece = Piece(84, "D A Bm G D A G A  Bm G D A G D Em A")
    piece.pad(.2)
    piece.arpeggio(keys, "01234321", .1)
    piece.bass_line("r=====f=", .26)
    piece.tune(0, brass, "D4:1.5 A3:.5 D4 F#4 | E4:3 A3 | F#4:1.5 E4:.5 D4 F#4 | B4:3 - | A4:1.5 F#4:.5 D4 F#4 |"
                         "E4:1.5 F#4:.5 E4 C#4 | D4 E4:.5 F#4:.5 G4 B4 | A4:3 -", .3)
    answer = ("B4:1.5 C#5:.5 D5:2 | D5 B4 G4 B4 | A4:1.5 F#4:.5 A4 D5 | C#5:3 A4 | B4:1.5 A4:.5 G4 B4 | A4:2 F#4 D4 |"
              "E4 G4 B4 G4 | E4:3 -")
    piece.tune(8, brass, answer, .28)
    piece.tune(8, flute, answer, .09, shift=12, pan=.3)
    piece.beats(drum(62, .7), "x......o", .35)
    piece.beats(snare(), "....x..o.o..x.oo", .07, range(8, 16))
    piece.beats(cymbal(), "x", .07, (8,))
    return piece.finished(2.6)


def general():
    """The base by day. It plays for hours, so it is calm, and its tune rests for a quarter of the time."""
    verse, bridge = "G D Em C G D C D ", "C D Bm Em Am D G D "
    piece = Piece(96, verse + verse + bridge + "Em C G D Em C Am D")
    piece.pad(.12)
    piece.arpeggio(pluck, "0.21.23.", .15, "G3")
    piece.arpeggio(keys, "3.4.5.4.", .06, "G3", range(16, 32))
    piece.bass_line("r==r=.f=", .24)
    theme = ("B4 D5:.5 E5:.5 D5:2 | A4 F#4:.5 A4:.5 D5:2 | G4 B4:.5 D5:.5 E5 B4 | G4:3 - | B4 D5:.5 E5:.5 G5 D5 |"
             "F#5:1.5 E5:.5 D5 A4 | E5 D5:.5 C5:.5 G4 C5 | A4:3 -")
    piece.tune(0, keys, theme, .2, pan=-.15)
    piece.tune(8, flute, theme, .16, pan=.15)
    piece.tune(16, flute, "E5:1.5 D5:.5 C5 E5 | D5:2 A4:2 | B4:1.5 D5:.5 F#5 D5 | E5:3 - | C5:1.5 B4:.5 A4 C5 |"
                          "D5 E5 F#5 A5 | G5:2 D5 B4 | A4:3 -", .15, pan=.15)
    piece.tune(24, bell, "B5:2 -:2 | -:2 G5 E5 | D5:2 -:2 | -:4 | G5:2 -:2 | -:2 E5 G5 | A5:2 -:2 | F#5:2 -:2", .08, ring=2)
    piece.beats(drum(), "x..ox...", .22, range(8, 28))
    piece.beats(hat(), "o.xoo.xo", .06, range(4, 30), .3)
    piece.beats(snare(), "..o...o.", .09, range(16, 24), -.2)
    return piece.finished(2)


def chapter():
    """The campaign map: a quiet march."""
    piece = Piece(104, "Am Am F G Am Am F E  F G C Am Dm Am F E  Am F Dm E Am F G E")
    piece.pad(.16)
    piece.arpeggio(pluck, "0.002.0.1.002.1.", .14, "E3")
    piece.bass_line("r=.rf=r.", .25)
    piece.tune(0, brass, "A3:1.5 A3:.5 E4:2 | D4:.5 C4:.5 B3:.5 C4:.5 A3:2 | A3:1.5 C4:.5 F4 E4 | D4:3 - |"
                         "A3:1.5 A3:.5 E4 A4 | G4:.5 E4:.5 D4:.5 E4:.5 C4:2 | C4 F4 A4 F4 | E4:3 -", .27)
    piece.tune(8, flute, "A4:1.5 C5:.5 F5:2 | D5:1.5 B4:.5 G4 D5 | E5:1.5 D5:.5 C5 G5 | E5:3 - | F5:1.5 E5:.5 D5 A4 |"
                         "C5:1.5 B4:.5 A4 E5 | F5 C5 A4 C5 | B4:2 G#4 -", .17, pan=.2)
    piece.tune(16, keys, "E5:3 C5 | A4:4 | D5:3 F5 | E5:4 | E5:3 A5 | F5:2 C5:2 | D5:2 B4:2 | G#4:2 B4:2", .17, pan=-.2)
    piece.beats(drum(60, .5), "x...o...", .32)
    piece.beats(snare(), "x..oo.o.x..oo.oo", .085, range(16))
    piece.beats(cymbal(), "x", .05, (8, 16))
    return piece.finished(1.9)


def battle():
    piece = Piece(144, "Dm Dm Bb C Dm Dm Bb A " * 2 + "Gm Dm Bb F Gm Dm Bb A")
    piece.pad(.14)
    piece.arpeggio(pluck, "0120120201201232", .13, "A3")
    piece.bass_line("rrorrorf", .27)
    theme = ("D4:1.5 D4:.5 A4:2 | G4:.5 F4:.5 E4:.5 F4:.5 D4:2 | F4:1.5 F4:.5 Bb4:2 | G4:1.5 E4:.5 C4 E4 |"
             "D4:1.5 F4:.5 A4 D5 | C5:.5 A4:.5 G4:.5 A4:.5 F4:2 | Bb4:1.5 A4:.5 F4 D4 | E4:2 A4:1.5 -:.5")
    piece.tune(0, brass, "D4:.5 -:1 D4:.5 -:2 | -:4 | D4:.5 -:1 D4:.5 -:2 | E4:.5 -:1 E4:.5 - G4 |"
                         "F4:.5 -:1 F4:.5 -:2 | -:4 | F4:.5 -:1 F4:.5 -:2 | E4:2 C#4:2", .24)
    climax = ("Bb4:3 D5 | A4:3 F4 | F4 Bb4 D5 F5 | C5:3 A4 | Bb4:1.5 C5:.5 D5 Bb4 | A4:1.5 G4:.5 F4 A4 | Bb4:2 D5:2 |"
              "C#5:2 E5:1.5 -:.5")
    for first_bar, words in ((8, theme), (16, climax)):
        piece.tune(first_bar, brass, words, .26, pan=.15)
        piece.tune(first_bar, brass, words, .14, shift=-12, pan=-.25)
    piece.beats(drum(), "x..xx...", .42)
    piece.beats(snare(), "....x.......x..o", .19)
    piece.beats(hat(), "xoxoxoxo", .08, pan=.3)
    piece.beats(drum(95, .35), "........o.o.xoxx", .3, (7, 15, 23), -.3)
    piece.beats(cymbal(), "x", .09, (0, 8, 16))
    return piece.finished(1.4)


PIECES = {"music_login": login, "music_general": general, "music_chapter": chapter, "music_battle": battle}
