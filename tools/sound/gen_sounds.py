#!/usr/bin/env python3
"""Writes the game's music loops and button sound into res/.

Three calm pentatonic pieces (a plucked zither melody over a soft arpeggio,
bass and pad, with a little room echo), each a seamless loop, go to
res/Sound/Music_*.ogg; the button click goes to res/Audio/Audio_BtnClick.wav.
Only the Python standard library is used; the Ogg Vorbis encoding goes
through the system's libvorbisenc and libogg (Debian: libvorbisenc2,
libogg0) by ctypes. The output is the same on every run.

    python3 tools/sound/gen_sounds.py [res-folder]
"""
import array
import ctypes
import math
import pathlib
import random
import struct
import sys

RATE = 32000          # the music's sample rate (mono)
CLICK_RATE = 22050    # the click's
MUSIC_PEAK = 0.32     # music sits well below the effects
CLICK_PEAK = 0.45
QUALITY = 0.0         # Vorbis VBR quality: small files, clean enough for soft music
TAU = 2 * math.pi


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


# --- instruments: each adds one note into a loop buffer, wrapping its tail
# --- around the end so that the loop joins without a seam.

def add_wrapped(out, start, samples):
    n = len(out)
    for i, s in enumerate(samples):
        out[(start + i) % n] += s


def pluck(freq, seconds, gain, brightness, seed):
    """A Karplus-Strong string: a noise burst in a delay line, averaged away."""
    rng = random.Random(seed)
    period = max(2, int(round(RATE / freq)))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    # A softer pick: the burst itself is smoothed first.
    for _ in range(2):
        line = [(line[i] + line[i - 1]) * 0.5 for i in range(period)]
    # No offset: the string would keep it as a thump under the note.
    mean = sum(line) / period
    line = [v - mean for v in line]
    count = int(seconds * RATE)
    decay = 0.996 - 0.0000035 * freq  # high strings die sooner
    out = [0.0] * count
    idx = 0
    last = 0.0
    mix = brightness
    for i in range(count):
        cur = line[idx]
        nxt = line[(idx + 1) % period]
        value = decay * (mix * cur + (1 - mix) * 0.5 * (cur + nxt))
        line[idx] = value
        idx = (idx + 1) % period
        # A gentle low-pass on the output keeps it round.
        last += 0.55 * (cur - last)
        out[i] = last * gain
    fade = min(count, int(0.05 * RATE))
    for i in range(fade):
        out[count - 1 - i] *= i / fade
    return out


def tone(freq, seconds, gain, attack, release, partials):
    """Sines with a slow attack and release: the pad and the bass."""
    count = int(seconds * RATE)
    out = [0.0] * count
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    steps = [(TAU * freq * ratio / RATE, amp) for ratio, amp in partials]
    for i in range(count):
        env = min(1.0, i / a, (count - i) / r)
        s = 0.0
        for step, amp in steps:
            s += amp * math.sin(step * i)
        out[i] = s * env * gain
    return out


def bell(freq, seconds, gain):
    count = int(seconds * RATE)
    out = [0.0] * count
    parts = [(1.0, 1.0, 1.2), (2.0, 0.3, 0.6), (3.01, 0.12, 0.35), (4.2, 0.05, 0.2)]
    for i in range(count):
        t = i / RATE
        env = min(1.0, t / 0.004)
        s = 0.0
        for ratio, amp, decay in parts:
            s += amp * math.exp(-t / decay) * math.sin(TAU * freq * ratio * t)
        out[i] = s * env * gain
    return out


# --- a small room: four combs and two all-passes, run over the loop twice
# --- so that the echo of the end also sounds at the start.

