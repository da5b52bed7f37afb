"""Signal building blocks for the sound generator.

A signal is a plain list of floats (nominal range -1..1) at RATE samples per second.
Every function returns a new list and never changes its inputs, so rendered notes can be
cached and reused freely. Parameters that may move over time (frequency, cutoff, FM index)
accept either a number or a per-sample list; a list shorter than the signal holds its last value.
"""

import math

RATE = 22050
TAU = 2.0 * math.pi
_EPS = 1e-4  # floor for exponential curves, which cannot reach zero


def samples(seconds):
    return max(0, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * samples(seconds)


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def series(value, n):
    """Per-sample values of a number or a list, padded or cut to n samples."""
    if isinstance(value, (int, float)):
        return [float(value)] * n
    if len(value) >= n:
        return value[:n]
    return list(value) + [value[-1] if value else 0.0] * (n - len(value))


# ---------------------------------------------------------------- contours and envelopes


def contour(start, *legs):
    """Piecewise curve: each leg is (seconds, target) or (seconds, target, "exp")."""
    out = []
    level = float(start)
    for leg in legs:
        seconds, target = leg[0], float(leg[1])
        n = samples(seconds)
        if n == 0:
            level = target
            continue
        if len(leg) > 2 and leg[2] == "exp":
            a, b = max(level, _EPS), max(target, _EPS)
            ratio = b / a
            out.extend(a * ratio ** ((i + 1) / n) for i in range(n))
        else:
            step = (target - level) / n
            out.extend(level + step * (i + 1) for i in range(n))
        level = target
    return out


def adsr(seconds, attack, decay, sustain, release):
    """Classic envelope whose release ends exactly at the end of the note; a note too short
    for all stages gets them shortened in proportion."""
    stages = attack + decay + release
    if stages > seconds:
        attack, decay, release = (t * seconds / stages for t in (attack, decay, release))
    hold = seconds - attack - decay - release
    return contour(0.0, (attack, 1.0), (decay, sustain, "exp"), (hold, sustain), (release, 0.0))


def perc(seconds, attack=0.002, tau=0.2):
    """Struck envelope: short linear attack, exponential decay, damped to zero at the end."""
    n = samples(seconds)
    na = max(1, samples(attack))
    k = math.exp(-1.0 / (tau * RATE))
    out = [min(1.0, (i + 1) / na) * k ** max(0, i - na) for i in range(n)]
    return fade_edges(out, 0.0, min(0.25, 0.3 * seconds))


def apply(sig, env):
    """Multiply a signal by an envelope (or any second signal); the shorter one sets the length."""
    return [a * b for a, b in zip(sig, env)]


def tremolo(sig, rate, depth):
    w = TAU * rate / RATE
    return [x * (1.0 - depth * (0.5 - 0.5 * math.cos(w * i))) for i, x in enumerate(sig)]


def vibrato(freq, seconds, rate, depth, delay=0.0):
    """A frequency curve that wobbles by depth (a ratio) after delay seconds, fading in."""
    n = samples(seconds)
    base = series(freq, n)
    start = samples(delay)
    fade = max(1, samples(0.15))
    w = TAU * rate / RATE
    return [
        f * (1.0 + depth * min(1.0, max(0, i - start) / fade) * math.sin(w * i)) if i >= start else f
        for i, f in enumerate(base)
    ]


# ---------------------------------------------------------------- oscillators


def phase(freq, n):
    """Running phase in cycles for a fixed or moving frequency."""
    if isinstance(freq, (int, float)):
        inc = freq / RATE
        return [inc * i for i in range(n)]
    out = []
    acc = 0.0
    for f in series(freq, n):
        out.append(acc)
        acc += f / RATE
    return out


def _top(freq):
    return freq if isinstance(freq, (int, float)) else max(freq)


def sine(freq, seconds):
    sin = math.sin
    return [sin(TAU * p) for p in phase(freq, samples(seconds))]


def harmonics(freq, seconds, amps):
    """Additive tone: amps[k] is the level of harmonic k+1; partials near Nyquist are left out."""
    limit = 0.45 * RATE / _top(freq)
    parts = [(TAU * (k + 1), a) for k, a in enumerate(amps) if a and k + 1 < limit]
    sin = math.sin
    return [sum(a * sin(w * p) for w, a in parts) for p in phase(freq, samples(seconds))]


SQUARE = [1.0, 0, 1 / 3, 0, 1 / 5, 0, 1 / 7, 0, 1 / 9, 0, 1 / 11]


def saw(freq, seconds):
    """Band-limited (PolyBLEP) sawtooth: cheap enough for long pad notes."""
    out = []
    p = 0.0
    for f in series(freq, samples(seconds)):
        dt = f / RATE
        v = 2.0 * p - 1.0
        if p < dt:
            t = p / dt
            v -= t + t - t * t - 1.0
        elif p > 1.0 - dt:
            t = (p - 1.0) / dt
            v -= t * t + t + t + 1.0
        out.append(v)
        p += dt
        if p >= 1.0:
            p -= 1.0
    return out


def fm(freq, seconds, ratio, index):
    """Two-operator FM: carrier at freq, modulator at ratio * freq, index may move."""
    n = samples(seconds)
    sin = math.sin
    return [sin(TAU * p + i * sin(TAU * ratio * p)) for p, i in zip(phase(freq, n), series(index, n))]


def struck(freq, seconds, modes):
    """Sum of exponentially decaying modes (ratio, level, decay seconds): bells, bars, metal."""
    n = samples(seconds)
    out = [0.0] * n
    sin = math.sin
    # Higher notes ring shorter, as on a real instrument.
    decay_scale = (440.0 / freq) ** 0.3
    for ratio, level, tau in modes:
        f = freq * ratio
        if f >= 0.45 * RATE:
            continue
        w = TAU * f / RATE
        k = math.exp(-1.0 / (tau * decay_scale * RATE))
        amp = level
        for i in range(n):
            out[i] += amp * sin(w * i)
            amp *= k
    return damped(out)


def damped(sig):
    """Softens a note's start and damps its last stretch, so a ringing note never stops dead."""
    return fade_edges(sig, 0.0015, min(0.25, 0.3 * len(sig) / RATE))


def noise(seconds, rng):
    u = rng.uniform
    return [u(-1.0, 1.0) for _ in range(samples(seconds))]


# ---------------------------------------------------------------- filters


def _coefficient(cutoff):
    return 1.0 - math.exp(-TAU * min(cutoff, 0.49 * RATE) / RATE)


def lowpass(sig, cutoff):
    """One-pole low-pass (6 dB/octave)."""
    out = []
    y = 0.0
    if isinstance(cutoff, (int, float)):
        a = _coefficient(cutoff)
        for x in sig:
            y += a * (x - y)
            out.append(y)
        return out
    for x, c in zip(sig, series(cutoff, len(sig))):
        y += _coefficient(c) * (x - y)
        out.append(y)
    return out


def highpass(sig, cutoff):
    return [x - y for x, y in zip(sig, lowpass(sig, cutoff))]


def biquad(sig, kind, cutoff, q=0.707):
    """RBJ biquad ("low", "high" or "band"); a moving cutoff is re-read every 16 samples."""
    cuts = series(cutoff, len(sig))
    moving = not isinstance(cutoff, (int, float))
    out = []
    x1 = x2 = y1 = y2 = 0.0
    b0 = b1 = b2 = a1 = a2 = 0.0
    for i, x in enumerate(sig):
        if i == 0 or (moving and i % 16 == 0):
            b0, b1, b2, a1, a2 = _biquad_coefficients(kind, cuts[i], q)
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def _biquad_coefficients(kind, cutoff, q):
    w0 = TAU * min(max(cutoff, 10.0), 0.45 * RATE) / RATE
    c, alpha = math.cos(w0), math.sin(w0) / (2.0 * q)
    if kind == "low":
        b = ((1 - c) / 2, 1 - c, (1 - c) / 2)
    elif kind == "high":
        b = ((1 + c) / 2, -(1 + c), (1 + c) / 2)
    elif kind == "band":
        b = (alpha, 0.0, -alpha)
    else:
        raise ValueError("unknown biquad kind " + kind)
    a0 = 1 + alpha
    return b[0] / a0, b[1] / a0, b[2] / a0, -2 * c / a0, (1 - alpha) / a0


def dc_block(sig, circular=False):
    """Removes DC with a 10 Hz high-pass. circular: treat the signal as a loop, so the filter
    enters the first sample in the state the last one left it in."""
    r = 1.0 - TAU * 10.0 / RATE
    xp = yp = 0.0
    passes = 2 if circular else 1
    for _ in range(passes):
        out = []
        for x in sig:
            yp = x - xp + r * yp
            xp = x
            out.append(yp)
    return out


# ---------------------------------------------------------------- effects


def saturate(sig, drive):
    """Soft tanh saturation that keeps a full-scale input at full scale."""
    tanh = math.tanh
    norm = 1.0 / tanh(drive)
    return [tanh(drive * x) * norm for x in sig]


def echo(sig, delay, feedback, mix, tail, tone=4000.0):
    """Feedback delay whose repeats grow darker; the result is tail seconds longer."""
    x = sig + silence(tail)
    d = max(1, samples(delay))
    line = [0.0] * len(x)
    a = _coefficient(tone)
    s = 0.0
    for i in range(d, len(x)):
        s += a * (x[i - d] + feedback * line[i - d] - s)
        line[i] = s
    return [p + mix * q for p, q in zip(x, line)]


_COMBS = (557, 617, 691, 756)  # samples at 22050 Hz, mutually prime-ish
_ALLPASSES = (225, 173)


def reverb(sig, mix, size=1.0, decay=0.8, damp=0.35, tail=1.5):
    """Small Schroeder reverb: four damped combs in parallel, two all-passes in series."""
    x = sig + silence(tail)
    n = len(x)
    wet = [0.0] * n
    for length in _COMBS:
        d = max(1, int(length * size * RATE / 22050))
        buf = [0.0] * d
        filt = 0.0
        j = 0
        for i in range(n):
            y = buf[j]
            filt = y * (1.0 - damp) + filt * damp
            buf[j] = x[i] + filt * decay
            wet[i] += y
            j = j + 1 if j + 1 < d else 0
    for length in _ALLPASSES:
        d = max(1, int(length * size * RATE / 22050))
        buf = [0.0] * d
        j = 0
        for i in range(n):
            b = buf[j]
            v = wet[i]
            buf[j] = v + b * 0.5
            wet[i] = b - v * 0.5
            j = j + 1 if j + 1 < d else 0
    return [p + mix * 0.25 * q for p, q in zip(x, wet)]


# ---------------------------------------------------------------- mixing and finishing


class Mix:
    """A growing buffer that signals are added into at a time offset and gain."""

    def __init__(self, seconds=0.0):
        self.signal = silence(seconds)

    def add(self, sig, at=0.0, gain=1.0):
        start = samples(at)
        end = start + len(sig)
        if end > len(self.signal):
            self.signal.extend([0.0] * (end - len(self.signal)))
        self.signal[start:end] = [a + gain * b for a, b in zip(self.signal[start:end], sig)]
        return self


def scale(sig, gain):
    return [gain * x for x in sig]


def peak(sig):
    return max((abs(x) for x in sig), default=0.0)


def normalise(sig, peak_db=-1.0):
    top = peak(sig)
    return scale(sig, 10.0 ** (peak_db / 20.0) / top) if top > 0 else list(sig)


def trim_tail(sig, floor_db=-60.0):
    """Drops the end of a one-shot once it stays below floor_db under its peak."""
    limit = peak(sig) * 10.0 ** (floor_db / 20.0)
    end = len(sig)
    while end > 0 and abs(sig[end - 1]) < limit:
        end -= 1
    return sig[:end]


def fade_edges(sig, fade_in=0.003, fade_out=0.006):
    """Raised-cosine fades so a one-shot starts and ends at silence without a click."""
    out = list(sig)
    n = len(out)
    for count, at_end in ((samples(fade_in), False), (samples(fade_out), True)):
        count = min(count, n)
        for i in range(count):
            g = 0.5 - 0.5 * math.cos(math.pi * i / count)
            out[n - 1 - i if at_end else i] *= g
    return out


def fold_loop(sig, length):
    """Wraps everything after `length` samples back onto the start, so ringing notes and
    reverb at the end of a loop continue seamlessly into its beginning."""
    out = list(sig[:length]) + [0.0] * max(0, length - len(sig))
    for i in range(length, len(sig)):
        out[i % length] += sig[i]
    return out
