"""Reads the tables of sound recipes, whose format assets/sound/README.md describes."""
import re
from dataclasses import dataclass, field
from pathlib import Path

from .oven import BakeError

NUMBER = r"\d+(?:\.\d+)?"
HEADING = re.compile(rf"\[(?P<name>.+)\](?: +loop=(?P<loop>{NUMBER}))?"
                     rf"(?: +level=(?P<level>[-+]?{NUMBER}))?")
LAYER = re.compile(rf"(?P<peak>-?{NUMBER}) +(?P<starts>{NUMBER}(?:,{NUMBER})*) +"
                   r"(?P<kind>synth|notes|tune|say|part) +(?P<text>[^|]+)(?:\|(?P<effects>.*))?")
PHRASE = re.compile(r"(?P<program>\d+) +(?P<tempo>\d+) +(?P<notes>.+)")
PHRASE_AS_TUNE = "X:1\nM:none\nL:1/8\nQ:1/8={tempo}\nK:C\n%%MIDI program {program}\n{notes} z4|]\n"


@dataclass
class Layer:
    peak: float  # dB
    starts: list  # seconds
    kind: str  # synth, tune, say or part
    source: object  # the arguments of synth, an ABC tune, the words, or a Recipe
    effects: list


@dataclass
class Recipe:
    name: str
    loop: float  # seconds, or 0 for a sound that plays once
    level: float  # dB
    table: Path = field(repr=False)
    layers: list = field(default_factory=list)


def read(table):
    """The recipes of a table's .mp3 files, with their tunes and parts filled in."""
    recipes = []
    for number, line in enumerate(table.read_text(errors="replace").splitlines(), 1):
        try:
            _read_line(line.strip(), table, recipes)
        except BakeError as error:
            within = [] if line.startswith("[") else [recipe.name for recipe in recipes[-1:]]
            raise BakeError(": ".join([f"{table}:{number}", *within, str(error)])) from None
    return [recipe for recipe in recipes if recipe.name.endswith(".mp3")]


def _read_line(line, table, recipes):
    if not line or line.startswith("#"):
        return
    if heading := HEADING.fullmatch(line):
        loop, level = float(heading["loop"] or 0), float(heading["level"] or 0)
        recipes.append(Recipe(heading["name"], loop, level, table))
    elif recipes and (layer := LAYER.fullmatch(line)):
        starts = [float(start) for start in layer["starts"].split(",")]
        kind, source = _source(layer["kind"], layer["text"].strip(), table, recipes[:-1])
        effects = (layer["effects"] or "").split()
        recipes[-1].layers.append(Layer(float(layer["peak"]), starts, kind, source, effects))
    else:
        raise BakeError(f"cannot read '{line}'")


def _source(kind, text, table, earlier):
    if kind == "notes":
        if not (phrase := PHRASE.fullmatch(text)):
            raise BakeError("notes needs an instrument, a tempo and the notes")
        return "tune", PHRASE_AS_TUNE.format_map(phrase.groupdict())
    if kind == "tune":
        if not (table.parent / text).is_file():
            raise BakeError(f"{text} is missing")
        return kind, (table.parent / text).read_text(errors="replace")
    if kind == "part":
        if not (parts := [recipe for recipe in earlier if recipe.name == text]):
            raise BakeError(f"{text} is not defined above")
        return kind, parts[-1]
    return kind, text
