#!/usr/bin/env python3
"""Checks that every class-wide field of the game goes back to its start value.

Class-wide state lives as static data members of the class that owns it, with
that class's ResetClassState() beside it, and ResetGameClassState() calls
every one of those resets (Engine::Init those of the engine itself), so a
test, a tool or a restart begins as a fresh process would. This check fails,
naming file:line, when

  - a mutable static data member in a header of src/ is not put back by its
    class's ResetClassState() (nor named as Class::field by another reset
    that runs),
  - a ResetClassState() (or a Reset...ClassState() group) is never reached
    from ResetGameClassState() or Engine::Init,
  - a header holds a mutable variable at namespace scope (there should be
    none: such state belongs to a class, with its reset).

"Put back" means the reset's body, or the body of a function of the same
class that it calls (ItemList's ClearPending, Engine::Init's Shutdown),
mentions the field by name. That is a reading of the text, not a proof: a
field named in a reset is trusted to be set there.

Usage: class_state_resets.py [SRC_DIR]   (default: src/ beside tests/)
       class_state_resets.py --self-test   (the check over a small tree of known misses)
"""

import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

# Where the resets begin: the game's one reset and the engine's own start.
ROOTS = [("", "ResetGameClassState"), ("Engine", "Init")]

# Resets that rightly stay out of ResetGameClassState, each with its reason.
# Keep this list short: anything here is state a restart keeps.
NOT_RESET_BY_THE_GAME = {
    "SdlGamepad": "the window's pads: the ones SDL opened stay plugged in and open across a restart of the game "
    "(Input's own reset lets go of their buttons)",
    "SdlInput": "the window's input back end: its window size and held keys follow the open window, "
    "which outlives a restart of the game (Input's own reset lets go of the keys)",
}

RESET_NAME = re.compile(r"^(ResetClassState|Reset\w*ClassState)$")
IDENT = re.compile(r"[A-Za-z_]\w*")


@dataclass
class StaticField:
    owner: str  # simple name of the class that declares it
    name: str
    where: str  # file:line


@dataclass
class Function:
    owner: str  # simple class name, or the innermost namespace for a free function ("" at global scope)
    name: str
    body: str
    where: str


@dataclass
class Scan:
    fields: list = field(default_factory=list)
    functions: dict = field(default_factory=dict)  # (owner, name) -> [Function]
    globals: list = field(default_factory=list)  # file:line of namespace-scope mutable variables


