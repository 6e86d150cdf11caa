"""Files that need no baking: particle systems, and the fonts with their licence."""
import plistlib
import shutil
from pathlib import Path

from .oven import BakeError, Job

FONT = Path("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf")
FONT_FILES = {
    "ARCO for OSX.otf": FONT,
    "BRITANIC.TTF": FONT,
    "font-licence.txt": Path("/usr/share/doc/fonts-dosis/copyright"),
}


def jobs(assets):
    particles = sorted((assets / "particles").glob("*.plist"))
    for path in particles:
        _check_property_list(path)
    files = {path.name: path for path in particles} | FONT_FILES
    return [_copy(name, path) for name, path in files.items()]


def _check_property_list(path):
    try:
        plistlib.loads(path.read_bytes())
    except Exception as error:  # plistlib passes on whatever its parsers raise
        raise BakeError(f"{path}: {error}") from None


def _copy(name, path):
    if not path.is_file():
        raise BakeError(f"{path}: missing, and needed for {name}")
    return Job(name, path, path.read_bytes().hex(), lambda target: shutil.copyfile(path, target))
