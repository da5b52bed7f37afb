"""One short recipe per sound effect. Each returns a raw signal; levels are set by the caller.

Notes are MIDI numbers; most stings sit in C major so they agree with each other.
"""

import functools
import random

import instruments as ins
from dsp import (
    SQUARE,
    Mix,
    adsr,
    apply,
    biquad,
    contour,
    echo,
    harmonics,
    highpass,
    lowpass,
    midi_hz,
    noise,
    perc,
    reverb,
    saturate,
    saw,
    sine,
    struck,
)

# ---------------------------------------------------------------- interface


def click_button():
    body = apply(sine(contour(1100.0, (0.045, 280.0, "exp")), 0.065), perc(0.065, 0.001, 0.018))
    knock = apply(lowpass(noise(0.065, random.Random(1)), 2500), perc(0.065, 0.0005, 0.004))
    return Mix().add(body).add(knock, gain=0.35).signal


def close_ui():
    sweep = contour(640.0, (0.09, 300.0, "exp"))
    body = apply(harmonics(sweep, 0.1, (1.0, 0.0, 0.1)), perc(0.1, 0.003, 0.03))
    return lowpass(body, 2500)


def ui_collider_click():
    ping = apply(sine(2400.0, 0.035), perc(0.035, 0.0005, 0.006))
    tick = apply(biquad(noise(0.035, random.Random(3)), "band", 4000, 2.0), perc(0.035, 0.0003, 0.002))
    return Mix().add(ping, gain=0.6).add(tick).signal


def scroll():
    tick = apply(biquad(noise(0.02, random.Random(4)), "band", 3200, 4.0), perc(0.02, 0.0003, 0.003))
    wood = apply(sine(900.0, 0.03), perc(0.03, 0.0005, 0.008))
    return Mix().add(tick).add(tick, at=0.012, gain=0.45).add(wood, gain=0.5).signal


# ---------------------------------------------------------------- rewards


def get_gem():
    rng = random.Random(5)
    out = Mix()
    out.add(ins.arpeggio(ins.bell, (84, 88, 91, 96), 0.055, 0.8))
    out.add(ins.sparkles(0.9, 16, rng, 3000, 8000), at=0.12, gain=0.7)
    return reverb(echo(out.signal, 0.11, 0.3, 0.3, 0.3), 0.25, tail=0.4)


def get_coin():
    first = apply(harmonics(midi_hz(83), 0.08, SQUARE), contour(0.0, (0.002, 1.0), (0.07, 0.9), (0.008, 0.0)))
    second = apply(harmonics(midi_hz(88), 0.5, SQUARE), perc(0.5, 0.002, 0.16))
    ring = ins.bell(midi_hz(88), 0.5)
    out = Mix().add(first, gain=0.5).add(second, at=0.075, gain=0.5).add(ring, at=0.075, gain=0.5)
    return echo(lowpass(out.signal, 6000), 0.09, 0.2, 0.2, 0.15)


def _coin_shower(seconds, count, rng):
    out = Mix(seconds)
    for i in range(count):
        clink = struck(rng.uniform(2500.0, 4800.0), 0.2, ins.COIN)
        out.add(clink, at=seconds * i / count + rng.uniform(0.0, 0.04), gain=rng.uniform(0.3, 0.6))
    return out.signal


def earn_money():
    rng = random.Random(7)
    drawer = Mix().add(ins.kick(0.12), gain=0.5).add(
        apply(biquad(noise(0.06, rng), "band", 1200, 1.5), perc(0.06, 0.001, 0.015)), gain=0.8
    )
    ching = ins.chord(ins.bell, (93, 100), 1.0)
    out = Mix().add(drawer.signal).add(ching, at=0.07, gain=0.7).add(_coin_shower(0.6, 9, rng), at=0.2, gain=0.8)
    return reverb(out.signal, 0.2, tail=0.3)


def cash_hint():
    rng = random.Random(8)
    out = Mix().add(ins.whoosh(0.5, 300.0, 2500.0, rng), gain=0.6)
    out.add(ins.arpeggio(ins.vibes, (79, 84), 0.15, 0.8), at=0.35, gain=0.8)
    out.add(ins.sparkles(0.4, 5, rng, 3000, 6000), at=0.4, gain=0.4)
    return reverb(out.signal, 0.3, tail=0.3)