def strip_code(text):
    """Blanks out comments, string and character literals and preprocessor
    lines, keeping every newline so positions still give line numbers."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            # A directive, continued over backslash-newlines.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append(" \n")
                    i += 2
                    continue
                out.append(" ")
                i += 1
            continue
        if c == "/" and text.startswith("//", i):
            while i < n and text[i] != "\n":
                out.append(" ")
                i += 1
            continue
        if c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join("\n" if ch == "\n" else " " for ch in text[i:end]))
            i = end
            continue
        if c == "R" and text.startswith('R"', i):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2:open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append('""' + "".join("\n" if ch == "\n" else " " for ch in text[i + 2:end]))
            i = end
            continue
        if c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isalnum()):  # 1'000 is a digit separator
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + c)
            i = j + 1
            at_line_start = False
            continue
        out.append(c)
        if c == "\n":
            at_line_start = True
        elif not c.isspace():
            at_line_start = False
        i += 1
    return "".join(out)


def top_level(text):
    """The text with everything inside (), <>, [] and {} blanked, so only the
    outermost level of a declaration is left to read."""
    out, depth = [], 0
    for c in text:
        if c in "([{<":
            depth += 1
            out.append(c if depth == 1 else " ")
        elif c in ")]}>":
            depth = max(0, depth - 1)
            out.append(c if depth == 0 else " ")
        else:
            out.append(c if depth == 0 else " ")
    return "".join(out)


LEADING_LABELS = re.compile(r"(?:\s*(?:public|private|protected)\s*:(?!:))*\s*")
SKIPPED_STATEMENTS = re.compile(
    r"^\s*(using|typedef|friend|template|static_assert|enum|class|struct|union|namespace|return|extern\s*\"C\")\b"
)


def declared_name(statement):
    """For a data declaration, (name, is_const, is_reference); None for a function."""
    head = statement
    cut = re.search(r"=|\{", top_level(head))
    if cut:
        head = head[: cut.start()]
    flat = top_level(head)
    if "(" in flat:
        return None  # a function (its parameters are at the outer level)
    flat = re.sub(r"\[.*?\]", " ", flat)  # array bounds
    names = IDENT.findall(flat)
    if not names:
        return None
    name = names[-1]
    before = flat[: flat.rfind(name)]
    is_const = bool(re.search(r"\b(const|constexpr)\b", before.split("*")[-1]))
    is_reference = before.rstrip().endswith("&")
    return name, is_const, is_reference


class Parser:
    """Walks one file's scopes: namespaces, classes, function bodies."""

    def __init__(self, path, text, scan, is_header):
        self.path, self.scan, self.is_header = path, scan, is_header
        self.code = strip_code(text)

    def line_of(self, pos):
        return self.code.count("\n", 0, pos) + 1

    def where(self, pos):
        return f"{self.path}:{self.line_of(pos)}"

    def matching_brace(self, pos):
        depth = 0
        for i in range(pos, len(self.code)):
            if self.code[i] == "{":
                depth += 1
            elif self.code[i] == "}":
                depth -= 1
                if depth == 0:
                    return i
        return len(self.code) - 1

    def parse(self):
        self.scope(0, len(self.code), kind="namespace", names=[])

    def scope(self, begin, end, kind, names):
        """Reads the statements between begin and end of a namespace or class body."""
        start = begin
        i = begin
        while i < end:
            c = self.code[i]
            if c == ";":
                self.statement(start, i, kind, names)
                start = i + 1
            elif c == "{":
                head = self.code[start:i]
                close = self.matching_brace(i)
                head_flat = head[LEADING_LABELS.match(head).end():]
                namespace = re.match(r"^\s*(inline\s+)?namespace\s*([\w:]*)\s*$", head_flat)
                klass = re.match(r"^\s*(template\s*<.*>\s*)?(class|struct|union)\s+(\w+)[^;=()]*$", head_flat, re.S)
                if namespace:
                    self.scope(i + 1, close, "namespace", names + [n for n in namespace.group(2).split("::") if n])
                    start = close + 1
                elif klass:
                    self.scope(i + 1, close, "class", names + [klass.group(3)])
                    start = close + 1
                elif re.match(r"^\s*extern\s*\"", head_flat):
                    self.scope(i + 1, close, kind, names)
                    start = close + 1
                elif head.count("(") == head.count(")"):
                    flat = top_level(head_flat)
                    if "(" in flat and "=" not in flat and not re.search(r"\benum\b", flat):
                        self.function(head_flat, start, i, close, kind, names)
                        start = close + 1
                    # else: a braced initialiser, an enum or a lambda; the statement goes on to its ';'
                # else: a default argument in braces; the declaration goes on
                i = close
            i += 1

    def function(self, head, start, open_brace, close, kind, names):
        flat = top_level(head)
        before_params = head[: flat.index("(")]
        qualified = re.search(r"([\w:~]+)\s*$", before_params)
        if not qualified:
            return
        parts = [p for p in qualified.group(1).split("::") if p]
        if len(parts) >= 2:
            owner = parts[-2]
        elif kind == "class":
            owner = names[-1]
        else:
            owner = names[-1] if names else ""
        name = parts[-1]
        body = self.code[open_brace + 1: close]
        function = Function(owner, name, body, self.where(start + len(self.code[start:open_brace]) - len(head)))
        self.scan.functions.setdefault((owner, name), []).append(function)

    def statement(self, start, end, kind, names):
        if not self.is_header:
            return  # state defined in a .cpp is out of sight of other files; its class's reset covers it
        labels = LEADING_LABELS.match(self.code, start, end)
        pos = labels.end()
        text = self.code[pos:end]
        if not text.strip() or SKIPPED_STATEMENTS.match(text):
            return
        if kind == "class":
            if not re.match(r"(inline\s+)?static\b", text):
                return
            declared = declared_name(text)
            if declared is None:
                return
            name, is_const, is_reference = declared
            if is_const or is_reference:
                return
            self.scan.fields.append(StaticField(names[-1], name, self.where(pos)))
        else:
            declared = declared_name(text)
            if declared is None:
                return
            name, is_const, is_reference = declared
            if is_const or re.match(r"^\s*(static\s+)?(inline\s+)?constexpr\b", text):
                return
            self.scan.globals.append(f"{self.where(pos)}: {'::'.join(names + [name])}")