def room(dry, wet_gain):
    combs = [(1116, 0.78), (1188, 0.77), (1277, 0.76), (1356, 0.75)]
    allpasses = [(556, 0.5), (441, 0.5)]
    scale = RATE / 44100
    combs = [(int(d * scale), g) for d, g in combs]
    allpasses = [(int(d * scale), g) for d, g in allpasses]
    n = len(dry)
    wet = [0.0] * n
    comb_lines = [[0.0] * d for d, _ in combs]
    comb_pos = [0] * len(combs)
    comb_damp = [0.0] * len(combs)
    ap_lines = [[0.0] * d for d, _ in allpasses]
    ap_pos = [0] * len(allpasses)
    for lap in range(2):
        for i in range(n):
            x = dry[i] * 0.2
            acc = 0.0
            for c, (d, g) in enumerate(combs):
                line = comb_lines[c]
                p = comb_pos[c]
                y = line[p]
                comb_damp[c] = y * 0.7 + comb_damp[c] * 0.3
                line[p] = x + comb_damp[c] * g
                comb_pos[c] = (p + 1) % d
                acc += y
            for a, (d, g) in enumerate(allpasses):
                line = ap_lines[a]
                p = ap_pos[a]
                buffered = line[p]
                line[p] = acc + buffered * g
                ap_pos[a] = (p + 1) % d
                acc = buffered - acc
            if lap == 1:
                wet[i] = acc
    return [d + w * wet_gain for d, w in zip(dry, wet)]


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


# --- the pieces

