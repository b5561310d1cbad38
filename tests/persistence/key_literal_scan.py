#!/usr/bin/env python3
"""Fails when a stored key is spelled out as text in src/ instead of coming
from the key tables (persistence/save_keys.h and persistence/prefs_keys.h).

What counts as a key literal, outside the tables:
  1. a string literal anywhere in the key argument (the first one) of a save
     store operation: GameGPS::Get, Set, Restore, HasKey, DeleteKey,
     ReplaceItem, GetBool ... SetString and iBool ... iString; inside
     GameGPS's own files the unqualified calls count too. Outside those files
     a text form (GetInt, SetString, ...) must also name its key from the
     table (keys::...), so a helper cannot take a key as text and pass it on;
  2. a string literal anywhere in the key argument of a preference store
     operation (GetString, SetString, HasKey, DeleteKey) called on
     prefs::Store, or on any object in a file that includes platform/prefs;
  3. a copy of a key's name: a named constant or variable whose whole
     initialiser is a string literal equal to a stored key name (or a family
     member such as "Rune2"), e.g. `constexpr auto kHubKey = "isOverTut";`.
A literal elsewhere (a label, an object name, a loot word that happens to be
spelled like a key) is not a key literal.

The tables themselves are checked too: every stored name occurs once, and no
single key can be mistaken for a member of a family.

Usage: key_literal_scan.py SRC_DIR
"""

import os
import re
import sys

SAVE_TABLE = os.path.join("persistence", "save_keys.h")
PREFS_TABLE = os.path.join("persistence", "prefs_keys.h")
TABLES = {SAVE_TABLE, PREFS_TABLE, os.path.join("persistence", "save_key.h")}

STORE_OPS = ("Get Set Restore HasKey DeleteKey ReplaceItem GetBool GetInt GetFloat GetString "
             "SetBool SetInt SetFloat SetString iBool iInt iFloat iString").split()
PREFS_OPS = "GetString SetString HasKey DeleteKey".split()
OPS = "|".join(STORE_OPS)
# The store's text forms, which take any text as a key.
TEXT_FORMS = set(STORE_OPS) - {"Get", "Set", "Restore", "HasKey"}
POPS = "|".join(PREFS_OPS)

STORE_CALL = re.compile(r"\bGameGPS\s*::\s*(%s)\s*\(" % OPS)
OWN_CALL = re.compile(r"(?<![\w.:>])(%s)\s*\(" % OPS)  # inside GameGPS's own files
PREFS_STATIC_CALL = re.compile(r"\b(?:prefs\s*::\s*)?Store\s*::\s*(%s)\s*\(" % POPS)
PREFS_MEMBER_CALL = re.compile(r"(?:\.|->)\s*(%s)\s*\(" % POPS)
# A whole initialiser that is one string literal: `name = "..."` or `name{"..."}`.
COPY = re.compile(r"\b([A-Za-z_]\w*)\s*(?:(?<![=!<>])=|\{)\s*$")


def lex(text):
    """The text with comments blanked (line breaks kept) and the string
    literals as (start, end, value) spans of that text."""
    out = []
    literals = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            delim = text[i + 2:open_paren]
            close = text.find(")" + delim + '"', open_paren)
            j = n if close < 0 else close + len(delim) + 2
            literals.append((i, j, text[open_paren + 1:close]))
            out.append(text[i:j])
            i = j
        elif c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            literals.append((i, j, bytes(text[i + 1:j - 1], "utf-8").decode("unicode_escape", "ignore")))
            out.append(text[i:j])
            i = j
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(text[i:j])
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out), literals


def first_argument_end(code, start):
    """Offset of the comma or parenthesis that ends the argument starting at `start`."""
    depth = 0
    i = start
    while i < len(code):
        c = code[i]
        if c == '"':
            i += 1
            while i < len(code) and code[i] != '"':
                i += 2 if code[i] == "\\" else 1
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return i
            depth -= 1
        elif c == "," and depth == 0:
            return i
        i += 1
    return len(code)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def scan(rel, text, names):
    """Key literals of one file: a list of (line, message)."""
    code, literals = lex(text)
    # Calls are looked for outside the literals: a log line may quote a call.
    for start, end, _ in literals:
        code = code[:start] + re.sub(r"[^\n]", " ", code[start:end]) + code[end:]
    found = []

    def literals_in(a, b):
        return [lit for lit in literals if a <= lit[0] < b]

    def check_calls(pattern, what):
        for m in pattern.finditer(code):
            start = m.end()
            end = first_argument_end(code, start)
            for lit in literals_in(start, end):
                found.append((line_of(text, lit[0]),
                              'key literal "%s" passed to %s%s; name the key from the table%s'
                              % (lit[2], what, m.group(1), hint(lit[2], names))))

    check_calls(STORE_CALL, "GameGPS::")
    base = os.path.basename(rel)
    own_file = rel.startswith("persistence" + os.sep) and base.startswith("game_gps")
    if own_file:
        check_calls(OWN_CALL, "GameGPS::")
    else:
        # The text forms stay for the record's own code; elsewhere a key handed
        # to one of them must still be named from the table, or a helper that
        # takes the key as text would carry literals past this scan.
        for m in STORE_CALL.finditer(code):
            if m.group(1) not in TEXT_FORMS:
                continue
            start = m.end()
            argument = code[start:first_argument_end(code, start)]
            if "keys::" not in argument and not literals_in(start, start + len(argument)):
                found.append((line_of(text, m.start()),
                              "GameGPS::%s(%s, ...) takes a key that is not from the table; use "
                              "GameGPS::Get, Set or Restore with a key of persistence/save_keys.h"
                              % (m.group(1), argument.strip())))
    check_calls(PREFS_STATIC_CALL, "prefs::Store::")
    if re.search(r'#include\s+"platform/prefs/', text):
        check_calls(PREFS_MEMBER_CALL, "the preference store's ")

    for start, end, value in literals:
        if not is_key_name(value, names):
            continue
        before = code[max(0, start - 120):start]
        after = code[end:end + 8].lstrip()
        m = COPY.search(before)
        if m and after[:1] in (";", "}", ","):
            found.append((line_of(text, start),
                          '"%s" copies a stored key\'s name into `%s`; name the key from the table%s'
                          % (value, m.group(1), hint(value, names))))
    # A call found by two patterns is reported once.
    return sorted(set(found))


