#!/usr/bin/env python3
"""Checks that every source file includes only its own layer and the layers below it.

Usage: check_layers.py SOURCE_ROOT. Prints each include that reaches up or sideways and exits 1
when there is one. The table below is the picture of docs/ARCHITECTURE.md.
"""
import pathlib
import re
import sys

# Each layer and the layers it may include (besides itself). A folder belongs to the longest
# layer name that starts its path.
LAYERS = {
    "platform/base": [],
    "platform": ["platform/base"],
    "platform/headless": ["platform", "platform/base"],
    "platform/sdl": ["platform", "platform/base"],
    "platform/packs": ["platform/base"],
    "platform/web": ["platform/base"],
    "maths": ["platform/base"],
    "maths/fast": ["maths", "platform/base"],
    "maths/bonus": ["maths", "platform/base"],
    "state": ["maths", "platform", "platform/base"],
    "sound": ["state", "maths", "platform", "platform/base"],
    "machine": ["sound", "state", "maths", "platform", "platform/base"],
    "panels": ["machine", "sound", "state", "maths", "platform", "platform/base"],
    "store": ["panels", "machine", "sound", "state", "maths", "platform", "platform/base"],
    "panels/gamble": ["panels", "maths/bonus", "machine", "sound", "state", "maths", "platform", "platform/base"],
    "themes": ["maths/bonus", "panels/gamble", "panels", "machine", "sound", "state", "maths", "platform",
               "platform/base"],
    "lobby": ["panels", "machine", "sound", "state", "maths", "platform", "platform/base"],
    "social": ["panels", "machine", "sound", "state", "maths", "platform", "platform/base"],
    "settings": ["social", "panels", "machine", "sound", "state", "maths", "platform", "platform/base"],
    "scenes": ["settings", "social", "store", "lobby", "themes", "maths/bonus", "panels/gamble", "panels", "machine",
               "sound", "state", "maths", "platform", "platform/packs", "platform/web", "platform/base"],
    "simulation": ["maths/bonus", "maths/fast", "maths", "platform/base"],
    "simulation/screen": ["simulation", "maths/fast", "machine", "sound", "state", "maths", "platform",
                          "platform/base"],
    "app/cli": ["platform/base"],
    "app/maths": ["app/cli", "simulation", "maths/bonus", "maths/fast", "maths", "platform/base"],
}
# Folders that may include anything: the program itself, tests, benchmarks, fuzzers, tools.
FREE = ("app", "tests", "bench", "fuzz", "tools")

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path: str):
    best = None
    for name in LAYERS:
        if path == name or path.startswith(name + "/"):
            if best is None or len(name) > len(best):
                best = name
    return best


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    faults = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in (".h", ".cpp") or any(part.startswith("build") for part in file.parts):
            continue
        rel = file.relative_to(root).as_posix()
        if rel.startswith(FREE) and layer_of(rel) is None:
            continue
        own = layer_of(rel)
        if own is None:
            continue
        allowed = {own, *LAYERS[own]}
        for included in INCLUDE.findall(file.read_text(encoding="utf-8", errors="replace")):
            target = layer_of(included)
            if target is not None and target not in allowed:
                faults.append(f"{rel}: includes {included} ({target} is not below {own})")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} includes reach above their layer" if faults else "every include stays in its layer or below")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