def scan_tree(src):
    scan = Scan()
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src.parent)
        Parser(relative, path.read_text(encoding="utf-8"), scan, path.suffix == ".h").parse()
    return scan


CALL = re.compile(r"(?:(\w+)\s*::\s*)?(\w+)\s*\(")


def called(function, scan):
    """The (owner, name) keys of the functions this body calls that matter
    here: resets anywhere, and helpers of its own class."""
    found = []
    for match in CALL.finditer(function.body):
        qualifier, name = match.group(1), match.group(2)
        preceding = function.body[: match.start()].rstrip()
        if qualifier is None and (preceding.endswith(".") or preceding.endswith("->")):
            continue
        if qualifier is not None:
            key = (qualifier, name)
            if key in scan.functions and (RESET_NAME.match(name) or qualifier == function.owner):
                found.append(key)
        elif (function.owner, name) in scan.functions:
            found.append((function.owner, name))
        elif RESET_NAME.match(name) and ("", name) in scan.functions:
            found.append(("", name))
    return found


def expanded_body(key, scan, seen=None):
    """A function's body with the bodies of the same-class helpers it calls."""
    seen = set() if seen is None else seen
    if key in seen or key not in scan.functions:
        return ""
    seen.add(key)
    text = ""
    for function in scan.functions[key]:
        text += function.body + "\n"
        for callee in called(function, scan):
            if callee[0] == key[0]:
                text += expanded_body(callee, scan, seen)
    return text


def reached_resets(scan):
    reached, todo = set(), [key for key in ROOTS if key in scan.functions]
    while todo:
        key = todo.pop()
        if key in reached:
            continue
        reached.add(key)
        for function in scan.functions[key]:
            todo.extend(called(function, scan))
    return reached


def check(src):
    scan = scan_tree(src)
    problems = []
    for root in ROOTS:
        if root not in scan.functions:
            problems.append(f"{src}: no definition of {'::'.join(p for p in root if p)} found")

    resets = {key: fns for key, fns in scan.functions.items() if RESET_NAME.match(key[1])}
    for (owner, name), fns in resets.items():
        if name == "ResetClassState" and len({f.where.split(":")[0] for f in fns}) > 1 and owner:
            places = ", ".join(f.where for f in fns)
            problems.append(f"{places}: more than one {owner}::ResetClassState; the check cannot tell them apart")

    reached = reached_resets(scan)
    reached_text = "\n".join(expanded_body(key, scan) for key in reached)

    for f in scan.fields:
        own = (f.owner, "ResetClassState")
        if own in resets and re.search(rf"\b{re.escape(f.name)}\b", expanded_body(own, scan)):
            continue
        if re.search(rf"\b{re.escape(f.owner)}\s*::\s*{re.escape(f.name)}\b", reached_text):
            continue
        if own in resets:
            problems.append(f"{f.where}: {f.owner}::{f.name} is not put back by {f.owner}::ResetClassState()")
        else:
            problems.append(f"{f.where}: {f.owner}::{f.name} is class-wide, but {f.owner} has no ResetClassState()")

    for key, fns in sorted(resets.items()):
        if key in reached or key[0] in NOT_RESET_BY_THE_GAME:
            continue
        label = "::".join(p for p in key if p)
        problems.append(f"{fns[0].where}: {label}() is never called from ResetGameClassState() or Engine::Init")

    for where in scan.globals:
        problems.append(f"{where} is a mutable variable at namespace scope in a header; make it a class's, with its reset")

    return scan, reached, problems


