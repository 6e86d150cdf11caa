"""SVG sheets: every top-level <symbol> is a picture, named by its id and sized by its viewBox.

A reference ("#name") is looked up in its own sheet, then in the sheets beside it, then in
common/, and last among all pictures. Each picture is rendered from a document of its own that
holds only what it refers to, so a change bakes again just the pictures that show it.
"""
import re
import xml.etree.ElementTree as ElementTree
from functools import cache, partial
from tempfile import NamedTemporaryFile
from xml.sax.saxutils import escape

from .oven import BakeError, Job, run

SVG = "http://www.w3.org/2000/svg"
REFERENCE = re.compile(r'(href="#|url\(#)([^")]+)')
IDENTIFIER = re.compile(r' id="[^"]*"')
# Flat colours pack as well without PNG's row filters, and then decode in half the time.
UNFILTER = ["pngcrush", "-q", "-force", "-noreduce", "-m", "1", "-f", "0", "-l", "4"]
CELL, CAPTION, COLUMNS = 200, 34, 8
# Beside the pictures, so that the game can lay out one that cannot be read at its own size.
SIZES = "picture-sizes.txt"


class Sheet:
    def __init__(self, path, number):
        self.path = path
        self.prefix = f"s{number}-"
        root = _parse(path)
        self.style = "".join(style.text or "" for style in root.iter("style"))
        self.pictures = {symbol.get("id"): symbol for symbol in root.findall("symbol")}
        if None in self.pictures:
            raise BakeError(f"{path}: a symbol has no id")
        self.elements = {}
        for element in root.iterfind(".//*[@id]"):
            if self.elements.setdefault(element.get("id"), element) is not element:
                raise BakeError(f"{path}: {element.get('id')} is defined twice")

    def size_of(self, name):
        try:
            width, height = map(int, self.pictures[name].get("viewBox", "").split()[2:])
        except ValueError:
            width = height = 0
        if width <= 0 or height <= 0:
            raise BakeError(f"{self.path}: {name}: needs a viewBox with a whole width and height")
        return width, height


class Library:
    def __init__(self, folder):
        self.folder = folder
        paths = sorted(folder.rglob("*.svg"))
        self.sheets = [Sheet(path, number) for number, path in enumerate(paths)]
        self.common = [sheet for sheet in self.sheets if sheet.path.parent.name == "common"]
        self.pictures = [(sheet, name) for sheet in self.sheets for name in sheet.pictures]

    def jobs(self):
        return [self._job(sheet, name) for sheet, name in self.pictures] + [self._sizes()]

    def _sizes(self):
        """A line of width, height and file name for each picture."""
        sizes = sorted((name, *sheet.size_of(name)) for sheet, name in self.pictures)
        text = "".join(f"{width} {height} {name}.png\n" for name, width, height in sizes)
        return Job(SIZES, self.folder, text, lambda target: target.write_text(text))

    def draw_contact_sheet(self, pattern, target):
        chosen = [(sheet, name) for sheet, name in self.pictures
                  if re.search(pattern, name) or re.search(pattern, str(sheet.path))]
        if not chosen:
            raise BakeError(f"no picture matches {pattern}")
        rows = -(-len(chosen) // COLUMNS)
        body = '<rect width="100%" height="100%" fill="#c5d0d6"/>'
        body += "".join(_cell(index, *picture) for index, picture in enumerate(chosen))
        _render(self._document(chosen, (CELL * COLUMNS, (CELL + CAPTION) * rows), body), target)

    def _job(self, sheet, name):
        size = sheet.size_of(name)
        document = self._document([(sheet, name)], size, _use(sheet, name, 0, 0, *size))
        # Prefixes shift when a sheet is added, which changes no pixel.
        recipe = re.sub(r'(?<=[#"])s\d+-', "", document)
        return Job(name + ".png", sheet.path, recipe + str(UNFILTER), partial(_bake, document))

    def _document(self, pictures, size, body):
        parts = {}
        for sheet, name in pictures:
            try:
                self._gather(sheet, name, parts)
            except BakeError as error:
                raise BakeError(f"{sheet.path}: {name}: {error}") from None
        sheets = dict.fromkeys(self.common + [sheet for sheet, _ in reversed(parts)])
        style = escape("".join(sheet.style for sheet in sheets))
        return (f'<svg xmlns="{SVG}" width="{size[0]}" height="{size[1]}"><style>{style}</style>'
                f'<defs>{"".join(parts.values())}</defs>{body}</svg>')

    def _gather(self, sheet, name, parts):
        if (sheet, name) not in parts:
            parts[sheet, name], references = self._part(sheet, name)
            for reference in references:
                self._gather(*reference, parts)

    @cache
    def _part(self, sheet, name):
        """An element as text with ids that are unique across sheets, and what it refers to."""
        references = []

        def qualify(match):
            owner = self._owner(sheet, match[2])
            references.append((owner, match[2]))
            return match[1] + owner.prefix + match[2]

        text = ElementTree.tostring(sheet.elements[name], encoding="unicode").strip()
        text = REFERENCE.sub(qualify, IDENTIFIER.sub("", text))
        return re.sub(r"^<\w+", rf'\g<0> id="{sheet.prefix}{name}"', text), references

    def _owner(self, sheet, name):
        beside = [other for other in self.sheets if other.path.parent == sheet.path.parent]
        for candidate in [sheet, *beside, *self.common]:
            if name in candidate.elements:
                return candidate
        for candidate in self.sheets:
            if name in candidate.pictures:
                return candidate
        raise BakeError(f"#{name} is not defined")


def _parse(path):
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        before = "".join(path.read_text(errors="replace").splitlines(True)[:error.position[0]])
        picture = re.findall(r'<symbol id="([^"]+)"', before)[-1:]
        raise BakeError(": ".join([str(path), *picture, str(error)])) from None
    for element in root.iter():
        element.tag = element.tag.removeprefix(f"{{{SVG}}}")
    return root


def _use(sheet, name, x, y, width, height):
    return f'<use href="#{sheet.prefix}{name}" x="{x}" y="{y}" width="{width}" height="{height}"/>'


def _cell(index, sheet, name):
    width, height = sheet.size_of(name)
    scale = min(1, (CELL - 10) / max(width, height))
    w, h = width * scale, height * scale
    x, y = (CELL - w) / 2, (CELL - h) / 2
    left, top = index % COLUMNS * CELL, index // COLUMNS * (CELL + CAPTION)
    return (f'<g transform="translate({left} {top})">'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#dde5e9"/>'
            f'<clipPath id="cell{index}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>'
            f'<g clip-path="url(#cell{index})">{_use(sheet, name, x, y, w, h)}</g>'
            f'<g font-family="Dosis" font-weight="600" font-size="14" text-anchor="middle">'
            f'<text x="{CELL / 2}" y="{CELL + 10}">{name}</text>'
            f'<text x="{CELL / 2}" y="{CELL + 26}">{width} x {height}</text></g></g>')


def _bake(document, target):
    with NamedTemporaryFile(suffix=".png") as rendered:
        _render(document, rendered.name)
        run([*UNFILTER, rendered.name, target])


def _render(document, target):
    run(["rsvg-convert", "--output", target], stdin=document)
