#!/usr/bin/env python3
"""Writes the sounds of the audio devices component: short synthesised tones as 16-bit mono WAV.

Run from this folder; the output is committed, so the build needs no Python.
"""
import math
import struct
import wave

RATE = 48000


def chime(notes, note_seconds, decay_per_second, level):
    """Notes one after another, each a sine with its octave, fading out exponentially."""
    samples = []
    for frequency in notes:
        count = int(note_seconds * RATE)
        attack = int(0.004 * RATE)
        for n in range(count):
            t = n / RATE
            envelope = math.exp(-decay_per_second * t) * min(1.0, n / attack)
            value = math.sin(2 * math.pi * frequency * t) + 0.3 * math.sin(4 * math.pi * frequency * t)
            samples.append(level * envelope * value / 1.3)
    return samples


def write(name, samples):
    with wave.open(name, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples))


if __name__ == "__main__":
    # Two rising notes (A5, E6): the speaker test of the settings.
    write("test.wav", chime([880.0, 1318.5], 0.2, 9.0, 0.6))
