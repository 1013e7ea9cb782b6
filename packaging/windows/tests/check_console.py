#!/usr/bin/env python3
"""jumblore-cli.exe at a console: run under wine on a pseudo-terminal, which wine
turns into a console, its output and its messages must show their characters, UTF-8
and the bytes outside it alike (by the window's byte decision), and a sample typed at
CON must be read as the characters typed. Usage: check_console.py LINUX_CLI WINDOWS_CLI"""
import os
import pty
import re
import select
import termios
import subprocess
import sys
import tempfile
import time

linux_cli, windows_cli = sys.argv[1], sys.argv[2]
failures = []


def shown(data):
    """What a console shows for bytes: wine draws with escape sequences and ends lines
    with CR CR LF; only the characters are compared."""
    text = re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]", b"", data).replace(b"\r", b"")
    return text.decode("utf-8", errors="replace")


def on_console(args, typed=(), seconds=60):
    """Runs the Windows program with all three standard streams on one terminal,
    typing each of `typed` in turn once it has started; returns what the terminal
    showed."""
    pid, fd = pty.fork()
    if pid == 0:
        # A terminal stops its foreground process at Ctrl-Z; a console passes it on as
        # the end of what is typed, so the terminal must leave it alone.
        attributes = termios.tcgetattr(0)
        attributes[6][termios.VSUSP] = b"\x00"
        termios.tcsetattr(0, termios.TCSANOW, attributes)
        os.execvp("wine", ["wine", windows_cli] + args)
    out = b""
    deadline = time.time() + seconds
    # The program reads only once wine has set the console up; what is typed before
    # that is dropped, so the typing waits for it.
    for line in typed:
        time.sleep(3 if line is typed[0] else 1)
        os.write(fd, line)
    while time.time() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.5)
        if not ready:
            if os.waitpid(pid, os.WNOHANG)[0] == pid:
                return shown(out)
            continue
        try:
            data = os.read(fd, 65536)
        except OSError:
            break
        if not data:
            break
        out += data
    else:
        os.kill(pid, 9)
        failures.append(f"{args}: no end within {seconds} s; shown: {shown(out)[-200:]!r}")
    os.waitpid(pid, 0)
    return shown(out)


def by_byte_decision(data):
    """The window's reading of bytes: valid UTF-8 as its characters, any other byte as
    its Windows-1252 character (Latin-1 where that leaves a code undefined)."""
    text = ""
    i = 0
    while i < len(data):
        for length in (4, 3, 2, 1):
            try:
                text += data[i:i + length].decode("utf-8")
                i += length
                break
            except UnicodeDecodeError:
                continue
        else:
            try:
                text += bytes([data[i]]).decode("cp1252")
            except UnicodeDecodeError:
                text += chr(data[i])
            i += 1
    return text


def expect(label, wanted, got):
    if wanted not in got:
        failures.append(f"{label}: {wanted!r} not shown in {got[-300:]!r}")


with tempfile.TemporaryDirectory() as folder:
    os.chdir(folder)
    samples = {
        "utf-8.txt": "cœur brûlé, ελλάδα ".encode() * 6,
        "latin-1.txt": b"caf\xe9 cr\xe8me " * 6,
        "windows-1252.txt": b"\x93quoted\x94 \x9cuvre " * 6,
    }
    for name, data in samples.items():
        with open(name, "wb") as sample:
            sample.write(data)
        args = ["-p8", "-n60", name]
        linux = subprocess.run([linux_cli] + args, capture_output=True, check=True).stdout
        console = on_console(args)
        # Blanks may be drawn as cursor moves, so each word is looked for on its own.
        for word in dict.fromkeys(by_byte_decision(linux).split()):
            expect(name, word, console)
        for mangled in ("┼", "Ã", "Å"):
            if mangled in console and mangled not in by_byte_decision(linux):
                failures.append(f"{name}: shown as another code page: {console!r}")

    missing = on_console(["λείπει.txt"])
    expect("a missing file", "λείπει.txt: File not found", missing)

    # Samples typed at CON: one ended by Ctrl-Z on a line of its own, as Windows ends
    # a console's input, and one longer than a run reads, which ends the run by itself.
    cases = [
        ("ended by Ctrl-Z", ["cœur brûlé\r", "\x1a\r"], "cœur brûlé\r\n"),
        ("longer than a run", ["cœur brûlé " * 300 + "\r"], "cœur brûlé " * 300),
    ]
    for label, lines, sample in cases:
        args = ["--summary", "-p3", "-n40", "CON"]
        linux = subprocess.run([linux_cli] + args[:-1] + ["-"], input=sample.encode(),
                               capture_output=True, check=True)
        console = on_console(args, typed=[line.encode() for line in lines])
        expect(f"typed at CON, {label}", linux.stderr.decode().strip(), console)
        for word in dict.fromkeys(by_byte_decision(linux.stdout).split()):
            expect(f"typed at CON, {label}", word, console)

if failures:
    print("\n".join("FAIL: " + failure for failure in failures))
    sys.exit(1)
print("the console shows the output, the messages and what is typed as their characters")
