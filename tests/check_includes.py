#!/usr/bin/env python3
"""Checks every #include of src/ and tests/ against the layer table.

The table is cmake/layers.txt, the one the configure step reads; its head
says how it reads. An include is checked when its first path component is a
top folder of the table ("platform", "flow", "scenes", "testing", ...); the
others (the standard library, outside libraries, a test's own headers) are
not ours to judge. Each offending line is reported as

    src/flow/x.cpp:12: #include "scenes/y.h": game may not use scenes

and the exit status is 1 when there is any.

  check_includes.py --root R --table T                  check the tree at R
  check_includes.py ... --self-test includes            the check finds planted mistakes
  check_includes.py ... --self-test table --cmake CMAKE the configure step's reader refuses bad tables
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')
ROW = re.compile(r"^([^|]+)\|([^|]*)\|([^|]*)(\|([^|]*))?$")
HARNESS = "testing"  # every file under tests/ may use the harness


class Table:
    """The layers, bottom up, read the way cmake/DelveLayers.cmake reads them."""

    def __init__(self, path):
        self.path = path
        self.order = []          # layer names, bottom up
        self.folders = {}        # layer -> its folders as written
        self.allowed = {}        # layer -> every layer it may use
        self.test_uses = {}      # layer -> what its tests may also use
        self.folder_layer = {}   # folder as written -> layer
        for row in self._rows():
            m = ROW.match(row)
            if not m:
                raise SystemExit(f"{path}: a row is 'layer | folders | may use | tests may also use': {row}")
            name = m.group(1).strip()
            folders = m.group(2).split()
            uses = m.group(3).split()
            allowed = set()
            for used in uses:
                if used not in self.allowed:
                    raise SystemExit(f"{path}: {name} uses {used}, which is not a layer listed before it")
                allowed |= {used} | self.allowed[used]
            self.order.append(name)
            self.folders[name] = folders
            self.allowed[name] = allowed
            self.test_uses[name] = (m.group(5) or "").split()
            for folder in folders:
                self.folder_layer[folder] = name
        for name, uses in self.test_uses.items():
            for used in uses:
                if used not in self.allowed:
                    raise SystemExit(f"{path}: the tests of {name} use {used}, which is not a layer")

    def _rows(self):
        rows = []
        with open(self.path, encoding="utf-8") as table:
            for line in table:
                line = line.split("#", 1)[0].strip()
                if not line:
                    continue
                if line.startswith("|"):
                    if not rows:
                        raise SystemExit(f"{self.path}: a continuation line comes before any row: {line}")
                    rows[-1] += " " + line
                else:
                    rows.append(line)
        return rows

    def include_folder(self, include):
        """The folder an include path lies in, as the table writes it, or None."""
        best = None
        for folder in self.folder_layer:
            as_included = folder[len("tests/"):] if folder.startswith("tests/") else folder
            if include.startswith(as_included + "/") and (best is None or len(folder) > len(best)):
                best = folder
        return best

    def tops(self):
        """First path components of every folder as it is included."""
        out = set()
        for folder in self.folder_layer:
            as_included = folder[len("tests/"):] if folder.startswith("tests/") else folder
            out.add(as_included.split("/", 1)[0])
        return out

    def source_folder(self, path):
        """The longest folder of src/ that holds a path under src/ (or a tests/ mirror of one)."""
        best = None
        for folder in self.folder_layer:
            if folder.startswith("tests/"):
                continue
            if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
                best = folder
        return best

    def may_use(self, relpath):
        """(the file's layer, the layers it may include) for a path relative to the root, or None."""
        parts = relpath.split("/", 1)
        if len(parts) < 2:
            return None
        top, rest = parts
        if top == "src":
            folder = self.source_folder(rest)
            if folder is None:
                return None
            layer = self.folder_layer[folder]
            return layer, {layer} | self.allowed[layer]
        if top == "tests":
            for folder, layer in self.folder_layer.items():
                if folder.startswith("tests/") and relpath.startswith(folder + "/"):
                    return layer, {layer} | self.allowed[layer]
            folder = self.source_folder(rest)
            if folder is None:
                return None
            layer = self.folder_layer[folder]
            allowed = {layer, HARNESS} | self.allowed[layer]
            for used in self.test_uses[layer]:
                allowed |= {used} | self.allowed[used]
            return f"the tests of {folder}", allowed
        return None


def source_files(root):
    for top in ("src", "tests"):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(dirpath, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/"), path


def check(root, table):
    """Every offending line under root, as report lines."""
    problems = []
    tops = table.tops()
    for relpath, path in source_files(root):
        owner = table.may_use(relpath)
        with open(path, encoding="utf-8", errors="replace") as source:
            lines = source.readlines()
        for number, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            include = m.group(1)
            if include.split("/", 1)[0] not in tops or "/" not in include:
                continue
            where = f"{relpath}:{number}: #include \"{include}\""
            if owner is None:
                problems.append(f"{where}: {relpath} lies in no folder of the layer table")
                continue
            folder = table.include_folder(include)
            if folder is None:
                problems.append(f"{where}: names no folder of the layer table")
                continue
            layer = table.folder_layer[folder]
            who, allowed = owner
            if layer not in allowed:
                problems.append(f"{where}: {who} may not use {layer}")
    return problems


# A table of its own for the self-test, so it does not move when the real one does.
SELF_TEST_TABLE = """
platform/engine  | platform/engine  |                 |
platform/physics | platform/physics | platform/engine |
platform/ui      | platform/ui      | platform/engine | platform/physics
game             | flow dungeon combat
                 | platform/physics platform/ui
                 | scenes
scenes           | scenes           | game            |
app              | app              | scenes          |
testing          | tests/testing    | platform/engine |
"""


def self_test_includes():
    """Plants includes right and wrong in a scratch tree; the check must name exactly the wrong ones."""
    files = {
        "src/platform/engine/a.h": ['#include "platform/engine/b.h"', '#include "scenes/registry.h"'],
        "src/platform/ui/b.cpp": ['#include <vector>', '#include "platform/engine/log.h"',
                                  '#include "platform/physics/body.h"'],
        "src/flow/c.cpp": ['#include "dungeon/portal_script.h"', '#include "combat/character4d.h"',
                           '#include "app/main.h"', '#include "platform/nowhere/x.h"'],
        "src/scenes/d.cpp": ['#include "flow/game_manager.h"', '  #  include "app/game_app.h"'],
        "src/stray/e.cpp": ['#include "platform/engine/log.h"'],
        "tests/flow/e_test.cpp": ['#include "scenes/scene_registry.h"', '#include "testing/harness.h"',
                                  '#include "flow_fixture.h"', '#include "app/options.h"'],
        "tests/platform/ui/f_test.cpp": ['#include "platform/physics/body.h"'],
        "tests/platform/engine/g_test.cpp": ['#include "platform/physics/body.h"'],
        "tests/testing/h.cpp": ['#include "platform/engine/log.h"', '#include "flow/game_manager.h"'],
    }
    expected = [
        'src/flow/c.cpp:3: #include "app/main.h": game may not use app',
        'src/flow/c.cpp:4: #include "platform/nowhere/x.h": names no folder of the layer table',
        'src/platform/engine/a.h:2: #include "scenes/registry.h": platform/engine may not use scenes',
        'src/platform/ui/b.cpp:3: #include "platform/physics/body.h": platform/ui may not use platform/physics',
        'src/scenes/d.cpp:2: #include "app/game_app.h": scenes may not use app',
        'src/stray/e.cpp:1: #include "platform/engine/log.h": src/stray/e.cpp lies in no folder of the layer table',
        'tests/flow/e_test.cpp:4: #include "app/options.h": the tests of flow may not use app',
        'tests/platform/engine/g_test.cpp:1: #include "platform/physics/body.h": '
        'the tests of platform/engine may not use platform/physics',
        'tests/testing/h.cpp:2: #include "flow/game_manager.h": testing may not use game',
    ]
    with tempfile.TemporaryDirectory() as scratch:
        table_path = os.path.join(scratch, "layers.txt")
        with open(table_path, "w", encoding="utf-8") as out:
            out.write(SELF_TEST_TABLE)
        for relpath, lines in files.items():
            path = os.path.join(scratch, relpath)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write("\n".join(lines) + "\n")
        found = check(scratch, Table(table_path))
    if found != expected:
        print("the include check reported:", *found, "instead of:", *expected, sep="\n  ")
        return 1
    print(f"the include check names all {len(expected)} planted mistakes and nothing else")
    return 0


def self_test_table(root, table_path, cmake):
    """The configure step's reader (run as a script) takes the real table and refuses broken ones."""
    script = os.path.join(root, "cmake", "check_layer_table.cmake")
    with open(table_path, encoding="utf-8") as f:
        text = f.read()
    game_row = re.search(r"^game\s*\|[^|\n]*", text, re.M)
    if not game_row:
        print("the table has no game row to break")
        return 1
    cases = [
        ("the real table", text, None),
        ("a listed folder that is missing",
         text[:game_row.end()] + " nowhere_yet" + text[game_row.end():],
         "src/nowhere_yet is listed in the layer table"),
        ("a folder in two layers", text + "\nplatform/late | platform/device | |\n",
         "the folder platform/device is listed twice"),
        ("an arrow that turns back",
         re.sub(r"^(platform/render\s*\|\s*platform/render\s*\|)[^|\n]*", r"\1 platform/ui ", text, flags=re.M),
         "platform/render uses platform/ui, which is not a layer listed before it"),
    ]
    if cases[-1][1] == text:
        print("the table has no platform/render row to turn back")
        return 1
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        # A tree of the table's folders with one more that has a build of its own.
        stray_root = os.path.join(scratch, "tree")
        for folder in Table(table_path).folder_layer:
            os.makedirs(os.path.join(stray_root, folder if folder.startswith("tests/") else "src/" + folder))
        os.makedirs(os.path.join(stray_root, "src", "stray"))
        open(os.path.join(stray_root, "src", "stray", "CMakeLists.txt"), "w").close()
        cases.append(("a folder with a build that is in no layer", text,
                      "src/stray has a CMakeLists.txt but is in no layer"))
        for name, table_text, refusal in cases:
            path = os.path.join(scratch, "layers.txt")
            with open(path, "w", encoding="utf-8") as out:
                out.write(table_text)
            tree = stray_root if name.startswith("a folder with a build") else root
            run = subprocess.run([cmake, f"-DTABLE={path}", f"-DROOT={tree}", "-P", script],
                                 capture_output=True, text=True)
            said = " ".join((run.stdout + run.stderr).split())
            if refusal is None and run.returncode != 0:
                print(f"{name}: refused: {said}")
                failures += 1
            elif refusal is not None and (run.returncode == 0 or refusal not in said):
                print(f"{name}: expected a refusal saying '{refusal}', got exit {run.returncode}: {said}")
                failures += 1
            else:
                print(f"{name}: {'accepted' if refusal is None else 'refused'}")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", required=True, help="the source tree")
    parser.add_argument("--table", required=True, help="the layer table (cmake/layers.txt)")
    parser.add_argument("--self-test", choices=("includes", "table"))
    parser.add_argument("--cmake", default=shutil.which("cmake") or "cmake")
    args = parser.parse_args()

    if args.self_test == "includes":
        return self_test_includes()
    if args.self_test == "table":
        return self_test_table(os.path.abspath(args.root), args.table, args.cmake)

    problems = check(args.root, Table(args.table))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layer table {os.path.relpath(args.table, args.root)}")
        return 1
    print("every include follows the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
