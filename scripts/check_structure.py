#!/usr/bin/env python3
"""Checks the structure rules the compiler cannot: each failure names the file and the rule.

- screen: a screen class registered once is src/scenes/<folder>/<stem>.{hpp,cpp}, its class
  <CamelStem>, registered under stem::k<CamelStem> = "scene_<stem>"; a class registered under
  several stems (one class for a melee's and a venture's screen) keeps file = class.
- menu: every menu row shows a picture with one frame per entry (the asset tool's manifest
  tools/assetgen/screens.csv, or the built picture when the manifest does not draw it).
- menu test: every menu table is registered and played by the menu-table test.
- road: every fault road of tests/roads/ is named in snake_case after its fault and expects
  something.
- function: no function (C++ or Python) is over 150 lines.

Usage: scripts/check_structure.py [--root DIR] [--functions | --self-test]
(--functions lists every function over the limit; --self-test plants a
fault of each kind in a copy of the tree and checks that each fails).
"""

import argparse
import csv
import os
import re
import struct
import subprocess
import sys

LIMIT = 150

SCREEN_WIDTH = 180  # a screen picture's frame (tools/assetgen/lcd.hpp kW)


# ---------------------------------------------------------------------------
# Reading C++: comments, strings and characters blanked, lines kept.

def blank(text, strings=False):
    """The text with comments and preprocessor lines turned to spaces (newlines kept), and
    the insides of string and character literals too unless `strings`."""
    out = []
    i, n = 0, len(text)

    def keep_lines(s):
        return re.sub(r"[^\n]", " ", s)

    def literal(s):
        return s if strings else keep_lines(s)

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(keep_lines(text[i:j]))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(keep_lines(text[i:j]))
            i = j
        elif c == '"' and i > 0 and text[i - 1] == "R" and not (text[i - 2:i - 1].isalnum() or text[i - 2:i - 1] == "_"):
            m = re.match(r'"([^(\s]*)\(', text[i:])
            delim = ")" + (m.group(1) if m else "") + '"'
            j = text.find(delim, i + 1)
            j = n if j < 0 else j + len(delim)
            out.append('"' + literal(text[i + 1:j - 1]) + '"')
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum() and text[i + 1:i + 2].isalnum())):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + literal(text[i + 1:j - 1]) + c)
            i = j
        elif c == "#" and (i == 0 or text[i - 1] == "\n" or text[:i].rsplit("\n", 1)[-1].strip() == ""):
            # A preprocessor line, with its continuations.
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] != "\\":
                    break
                j = k + 1
            out.append(keep_lines(text[i:k]))
            i = k
        else:
            out.append(c)
            i += 1
    return "".join(out)


SCOPE_KEYWORD = re.compile(r"(^|[\s;>])(namespace|class|struct|union|enum)\b")
QUALIFIERS = re.compile(r"\)\s*((const|noexcept|override|final|mutable|volatile|&|&&|->\s*[\w:<>,\s*&]+)\s*)*$")


def depth0(head):
    """The head with everything inside parentheses, brackets and braces removed."""
    out, depth = [], 0
    for ch in head:
        if ch in "([{":
            depth += 1
            continue
        if ch in ")]}":
            depth -= 1
            continue
        if depth == 0:
            out.append(ch)
    return "".join(out)


def without_template(head):
    """The head without its template<...> parameter lists (their defaults are no initializer)."""
    out, k = [], 0
    for m in re.finditer(r"\btemplate\s*<", head):
        if m.start() < k:
            continue
        out.append(head[k:m.start()])
        depth, j = 0, m.end() - 1
        while j < len(head):
            depth += {"<": 1, ">": -1}.get(head[j], 0)
            j += 1
            if depth == 0:
                break
        k = j
    out.append(head[k:])
    return "".join(out)


def function_name(head):
    flat = re.sub(r"\s+", " ", head).strip()
    m = re.match(r"(.*?)\(", flat)
    before = m.group(1) if m else flat
    # TEST_F(Suite, Name): the test's own name.
    t = re.match(r"\s*(TEST|TEST_F|TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)", flat)
    if t:
        return t.group(2) + "." + t.group(3)
    words = re.findall(r"[~\w:]+|operator\W+", before)
    return words[-1].split("::")[-1] if words else "?"


