#!/usr/bin/env python3
"""Writes the two notification sounds: short synthesised chimes as 16-bit mono WAV at 44100 Hz.

Each file carries a 28-byte "JUNK" chunk ahead of its format chunk (room a tool may later use
for a larger header without moving the samples). Run from this folder; the output is committed,
so the build needs no Python.
"""
import math
import struct

RATE = 44100


def chime(notes, total_frames, decay_per_second, level):
    """Notes one after another over the frames, each a sine with its octave, fading out."""
    samples = []
    per_note = total_frames // len(notes)
    attack = int(0.003 * RATE)
    for index, frequency in enumerate(notes):
        count = per_note if index < len(notes) - 1 else total_frames - per_note * (len(notes) - 1)
        for n in range(count):
            t = n / RATE
            envelope = math.exp(-decay_per_second * t) * min(1.0, n / attack)
            # A short fade at the very end avoids a click.
            tail = min(1.0, (count - n) / attack)
            value = math.sin(2 * math.pi * frequency * t) + 0.25 * math.sin(4 * math.pi * frequency * t)
            samples.append(level * envelope * tail * value / 1.25)
    return samples


def write(name, samples):
    data = b"".join(struct.pack("<h", max(-32768, min(32767, int(round(s * 32767))))) for s in samples)
    junk = b"JUNK" + struct.pack("<I", 28) + bytes(28)
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + junk + fmt + b"data" + struct.pack("<I", len(data)) + data
    with open(name, "wb") as out:
        out.write(b"RIFF" + struct.pack("<I", len(body)) + body)


if __name__ == "__main__":
    # A soft falling pair (E6, B5): a new message.
    write("text-message-created.wav", chime([1318.5, 987.8], 15404, 7.0, 0.55))
    # Three quick knocks on a lower note (G4, G4, D5): a nudge.
    write("nudge.wav", chime([392.0, 392.0, 587.3], 17336, 14.0, 0.7))
