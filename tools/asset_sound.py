"""Synthesised placeholder sounds, written as 16-bit mono WAV.

Each effect's recipe comes from its name: the words in it pick the family
(shot, laser, bomb, break, menu ...) and a checksum of the whole name shifts
pitch and length, so no two names sound alike.  Music is a short arpeggio
loop whose key, tempo and pattern come from the track's name."""
import io
import math
import struct
import wave
import zlib

RATE = 22050


def _seed(name):
    return zlib.crc32(name.encode("utf-8"))


class Noise:
    """Small linear congruential generator: the same noise on every run."""

    def __init__(self, seed):
        self.state = seed & 0x7FFFFFFF or 1

    def next(self):
        self.state = (1103515245 * self.state + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


# family: (base frequency Hz, end frequency factor, seconds, noise share, waveform);
# the waveforms "chime", "wail" and "shimmer" are whole recipes of their own.
# The first word found in the name wins, so the ship's own sounds come before
# the enemies' words they contain.
FAMILIES = [
    ("p_shot", (1700, 0.7, 0.05, 0.0, "triangle")),
    ("p_charge", (520, 3.0, 0.8, 0.0, "shimmer")),
    ("p_spell_get", (1046.5, 1.0, 1.3, 0.0, "chime")),
    ("p_dead", (700, 0.18, 1.0, 0.0, "wail")),
    ("shot", (880, 0.5, 0.09, 0.1, "square")),
    ("laser", (1400, 0.25, 0.45, 0.05, "saw")),
    ("zandrel", (110, 0.5, 1.2, 0.5, "saw")),
    ("bomb", (90, 0.4, 0.9, 0.7, "square")),
    ("boon", (70, 0.3, 0.6, 0.8, "sine")),
    ("break", (200, 0.2, 0.7, 0.85, "square")),
    ("dead", (300, 0.15, 0.8, 0.6, "saw")),
    ("charge", (200, 4.0, 1.0, 0.1, "sine")),
    ("scale_up", (300, 3.0, 0.5, 0.0, "square")),
    ("kugiri", (520, 1.0, 0.35, 0.2, "sine")),
    ("jingle", (660, 1.5, 0.8, 0.0, "sine")),
    ("spell", (440, 2.0, 0.9, 0.2, "saw")),
    ("alert", (980, 1.0, 0.8, 0.0, "square")),
    ("count_down", (1000, 1.0, 0.15, 0.0, "sine")),
    ("graze", (2400, 1.2, 0.05, 0.5, "saw")),
    ("item", (1200, 1.5, 0.08, 0.0, "sine")),
    ("extend", (520, 2.0, 0.7, 0.0, "square")),
    ("laugh", (350, 0.8, 0.9, 0.1, "saw")),
    ("aooon", (160, 1.6, 1.2, 0.1, "saw")),
    ("gameeffect", (250, 0.6, 0.9, 0.4, "sine")),
    ("pause", (700, 0.7, 0.2, 0.0, "sine")),
    ("select", (1300, 1.0, 0.06, 0.0, "square")),
    ("decide", (880, 1.5, 0.18, 0.0, "square")),
    ("cansel", (600, 0.6, 0.18, 0.0, "square")),
    ("move_edge", (220, 1.0, 0.08, 0.3, "square")),
]


def _wave(kind, phase):
    p = phase % 1.0
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "saw":
        return 2.0 * p - 1.0
    if kind == "triangle":
        return 4.0 * abs(p - 0.5) - 1.0
    return math.sin(2 * math.pi * p)


# Softer than the enemies' sounds: the ship's shot and charge play all the time.
GAIN = {"triangle": 0.25, "shimmer": 0.3}


def _chime(f0, secs):
    """Bell strikes climbing a major chord, the last one ringing out: the capture.
    Each strike has its own attack, unlike the one long swell of a card's start."""
    n = int(secs * RATE)
    out = [0.0] * n
    for k, step in enumerate((0, 4, 7, 12)):
        f = f0 * 2 ** (step / 12.0)
        start = int(k * 0.16 * RATE)
        ring_len = 0.35 if k == 3 else 0.06
        for i in range(n - start):
            t = i / RATE
            ring = math.exp(-t / ring_len) * min(1.0, i / 40.0)
            v = (math.sin(2 * math.pi * f * t) + 0.35 * math.sin(2 * math.pi * 2.76 * f * t) * math.exp(-t / 0.08)
                 + 0.2 * math.sin(2 * math.pi * 5.4 * f * t) * math.exp(-t / 0.04))
            out[start + i] += 0.4 * ring * v
    return out


def _wail(f0, f_end, secs):
    """A clean tone sliding down in three sobs: the ship is lost (no noise, unlike
    the breaks and the bombs)."""
    n = int(secs * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        phase += f0 * (f_end ** t) * (1.0 + 0.03 * math.sin(2 * math.pi * 7 * i / RATE)) / RATE
        sob = 0.5 - 0.5 * math.cos(2 * math.pi * 3 * t)
        v = 0.7 * _wave("triangle", phase) + 0.3 * math.sin(2 * math.pi * 0.5 * phase)
        out.append(0.55 * min(1.0, i / 120.0) * (1.0 - 0.5 * t) * sob * v)
    return out


def _to_wav(samples):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))
    return buf.getvalue()