def functions(text):
    """(name, first line, last line) of every function body outside another function."""
    src = blank(text)
    found = []
    head_start = 0  # where the declaration before the next brace starts
    i, n = 0, len(src)
    line = 1
    line_at = [0] * (n + 1)
    for k, ch in enumerate(src):
        line_at[k] = line
        if ch == "\n":
            line += 1
    line_at[n] = line

    def skip_block(start):
        depth = 0
        for k in range(start, n):
            if src[k] == "{":
                depth += 1
            elif src[k] == "}":
                depth -= 1
                if depth == 0:
                    return k
        return n - 1

    while i < n:
        ch = src[i]
        if ch == ";":
            head_start = i + 1
        elif ch == "}":
            head_start = i + 1  # the end of a namespace or a class
        elif ch == "{":
            head = without_template(src[head_start:i])
            flat = depth0(head)
            stripped = head.rstrip()
            if head.count("(") > head.count(")"):
                # A brace inside parentheses (a default argument, an argument): part of the head.
                i = skip_block(i)
            elif (SCOPE_KEYWORD.search(" " + flat) and "(" not in flat and "=" not in flat
                  and not QUALIFIERS.search(stripped)) or re.search(r'extern\s*"\s*"\s*$', head):
                # A namespace or a class: its functions are looked at one by one.
                head_start = i + 1
            elif "(" in head and (QUALIFIERS.search(stripped) or re.search(r"\)\s*:.*[)}]\s*$", stripped, re.S)) \
                    and "=" not in flat.replace("==", "").replace("operator=", ""):
                end = skip_block(i)
                found.append((function_name(head), line_at[i], line_at[end], head))
                i = end
                head_start = end + 1
            elif "(" in head and re.search(r"\)\s*:", head) and not QUALIFIERS.search(stripped):
                # A brace of a constructor's initializer list: part of the head.
                i = skip_block(i)
            else:
                # Data: an initializer, a table.
                i = skip_block(i)
                head_start = i + 1
        i += 1
    return found


def python_functions(text):
    """(name, first line, last line) of every function of a Python file, nested ones too."""
    import ast
    try:
        tree = ast.parse(text)
    except SyntaxError:
        return []
    return [(n.name, n.lineno, n.end_lineno, "") for n in ast.walk(tree)
            if isinstance(n, (ast.FunctionDef, ast.AsyncFunctionDef))]


# ---------------------------------------------------------------------------