def get_pack():
    rng = random.Random(9)
    pop = Mix().add(ins.kick(0.2)).add(apply(lowpass(noise(0.05, rng), 2000), perc(0.05, 0.001, 0.01)), gain=0.5)
    out = Mix().add(pop.signal, gain=0.7).add(ins.whoosh(0.3, 500.0, 4000.0, rng), gain=0.4)
    out.add(ins.arpeggio(ins.brass, (72, 76, 79), 0.04, 0.7), at=0.25, gain=0.35)
    out.add(ins.arpeggio(ins.bell, (84, 88, 91, 96), 0.05, 0.7), at=0.28, gain=0.6)
    out.add(ins.sparkles(0.6, 10, rng), at=0.35, gain=0.5)
    return reverb(out.signal, 0.3, tail=0.25)


# ---------------------------------------------------------------- progress


def building_complete():
    rng = random.Random(10)
    out = Mix()
    for i in range(3):
        out.add(ins.brass(midi_hz(67), 0.1), at=i * 0.11, gain=0.45)
    hit = 0.33
    out.add(ins.chord(ins.brass, (60, 72, 76, 79), 0.95), at=hit, gain=0.3)
    out.add(ins.kick(0.5), at=hit, gain=0.6)
    out.add(ins.arpeggio(ins.bell, (84, 88, 91, 96), 0.06, 0.8), at=hit, gain=0.45)
    out.add(ins.cymbal(0.9, rng), at=hit, gain=0.15)
    return reverb(out.signal, 0.35, tail=0.4)


def _anvil(freq, rng):
    strike = apply(highpass(noise(0.03, rng), 2000), perc(0.03, 0.0005, 0.006))
    return Mix().add(struck(freq, 0.45, ins.ANVIL)).add(strike, gain=0.6).signal


def upgrade_item():
    rng = random.Random(11)
    out = Mix().add(_anvil(820.0, rng), gain=0.6).add(_anvil(920.0, rng), at=0.14, gain=0.6)
    out.add(ins.arpeggio(ins.bell, (84, 86, 88, 91, 93, 96), 0.045, 0.6), at=0.28, gain=0.55)
    out.add(ins.sparkles(0.5, 8, rng), at=0.45, gain=0.4)
    return reverb(out.signal, 0.25, tail=0.3)


def upgrade_train():
    sweep = contour(250.0, (0.4, 1000.0, "exp"))
    warble = apply(sine(sweep, 0.4), contour(0.0, (0.05, 1.0), (0.35, 0.0)))
    out = Mix().add(warble, gain=0.25)
    out.add(ins.arpeggio(ins.chip, (72, 76, 79, 84, 88, 91, 96), 0.05, 0.15), gain=0.4)
    out.add(ins.chord(ins.bell, (84, 88, 91), 0.8), at=0.38, gain=0.4)
    out.add(ins.chord(ins.brass, (72, 79), 0.6), at=0.38, gain=0.25)
    return echo(out.signal, 0.12, 0.3, 0.25, 0.3)


def unlock_line_show():
    rng = random.Random(13)
    swell = ins.whoosh(0.75, 800.0, 6000.0, rng, q=0.9, peak_at=0.93)
    out = Mix().add(swell, gain=0.5)
    out.add(ins.chord(functools.partial(ins.pad, attack=0.6), (65, 69, 72, 76, 79), 1.5), gain=0.18)
    out.add(ins.chord(ins.vibes, (84, 88), 1.0), at=0.7, gain=0.5)
    out.add(ins.sparkles(0.5, 8, rng), at=0.72, gain=0.4)
    return reverb(out.signal, 0.35, tail=0.3)


def task_complete():
    out = Mix().add(ins.arpeggio(ins.mallet, (79, 84, 88), 0.08, 0.5), gain=0.7)
    out.add(ins.chord(ins.bell, (91, 96), 0.7), at=0.26, gain=0.5)
    out.add(ins.chord(ins.epiano, (72, 76, 79), 0.7), at=0.26, gain=0.3)
    return echo(out.signal, 0.1, 0.2, 0.2, 0.2)


# ---------------------------------------------------------------- airport