def effect(name):
    base = name[:-4] if name.endswith(".m4a") else name
    recipe = next((r for word, r in FAMILIES if word in base), (500, 1.0, 0.3, 0.3, "sine"))
    f0, f_end, secs, noise_share, kind = recipe
    s = _seed(base)
    f0 *= 0.8 + 0.4 * ((s & 0xFF) / 255.0)          # per-name pitch
    secs *= 0.85 + 0.3 * (((s >> 8) & 0xFF) / 255.0)  # per-name length
    if kind == "chime":
        return _to_wav(_chime(f0, secs))
    if kind == "wail":
        return _to_wav(_wail(f0, f_end, secs))
    tremolo = 4 + (s >> 16) % 12
    n = int(secs * RATE)
    noise = Noise(s)
    gain = GAIN.get(kind, 0.6)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f = f0 * (f_end ** t)
        phase += f / RATE
        env = min(1.0, i / 120.0) * (1.0 - t) ** 1.5
        trem = 1.0 - 0.25 * (0.5 + 0.5 * math.sin(2 * math.pi * tremolo * i / RATE))
        if kind == "shimmer":  # two voices a fifth apart, beating: the ship's charge
            v = 0.6 * math.sin(2 * math.pi * phase) + 0.4 * math.sin(2 * math.pi * 1.498 * phase)
            env = min(1.0, i / 600.0) * (1.0 - t) ** 0.7
        else:
            v = (1 - noise_share) * _wave(kind, phase) + noise_share * noise.next()
        out.append(gain * env * trem * v)
    return _to_wav(out)


SCALES = [(0, 2, 4, 7, 9), (0, 3, 5, 7, 10), (0, 2, 3, 7, 8), (0, 4, 7, 11, 14)]


def music(name, seconds):
    """A loop of whole notes' worth of arpeggio: every note ends at silence, so
    the end joins the start without a click."""
    s = _seed(name)
    root = 196.0 * 2 ** (((s >> 4) % 12) / 12.0)
    scale = SCALES[s % len(SCALES)]
    notes_per_loop = 16
    note_len = int(seconds * RATE) // notes_per_loop
    pattern = [(s >> (2 * k)) % len(scale) for k in range(8)]
    bass_kind = "square" if s & 0x100 else "saw"
    out = []
    for k in range(notes_per_loop):
        deg = scale[pattern[k % 8]]
        f = root * 2 ** (deg / 12.0) * (2 if k % 4 == 3 else 1)
        fb = root / 2 * 2 ** (scale[(k // 4) % len(scale)] / 12.0)
        for i in range(note_len):
            t = i / note_len
            env = min(1.0, i / 80.0) * (1.0 - t) ** 2
            lead = math.sin(2 * math.pi * f * i / RATE)
            bass = _wave(bass_kind, fb * i / RATE) * 0.35 * min(1.0, i / 80.0) * (1.0 - t)
            out.append(0.45 * env * lead + 0.25 * bass)
    return _to_wav(out)
