#!/usr/bin/env python3
"""Writes tone.ogg (0.5 s of 440 Hz, mono, 22050 Hz) and tone-stereo.ogg (0.25 s, 440 Hz left,
660 Hz right, 44100 Hz), the Ogg Vorbis fixtures of the audio decoder tests, with the system's
libsndfile. Run it from this folder: python3 make_tone_ogg.py"""
import ctypes
import ctypes.util
import math

SFM_WRITE = 0x20
SF_FORMAT_OGG = 0x200000
SF_FORMAT_VORBIS = 0x0060


class SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def write(path, rate, seconds, freqs):
    lib = ctypes.CDLL(ctypes.util.find_library("sndfile") or "libsndfile.so.1")
    lib.sf_open.restype = ctypes.c_void_p
    lib.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(SfInfo)]
    lib.sf_writef_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float), ctypes.c_int64]
    lib.sf_close.argtypes = [ctypes.c_void_p]
    info = SfInfo(0, rate, len(freqs), SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0, 0)
    handle = lib.sf_open(path.encode(), SFM_WRITE, ctypes.byref(info))
    if not handle:
        raise SystemExit("libsndfile could not open " + path)
    frames = int(rate * seconds)
    data = (ctypes.c_float * (frames * len(freqs)))()
    for i in range(frames):
        for c, f in enumerate(freqs):
            data[i * len(freqs) + c] = 0.5 * math.sin(2 * math.pi * f * i / rate)
    lib.sf_writef_float(handle, data, frames)
    lib.sf_close(handle)


write("tone.ogg", 22050, 0.5, [440.0])
write("tone-stereo.ogg", 44100, 0.25, [440.0, 660.0])
