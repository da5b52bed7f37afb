"""Instruments and textures shared by the effects and the music.

A voice is voice(freq, seconds) -> signal at unit level; loudness is set when it is mixed.
Pitched voices are cached because the music repeats the same notes many times.
"""

import functools
import random

from dsp import (
    SQUARE,
    Mix,
    adsr,
    apply,
    biquad,
    contour,
    damped,
    fm,
    harmonics,
    highpass,
    lowpass,
    midi_hz,
    noise,
    perc,
    saturate,
    saw,
    sine,
    struck,
    tremolo,
    vibrato,
)

# Mode tables: (frequency ratio, level, decay seconds).
GLOCK = ((1.0, 1.0, 0.9), (2.76, 0.45, 0.25), (5.40, 0.22, 0.08), (8.93, 0.10, 0.03))
MARIMBA = ((1.0, 1.0, 0.45), (3.93, 0.28, 0.06), (9.9, 0.07, 0.015))
VIBES = ((1.0, 1.0, 1.8), (4.0, 0.28, 0.35), (10.0, 0.05, 0.05))
ANVIL = ((1.0, 1.0, 0.45), (2.41, 0.7, 0.28), (3.87, 0.5, 0.18), (5.12, 0.35, 0.1), (6.93, 0.2, 0.05))
COIN = ((1.0, 1.0, 0.12), (1.59, 0.6, 0.09), (2.33, 0.45, 0.07), (3.11, 0.3, 0.04))


@functools.lru_cache(maxsize=None)
def bell(freq, seconds=1.0):
    return struck(freq, seconds, GLOCK)


@functools.lru_cache(maxsize=None)
def mallet(freq, seconds=0.8):
    """Warm marimba bar with a quiet glockenspiel layer for sparkle."""
    bar = struck(freq, seconds, MARIMBA)
    shine = struck(freq * 2, seconds, GLOCK[:2])
    return [a + 0.18 * b for a, b in zip(bar, shine)]


@functools.lru_cache(maxsize=None)
def vibes(freq, seconds=2.0):
    return tremolo(struck(freq, seconds, VIBES), 5.5, 0.25)


@functools.lru_cache(maxsize=None)
def epiano(freq, seconds=1.0):
    """FM electric piano: brightness fades faster than loudness."""
    tone = fm(freq, seconds, 1.0, contour(1.7, (seconds, 0.15, "exp")))
    return damped(apply(tone, contour(0.0, (0.004, 1.0), (seconds, 0.08, "exp"))))


@functools.lru_cache(maxsize=None)
def brass(freq, seconds=0.6):
    """FM brass: the modulation index follows the envelope, so louder means brighter."""
    env = adsr(seconds, 0.03, 0.15, 0.75, min(0.12, seconds / 3))
    index = [2.6 * e for e in env]
    out = Mix()
    for detune in (0.997, 1.003):
        pitch = vibrato(freq * detune, seconds, 5.3, 0.004, delay=0.2)
        out.add(apply(fm(pitch, seconds, 1.0, index), env), gain=0.5)
    return lowpass(out.signal, 5000)


@functools.lru_cache(maxsize=None)
def pad(freq, seconds=2.0, attack=0.4):
    """Two detuned saws, low-passed twice: a soft warm bed for chords."""
    voices = Mix()
    for detune in (0.996, 1.004):
        voices.add(saw(freq * detune, seconds), gain=0.5)
    soft = lowpass(lowpass(voices.signal, 1300), 1800)
    return apply(soft, adsr(seconds, attack, 0.3, 0.8, min(0.8, seconds / 2)))


@functools.lru_cache(maxsize=None)
def flute(freq, seconds=0.6):
    """Breathy sine lead with delayed vibrato."""
    env = adsr(seconds, 0.05, 0.1, 0.8, min(0.15, seconds / 3))
    tone = harmonics(vibrato(freq, seconds, 5.0, 0.006, delay=0.18), seconds, (1.0, 0.18, 0.06))
    breath = biquad(noise(seconds, random.Random(int(freq))), "band", freq * 2, 3.0)
    return apply([t + 0.06 * b for t, b in zip(tone, breath)], env)


