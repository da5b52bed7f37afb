#!/usr/bin/env python3
"""Synthesises every sound of the game into resources/Sound/<name>.wav (16-bit PCM, mono).

Run from anywhere:   python3 tools/sounds/generate_sounds.py [name ...]
With names, only those sounds are rebuilt. The output is deterministic (fixed seeds), so the
committed files change only when a recipe does. Afterwards every file is read back and a table
of its duration and levels is printed; the run fails if a clip has the wrong length, misses
the loudness target, clips, carries DC, clicks at its edges, or (the music) jumps at its loop seam.
"""

import collections
import multiprocessing
import pathlib
import sys

import effects
import music
import wavfile
from dsp import RATE, dc_block, fade_edges, normalise, trim_tail

OUT_DIR = pathlib.Path(__file__).resolve().parents[2] / "resources" / "Sound"
PEAK_DB = -1.0
MAX_FOLDER_BYTES = 6 * 1024 * 1024

Sound = collections.namedtuple("Sound", "name render min_seconds max_seconds loop")
SOUNDS = [
    Sound("click_button", effects.click_button, 0.04, 0.1, False),
    Sound("close_ui", effects.close_ui, 0.05, 0.15, False),
    Sound("ui_collider_click", effects.ui_collider_click, 0.02, 0.08, False),
    Sound("scroll", effects.scroll, 0.02, 0.08, False),
    Sound("get_gem", effects.get_gem, 0.6, 2.0, False),
    Sound("get_coin", effects.get_coin, 0.3, 1.0, False),
    Sound("earn_money", effects.earn_money, 0.6, 2.0, False),
    Sound("cashHint", effects.cash_hint, 0.6, 2.0, False),
    Sound("get_pack", effects.get_pack, 0.8, 1.6, False),
    Sound("building_complete", effects.building_complete, 1.2, 2.2, False),
    Sound("upgrade_item", effects.upgrade_item, 0.6, 2.0, False),
    Sound("upgrade_train", effects.upgrade_train, 0.6, 2.0, False),
    Sound("unlockLineShow", effects.unlock_line_show, 0.8, 2.5, False),
    Sound("task_complete", effects.task_complete, 0.5, 1.5, False),
    Sound("station_broadcast", effects.station_broadcast, 1.5, 4.0, False),
    Sound("plane_fly", effects.plane_fly, 3.0, 4.0, False),
    Sound("bus_whistle", effects.bus_whistle, 0.4, 1.5, False),
    Sound("normal_fly", effects.normal_fly, 0.4, 1.2, False),
    Sound("epic_fly", effects.epic_fly, 0.8, 2.0, False),
    Sound("rare_fly", effects.rare_fly, 1.5, 3.5, False),
    Sound("music_bgm", music.music_bgm, 60.0, 120.0, True),
]


def finish(sound, sig):
    """Same loudness for every clip; one-shots start and end in silence, a loop keeps its seam."""
    if sound.loop:
        return normalise(dc_block(sig, circular=True), PEAK_DB)
    return normalise(fade_edges(trim_tail(dc_block(sig))), PEAK_DB)


def build(sound):
    path = OUT_DIR / (sound.name + ".wav")
    wavfile.write(path, finish(sound, sound.render()), RATE)
    rate, channels, width, sig = wavfile.read(path)
    return sound, path.stat().st_size, (rate, channels, width), wavfile.measure(sig, rate)


def problems(sound, fmt, m):
    found = []
    if fmt != (RATE, 1, 2):
        found.append("format %s, expected %d Hz mono 16-bit" % (fmt, RATE))
    if not sound.min_seconds <= m["seconds"] <= sound.max_seconds:
        found.append("lasts %.2f s, expected %g..%g" % (m["seconds"], sound.min_seconds, sound.max_seconds))
    if abs(m["peak_db"] - PEAK_DB) > 0.5:
        found.append("peak %.2f dBFS" % m["peak_db"])
    if m["clipped"]:
        found.append("%d clipped samples" % m["clipped"])
    if abs(m["dc"]) > 0.002:
        found.append("DC offset %.4f" % m["dc"])
    if sound.loop and m["seam"] > m["typical_step"]:
        found.append("loop seam jumps %.4f (typical step %.4f)" % (m["seam"], m["typical_step"]))
    if not sound.loop and m["edge"] > 0.001:
        found.append("edge sample %.4f would click" % m["edge"])
    return found


def main(names):
    unknown = set(names) - {s.name for s in SOUNDS}
    if unknown:
        sys.exit("unknown sounds: " + ", ".join(sorted(unknown)))
    chosen = [s for s in SOUNDS if not names or s.name in names]
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    with multiprocessing.Pool() as pool:
        results = pool.map(build, chosen)

    failures = 0
    print("%-20s %8s %9s %9s %9s %9s  %s" % ("sound", "seconds", "peak dB", "rms dB", "dc", "bytes", "check"))
    for sound, size, fmt, m in results:
        found = problems(sound, fmt, m)
        failures += bool(found)
        print(
            "%-20s %8.3f %9.2f %9.2f %9.5f %9d  %s"
            % (sound.name, m["seconds"], m["peak_db"], m["rms_db"], m["dc"], size, "; ".join(found) or "ok")
        )

    known = {s.name + ".wav" for s in SOUNDS}
    files = sorted(OUT_DIR.glob("*.wav"))
    for stray in (f for f in files if f.name not in known):
        print("warning: %s is not a sound of the game" % stray.name)
    total = sum(f.stat().st_size for f in files)
    print("folder total: %d bytes (%.2f MB)" % (total, total / 1024 / 1024))
    if total > MAX_FOLDER_BYTES:
        print("folder is over %d bytes" % MAX_FOLDER_BYTES)
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
