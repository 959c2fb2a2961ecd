#!/usr/bin/env python3
"""Holds the source tree to the layering of docs/ARCHITECTURE.md.

1. No source of a core library (stoupe_<folder>_core), nor any project
   header it reaches, includes a Qt Widgets header.
2. No file of a folder includes a file of a folder above it, or of another
   folder on its own level.

usage: check_layering.py SOURCE_ROOT QT_WIDGETS_INCLUDE_DIR
Prints every violation and exits 1 when there is one.
"""
import pathlib
import re
import sys

# Lower numbers lie lower. app/ is split: its core files sit low, the start-up
# windows and the load sequence on top of everything.
LEVELS = {
    "pictures/featurepoints": 0,
    "assets": 0,
    "app": 1,
    "controls": 2,
    "pictures": 2,
    "facefind": 2,
    "update": 2,
    "acquisition": 2,
    "resources": 3,
    "transfer": 3,
    "wizard": 4,
    "app-top": 5,
    "service": 5,
    "tools": 5,
}
APP_TOP = {"frmSplash", "Messages", "WizardLoad", "StartUp", "Automation", "main"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
CORE_LIBRARY = re.compile(r"stoupe_library\(\s*(stoupe_\w+_core)\s+SOURCES(.*?)(?:LIBS|\))", re.S)


def layer(path: str):
    if path.startswith("pictures/featurepoints/"):
        return "pictures/featurepoints"
    folder = path.split("/", 1)[0]
    if folder == "app" and pathlib.PurePath(path).stem in APP_TOP:
        return "app-top"
    return folder if folder in LEVELS else None


def includes(root: pathlib.Path, path: str):
    text = (root / path).read_text(encoding="utf-8", errors="replace")
    for kind, name in INCLUDE.findall(text):
        yield kind, name


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    widgets = {p.name for p in pathlib.Path(sys.argv[2]).iterdir()}
    problems = []

    sources = [
        str(p.relative_to(root))
        for p in root.rglob("*")
        if p.suffix in (".cpp", ".h") and layer(str(p.relative_to(root))) is not None
        and "build" not in p.relative_to(root).parts
    ]
    for path in sources:
        own = layer(path)
        for kind, name in includes(root, path):
            if kind != '"' or not (root / name).exists():
                continue
            other = layer(name)
            if other is None or other == own:
                continue
            if LEVELS[other] >= LEVELS[own]:
                problems.append(f"{path}: includes {name} ({other} is not below {own})")

    for cmake in root.glob("**/CMakeLists.txt"):
        if "build" in cmake.relative_to(root).parts:
            continue
        folder = cmake.parent.relative_to(root)
        for library, listed in CORE_LIBRARY.findall(cmake.read_text(encoding="utf-8")):
            pending = [str(folder / s) for s in listed.split() if s.endswith(".cpp")]
            pending += [p[:-4] + ".h" for p in pending if (root / (p[:-4] + ".h")).exists()]
            seen = set()
            while pending:
                path = pending.pop()
                if path in seen or not (root / path).exists():
                    continue
                seen.add(path)
                for kind, name in includes(root, path):
                    base = name.split("/")[-1]
                    if kind == "<" and (name.startswith("QtWidgets/") or base in widgets):
                        problems.append(f"{library}: {path} includes the widgets header <{name}>")
                    elif kind == '"':
                        pending.append(name)

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
