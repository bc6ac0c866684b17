#!/usr/bin/env python3
"""Writes screens/shell/LString.h: one constant per key of the text tables
UIPrefabText, ClientScriptText and KibuText (every language's, in the order of
the zh tables, then keys that only other languages hold), each equal to its
own name. With --check it only tells whether the header is current."""
import json, keyword, pathlib, re, sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
RES = ROOT / "res"
HEADER = ROOT / "screens" / "shell" / "LString.h"
TABLES = ["UIPrefabText", "ClientScriptText", "KibuText"]
LANGS = ["zh", "zht", "en", "fr", "vi"]
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
CPP_WORDS = {"and", "auto", "bool", "break", "case", "char", "class", "const", "default", "delete", "do",
             "double", "else", "enum", "false", "float", "for", "if", "int", "long", "new", "not", "or",
             "private", "public", "return", "short", "static", "struct", "switch", "this", "true", "void", "while"}


def keys():
    seen = []
    for table in TABLES:
        for lang in LANGS:
            path = RES / lang / f"{table}.json"
            if not path.exists():
                continue
            for key in json.loads(path.read_text(encoding="utf-8")):
                if not IDENT.fullmatch(key) or key in CPP_WORDS or keyword.iskeyword(key):
                    sys.exit(f"{path}: the key {key!r} cannot name a constant")
                if key not in seen:
                    seen.append(key)
    return seen


def header(names):
    lines = [
        "#pragma once",
        "// The localization keys of the text tables, each equal to its own name,",
        "// and the tables' loaders. Written by tools/texts/gen_lstring.py from the",
        "// tables under res/: run it again after changing them.",
        "#include <string_view>",
        "",
        "namespace Shell {",
        "",
        "class LString {",
        " public:",
        "  static void Load_UIPrefabText();",
        "  static void Load_ClientScriptText();",
        "  static void Load_KibuText();",
        "",
    ]
    lines += [f'  static constexpr std::string_view {name} = "{name}";' for name in names]
    lines += ["};", "", "}  // namespace Shell", ""]
    return "\n".join(lines)


def main():
    text = header(keys())
    if "--check" in sys.argv[1:]:
        current = HEADER.read_text(encoding="utf-8") if HEADER.exists() else ""
        if current != text:
            sys.exit(f"{HEADER} is out of date: run {pathlib.Path(__file__).name}")
        return
    HEADER.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
