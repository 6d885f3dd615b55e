#!/usr/bin/env python3
"""Writes the animated GIF files the in-house ad tests serve as videos.

Each frame is a solid colour; the image data is written with a clear code
after every two pixels so every LZW code stays three bits wide, which keeps
the writer tiny. Usage: make-ad-gifs.py OUTPUT_FOLDER
"""
import struct
import sys
from pathlib import Path

PALETTE = [(0x1E, 0x88, 0xE5), (0xFF, 0xB3, 0x00), (0x43, 0xA0, 0x47), (0xE5, 0x39, 0x35)]


def lzw_codes(pixels):
    clear, end = 4, 5
    codes = [clear]
    for i, pixel in enumerate(pixels):
        if i and i % 2 == 0:
            codes.append(clear)
        codes.append(pixel)
    codes.append(end)
    return codes


def pack(codes, width=3):
    out, bits, count = bytearray(), 0, 0
    for code in codes:
        bits |= code << count
        count += width
        while count >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        out.append(bits & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        out += bytes([len(chunk)]) + chunk
    return bytes(out + b"\x00")


def gif(screen_w, screen_h, frames, frame_w=None, frame_h=None, delay_cs=10):
    frame_w = frame_w or screen_w
    frame_h = frame_h or screen_h
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", screen_w, screen_h, 0x81, 0, 0)  # 4-colour global table
    for colour in PALETTE:
        out += bytes(colour)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop forever
    for index in range(frames):
        out += b"\x21\xF9\x04\x00" + struct.pack("<H", delay_cs) + b"\x00\x00"
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, frame_w, frame_h, 0)
        pixels = [index % len(PALETTE)] * (frame_w * frame_h)
        out += b"\x02" + sub_blocks(pack(lzw_codes(pixels)))
    out += b"\x3B"
    return bytes(out)


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    files = {
        # A landscape and a portrait clip of four frames.
        "video_landscape.gif": gif(32, 18, 4),
        "video_portrait.gif": gif(18, 32, 4),
        # Wider than a video may be.
        "video_too_wide.gif": gif(2000, 10, 1, 1, 1),
        # 1920x1080 over 40 frames: more pixels than a video may hold.
        "video_too_many_frames.gif": gif(1920, 1080, 40, 1, 1),
    }
    for name, data in files.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