@functools.lru_cache(maxsize=None)
def bass(freq, seconds=0.5):
    """Round finger bass: a few harmonics, a touch of drive, nothing above 900 Hz."""
    tone = apply(harmonics(freq, seconds, (1.0, 0.35, 0.12, 0.05)), adsr(seconds, 0.004, 0.3, 0.5, 0.05))
    return lowpass(saturate(tone, 1.5), 900)


@functools.lru_cache(maxsize=None)
def chip(freq, seconds=0.15):
    """Softened square pluck for game-like power-ups."""
    return lowpass(apply(harmonics(freq, seconds, SQUARE), perc(seconds, 0.002, 0.06)), 5000)


# ---------------------------------------------------------------- drums and noises


@functools.lru_cache(maxsize=None)
def kick(seconds=0.35):
    body = sine(contour(150.0, (0.08, 50.0, "exp"), (seconds, 45.0)), seconds)
    click = lowpass(noise(0.01, random.Random(11)), 3000)
    out = Mix().add(apply(body, perc(seconds, 0.001, 0.16))).add(apply(click, perc(0.01, 0.0005, 0.003)), gain=0.2)
    return saturate(out.signal, 1.3)


@functools.lru_cache(maxsize=None)
def snare(seconds=0.22):
    """Soft, slightly brushy snare: a short tone under band-passed noise."""
    tone = apply(sine(contour(220.0, (0.05, 170.0, "exp")), seconds), perc(seconds, 0.001, 0.05))
    hiss = biquad(highpass(noise(seconds, random.Random(12)), 900), "low", 7000)
    return Mix().add(tone, gain=0.5).add(apply(hiss, perc(seconds, 0.001, 0.06)), gain=0.8).signal


@functools.lru_cache(maxsize=None)
def hat(seconds=0.06, tau=0.015):
    hiss = biquad(noise(seconds, random.Random(13)), "high", 6500, 0.9)
    return apply(hiss, perc(seconds, 0.0005, tau))


@functools.lru_cache(maxsize=None)
def shaker(seconds=0.08):
    hiss = biquad(noise(seconds, random.Random(14)), "band", 5500, 1.2)
    return apply(hiss, perc(seconds, 0.008, 0.025))


def whoosh(seconds, f_from, f_to, rng, q=1.4, peak_at=0.6):
    """Band-passed noise sweeping from f_from to f_to, swelling to its peak and away."""
    sweep = contour(f_from, (seconds, f_to, "exp"))
    env = contour(0.0, (seconds * peak_at, 1.0), (seconds * (1 - peak_at), 0.0))
    return apply(biquad(noise(seconds, rng), "band", sweep, q), [e * e for e in env])


def cymbal(seconds, rng, tau=0.5):
    wash = biquad(highpass(noise(seconds, rng), 4000), "low", 9000)
    return apply(wash, perc(seconds, 0.002, tau))


def riser(seconds, rng, f_from=200.0, f_to=1200.0):
    """Build-up: a rising noise sweep and a rising sine that both grow louder."""
    grow = [e * e for e in contour(0.0, (seconds, 1.0))]
    sweep = contour(f_from, (seconds, f_to, "exp"))
    air = biquad(noise(seconds, rng), "band", [f * 4 for f in sweep], 1.0)
    return Mix().add(apply(air, grow)).add(apply(sine(sweep, seconds), grow), gain=0.25).signal


def sparkles(seconds, count, rng, low=2500.0, high=7000.0):
    """A scatter of tiny high bells, for shimmer."""
    out = Mix(seconds)
    for _ in range(count):
        freq = low * (high / low) ** rng.random()
        out.add(struck(freq, 0.25, GLOCK[:2]), at=rng.uniform(0.0, seconds * 0.8), gain=rng.uniform(0.2, 0.5))
    return out.signal


# ---------------------------------------------------------------- phrases


def arpeggio(voice, notes, step, seconds, gain=1.0):
    """Plays MIDI notes one after another, step seconds apart, each ringing for seconds."""
    out = Mix()
    for i, note in enumerate(notes):
        out.add(voice(midi_hz(note), seconds), at=i * step, gain=gain)
    return out.signal


def chord(voice, notes, seconds, gain=1.0):
    return arpeggio(voice, notes, 0.0, seconds, gain)
