"""All drawn pictures and passenger frames, in one place for the builder."""

from pathlib import Path

import registry
import round_screen  # noqa: F401  (each module registers its pictures on import)
import ui  # noqa: F401
import passengers  # noqa: F401
import menus  # noqa: F401
import maps  # noqa: F401
import title  # noqa: F401
import misc  # noqa: F401
from svg import Doc

HERE = Path(__file__).resolve().parent
COMMON = [HERE / n for n in ("svg.py", "kit.py", "registry.py", "catalog.py", "people.py")]


def pictures():
    return [p for p in registry.PICTURES if not p.group.startswith("passengers")]


def frames():
    return [p for p in registry.PICTURES if p.group.startswith("passengers")]


def atlas_groups(frames_):
    """Three atlases: each passenger stays with its highlight and mirrored frames."""
    def passenger(f):
        return f.path.replace("_lgt", "").replace("_mir", "")
    order = {name: i for i, name in enumerate(sorted({passenger(f) for f in frames_}))}
    groups = [[], [], []]
    for f in sorted(frames_, key=lambda f: f.path):
        groups[order[passenger(f)] % 3].append(f)
    return groups


def draw(pic):
    doc = Doc(pic.w, pic.h)
    pic.draw(doc)
    return doc.svg()
