#!/usr/bin/env python3
"""tools/line_breaks.py: the texts it reads out of sources and the hand-kept corrections."""

import os
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
import line_breaks  # noqa: E402


class SourceTexts(unittest.TestCase):
    def test_literals_as_the_compiler_joins_them(self):
        cases = [
            ('const char* T = "乗客を"\n    "詰め込もう！\\n" // "not this"\n "次へ";', ["乗客を詰め込もう！\n次へ"]),
            ('f("a\\"b"); g(\'"\', "c");', ['a"b', "c"]),
            ('/* "skipped" */ x = "kept";', ["kept"]),
            ('log("ログ %d", n); debugLog("ゴミ箱"); show("見える");', ["見える"]),
            ('a = 1 / 2; b = "半分";', ["半分"]),
        ]
        for code, texts in cases:
            with self.subTest(code=code):
                self.assertEqual(line_breaks.source_texts(code), texts)


class Corrections(unittest.TestCase):
    def hand_kept(self, text):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "words.txt"
            path.write_text(text, encoding="utf-8")
            return line_breaks.read_hand_kept(path)

    def test_kept_words_lose_their_inner_breaks_and_marked_ones_break_at_the_mark_only(self):
        whole, marked = self.hand_kept("# comment\n説明\n\n簡単な|お仕事  # trailing note\n")
        cases = [
            # ICU's phrases, as "|" between them, and what the corrections make of them
            ("今回は|説|明するよ", "今回は|説明するよ"),
            ("説|明と説|明", "説明と説明"),
            ("簡単|なお仕|事だよ", "簡単な|お仕事だよ"),
            ("乗客を|電車に", "乗客を|電車に"),
        ]
        for icu, expected in cases:
            with self.subTest(icu=icu):
                data = icu.replace("|", "").encode()
                offsets, at = [], 0
                for phrase in icu.split("|")[:-1]:
                    at += len(phrase.encode())
                    offsets.append(at)
                breaks = line_breaks.corrected(data, offsets, whole, marked)
                self.assertEqual("|".join(line_breaks.phrases(data, breaks)), expected)


if __name__ == "__main__":
    unittest.main()
