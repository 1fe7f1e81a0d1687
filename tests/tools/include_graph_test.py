#!/usr/bin/env python3
"""tools/include-graph on small trees written for each case."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "include-graph")


def run(files, *options):
    """Writes {path: [included paths]} into a fresh tree and runs the script over it."""
    with tempfile.TemporaryDirectory() as root:
        for path, includes in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as source:
                source.write("#pragma once\n#include <vector>\n")
                source.writelines(f'#include "{written}"\n' for written in includes)
        return subprocess.run([sys.executable, SCRIPT, *options, root], capture_output=True, text=True)


class Circles(unittest.TestCase):
    def test_each_include_of_a_circle_is_named(self):
        result = run({
            "engine/backend/Backend.h": ["engine/testing/ScriptHost.h", "engine/core/Node.h"],
            "engine/testing/ScriptHost.h": [],
            "engine/testing/Driver.cpp": ["engine/backend/Backend.h"],
            "engine/core/Node.h": [],
        })
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(), [
            "include circle between engine/backend, engine/testing:",
            '  engine/backend -> engine/testing: engine/backend/Backend.h includes "engine/testing/ScriptHost.h"',
            '  engine/testing -> engine/backend: engine/testing/Driver.cpp includes "engine/backend/Backend.h"',
        ])

    def test_what_makes_a_folder(self):
        cases = {
            "a longer circle through three rooms": ({
                "game/app/App.cpp": ["game/round/Scene.h"],
                "game/round/Scene.h": ["game/session/Stage.h"],
                "game/session/Stage.h": ["game/app/Config.h"],
                "game/app/Config.h": [],
            }, ["include circle between game/app, game/round, game/session:"]),
            "a subfolder of tools is a folder of its own": ({
                "tools/checkdata/Check.cpp": ["tools/Shared.h"],
                "tools/Shared.h": ["tools/checkdata/Check.h"],
                "tools/checkdata/Check.h": [],
            }, ["include circle between tools, tools/checkdata:"]),
            "an include relative to the includer": ({
                "host/desktop/Host.cpp": ["../../bench/Session.h"],
                "bench/Session.h": ["host/desktop/Host.h"],
                "host/desktop/Host.h": [],
            }, ["include circle between bench, host:"]),
            "core/actions belongs to core": ({
                "engine/core/Node.h": ["engine/core/actions/Move.h"],
                "engine/core/actions/Move.h": ["engine/core/Node.h"],
            }, []),
            "files of one folder may include each other": ({
                "game/round/A.h": ["game/round/B.h"],
                "game/round/B.h": ["game/round/A.h"],
            }, []),
            "tests are not read": ({
                "tests/round/SceneTest.cpp": ["game/round/Scene.h"],
                "game/round/Scene.h": ["tests/support/Helper.h"],
                "tests/support/Helper.h": ["tests/round/SceneTest.cpp"],
            }, []),
            "an include of no file in the tree": ({
                "game/app/App.cpp": ["generated/Version.h", "engine/core/Log.h"],
                "engine/core/Log.h": [],
            }, []),
        }
        for name, (files, headings) in cases.items():
            with self.subTest(name):
                result = run(files)
                found = [line for line in result.stdout.splitlines() if line.startswith("include circle")]
                self.assertEqual(found, headings)
                self.assertEqual(result.returncode, 1 if headings else 0)


class Arrows(unittest.TestCase):
    def test_each_folder_is_listed_above_what_it_includes(self):
        result = run({
            "host/Main.cpp": ["game/app/App.h", "engine/backend/Runner.h"],
            "game/app/App.h": ["engine/core/Node.h"],
            "engine/backend/Runner.h": ["engine/core/Node.h", "engine/media/Image.h"],
            "engine/media/Image.h": ["engine/core/Color.h"],
            "engine/core/Node.h": [],
            "engine/core/Color.h": [],
        }, "--arrows")
        self.assertEqual(result.returncode, 0)
        self.assertEqual([line.split() for line in result.stdout.splitlines()], [
            ["host", "->", "engine/backend,", "game/app"],
            ["engine/backend", "->", "engine/core,", "engine/media"],
            ["engine/media", "->", "engine/core"],
            ["game/app", "->", "engine/core"],
            ["engine/core"],
        ])


if __name__ == "__main__":
    unittest.main()