# A small tree with one of each kind of miss, and each form the check must
# accept, for --self-test: a check that quietly finds nothing passes too easily.
SELF_TEST_TREE = {
    "game/wallet.h": """
        #pragma once
        #include <functional>
        #include <string>
        class Wallet {
        public:
            static inline int gold = 0;                  // reset in the .cpp
            static inline std::string lastBuy;           // MISS: not reset
            static inline const std::string kKey = "g";  // const: no state
            static inline std::function<void(int id)> onBuy;  // reset through a helper
            static constexpr int kMax = 9;
            static inline bool& alias = Other::flag;     // a name for another's field
            static void ResetClassState();
            static void Clear() { onBuy = nullptr; }
        };
        class Tile {
        public:
            static inline int floors = 0;  // put back by Map's reset, by its full name
        };
        class Loose {
        public:
            static inline int count = 0;   // MISS: no ResetClassState at all
        };
        class Orphan {
        public:
            static inline int x = 0;
            static void ResetClassState() { x = 0; }  // MISS: nobody calls it
        };
        inline int g_visits = 0;            // MISS: a mutable global in a header
        inline constexpr int kLimit = 3;
        void Spend(int amount, std::string note = {}, int* left = nullptr);
    """,
    "game/wallet.cpp": """
        #include "game/wallet.h"
        void Wallet::ResetClassState() {
            gold = 0;
            Clear();
        }
    """,
    "game/map.h": """
        #pragma once
        class Map {
        public:
            static void ResetClassState() { Tile::floors = 0; }
        };
    """,
    "game/game_class_state.cpp": """
        void ResetGameClassState() {
            ResetShopClassState();
            Map::ResetClassState();
        }
        void ResetShopClassState() { Wallet::ResetClassState(); }
    """,
    "engine/engine.cpp": """
        namespace engine {
        void Engine::Init() { Shutdown(); }
        void Engine::Shutdown() {}
        }
    """,
}

SELF_TEST_EXPECTED = [
    "src/game/wallet.h:7: Wallet::lastBuy is not put back",
    "src/game/wallet.h:21: Loose::count is class-wide, but Loose has no ResetClassState()",
    "src/game/wallet.h:26: Orphan::ResetClassState() is never called",
    "src/game/wallet.h:28: g_visits is a mutable variable at namespace scope in a header",
]


def self_test():
    import tempfile
    import textwrap

    with tempfile.TemporaryDirectory() as folder:
        src = Path(folder) / "src"
        for name, text in SELF_TEST_TREE.items():
            path = src / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(textwrap.dedent(text).lstrip("\n"), encoding="utf-8")
        _, _, problems = check(src)
    missing = [e for e in SELF_TEST_EXPECTED if not any(p.startswith(e) for p in problems)]
    extra = [p for p in problems if not any(p.startswith(e) for e in SELF_TEST_EXPECTED)]
    for line in missing:
        print(f"not found: {line}")
    for line in extra:
        print(f"found, but not a miss: {line}")
    print(f"self-test: {len(SELF_TEST_EXPECTED) - len(missing)} of {len(SELF_TEST_EXPECTED)} misses found, "
          f"{len(extra)} false")
    return 1 if missing or extra else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    src = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "src"
    scan, reached, problems = check(src)
    for problem in problems:
        print(problem)
    resets = [key for key in scan.functions if RESET_NAME.match(key[1])]
    print(f"{len(scan.fields)} class-wide fields, {len(resets)} resets "
          f"({sum(key in reached for key in resets)} reached); "
          f"{len(problems)} problem{'s' if len(problems) != 1 else ''}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