class Check:
    def __init__(self, root, git=True):
        self.root = root
        self.git = git
        self.failures = []
        self.notes = []

    def fail(self, path, rule, message):
        self.failures.append(f"{path}: [{rule}] {message}")

    def read(self, rel):
        with open(os.path.join(self.root, rel), encoding="utf-8") as f:
            return f.read()

    def exists(self, rel):
        return os.path.exists(os.path.join(self.root, rel))

    def tracked(self, *patterns):
        """The files of the tree matching `patterns` (git's, or every file of a copy)."""
        try:
            if not self.git:
                raise OSError("a copy without git")
            out = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard", "--", *patterns],
                                 cwd=self.root, capture_output=True, text=True, check=True).stdout
            return sorted(p for p in out.splitlines() if self.exists(p))
        except (OSError, subprocess.CalledProcessError):
            found = []
            for top in ("src", "tests", "tools", "bench"):
                for d, _, files in os.walk(os.path.join(self.root, top)):
                    for f in files:
                        found.append(os.path.relpath(os.path.join(d, f), self.root))
            return sorted(p for p in found if any(re.fullmatch(pat.replace("*", ".*"), p) for pat in patterns))

    # -- screen classes -----------------------------------------------------

    def stems(self):
        """stem:: constants of the screen names: name -> value."""
        text = self.read("src/game/screen_names.hpp")
        m = re.search(r"namespace stem \{(.*?)\n\}", text, re.S)
        body = m.group(1) if m else ""
        return dict(re.findall(r'constexpr std::string_view (k\w+) = "([^"]*)"', body))

    def check_screens(self):
        registry = "src/scenes/registry.cpp"
        stems = self.stems()
        code = blank_keep_code(self.read(registry))
        adds = re.findall(r"game\.add<(\w+)>\(stem::(k\w+)", code)
        for other in re.findall(r"game\.add<(\w+)>\((?!stem::k)", code):
            self.fail(registry, "screen", f"class {other} is registered under no stem:: constant")
        by_class = {}
        for cls, const in adds:
            by_class.setdefault(cls, []).append(const)
        headers = {}
        for hpp in self.tracked("src/scenes/*.hpp"):
            for cls in re.findall(r"^\s*class (\w+)\b[^;]*$", blank_keep_code(self.read(hpp)), re.M):
                headers.setdefault(cls, []).append(hpp)
        for cls, consts in sorted(by_class.items()):
            stem = snake(cls)
            where = headers.get(cls, [])
            hpps = [h for h in where if os.path.basename(h) == stem + ".hpp"]
            if not where:
                self.fail(registry, "screen", f"class {cls} is declared in no header under src/scenes/")
                continue
            if not hpps:
                self.fail(where[0], "screen", f"class {cls} must be in a file named {stem}.hpp (file = class)")
                continue
            hpp = hpps[0]
            cpp = hpp[:-4] + ".cpp"
            if not self.exists(cpp):
                self.fail(hpp, "screen", f"class {cls} has no {os.path.basename(cpp)} beside its header")
            for const in consts:
                if const not in stems:
                    self.fail(registry, "screen", f"stem::{const} is not a stem of src/game/screen_names.hpp")
            if len(consts) > 1:
                continue  # one class for several stems: file = class is the rule
            const = consts[0]
            if const != "k" + cls:
                self.fail(registry, "screen", f"class {cls} is registered under stem::{const}, not stem::k{cls} "
                          "(class = stem)")
            value = stems.get(const)
            # The stem's letters as the screens write them ("scene_travel_special_Free"), the file's
            # in lower case.
            if value is not None and value.lower() != "scene_" + stem:
                self.fail(hpp, "screen", f"class {cls} is registered under \"{value}\", but its file names "
                          f"\"scene_{stem}\" (file = scene stem)")

    # -- menu tables --------------------------------------------------------

    def manifest_frames(self):
        frames = {}
        rel = "tools/assetgen/screens.csv"
        with open(os.path.join(self.root, rel), newline="", encoding="utf-8") as f:
            for row in csv.DictReader(f):
                style = (row.get("style") or "").strip()
                choices = [c for c in (row.get("choices") or "").split("|") if c != ""]
                frames[row["picture"]] = 1 if style in ("notice", "field") else max(1, len(choices))
        return frames

    def built_frames(self, picture):
        for build in sorted(os.listdir(os.path.join(self.root, "build"))) if self.exists("build") else []:
            path = os.path.join(self.root, "build", build, picture)
            if os.path.exists(path):
                with open(path, "rb") as f:
                    head = f.read(24)
                if head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR":
                    width = struct.unpack(">I", head[16:20])[0]
                    return width // SCREEN_WIDTH if width % SCREEN_WIDTH == 0 else None
        return None

    def menu_tables(self):
        """table function -> defining file, for every menu table under src/scenes/."""
        tables = {}
        for cpp in self.tracked("src/scenes/*.cpp"):
            for name in re.findall(r"const MenuTable& (\w+)\(\)\s*\{", self.read(cpp)):
                tables[name] = cpp
        return tables

    def check_menus(self):
        frames = self.manifest_frames()
        for cpp in sorted(set(self.menu_tables().values())):
            code = blank_keep_code(self.read(cpp))
            for row in re.finditer(r"\.stem\s*=\s*stem::(k\w+)(.*?)(?=\.stem\s*=|\Z)", code, re.S):
                const, body = row.group(1), row.group(2)
                line = code[:row.start()].count("\n") + 1
                pic = re.search(r'\.picture\s*=\s*"([^"]*)"', body)
                entries = re.search(r"\.entries\s*=\s*(\d+)", body)
                if not pic or not entries:
                    self.fail(f"{cpp}:{line}", "menu", f"row stem::{const} names no picture or no entry count")
                    continue
                picture, count = pic.group(1), int(entries.group(1))
                stem = os.path.splitext(os.path.basename(picture))[0]
                have = frames.get(stem)
                source = "tools/assetgen/screens.csv"
                if have is None:
                    have, source = self.built_frames(picture), "the built " + picture
                if have is None:
                    self.fail(f"{cpp}:{line}", "menu", f"row stem::{const}: {picture} is drawn by no row of "
                              "tools/assetgen/screens.csv and is not built")
                elif have != count:
                    self.fail(f"{cpp}:{line}", "menu", f"row stem::{const} has {count} entries but {picture} "
                              f"has {have} frames ({source})")

    def check_menu_test(self):
        test = "tests/shell/menu_table_test.cpp"
        registry = "src/scenes/registry.cpp"
        tested = set(re.findall(r"&(\w+_menus)\(\)", blank_keep_code(self.read(test))))
        registered = set(re.findall(r"&(\w+_menus)\(\)", blank_keep_code(self.read(registry))))
        for name, cpp in sorted(self.menu_tables().items()):
            if name not in registered:
                self.fail(cpp, "menu test", f"menu table {name}() is not in the registry's list ({registry})")
            if name not in tested:
                self.fail(cpp, "menu test", f"menu table {name}() is not played by the menu-table test ({test})")

    # -- fault roads --------------------------------------------------------

    def check_roads(self):
        folder = "tests/roads"
        if not self.exists(folder):
            return
        for name in sorted(os.listdir(os.path.join(self.root, folder))):
            rel = f"{folder}/{name}"
            if not name.endswith(".road"):
                self.fail(rel, "road", "the folder holds only .road files")
                continue
            stem = name[:-5]
            if not re.fullmatch(r"[a-z0-9]+(_[a-z0-9]+){2,}", stem):
                self.fail(rel, "road", "a road is named in snake_case after the fault it caught (three words or more)")
            lines = self.read(rel).splitlines()
            if not any(re.match(r"\s*expect(-scene)?\s+\S", l) for l in lines):
                self.fail(rel, "road", "a road expects something (expect or expect-scene)")
            for l in lines:
                h = re.match(r"#\s*(seed|opening)\s*:\s*(.*?)\s*$", l)
                if h and h.group(1) == "seed" and not re.fullmatch(r"\d{1,18}", h.group(2)):
                    self.fail(rel, "road", f"the seed header needs a whole number, got '{h.group(2)}'")
                if h and h.group(1) == "opening" and h.group(2) != "new-game":
                    self.fail(rel, "road", f"the only opening is new-game, got '{h.group(2)}'")

    # -- function length ----------------------------------------------------

    def long_functions(self):
        long = []
        for rel in self.tracked("*.cpp", "*.hpp", "*.py"):
            if not rel.startswith(("src/", "tests/", "tools/", "bench/", "scripts/")):
                continue
            found = python_functions(self.read(rel)) if rel.endswith(".py") else functions(self.read(rel))
            for name, first, last, _ in found:
                if last - first + 1 > LIMIT:
                    long.append((rel, name, first, last - first + 1))
        return long

    def check_functions(self):
        long = self.long_functions()
        for rel, name, first, lines in long:
            self.fail(f"{rel}:{first}", "function", f"{name} is {lines} lines, over {LIMIT}: split it")


