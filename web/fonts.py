#!/usr/bin/env python3
"""Writes each language's font for the browser build: the face the desktop build finds through
fontconfig (the families of src/Utils/GameLanguages.cpp, in their order), cut down to the glyphs
the game's texts use (tables, templates, settings, the game's own strings).

    fonts.py REPO OUT_DIR    writes OUT_DIR/Font_<Language>.otf (or .ttf)
"""
import pathlib
import subprocess
import sys

# The same order as GameLanguages.cpp: the first family fontconfig really has wins.
FAMILIES = {
    "Thai": ["Noto Sans Thai", "Loma", "Garuda", "Waree", "Sawasdee"],
    "Chinese": ["Noto Sans CJK SC", "Noto Sans SC"],
    "English": ["Noto Sans CJK KR", "Noto Sans", "DejaVu Sans"],
    "French": ["Noto Sans CJK KR", "Noto Sans", "DejaVu Sans"],
    "Japanese": ["Noto Sans CJK JP", "Noto Sans JP"],
    "Korean": ["Noto Sans CJK KR", "Noto Sans KR"],
}


def script_of(ch):
    o = ord(ch)
    if 0xAC00 <= o <= 0xD7AF or 0x1100 <= o <= 0x11FF or 0x3130 <= o <= 0x318F:
        return "Hangul"
    if 0x3040 <= o <= 0x30FF or 0x31F0 <= o <= 0x31FF:
        return "Kana"
    if 0x3400 <= o <= 0x9FFF or 0xF900 <= o <= 0xFAFF:
        return "Han"
    if 0x0E00 <= o <= 0x0E7F:
        return "Thai"
    return "Common"


# Which scripts each language's own face draws; any other character comes from the fallback
# fonts (the other languages' faces), as on the desktop.
SCRIPTS = {
    "Thai": {"Thai"},
    "Chinese": {"Han"},
    "English": set(),
    "French": set(),
    "Japanese": {"Kana", "Han"},
    "Korean": {"Hangul"},
}


def texts(repo):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars |= set("\u00a0\u00b7\u2026\u2013\u2014\u2018\u2019\u201c\u201d\u00ab\u00bb\u00d7\u2192\u25b2\u25bc")
    roots = [repo / "assets", repo / "src"]
    for root in roots:
        for path in root.rglob("*"):
            if path.suffix in (".csv", ".json", ".cpp", ".h") and path.is_file():
                chars |= set(path.read_text(encoding="utf-8", errors="ignore"))
    return {c for c in chars if c.isprintable() or c == " "}


def face(language):
    for family in FAMILIES[language]:
        out = subprocess.run(["fc-match", "-f", "%{file}|%{index}|%{family}", family],
                             capture_output=True, text=True, check=True).stdout
        file, index, families = out.split("|", 2)
        if family in families.split(","):
            return file, int(index)
    sys.exit(f"fonts.py: no installed font for {language} (tried {', '.join(FAMILIES[language])})")


def main():
    repo, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    chars = texts(repo)
    for language in FAMILIES:
        file, index = face(language)
        wanted = {c for c in chars if script_of(c) == "Common" or script_of(c) in SCRIPTS[language]}
        # The Thai shaper splits SARA AM into NIKHAHIT and SARA AA, letters no text holds: the
        # whole (small) Thai block stays.
        if "Thai" in SCRIPTS[language]:
            wanted |= {chr(c) for c in range(0x0E01, 0x0E5C)}
        wanted = sorted(wanted)
        unicodes = ",".join(f"U+{ord(c):04X}" for c in wanted)
        suffix = ".otf" if file.endswith((".otf", ".ttc")) else ".ttf"
        target = out / f"Font_{language}{suffix}"
        subprocess.run(["pyftsubset", file, f"--font-number={index}", f"--unicodes={unicodes}",
                        "--layout-features=*", "--no-hinting", "--desubroutinize", f"--output-file={target}"],
                       check=True)
        print(f"{target.name}: {len(wanted)} characters from {pathlib.Path(file).name}#{index}, "
              f"{target.stat().st_size // 1024} KiB")


if __name__ == "__main__":
    main()
