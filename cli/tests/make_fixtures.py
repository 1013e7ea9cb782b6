#!/usr/bin/env python3
"""Writes the byte-exact fixtures on which the Windows and the Linux command lines must
agree into the folder given: line ends cut by the read limit, lone CRs, a Ctrl-Z,
blanks across 4096-byte block edges, an empty file, every byte value, a UTF-8 name."""
import os
import sys

folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)


def write(name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# 997 times 'ab ' fills the 2991 positions; the 2991st is the CR of a CR LF.
write("crlf-at-the-read-limit.txt", b"ab\r\n" * 1500)
write("lone-cr.txt", b"one\rtwo\r\rthree\r" * 300)
write("ctrl-z.txt", b"the cat sat\x1aon the mat")
# Runs of blanks, CR LF and tabs that straddle each 4096-byte edge.
edges = bytearray()
for block in range(4):
    edges += b"x" * (4094 - len(edges) % 4096) + b" \r\n\t " + bytes([65 + block]) * 3
write("block-edges.txt", bytes(edges))
write("empty.txt", b"")
write("all-bytes-in-order.bin", bytes(range(256)) * 4)
write("all-bytes-ctrl-z-last.bin", (bytes(range(27, 256)) + bytes(range(26))) * 12 + b"\x1a")
write("\u03b1\u03b2\u03b3 \u00e9t\u00e9.txt", "αβγ été, l’été où les αβγ chantent | ".encode() * 40)
