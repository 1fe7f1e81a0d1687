"""Every picture the builder draws: its path in the asset folder, its size in points and the
function that draws it on a fresh document."""

import inspect
from dataclasses import dataclass, field
from typing import Callable


@dataclass
class Picture:
    path: str
    w: int
    h: int
    draw: Callable
    source: str
    group: str = field(default="pictures")   # contact-sheet page
    deps: list = field(default_factory=list)  # files besides its module that it is drawn from


PICTURES = []


def picture(path, w, h, group="pictures"):
    """Decorator: registers the function as the drawing of one picture."""
    def deco(fn):
        add(path, w, h, fn, group)
        return fn
    return deco


def add(path, w, h, fn, group="pictures", deps=()):
    PICTURES.append(Picture(path, w, h, fn, inspect.getsourcefile(fn), group, list(deps)))
