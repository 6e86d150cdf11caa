"""Files that need no baking: particle systems, the fonts, and the notices of what we ship."""
import plistlib
import shutil
from pathlib import Path

from .oven import BakeError, Job
from .sounds import SOUND_FONT

FONT = Path("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf")
FONT_FILES = {
    "ARCO for OSX.otf": FONT,
    "BRITANIC.TTF": FONT,
}
# Each notice is its package's copyright file, after a word on what the game takes from it.
NOTICES = {
    "font-licence.txt": (
        "fonts-dosis",
        f"BRITANIC.TTF and ARCO for OSX.otf are the Dosis font ({FONT.name}) under the names "
        "that the game loads. Its licence, the SIL Open Font License, follows."),
    "sound-font-licence.txt": (
        "fluidr3mono-gm-soundfont",
        f"The music and chimes are played on the FluidR3 Mono sound font ({SOUND_FONT.name}), "
        "under the MIT licence that follows."),
    "voice-licence.txt": (
        "flite",
        "The spoken words are made by flite with its voice slt, which is under the last licence "
        "below, that of \"All other files\"."),
}


def jobs(assets):
    particles = sorted((assets / "particles").glob("*.plist"))
    for path in particles:
        _check_property_list(path)
    files = {path.name: path for path in particles} | FONT_FILES
    copies = [_copy(name, path) for name, path in files.items()]
    return copies + [_notice(name, *notice) for name, notice in NOTICES.items()]


def _check_property_list(path):
    try:
        plistlib.loads(path.read_bytes())
    except Exception as error:  # plistlib passes on whatever its parsers raise
        raise BakeError(f"{path}: {error}") from None


def _copy(name, path):
    _require(name, path)
    return Job(name, path, path.read_bytes().hex(), lambda target: shutil.copyfile(path, target))


def _notice(name, package, summary):
    path = Path("/usr/share/doc", package, "copyright")
    _require(name, path)
    text = f"{summary}\n\n{path.read_text()}"
    return Job(name, path, text, lambda target: target.write_text(text))


def _require(name, path):
    if not path.is_file():
        raise BakeError(f"{path}: missing, and needed for {name}")
