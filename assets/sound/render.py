#!/usr/bin/env python3
"""Renders one sound recipe (a text file of this folder) to an MP3 file.

usage: render.py RECIPE.txt OUT.mp3 WORK_DIR

Recipes are plain text, one statement a line; '#' after a space starts a comment.

Music (`kind music`): `tempo BPM`, `bar BEATS`, `bars N` (the loop length), `once` (a jingle
played once: the tail rings out instead of wrapping round), `chords C Am F G7 ...` (one per
bar, `X/2` for half a bar), `track NAME INSTRUMENT GAIN` then `notes NAME: E5:1 G5:.5 -:.5`
(a pitch or '-' for a rest, and a length in beats), `comp NAME INSTRUMENT GAIN STYLE OCTAVE`
(a part played from the chords: pad, arp, bass, walk, stab) and `drums NAME GAIN PATTERN`
(one bar in sixteenths: x hit, . rest; NAME kick, snare, hat, tom, shaker, clap, block).
Loops are rendered twice through the reverb and the second pass is kept, so the end flows
into the start.

Effects (`kind effect`): `length SECONDS` and lines `at START DUR WAVE FREQ[>FREQ2] GAIN
[a=ATTACK] [r=RELEASE] [vib=RATE:CENTS] [trem=RATE:DEPTH] [lp=HZ] [hp=HZ]`.

Both may end with `reverb ROOM` (0 to 100) and `volume DB`.
"""

import math
import random
import re
import subprocess
import sys
import wave
from array import array
from pathlib import Path

SR = 44100
TABLE = 4096
SINE = [math.sin(2 * math.pi * i / TABLE) for i in range(TABLE)]
NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
                "sus4": (0, 5, 7), "dim": (0, 3, 6), "6": (0, 4, 7, 9), "add9": (0, 4, 7, 14)}


def fail(msg):
    print(f"render: {msg}", file=sys.stderr)
    sys.exit(1)


# ---- pitches --------------------------------------------------------------------------

def midi(name):
    """'C4' is 60; sharps as '#', flats as 'b'."""
    letter, rest = name[0].upper(), name[1:]
    if letter not in NOTE_INDEX:
        raise ValueError(f"bad pitch {name}")
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_INDEX[letter] + shift


def hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def chord_notes(symbol):
    root = symbol[0].upper()
    rest = symbol[1:]
    shift = 0
    if rest[:1] in ("#", "b"):
        shift = 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if rest not in CHORD_SHAPES:
        raise ValueError(f"bad chord {symbol}")
    base = NOTE_INDEX[root] + shift
    return [base + i for i in CHORD_SHAPES[rest]]


# ---- instruments: each returns the samples of one note ----------------------------------

def osc(freq, n, harmonics=((1, 1.0),), vib=(0, 0), phase=0.0):
    out = array("f", bytes(4 * n))
    for mult, amp in harmonics:
        step = freq * mult * TABLE / SR
        ph = phase * TABLE
        vr, vc = vib
        for i in range(n):
            if vr:
                s = step * (1 + (2 ** (vc / 1200) - 1) * SINE[int(i * vr * TABLE / SR) % TABLE])
            else:
                s = step
            out[i] += amp * SINE[int(ph) % TABLE]
            ph += s
    return out


def envelope(buf, attack, decay_rate=0.0, release=0.02, sustain_len=None):
    n = len(buf)
    a = max(1, int(attack * SR))
    r = max(1, int(release * SR))
    hold = n if sustain_len is None else min(n, sustain_len)
    for i in range(n):
        e = min(1.0, i / a)
        if decay_rate:
            e *= math.exp(-decay_rate * i / SR)
        if i > hold - r:
            e *= max(0.0, (hold - i) / r) if i < hold else 0.0
        buf[i] *= e
    return buf


def smoothed(buf, cutoff):
    """The one-pole low-pass of buf, a sample at a time; the caller may write each sample
    back once it has had it."""
    k = 1 - math.exp(-2 * math.pi * cutoff / SR)
    y = 0.0
    for x in buf:
        y += k * (x - y)
        yield y


def lowpass(buf, cutoff):
    for i, y in enumerate(smoothed(buf, cutoff)):
        buf[i] = y
    return buf


def highpass(buf, cutoff):
    for i, y in enumerate(smoothed(buf, cutoff)):
        buf[i] -= y
    return buf