def station_broadcast():
    out = Mix().add(ins.arpeggio(ins.vibes, (67, 72, 76), 0.42, 1.8))
    speaker = biquad(highpass(out.signal, 250), "low", 5000)  # a PA horn has no deep bass
    return reverb(speaker, 0.4, size=1.3, decay=0.82, tail=0.5)


def plane_fly():
    rng = random.Random(16)
    seconds = 3.6
    loudness = contour(0.0, (1.6, 1.0), (0.6, 0.9), (1.4, 0.0))
    loudness = [e * e for e in loudness]
    cutoff = contour(300.0, (2.0, 4000.0, "exp"), (1.6, 1500.0, "exp"))
    roar = biquad(biquad(noise(seconds, rng), "low", cutoff), "low", cutoff)
    body = biquad(noise(seconds, rng), "band", [c * 0.3 for c in cutoff], 1.2)
    rumble = lowpass(lowpass(noise(seconds, rng), 120), 160)
    turbine = sine(contour(1800.0, (2.2, 3200.0, "exp"), (1.4, 2600.0)), seconds)
    out = Mix().add(roar).add(body, gain=0.6).add(rumble, gain=2.5).add(turbine, gain=0.04)
    return saturate(apply(out.signal, loudness), 1.2)


def bus_whistle():
    rng = random.Random(17)
    horn = Mix()
    for note in (54, 58):
        horn.add(saw(midi_hz(note), 0.36), gain=0.5)
    horn_sig = apply(biquad(saturate(horn.signal, 2.0), "low", 2200), adsr(0.36, 0.02, 0.05, 0.9, 0.06))
    hiss = biquad(highpass(noise(0.55, rng), 2500), "low", 8000)
    hiss = apply(hiss, perc(0.55, 0.005, 0.18))
    return Mix().add(horn_sig).add(hiss, at=0.38, gain=0.6).signal


# ---------------------------------------------------------------- new plane, by grade


def normal_fly():
    """Green planes: a pleasant two-note chime."""
    out = Mix().add(ins.arpeggio(ins.bell, (79, 84), 0.12, 0.6), gain=0.6)
    out.add(ins.arpeggio(ins.mallet, (67, 72), 0.12, 0.6), gain=0.4)
    return reverb(out.signal, 0.2, tail=0.2)


def epic_fly():
    """Blue planes: an arpeggio into a harmonised chord over a pad."""
    rng = random.Random(19)
    out = Mix().add(ins.arpeggio(ins.bell, (72, 76, 79), 0.09, 0.6), gain=0.5)
    out.add(ins.arpeggio(ins.epiano, (60, 64, 67), 0.09, 0.6), gain=0.3)
    out.add(ins.chord(ins.bell, (84, 88, 91), 0.9), at=0.27, gain=0.35)
    out.add(ins.chord(ins.epiano, (72, 76, 79), 0.9), at=0.27, gain=0.3)
    out.add(ins.chord(functools.partial(ins.pad, attack=0.1), (48, 55, 64), 1.0), at=0.2, gain=0.15)
    out.add(ins.sparkles(0.5, 8, rng), at=0.3, gain=0.4)
    return reverb(out.signal, 0.3, tail=0.3)


def rare_fly():
    """Purple planes, the top grade: a rising sweep into a big brass and bell chord."""
    rng = random.Random(20)
    hit = 0.7
    out = Mix().add(ins.riser(hit, rng), gain=0.35)
    out.add(ins.kick(0.6), at=hit, gain=0.7)
    out.add(ins.cymbal(1.4, rng, 0.6), at=hit, gain=0.2)
    out.add(ins.chord(ins.brass, (48, 55, 60, 64, 67, 72), 1.2), at=hit, gain=0.22)
    out.add(ins.chord(functools.partial(ins.pad, attack=0.05), (60, 62, 67, 76), 1.4), at=hit, gain=0.15)
    out.add(ins.arpeggio(ins.bell, (84, 88, 91, 96, 100), 0.07, 0.9), at=hit, gain=0.45)
    out.add(ins.sparkles(1.2, 18, rng), at=hit + 0.1, gain=0.45)
    return reverb(out.signal, 0.4, size=1.2, decay=0.84, tail=0.5)
