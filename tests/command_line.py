#!/usr/bin/env python3
"""The real program answers its options at once and opens no window, as every command does.

Usage: command_line.py PROGRAM VERSION
"""

import os
import shlex
import subprocess
import sys

USAGE = "Usage: quorvash-tembrile [--help | --version]\n"


def run(program, words):
    # With no display, a program that started the game after all would stop at once with status 1.
    environment = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
    # What runs a program built for another system: Wine for the Windows build's.
    runner = shlex.split(os.environ.get("QUORVASH_RUNNER", ""))
    return subprocess.run([*runner, program, *words], env=environment, capture_output=True, text=True, timeout=20)


def main(program, version):
    failures = []
    answered = {
        ("--help",): lambda out: out.startswith(USAGE) and "--version" in out,
        ("--version",): lambda out: out == f"quorvash-tembrile {version}\n",
    }
    for words, right in answered.items():
        result = run(program, words)
        if result.returncode != 0 or not right(result.stdout) or result.stderr:
            failures.append((words, result))
    for words in ("--helpp",), ("-h",), ("play",), ("--help", "--version"), ("--version", "again"):
        result = run(program, words)
        if result.returncode != 2 or result.stdout or not result.stderr.endswith(USAGE):
            failures.append((words, result))
    for words, result in failures:
        print(f"{' '.join(words)}: status {result.returncode}\n{result.stdout}{result.stderr}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