def pluck(freq, n, rng, damping=0.996):
    period = max(2, int(SR / freq))
    ring = [rng.uniform(-1, 1) for _ in range(period)]
    ring = [(ring[i] + ring[i - 1]) / 2 for i in range(period)]
    out = array("f", bytes(4 * n))
    idx = 0
    for i in range(n):
        nxt = (idx + 1) % period
        v = ring[idx]
        ring[idx] = damping * 0.5 * (v + ring[nxt])
        out[i] = v
        idx = nxt
    return envelope(out, 0.002, 0, 0.05)


def noise(n, rng):
    return array("f", (rng.uniform(-1, 1) for _ in range(n)))


def instrument(name, freq, dur, rng):
    n = int(dur * SR)
    if name == "marimba":
        tail = int(0.6 * SR)
        b = osc(freq, n + tail, ((1, 1.0), (4, 0.25), (10, 0.05)))
        return envelope(b, 0.003, 7.0, 0.05)
    if name == "bell":
        tail = int(1.2 * SR)
        b = osc(freq, n + tail, ((1, 1.0), (2, 0.35), (3.01, 0.2), (5.4, 0.08)))
        return envelope(b, 0.004, 3.2, 0.1)
    if name == "piano":
        tail = int(0.8 * SR)
        b = osc(freq, n + tail, ((1, 1.0), (2, 0.5), (3, 0.22), (4, 0.12), (5, 0.06)))
        return envelope(b, 0.004, 2.6, 0.08, sustain_len=n + int(0.12 * SR))
    if name == "pluck":
        return pluck(freq, n + int(0.5 * SR), rng, 0.994)
    if name == "harp":
        return pluck(freq, n + int(1.0 * SR), rng, 0.998)
    if name == "lead":
        b = osc(freq, n, ((1, 1.0), (2, 0.18), (3, 0.3), (5, 0.12)), vib=(5.5, 12))
        return envelope(b, 0.02, 0.6, 0.06)
    if name == "flute":
        b = osc(freq, n, ((1, 1.0), (2, 0.12), (3, 0.05)), vib=(5.0, 10))
        return envelope(b, 0.05, 0.2, 0.08)
    if name == "pad":
        b = osc(freq, n, ((1, 1.0), (1.004, 0.8), (2, 0.3), (3, 0.12)))
        return envelope(b, min(0.4, dur / 3), 0.0, min(0.5, dur / 3))
    if name == "bass":
        b = osc(freq, n, ((1, 1.0), (2, 0.35), (3, 0.1)))
        return envelope(b, 0.005, 3.0, 0.04)
    if name == "brass":
        b = osc(freq, n, ((1, 1.0), (2, 0.6), (3, 0.45), (4, 0.3), (5, 0.18), (6, 0.1)))
        return envelope(lowpass(b, 2400), 0.03, 0.5, 0.08)
    raise ValueError(f"unknown instrument {name}")


def falling_sine(seconds, base, sweep, fall, decay):
    """A sine that starts at base + sweep Hz and falls towards base as it dies away."""
    n = int(seconds * SR)
    out = array("f", bytes(4 * n))
    ph = 0.0
    for i in range(n):
        t = i / SR
        ph += (base + sweep * math.exp(-t * fall)) * TABLE / SR
        out[i] = SINE[int(ph) % TABLE] * math.exp(-t * decay)
    return out


def drum(name, rng):
    if name == "kick":
        return falling_sine(0.32, 45, 110, 30, 9)
    if name == "snare":
        n = int(0.18 * SR)
        b = highpass(noise(n, rng), 1200)
        tone = osc(190, n)
        return envelope(array("f", (0.8 * a + 0.4 * t for a, t in zip(b, tone))), 0.001, 22, 0.02)
    if name == "clap":
        n = int(0.16 * SR)
        b = highpass(noise(n, rng), 900)
        for i in range(n):
            t = i / SR
            burst = 1.0 if (t % 0.011) < 0.006 or t > 0.03 else 0.3
            b[i] *= burst
        return envelope(b, 0.001, 25, 0.02)
    if name == "hat":
        b = highpass(noise(int(0.05 * SR), rng), 7000)
        return envelope(b, 0.001, 60, 0.01)
    if name == "shaker":
        b = highpass(noise(int(0.07 * SR), rng), 4500)
        return envelope(b, 0.015, 35, 0.02)
    if name == "tom":
        return falling_sine(0.25, 150, 60, 20, 14)
    if name == "block":
        b = osc(1100, int(0.06 * SR), ((1, 1.0), (2.7, 0.3)))
        return envelope(b, 0.0005, 55, 0.01)
    raise ValueError(f"unknown drum {name}")


# ---- recipes --------------------------------------------------------------------------