def blank_keep_code(text):
    """Comments blanked, string literals kept (the names and pictures live in them)."""
    return blank(text, strings=True)


def snake(camel):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", camel).lower()


# ---------------------------------------------------------------------------
# The check's own test: a fault of each kind planted in a copy of the tree must fail with
# the file and the rule it breaks.

def self_test(root):
    import shutil
    import tempfile

    def plant_file(rel, old, new):
        def plant(tree):
            path = os.path.join(tree, rel)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            assert old in text, f"{rel} no longer holds {old!r}"
            with open(path, "w", encoding="utf-8") as f:
                f.write(text.replace(old, new, 1))
        return plant

    def move(rel, to):
        return lambda tree: os.rename(os.path.join(tree, rel), os.path.join(tree, to))

    def write(rel, text):
        def plant(tree):
            os.makedirs(os.path.dirname(os.path.join(tree, rel)), exist_ok=True)
            with open(os.path.join(tree, rel), "w", encoding="utf-8") as f:
                f.write(text)
        return plant

    long_body = "int long_one() {\n" + "    int x = 0;\n" * LIMIT + "    return x;\n}\n"
    plants = [
        ("a screen class in a file of another name", move("src/scenes/care/feed.hpp", "src/scenes/care/feeding.hpp"),
         "src/scenes/care/feeding.hpp", "screen"),
        ("a screen class registered under another stem's name",
         plant_file("src/scenes/registry.cpp", "game.add<Feed>(stem::kFeed);", "game.add<Feed>(stem::kGearCare);"),
         "src/scenes/registry.cpp", "screen"),
        ("a screen registered under a name of its own",
         plant_file("src/scenes/registry.cpp", "game.add<Feed>(stem::kFeed);", 'game.add<Feed>("scene_feed");'),
         "src/scenes/registry.cpp", "screen"),
        ("a stem whose scene name is not its file's",
         plant_file("src/game/screen_names.hpp", 'kFeed = "scene_feed"', 'kFeed = "scene_feeding"'),
         "src/scenes/care/feed.hpp", "screen"),
        ("a menu row with an entry more than its picture's frames",
         plant_file("src/scenes/care/menus.cpp", ".entries = 2,", ".entries = 3,"), "src/scenes/care/menus.cpp:",
         "menu"),
        ("a menu table the menu test leaves out",
         plant_file("tests/shell/menu_table_test.cpp", "&venture_menus()", "&travel_menus()"),
         "src/scenes/venture/menus.cpp", "menu test"),
        ("a road that expects nothing", write("tests/roads/a_road_without_a_check.road", "press accept\n"),
         "tests/roads/a_road_without_a_check.road", "road"),
        ("a road not named after its fault", write("tests/roads/Road1.road", "expect-scene scene_home\n"),
         "tests/roads/Road1.road", "road"),
        ("a function over the limit", write("src/scenes/care/long_one.cpp", long_body), "src/scenes/care/long_one.cpp:",
         "function"),
    ]
    copied = ["src/scenes", "src/game/screen_names.hpp", "tools/assetgen/screens.csv", "tests/shell/menu_table_test.cpp",
              "tests/roads"]
    failed = 0
    for what, plant, path, rule in [("nothing planted", None, None, None)] + plants:
        with tempfile.TemporaryDirectory() as tree:
            for rel in copied:
                src, dst = os.path.join(root, rel), os.path.join(tree, rel)
                if os.path.isdir(src):
                    shutil.copytree(src, dst)
                elif os.path.exists(src):
                    os.makedirs(os.path.dirname(dst), exist_ok=True)
                    shutil.copy(src, dst)
            if plant:
                plant(tree)
            check = run_checks(Check(tree, git=False))
            if plant is None:
                ok = not check.failures
            else:
                ok = any(f.startswith(path) and f"[{rule}]" in f for f in check.failures)
            if not ok:
                failed += 1
                print(f"structure self-test: {what}: expected a [{rule}] failure naming {path}, got:", file=sys.stderr)
                for f in check.failures or ["(no failure)"]:
                    print("    " + f, file=sys.stderr)
    if failed:
        return 1
    print(f"structure self-test: the check passes the tree and fails each of {len(plants)} planted faults")
    return 0


def run_checks(check):
    check.check_screens()
    check.check_menus()
    check.check_menu_test()
    check.check_roads()
    check.check_functions()
    return check


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    ap.add_argument("--functions", action="store_true", help="list every function over the limit")
    ap.add_argument("--self-test", action="store_true", help="plant a fault of each kind in a copy and check it fails")
    args = ap.parse_args()
    if args.self_test:
        return self_test(os.path.abspath(args.root))
    check = Check(os.path.abspath(args.root))
    if args.functions:
        for rel, name, first, lines in sorted(check.long_functions(), key=lambda f: -f[3]):
            print(f"{lines:5} {rel}:{first} {name}")
        return 0
    run_checks(check)
    for n in check.notes:
        print(n)
    for f in check.failures:
        print(f, file=sys.stderr)
    if check.failures:
        print(f"structure: {len(check.failures)} rule(s) broken", file=sys.stderr)
        return 1
    print("structure: screens, menu rows, menu tables, roads and function lengths keep their rules")
    return 0


if __name__ == "__main__":
    sys.exit(main())