def read_tables(src):
    """{stored name or family stem: (identifier, is_family, table file)} and the table's own errors."""
    names = {}
    errors = []
    decl = re.compile(r'inline\s+constexpr\s+(\w+)\s+(\w+)\s*\{\s*"((?:[^"\\]|\\.)*)"')
    for table in (SAVE_TABLE, PREFS_TABLE):
        path = os.path.join(src, table)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        code, _ = lex(text)
        for m in decl.finditer(code):
            kind, ident, stored = m.groups()
            entry = (ident, kind.endswith("Family"), table)
            where = "src/%s:%d" % (table.replace(os.sep, "/"), line_of(code, m.start()))
            if stored in names:
                errors.append("%s: the stored name \"%s\" is used by both %s and %s"
                              % (where, stored, names[stored][0], ident))
            names[stored] = entry
    for stored, (ident, family, table) in names.items():
        if family:
            continue
        m = re.fullmatch(r"(.*?)(\d+)", stored)
        if m and m.group(1) in names and names[m.group(1)][1]:
            errors.append("src/%s: the key %s (\"%s\") reads as member %s of the family %s"
                          % (table.replace(os.sep, "/"), ident, stored, m.group(2), names[m.group(1)][0]))
    if not names:
        errors.append("src/%s: no keys found; has the table's form changed?" % SAVE_TABLE)
    return names, errors


def is_key_name(value, names):
    if value in names:
        return True
    m = re.fullmatch(r"(.*?)(\d+)", value)
    return bool(m and m.group(1) in names and names[m.group(1)][1])


def hint(value, names):
    if value in names:
        ident, family, _ = names[value]
        return " (keys::%s%s)" % (ident, "[n]" if family else "")
    m = re.fullmatch(r"(.*?)(\d+)", value)
    if m and m.group(1) in names and names[m.group(1)][1]:
        return " (keys::%s[%s])" % (names[m.group(1)][0], m.group(2))
    return ""


# The scan checks itself first: a scanner that quietly matched nothing would pass forever.
SELF_CHECK = [
    ('GameGPS::GetInt("gold", 0);', [1]),
    ('x = GameGPS::GetInt(\n    "lvlMax");', [2]),
    ('GameGPS::SetInt(std::string("Rune") + std::to_string(n), 1);', [1]),
    ('GameGPS::SetInt(fmt::format("Rune{}", n), 1);', [1]),
    ('GameGPS::Set(keys::gold, 12.5f);', []),
    ('GameGPS::SetString(keys::Ttime.name, "1700000000");', []),
    ('GameGPS::Restore(keys::Rune[n], Rune[n]);', []),
    ('prefs::Store::GetString("profile");', [1]),
    ('#include "platform/prefs/store_file.h"\nstore.HasKey("unused profile");', [2]),
    ('other.HasKey("profile");', []),  # not a preference store file
    ('constexpr std::string_view kKeyHub = "isOverTut";', [1]),
    ('static inline const std::string name{"Rune2"};', [1]),
    ('if (type == "spareParts") return;', []),
    ('constexpr std::string_view kLabel = "Gold: ";', []),
    ('// GameGPS::GetInt("gold")\n/* GameGPS::GetInt("gems") */', []),
    ('Log::Info("GameGPS::GetInt(\\"gold\\")");', []),
    ('SetBool(name, true);', []),  # outside GameGPS's files an unqualified call is not the store's
    ('GameGPS::SetInt(key, balance);', [1]),  # a key handed over as text
    ('GameGPS::GetFloat(keys::gold.name, -1.0f);', []),
    ('GameGPS::HasKey(keys::Inventory);', []),
]


def self_check(names):
    problems = []
    for sample, lines in SELF_CHECK:
        got = sorted({line for line, _ in scan("flow/sample.cpp", sample, names)})
        if got != lines:
            problems.append("  %r: expected key literals on lines %s, found %s" % (sample, lines, got))
    own = scan(os.path.join("persistence", "game_gps.cpp"), 'ReplaceItem("gold", text);', names)
    if [line for line, _ in own] != [1]:
        problems.append("  an unqualified call in GameGPS's own file was not caught")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    src = os.path.abspath(sys.argv[1])
    names, errors = read_tables(src)
    broken = self_check(names)
    if broken:
        print("key literal scan: the scan itself misreads these samples:")
        print("\n".join(broken))
        return 2
    found = list(errors)
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            if rel in TABLES:
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for line, message in scan(rel, text, names):
                found.append("src/%s:%d: %s" % (rel.replace(os.sep, "/"), line, message))
    if found:
        print("Stored keys must come from persistence/save_keys.h or persistence/prefs_keys.h:")
        print("\n".join(sorted(found)))
        return 1
    print("key literal scan: no key literals in %s (%d stored names in the tables)" % (src, len(names)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
