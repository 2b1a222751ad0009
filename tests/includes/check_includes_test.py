#!/usr/bin/env python3
"""scripts/check-includes on planted copies: a few of the tree's files and its rules in a
temporary folder, each case breaking one rule; the check must fail naming the file and line."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = None  # set from --repo

# Files copied into every planted tree (they include each other within their rooms).
FILES = [
    "engine/Core/Color.h",
    "engine/Core/Rect.h",
    "engine/Core/Vec2.h",
    "engine/Graphics/BlendMode.h",
    "engine/Graphics/Renderer.h",
    "engine/Backends/Sdl/SdlHandles.cpp",
]


class PlantedTree(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="check-includes-")
        rules = os.path.join(self.root, "scripts", "include-rules")
        os.makedirs(rules)
        for name in os.listdir(os.path.join(REPO, "scripts", "include-rules")):
            if name.endswith(".rules"):
                shutil.copy(os.path.join(REPO, "scripts", "include-rules", name), rules)
        for path in FILES:
            self.copy(path)

    def tearDown(self):
        shutil.rmtree(self.root)

    def copy(self, path):
        os.makedirs(os.path.dirname(os.path.join(self.root, path)), exist_ok=True)
        shutil.copy(os.path.join(REPO, path), os.path.join(self.root, path))

    def write(self, path, text):
        os.makedirs(os.path.dirname(os.path.join(self.root, path)), exist_ok=True)
        with open(os.path.join(self.root, path), "w", encoding="utf-8") as f:
            f.write(text)

    def plant(self, path, line):
        """Puts `line` after the file's first include; returns its line number."""
        with open(os.path.join(self.root, path), encoding="utf-8") as f:
            lines = f.read().split("\n")
        at = next(i for i, text in enumerate(lines) if text.startswith("#include")) + 1
        lines.insert(at, line)
        self.write(path, "\n".join(lines))
        return at + 1

    def check(self):
        run = subprocess.run([sys.executable, os.path.join(REPO, "scripts", "check-includes"), "--root", self.root],
                             capture_output=True, text=True, timeout=60)
        return run.returncode, run.stdout + run.stderr

    def test_the_copied_files_keep_to_their_rooms(self):
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_an_upward_include_fails_naming_file_and_line(self):
        line = self.plant("engine/Core/Color.h", '#include "engine/Graphics/Renderer.h"')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn(f"engine/Core/Color.h:{line}: room engine/Core may not include engine/Graphics/Renderer.h "
                      "(allowed: engine/Core)", out)

    def test_an_include_of_the_game_from_the_engine_fails(self):
        # Resolved under src/, the game's include root.
        line = self.plant("engine/Graphics/Renderer.h", '#include "Data/Enums/StatType.h"')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn(f"engine/Graphics/Renderer.h:{line}: room engine/Graphics may not include "
                      "src/Data/Enums/StatType.h", out)

    def test_includes_within_a_room_are_allowed_however_written(self):
        self.write("engine/Graphics/Sprite.h", '#pragma once\n#include "Renderer.h"\n#include "../Core/Vec2.h"\n')
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_a_file_in_no_room_fails(self):
        self.write("engine/Scratch/Thing.cpp", '#include "engine/Core/Vec2.h"\n')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn("engine/Scratch/Thing.cpp:1: belongs to no room", out)

    def test_sdl_outside_the_sdl_backend_fails(self):
        line = self.plant("engine/Graphics/Renderer.h", "#include <SDL.h>")
        ttf = self.plant("engine/Core/Vec2.h", "#include <SDL_ttf.h>")
        sdl2 = self.plant("engine/Core/Rect.h", "#include <SDL2/SDL_mixer.h>")
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn(f"engine/Graphics/Renderer.h:{line}: room engine/Graphics may not include <SDL.h>", out)
        self.assertIn(f"engine/Core/Vec2.h:{ttf}: room engine/Core may not include <SDL_ttf.h>", out)
        self.assertIn(f"engine/Core/Rect.h:{sdl2}: room engine/Core may not include <SDL2/SDL_mixer.h>", out)
        self.assertNotIn("engine/Backends/Sdl/SdlHandles.cpp", out)

    def test_the_platform_includes_nothing_of_the_engine(self):
        line = 2
        self.write("platform/Core/Thing.h", '#pragma once\n#include "engine/Core/Vec2.h"\n#include <nlohmann/json.hpp>\n')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn(f"platform/Core/Thing.h:{line}: room platform may not include engine/Core/Vec2.h", out)

    def test_a_tree_without_rules_is_skipped_with_a_notice(self):
        for name in os.listdir(os.path.join(self.root, "scripts", "include-rules")):
            if name != "engine.rules":
                os.remove(os.path.join(self.root, "scripts", "include-rules", name))
        self.write("src/Field/Hero.cpp", '#include "engine/Core/Vec2.h"\n#include <SDL.h>\n')
        code, out = self.check()
        self.assertEqual(code, 0, out)
        self.assertIn("src/ skipped", out)


def main():
    global REPO
    parser = argparse.ArgumentParser()
    parser.add_argument("--repo", required=True)
    args, rest = parser.parse_known_args()
    REPO = os.path.abspath(args.repo)
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