class Recipe:
    def __init__(self, text):
        self.kind = None
        self.tempo, self.bar, self.bars = 120.0, 4, 8
        self.once = False
        self.chords = []
        self.tracks = {}        # name -> [instrument, gain, [(pitch or None, beats)]]
        self.comps = []
        self.drums = []
        self.events = []
        self.length = 1.0
        self.reverb = 0
        self.volume = -1.0
        for no, raw in enumerate(text.splitlines(), 1):
            line = re.sub(r"(^|\s)#.*", "", raw).strip()
            if line:
                try:
                    self.statement(line)
                except (ValueError, IndexError, KeyError) as e:
                    fail(f"line {no}: {e}: {raw.strip()}")
        if self.kind not in ("music", "effect"):
            fail("a recipe needs 'kind music' or 'kind effect'")

    def statement(self, line):
        word, _, rest = line.partition(" ")
        rest = rest.strip()
        if word == "kind":
            self.kind = rest
        elif word == "tempo":
            self.tempo = float(rest)
        elif word == "bar":
            self.bar = int(rest)
        elif word == "bars":
            self.bars = int(rest)
        elif word == "once":
            self.once = True
        elif word == "chords":
            for sym in rest.split():
                name, _, frac = sym.partition("/")
                self.chords.append((name, self.bar / int(frac) if frac else self.bar))
        elif word == "track":
            name, inst, gain = rest.split()
            self.tracks[name] = [inst, float(gain), []]
        elif word == "notes":
            name, _, notes = rest.partition(":")
            for tok in notes.split():
                pitch, _, beats = tok.partition(":")
                self.tracks[name.strip()][2].append((None if pitch == "-" else midi(pitch), float(beats)))
        elif word == "comp":
            name, inst, gain, style, octave = rest.split()
            self.comps.append((inst, float(gain), style, int(octave)))
        elif word == "drums":
            name, gain, pattern = rest.split()
            self.drums.append((name, float(gain), pattern))
        elif word == "length":
            self.length = float(rest)
        elif word == "at":
            self.events.append(rest.split())
        elif word == "reverb":
            self.reverb = int(rest)
        elif word == "volume":
            self.volume = float(rest)
        else:
            raise ValueError(f"unknown statement {word}")


class Mix:
    def __init__(self, n, wrap):
        self.buf = array("f", bytes(4 * n))
        self.wrap = wrap

    def add(self, start, samples, gain):
        n = len(self.buf)
        for i, v in enumerate(samples):
            j = start + i
            if j >= n:
                if not self.wrap:
                    break
                j %= n
            self.buf[j] += gain * v


def render_music(r, rng):
    spb = 60.0 / r.tempo
    loop_beats = r.bars * r.bar
    total = int(loop_beats * spb * SR) + (int(3 * SR) if r.once else 0)
    mix = Mix(total, wrap=not r.once)
    for inst, gain, notes in r.tracks.values():
        t = 0.0
        for pitch, beats in notes:
            if pitch is not None:
                mix.add(int(t * spb * SR), instrument(inst, hz(pitch), beats * spb * 0.95, rng), gain)
            t += beats
    for inst, gain, style, octave in r.comps:
        t = 0.0
        for sym, beats in r.chords:
            comp_chord(mix, inst, gain, style, octave, chord_notes(sym), t, beats, spb, rng)
            t += beats
    for name, gain, pattern in r.drums:
        hit = drum(name, rng)
        steps = len(pattern)
        for bar in range(r.bars):
            for k, c in enumerate(pattern):
                if c in "xX":
                    accent = 1.0 if c == "X" else 0.75
                    jitter = rng.uniform(0.9, 1.0)
                    start = int((bar * r.bar + k * r.bar / steps) * spb * SR)
                    mix.add(start, hit, gain * accent * jitter)
    return mix.buf


def comp_chord(mix, inst, gain, style, octave, notes, t, beats, spb, rng):
    base = 12 * (octave + 1)
    voiced = [base + n for n in notes]
    at = lambda b: int((t + b) * spb * SR)  # noqa: E731
    if style == "pad":
        for m in voiced[:4]:
            mix.add(at(0), instrument(inst, hz(m), beats * spb, rng), gain / len(voiced))
    elif style == "stab":
        for b in (0.5, 1.5, 2.5, 3.5):
            if b < beats:
                for m in voiced[:3]:
                    mix.add(at(b), instrument(inst, hz(m), 0.3 * spb, rng), gain / 3)
    elif style == "arp":
        seq = voiced[:3] + [voiced[0] + 12] + voiced[1:3][::-1]
        steps = int(beats * 2)
        for k in range(steps):
            mix.add(at(k * 0.5), instrument(inst, hz(seq[k % len(seq)]), 0.5 * spb, rng), gain)
    elif style == "bass":
        for b, m in ((0, voiced[0]), (1.5, voiced[0]), (2, voiced[2] - 12), (3, voiced[0])):
            if b < beats:
                mix.add(at(b), instrument(inst, hz(m), 0.45 * spb, rng), gain)
    elif style == "walk":
        walk = [voiced[0], voiced[1], voiced[2], voiced[1] + 2]
        for k in range(int(beats)):
            mix.add(at(k), instrument(inst, hz(walk[k % 4]), 0.9 * spb, rng), gain)
    else:
        raise ValueError(f"unknown comp style {style}")


