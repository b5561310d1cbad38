#!/usr/bin/env python3
"""Checks that a screenshot is a real picture, not a blank or broken frame.

Reads the PNG with the standard library only (zlib and the PNG filters) and
requires a minimum of distinct colours. Given the same frame drawn without its
labels (delve --screenshot-without-text), it also counts the pixels where the
two differ, which are exactly the text on screen, and requires a minimum.

usage: png_check.py FILE [--without-text FILE2] [--min-colours N] [--min-text-pixels N]
"""
import argparse
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, width, height, bit_depth, colour_type, idat = 8, 0, 0, 0, 0, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, bit_depth, colour_type = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if bit_depth != 8 or colour_type not in (2, 6):
        raise ValueError(f"unsupported PNG layout (depth {bit_depth}, colour type {colour_type})")
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("--without-text")
    parser.add_argument("--min-colours", type=int, default=500)
    parser.add_argument("--min-text-pixels", type=int, default=300)
    args = parser.parse_args()
    try:
        width, height, channels, rows = read_png(args.file)
    except (OSError, ValueError, zlib.error) as error:
        print(f"{args.file}: {error}")
        return 1
    colours = set()
    for row in rows:
        for x in range(0, width * channels, channels):
            colours.add((row[x], row[x + 1], row[x + 2]))
    print(f"{args.file}: {width}x{height}, {len(colours)} colours")
    if len(colours) < args.min_colours:
        print(f"too few colours (want at least {args.min_colours})")
        return 1
    if not args.without_text:
        return 0
    try:
        w2, h2, c2, rows2 = read_png(args.without_text)
    except (OSError, ValueError, zlib.error) as error:
        print(f"{args.without_text}: {error}")
        return 1
    if (w2, h2) != (width, height):
        print("the two pictures differ in size")
        return 1
    text_pixels = 0
    for row, row2 in zip(rows, rows2):
        for x in range(width):
            if row[x * channels:x * channels + 3] != row2[x * c2:x * c2 + 3]:
                text_pixels += 1
    print(f"{args.file}: {text_pixels} text pixels")
    if text_pixels < args.min_text_pixels:
        print(f"too few text pixels (want at least {args.min_text_pixels})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
