"""Where the game's Japanese texts may break a line, worked out once at asset build time.

Every fixed text of the game (the string literals of game/ and of the data files it
includes, the strings of the data plists) goes through ICU's phrase rules (the
phrase-breaks tool), then through the hand-kept list assets/data/line_breaks.txt: a word
there is never split; a word written with "|" breaks at that mark and nowhere else. The result is
data/line_breaks.plist: one array of phrases per text, the phrases joined giving the text
byte for byte. Texts with a format directive are filled in at run time and left out; the
layout breaks those by its kinsoku rules alone.
"""

import plistlib
import re
import subprocess
from pathlib import Path

JAPANESE = re.compile(r"[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
FORMAT = re.compile(r"%[-+ #0-9.]*[a-zA-Z%]")
# A string literal, or something that is not one (comments, characters, code).
TOKEN = re.compile(r'"(?:[^"\\\n]|\\.)*"|//[^\n]*|/\*.*?\*/|\'(?:[^\'\\\n]|\\.)*\'|[^"/\']+|/', re.S)
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'"}
LOG_CALL = re.compile(r"\b\w*[lL]og\s*\(\s*$")


def unescape(literal):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), literal[1:-1])


def source_texts(code):
    """The strings a C++ source spells out: adjacent literals joined, log lines left out."""
    texts, current, before = [], [], ""
    for token in TOKEN.findall(code):
        if token.startswith('"'):
            current.append(unescape(token))
            continue
        if token.startswith(("//", "/*")) or token.isspace():
            continue
        if current and not LOG_CALL.search(before):
            texts.append("".join(current))
        current, before = [], token
    if current and not LOG_CALL.search(before):
        texts.append("".join(current))
    return texts


def plist_texts(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from plist_texts(v)
    elif isinstance(value, list):
        for v in value:
            yield from plist_texts(v)


def game_texts(root, hand_kept):
    """Every fixed Japanese text of the game, each once, in a steady order."""
    found = []
    sources = sorted((root / "game").rglob("*.cpp")) + sorted((root / "game").rglob("*.h"))
    sources += [p for p in sorted((root / "assets" / "data").glob("*.txt")) if p != hand_kept]
    for path in sources:
        found += source_texts(path.read_text(encoding="utf-8"))
    for path in sorted((root / "assets" / "data").glob("*.plist")):
        found += plist_texts(plistlib.loads(path.read_bytes()))
    texts = {t for t in found if JAPANESE.search(t) and not FORMAT.search(t)}
    return sorted(texts)


def read_hand_kept(path):
    """(words never split, {joined word: byte offsets of its breaks}) as bytes."""
    whole, marked = [], {}
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        parts = line.split("|")
        word = "".join(parts).encode()
        if len(parts) == 1:
            whole.append(word)
            continue
        at, offsets = 0, []
        for part in parts[:-1]:
            at += len(part.encode())
            offsets.append(at)
        marked[word] = offsets
    return whole, marked


def occurrences(data, word):
    start = data.find(word)
    while start >= 0:
        yield start
        start = data.find(word, start + 1)


def corrected(data, offsets, whole, marked):
    """ICU's break offsets with the hand-kept words applied."""
    breaks = set(offsets)
    for word in whole:
        for start in occurrences(data, word):
            breaks -= set(range(start + 1, start + len(word)))
    for word, inner in marked.items():
        for start in occurrences(data, word):
            breaks -= set(range(start + 1, start + len(word)))
            breaks |= {start + at for at in inner}
    return sorted(b for b in breaks if 0 < b < len(data))


def phrases(data, breaks):
    bounds = [0] + breaks + [len(data)]
    return [data[a:b].decode() for a, b in zip(bounds, bounds[1:])]


def write(root, tool, hand_kept, out):
    texts = game_texts(root, hand_kept)
    feed = b"\0".join(t.encode() for t in texts)
    result = subprocess.run([str(tool)], input=feed, capture_output=True, check=True)
    lines = result.stdout.decode().split("\n")[: len(texts)]
    if len(lines) != len(texts):
        raise RuntimeError(f"{tool} answered {len(lines)} of {len(texts)} texts")
    whole, marked = read_hand_kept(hand_kept)
    table = []
    for text, line in zip(texts, lines):
        data = text.encode()
        table.append(phrases(data, corrected(data, [int(x) for x in line.split()], whole, marked)))
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(plistlib.dumps(table, fmt=plistlib.FMT_XML))