def render_effect(r, rng):
    n = int(r.length * SR)
    mix = Mix(n, wrap=False)
    for ev in r.events:
        start, dur, wave_, freq, gain = float(ev[0]), float(ev[1]), ev[2], ev[3], float(ev[4])
        opts = dict(o.split("=") for o in ev[5:])
        f0, _, f1 = freq.partition(">")
        f0 = float(f0)
        f1 = float(f1) if f1 else f0
        m = int(dur * SR)
        if wave_ == "noise":
            buf = noise(m, rng)
        elif wave_ == "pluck":
            buf = pluck(f0, m, rng, 0.99)
        else:
            harm = {"sine": ((1, 1.0),), "soft": ((1, 1.0), (2, 0.25), (3, 0.12)),
                    "square": ((1, 1.0), (3, 0.33), (5, 0.2), (7, 0.14)),
                    "bell": ((1, 1.0), (2.76, 0.4), (5.4, 0.15))}[wave_]
            buf = glide(m, f0, f1, harm, opts)
        if "trem" in opts:
            rate, depth = map(float, opts["trem"].split(":"))
            for i in range(m):
                buf[i] *= 1 - depth * (0.5 + 0.5 * math.sin(2 * math.pi * rate * i / SR))
        for _ in range(2):      # two passes: a gentler, 12 dB a octave slope
            if "lp" in opts:
                lowpass(buf, float(opts["lp"]))
            if "hp" in opts:
                highpass(buf, float(opts["hp"]))
        envelope(buf, float(opts.get("a", 0.003)), float(opts.get("d", 0)), float(opts.get("r", 0.03)))
        mix.add(int(start * SR), buf, gain)
    return mix.buf


def glide(n, f0, f1, harm, opts):
    vr, vc = (map(float, opts["vib"].split(":")) if "vib" in opts else (0.0, 0.0))
    out = array("f", bytes(4 * n))
    for mult, amp in harm:
        ph = 0.0
        for i in range(n):
            t = i / max(1, n - 1)
            f = f0 * (f1 / f0) ** t
            if vr:
                f *= 2 ** (vc / 1200 * math.sin(2 * math.pi * vr * i / SR))
            out[i] += amp * SINE[int(ph) % TABLE]
            ph += f * mult * TABLE / SR
    return out


# ---- output ---------------------------------------------------------------------------

def write_wav(path, samples, repeat=1):
    peak = max(1e-6, max(abs(v) for v in samples))
    scale = 30000 / peak
    pcm = array("h", (int(v * scale) for v in samples))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        for _ in range(repeat):
            w.writeframes(pcm.tobytes())


def main():
    if len(sys.argv) != 4:
        fail("usage: render.py RECIPE.txt OUT.mp3 WORK_DIR")
    recipe, out, work = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    r = Recipe(recipe.read_text(encoding="utf-8"))
    rng = random.Random(recipe.stem)        # the same recipe always sounds the same
    work.mkdir(parents=True, exist_ok=True)
    raw = work / f"{recipe.parent.name}-{recipe.stem}.wav"
    post = []
    if r.kind == "music":
        samples = render_music(r, rng)
        loop = not r.once
        write_wav(raw, samples, repeat=2 if loop else 1)
        post += ["channels", "2"]
        if r.reverb:
            post += ["reverb", str(r.reverb), "50", "80", "100", "12"]
        if loop:
            post += ["trim", f"{len(samples)}s", f"{len(samples)}s"]
        rate = ["-C", "160"]
    else:
        write_wav(raw, render_effect(r, rng))
        if r.reverb:
            post += ["pad", "0", "0.2", "reverb", str(r.reverb), "50", "60", "100", "6"]
        rate = ["-C", "128"]
    post += ["gain", "-n", str(r.volume)]
    tmp = out.with_name(out.stem + ".part.mp3")
    res = subprocess.run(["sox", str(raw)] + rate + [str(tmp)] + post, capture_output=True, text=True)
    if res.returncode != 0:
        fail(f"sox: {res.stderr.strip()}")
    tmp.replace(out)


if __name__ == "__main__":
    main()