class Piece:
    def __init__(self, name, bpm, key, scale, chords, seed, bars_per_chord=1, melody_octave=72):
        self.name = name
        self.beat = 60.0 / bpm
        self.key = key
        self.scale = scale            # pentatonic degrees in semitones
        self.chords = chords          # per bar: chord tones relative to the key
        self.seed = seed
        self.bars_per_chord = bars_per_chord
        self.melody_octave = melody_octave

    def scale_notes(self, low, high):
        notes = []
        for octave in range(-2, 4):
            for degree in self.scale:
                n = self.key + 12 * octave + degree
                if low <= n <= high:
                    notes.append(n)
        return sorted(notes)

    def render(self):
        bars = len(self.chords) * self.bars_per_chord
        bar = 4 * self.beat
        length = int(round(bars * bar * RATE))
        out = [0.0] * length
        rng = random.Random(self.seed)
        melody_notes = self.scale_notes(self.melody_octave - 5, self.melody_octave + 12)
        pos = len(melody_notes) // 2
        rhythms = [
            [(0, 1.5), (1.5, 0.5), (2, 2)],
            [(0, 1), (1, 1), (2, 1), (3, 1)],
            [(0, 2), (2, 1), (3, 1)],
            [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)],
            [(0, 3), (3, 1)],
            [(0.5, 1), (1.5, 0.5), (2, 1.5), (3.5, 0.5)],
        ]
        seed = self.seed * 1000
        for b in range(bars):
            chord = self.chords[b // self.bars_per_chord]
            start = b * bar
            root = self.key + chord[0]
            # Bass: the root, round, on the bar.
            add_wrapped(out, int(start * RATE),
                        tone(midi_hz(root - 12), bar * 0.95, 0.1, 0.02, 0.6, [(1, 1), (2, 0.3), (3, 0.1)]))
            # Pad: the chord held softly over the bar.
            for t in chord:
                add_wrapped(out, int(start * RATE),
                            tone(midi_hz(self.key + t), bar * 1.05, 0.03, 0.5, 0.7, [(1, 1), (2, 0.2), (3, 0.06)]))
            # Arpeggio: the chord tones in eighths, quiet, up and down.
            arp = [self.key + t for t in chord] + [self.key + chord[0] + 12]
            order = arp + arp[-2:0:-1]
            for step in range(8):
                note = order[step % len(order)]
                seed += 1
                add_wrapped(out, int((start + step * self.beat / 2) * RATE),
                            pluck(midi_hz(note), 1.2, 0.1, 0.35, seed))
            # Melody: a walk on the scale that lands on a chord tone on strong beats.
            rhythm = rng.choice(rhythms) if b % 4 != 3 else [(0, 2), (2, 2)]
            tones = {(self.key + t) % 12 for t in chord}
            for onset, dur in rhythm:
                pos = max(0, min(len(melody_notes) - 1, pos + rng.choice([-2, -1, -1, 1, 1, 2, 0])))
                if onset in (0, 2):
                    for shift in (0, 1, -1, 2, -2):
                        cand = pos + shift
                        if 0 <= cand < len(melody_notes) and melody_notes[cand] % 12 in tones:
                            pos = cand
                            break
                seed += 1
                note = melody_notes[pos]
                add_wrapped(out, int((start + onset * self.beat) * RATE),
                            pluck(midi_hz(note), max(1.6, dur * self.beat * 1.6), 0.45, 0.5, seed))
            # A bell at the end of each phrase.
            if b % 4 == 3:
                add_wrapped(out, int((start + 2 * self.beat) * RATE),
                            bell(midi_hz(self.key + chord[0] + 24), 2.2, 0.05))
        return normalise(room(out, 0.6), MUSIC_PEAK)


PENTA_MAJOR = [0, 2, 4, 7, 9]
PIECES = [
    # G major: I vi IV V, then I iii IV I
    Piece("Music_Garden", 84, 55, PENTA_MAJOR,
          [[0, 4, 7], [9, 12, 16], [5, 9, 12], [7, 11, 14], [0, 4, 7], [4, 7, 11], [5, 9, 12], [0, 4, 7]],
          seed=11, bars_per_chord=2, melody_octave=74),
    # D major, flowing
    Piece("Music_Stream", 96, 50, PENTA_MAJOR,
          [[0, 4, 7], [7, 11, 14], [9, 12, 16], [5, 9, 12], [0, 4, 7], [5, 9, 12], [7, 11, 14], [0, 4, 7]],
          seed=23, bars_per_chord=2, melody_octave=74),
    # A minor pentatonic, slow and quiet
    Piece("Music_Night", 72, 57, [0, 3, 5, 7, 10],
          [[0, 3, 7], [-4, 0, 3], [-7, -3, 0], [-2, 2, 5], [0, 3, 7], [5, 8, 12], [-4, 0, 3], [0, 3, 7]],
          seed=37, bars_per_chord=1, melody_octave=72),
]


# --- the button click: a soft wooden tick, short and low-passed

def click():
    count = int(0.06 * CLICK_RATE)
    rng = random.Random(5)
    out = []
    smooth = 0.0
    for i in range(count):
        t = i / CLICK_RATE
        freq = 1500 - 700 * min(1.0, t / 0.02)
        body = math.sin(TAU * freq * t) * math.exp(-t / 0.012)
        smooth += 0.3 * (rng.uniform(-1, 1) - smooth)
        knock = smooth * math.exp(-t / 0.002)
        out.append(0.8 * body + 0.5 * knock)
    for i in range(min(16, count)):
        out[i] *= i / 16
        out[count - 1 - i] *= i / 16
    return normalise(out, CLICK_PEAK)


def write_wav(path, samples, rate):
    data = array.array("h", (int(max(-1.0, min(1.0, s)) * 32767) for s in samples))
    if sys.byteorder != "little":
        data.byteswap()
    raw = data.tobytes()
    header = b"RIFF" + struct.pack("<I", 36 + len(raw)) + b"WAVEfmt " + struct.pack(
        "<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16) + b"data" + struct.pack("<I", len(raw))
    path.write_bytes(header + raw)


# --- Ogg Vorbis through the system libraries

class OggPacket(ctypes.Structure):
    _fields_ = [("packet", ctypes.c_void_p), ("bytes", ctypes.c_long), ("b_o_s", ctypes.c_long),
                ("e_o_s", ctypes.c_long), ("granulepos", ctypes.c_int64), ("packetno", ctypes.c_int64)]


class OggPage(ctypes.Structure):
    _fields_ = [("header", ctypes.POINTER(ctypes.c_ubyte)), ("header_len", ctypes.c_long),
                ("body", ctypes.POINTER(ctypes.c_ubyte)), ("body_len", ctypes.c_long)]


def opaque():
    # Room for any of libvorbis' and libogg's state structures, aligned.
    return (ctypes.c_uint64 * 2048)()


def write_ogg(path, samples, rate):
    ogg = ctypes.CDLL("libogg.so.0")
    vorbis = ctypes.CDLL("libvorbis.so.0")
    enc = ctypes.CDLL("libvorbisenc.so.2")
    vorbis.vorbis_analysis_buffer.restype = ctypes.POINTER(ctypes.POINTER(ctypes.c_float))
    info, comment, dsp, block, stream = opaque(), opaque(), opaque(), opaque(), opaque()
    page, packet = OggPage(), OggPacket()
    vorbis.vorbis_info_init(info)
    if enc.vorbis_encode_init_vbr(info, ctypes.c_long(1), ctypes.c_long(rate), ctypes.c_float(QUALITY)) != 0:
        raise RuntimeError("libvorbisenc refused the settings")
    vorbis.vorbis_comment_init(comment)
    vorbis.vorbis_analysis_init(dsp, info)
    vorbis.vorbis_block_init(dsp, block)
    ogg.ogg_stream_init(stream, ctypes.c_int(0x60D0))
    headers = [OggPacket(), OggPacket(), OggPacket()]
    vorbis.vorbis_analysis_headerout(dsp, comment, *[ctypes.byref(h) for h in headers])
    for h in headers:
        ogg.ogg_stream_packetin(stream, ctypes.byref(h))
    chunks = []

    def take_page():
        chunks.append(ctypes.string_at(page.header, page.header_len))
        chunks.append(ctypes.string_at(page.body, page.body_len))

    while ogg.ogg_stream_flush(stream, ctypes.byref(page)):
        take_page()

    def drain():
        while vorbis.vorbis_analysis_blockout(dsp, block) == 1:
            vorbis.vorbis_analysis(block, None)
            vorbis.vorbis_bitrate_addblock(block)
            while vorbis.vorbis_bitrate_flushpacket(dsp, ctypes.byref(packet)):
                ogg.ogg_stream_packetin(stream, ctypes.byref(packet))
                while ogg.ogg_stream_pageout(stream, ctypes.byref(page)):
                    take_page()

    floats = array.array("f", samples)
    step = 4096
    for first in range(0, len(floats), step):
        part = floats[first:first + step]
        buffer = vorbis.vorbis_analysis_buffer(dsp, ctypes.c_int(len(part)))
        ctypes.memmove(buffer[0], part.buffer_info()[0], len(part) * part.itemsize)
        vorbis.vorbis_analysis_wrote(dsp, ctypes.c_int(len(part)))
        drain()
    vorbis.vorbis_analysis_wrote(dsp, ctypes.c_int(0))
    drain()
    while ogg.ogg_stream_flush(stream, ctypes.byref(page)):
        take_page()
    ogg.ogg_stream_clear(stream)
    vorbis.vorbis_block_clear(block)
    vorbis.vorbis_dsp_clear(dsp)
    vorbis.vorbis_comment_clear(comment)
    vorbis.vorbis_info_clear(info)
    path.write_bytes(b"".join(chunks))


def main():
    res = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "res")
    (res / "Sound").mkdir(parents=True, exist_ok=True)
    (res / "Audio").mkdir(parents=True, exist_ok=True)
    write_wav(res / "Audio" / "Audio_BtnClick.wav", click(), CLICK_RATE)
    for piece in PIECES:
        samples = piece.render()
        target = res / "Sound" / (piece.name + ".ogg")
        write_ogg(target, samples, RATE)
        print(f"{target}: {len(samples) / RATE:.1f} s, {target.stat().st_size // 1024} KiB")


if __name__ == "__main__":
    main()
