"""Writing clips as 16-bit mono WAV and measuring what was actually written."""

import array
import math
import sys
import wave

FULL_SCALE = 32767


def write(path, sig, rate):
    pcm = array.array("h", (max(-FULL_SCALE, min(FULL_SCALE, int(round(x * FULL_SCALE)))) for x in sig))
    if sys.byteorder == "big":
        pcm.byteswap()  # WAV data is little-endian
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(pcm.tobytes())


def read(path):
    """(rate, channels, sample width in bytes, samples as floats in -1..1)."""
    with wave.open(str(path), "rb") as src:
        rate, channels, width = src.getframerate(), src.getnchannels(), src.getsampwidth()
        raw = src.readframes(src.getnframes())
    pcm = array.array("h")
    pcm.frombytes(raw)
    if sys.byteorder == "big":
        pcm.byteswap()
    return rate, channels, width, [v / FULL_SCALE for v in pcm]


def to_db(level):
    return 20.0 * math.log10(level) if level > 0 else -math.inf


def measure(sig, rate):
    """Duration, peak and RMS (dBFS), DC offset, clipped samples, edge levels and the loop seam."""
    n = len(sig)
    steps = sorted(abs(b - a) for a, b in zip(sig, sig[1:]))
    return {
        "seconds": n / rate,
        "peak_db": to_db(max(abs(x) for x in sig)),
        "rms_db": to_db(math.sqrt(sum(x * x for x in sig) / n)),
        "dc": sum(sig) / n,
        "clipped": sum(1 for x in sig if abs(x) >= 0.9999),
        "edge": max(abs(sig[0]), abs(sig[-1])),
        "seam": abs(sig[0] - sig[-1]),
        "typical_step": steps[int(0.999 * (len(steps) - 1))],
    }
