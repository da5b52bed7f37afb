"""The background music: a relaxed 32-bar loop in F major at 100 BPM (76.8 s).

Form A A' B A'': the A sections share a progression and a mallet melody that varies each time,
B moves to the subdominant with a flute lead and lighter drums. Eighth notes are gently swung.
The loop is rendered with its ringing tail, which is then folded back onto the start, so the
last bar flows into the first without a seam.
"""

import math
import random

import instruments as ins
from dsp import Mix, dc_block, echo, fold_loop, midi_hz, reverb, samples, saturate

BPM = 100
BEAT = 60.0 / BPM
BAR_BEATS = 4
SWING = 0.56  # where the off-beat eighth falls within the beat

# name: (bass root, bass fifth, keyboard voicing)
CHORDS = {
    "F": (41, 48, (57, 60, 64, 65)),
    "Am": (45, 52, (57, 60, 64, 67)),
    "Bb": (46, 41, (57, 62, 65, 70)),
    "C": (48, 43, (55, 60, 64, 67)),
    "Dm": (38, 45, (57, 60, 62, 65)),
    "Gm": (43, 50, (58, 62, 65, 67)),
    "C7": (48, 43, (58, 60, 64, 67)),
    "C7sus": (48, 43, (58, 60, 65, 67)),
}
VERSE = ("F", "Am", "Bb", "C", "F", "Dm", "Gm", "C7")
BRIDGE = ("Bb", "C", "Am", "Dm", "Gm", "Am", "Bb", "C7sus")

# One string per bar: note name and length in beats, "r" for a rest.
MELODY_A = (
    "C5 .5 A4 .5 C5 .5 F5 1 E5 .5 C5 1",
    "E5 1.5 D5 .5 C5 1 A4 1",
    "D5 .5 F5 .5 A5 1 G5 .5 F5 .5 D5 1",
    "E5 2 r 1 C5 .5 D5 .5",
    "C5 .5 A4 .5 C5 .5 F5 1 G5 .5 A5 1",
    "A5 1 G5 .5 F5 .5 D5 1 F5 1",
    "G5 1 F5 .5 D5 .5 Bb4 1 D5 1",
    "C5 1.5 E5 .5 G5 1 r 1",
)
MELODY_A2 = (
    "C5 .5 A4 .5 C5 .5 F5 .5 G5 .5 F5 .5 E5 .5 C5 .5",
    "E5 1.5 G5 .5 E5 1 C5 1",
    MELODY_A[2],
    "E5 1 G5 1 A5 1.5 r .5",
    "A5 1 C6 .5 A5 .5 G5 1 F5 1",
    "F5 .5 E5 .5 D5 1 A4 1 D5 1",
    "Bb4 .5 D5 .5 F5 .5 G5 .5 F5 1 E5 1",
    "C5 2 r 1 D5 .5 E5 .5",
)
MELODY_B = (
    "F5 1.5 D5 .5 F5 1 A5 1",
    "G5 2 E5 1 C5 1",
    "E5 1.5 C5 .5 E5 1 G5 1",
    "F5 2 D5 1 A4 1",
    "Bb4 .5 D5 .5 G5 1.5 F5 .5 D5 1",
    "C5 .5 E5 .5 A5 1.5 G5 .5 E5 1",
    "F5 1 D5 1 F5 1 A5 1",
    "G5 3 r 1",
)
MELODY_A3 = MELODY_A[:4] + (
    "A5 .5 G5 .5 F5 .5 C5 .5 F5 1 A5 1",
    "A5 1.5 F5 .5 D5 1 F5 1",
    "G5 1 Bb5 1 A5 .5 G5 .5 F5 1",
    "E5 1 G5 .5 E5 .5 C5 1 r 1",
)

# (progression, melody, lead voice, harmony under the lead, drum groove)
SECTIONS = (
    (VERSE, MELODY_A, "mallet", False, "verse"),
    (VERSE, MELODY_A2, "mallet", False, "verse"),
    (BRIDGE, MELODY_B, "flute", False, "bridge"),
    (VERSE, MELODY_A3, "mallet", True, "verse"),
)
BARS = sum(len(section[0]) for section in SECTIONS)
LOOP_SECONDS = BARS * BAR_BEATS * BEAT

# Drum grooves: instrument -> [(beat, gain)]
GROOVES = {
    "verse": {"kick": [(0, 1.0), (2, 0.9), (2.5, 0.5)], "snare": [(1, 1.0), (3, 1.0)]},
    "bridge": {"kick": [(0, 1.0), (2.5, 0.7)], "snare": [(3, 0.9)]},
}
FILL = {"kick": [(0, 1.0), (2, 0.9)], "snare": [(1, 1.0), (3, 0.8), (3.5, 0.9), (3.75, 1.0)]}
# Bass riffs: (beat, "root" / "fifth" / "octave", length in beats)
BASS_RIFFS = {
    "verse": [(0, "root", 1), (1.5, "root", 0.5), (2, "fifth", 1), (3, "octave", 0.5), (3.5, "fifth", 0.5)],
    "bridge": [(0, "root", 1.5), (1.5, "root", 0.5), (2, "fifth", 1.5), (3.5, "root", 0.5)],
}
# Keyboard comping: (beat, length, gain)
COMPING = {
    "verse": [(0, 1.5, 0.8), (1.5, 1.0, 0.6), (3, 0.5, 0.5), (3.5, 0.5, 0.55)],
    "bridge": [(0, 2.0, 0.6), (2, 2.0, 0.5)],
}

_NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_F_MAJOR = (5, 7, 9, 10, 0, 2, 4)


def note_number(name):
    """'Bb4' -> 70 (C4 = 60)."""
    pitch = _NOTE_STEPS[name[0]]
    accidental = name[1:-1]
    pitch += {"": 0, "b": -1, "#": 1}[accidental]
    return 12 * (int(name[-1]) + 1) + pitch


def parse_bar(text):
    """'C5 .5 r 1 ...' -> [(beat, midi or None, length)]; a bar must fill exactly four beats."""
    words = text.split()
    events = []
    beat = 0.0
    for name, length in zip(words[0::2], words[1::2]):
        events.append((beat, None if name == "r" else note_number(name), float(length)))
        beat += float(length)
    if abs(beat - BAR_BEATS) > 1e-9:
        raise ValueError("bar '%s' lasts %g beats" % (text, beat))
    return events


def third_below(note):
    """The diatonic third under a note of F major."""
    degree = _F_MAJOR.index(note % 12)
    target = _F_MAJOR[(degree - 2) % 7]
    return note - ((note % 12 - target) % 12)


def swung(beat):
    whole = math.floor(beat)
    frac = beat - whole
    if frac <= 0.5:
        return whole + frac * 2 * SWING
    return whole + SWING + (frac - 0.5) * 2 * (1 - SWING)


def _time(bar, beat):
    return (bar * BAR_BEATS + swung(beat)) * BEAT


def _lead_voice(kind, note, beats):
    if kind == "flute":
        return ins.flute(midi_hz(note), round(beats * BEAT * 0.95, 3))
    return ins.mallet(midi_hz(note), round(max(beats * BEAT, 0.45) + 0.3, 3))


def _drums(out, bar, groove, is_fill, rng):
    pattern = FILL if is_fill else GROOVES[groove]
    for beat, gain in pattern["kick"]:
        out.add(ins.kick(), at=_time(bar, beat), gain=0.45 * gain)
    for beat, gain in pattern["snare"]:
        out.add(ins.snare(), at=_time(bar, beat) + rng.uniform(0, 0.006), gain=0.22 * gain)
    hat_gain = 0.10 if groove == "verse" else 0.07
    for eighth in range(8):
        accent = 1.0 if eighth % 2 else 0.7  # leaning on the off-beats keeps it bouncy
        gain = hat_gain * accent * rng.uniform(0.85, 1.1)
        out.add(ins.hat(), at=_time(bar, eighth / 2) + rng.uniform(0, 0.006), gain=gain)
    if groove == "bridge":
        for sixteenth in range(16):
            out.add(ins.shaker(), at=_time(bar, sixteenth / 4), gain=0.05 * (1.0 if sixteenth % 2 else 0.6))


def _bass(out, bar, chord, groove):
    root, fifth, _ = CHORDS[chord]
    for beat, which, beats in BASS_RIFFS[groove]:
        note = {"root": root, "fifth": fifth, "octave": root + 12}[which]
        out.add(ins.bass(midi_hz(note), round(beats * BEAT * 0.92, 3)), at=_time(bar, beat), gain=0.2)


def _keys(out, bar, chord, groove):
    voicing = CHORDS[chord][2]
    pad_gain = 0.08 if groove == "verse" else 0.12
    out.add(ins.chord(ins.pad, voicing, round(BAR_BEATS * BEAT + 0.5, 3)), at=_time(bar, 0), gain=pad_gain)
    for beat, beats, gain in COMPING[groove]:
        out.add(ins.chord(ins.epiano, voicing, round(beats * BEAT + 0.2, 3)), at=_time(bar, beat), gain=0.16 * gain)


def _lead(out, bar, melody_bar, voice, harmony):
    for beat, note, beats in parse_bar(melody_bar):
        if note is None:
            continue
        at = _time(bar, beat)
        out.add(_lead_voice(voice, note, beats), at=at, gain=0.32 if voice == "mallet" else 0.26)
        if harmony:
            out.add(ins.vibes(midi_hz(third_below(note)), round(beats * BEAT + 0.4, 3)), at=at, gain=0.1)


def music_bgm():
    rng = random.Random(2024)
    drums, bass, keys, lead = Mix(), Mix(), Mix(), Mix()
    bar = 0
    for progression, melody, voice, harmony, groove in SECTIONS:
        for i, chord in enumerate(progression):
            _drums(drums, bar, groove, i == len(progression) - 1, rng)
            _bass(bass, bar, chord, groove)
            _keys(keys, bar, chord, groove)
            _lead(lead, bar, melody[i], voice, harmony)
            bar += 1
    # Section starts get a soft cymbal; the one on bar 0 also marks the loop point.
    for start in (0, 16):
        drums.add(ins.cymbal(2.0, random.Random(start), 0.8), at=_time(start, 0), gain=0.06)
    lead_wet = echo(lead.signal, 0.75 * BEAT, 0.3, 0.25, 2.0)
    room = Mix().add(keys.signal).add(lead_wet)
    full = Mix().add(reverb(room.signal, 0.3, size=1.2, decay=0.82, tail=2.0)).add(drums.signal).add(bass.signal)
    loop = fold_loop(full.signal, samples(LOOP_SECONDS))
    return dc_block(saturate(loop, 1.1), circular=True)
