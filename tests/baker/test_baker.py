"""Runs tools/bake on small asset folders: python3 -m unittest discover -s tests/baker"""
import re
import struct
import subprocess
import sys
import unittest
from pathlib import Path
from tempfile import TemporaryDirectory

BAKE = Path(__file__).resolve().parents[2] / "tools/bake"
BEEP = "[Beep.mp3]\n0 0 synth 0.3 sine 440\n"
TUNE = "X:1\nM:4/4\nL:1/4\nQ:1/4=480\nK:C\nCEGc|{}|]\n"


def picture(name, body='<rect width="8" height="8"/>'):
    return f'<symbol id="{name}" viewBox="0 0 8 8">{body}</symbol>\n'


def square(colour, attributes=""):
    return f'<rect {attributes} width="8" height="8" fill="{colour}"/>'


def part(name, colour):
    return "<defs>" + square(colour, f'id="{name}"') + "</defs>\n"


def use(name):
    return f'<use href="#{name}"/>'


class BakerTest(unittest.TestCase):
    def setUp(self):
        scratch = TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.source, self.output = Path(scratch.name, "assets"), Path(scratch.name, "baked")

    def write(self, name, text):
        path = self.source / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def sheet(self, name, *contents):
        svg = f'<svg xmlns="http://www.w3.org/2000/svg">\n{"".join(contents)}</svg>\n'
        return self.write(f"art/{name}.svg", svg)

    def run_baker(self):
        return subprocess.run([sys.executable, BAKE, "--source", self.source,
                               "--output", self.output], capture_output=True, text=True, timeout=60)

    def bake(self):
        """Bakes, and returns the names of the pictures and sounds that were written."""
        before = self.stamps()
        result = self.run_baker()
        self.assertEqual(result.returncode, 0, result.stderr)
        return {name for name, _ in self.stamps() - before}

    def stamps(self):
        return {(path.name, path.stat().st_mtime_ns) for path in self.output.glob("*")
                if path.suffix in (".png", ".mp3")}

    def baked(self, name):
        return (self.output / name).read_bytes()

    def assert_refused(self, *words):
        result = self.run_baker()
        self.assertNotEqual(result.returncode, 0)
        self.assertNotIn("Traceback", result.stderr)
        for word in words:
            self.assertIn(word, result.stderr)


class Pictures(BakerTest):
    def test_bakes_again_only_what_changed_or_is_lost(self):
        self.sheet("common/parts", part("tile", "red"))
        self.sheet("room/room", picture("Floor", use("tile")), picture("Lamp"))
        self.assertEqual(self.bake(), {"Floor.png", "Lamp.png"})
        self.assertEqual(self.bake(), set())
        self.sheet("common/parts", part("tile", "blue"))
        self.assertEqual(self.bake(), {"Floor.png"})
        self.sheet("attic/attic", picture("Box"))
        self.assertEqual(self.bake(), {"Box.png"})
        (self.output / "Lamp.png").unlink()
        self.assertEqual(self.bake(), {"Lamp.png"})

    def test_a_removed_source_takes_its_files_along(self):
        self.sheet("room/room", picture("Lamp"))
        gone = [self.sheet("room/toys", picture("Ball")), self.write("sound/a.recipes", BEEP)]
        self.bake()
        for path in gone:
            path.unlink()
        self.bake()
        self.assertEqual({name for name, _ in self.stamps()}, {"Lamp.png"})

    def test_the_size_list_gives_each_picture_s_baked_size_and_follows_its_sheets(self):
        rug = '<symbol id="Rug" viewBox="0 0 12 5"><rect width="12" height="5"/></symbol>\n'
        self.sheet("room/room", picture("Lamp"), rug)
        self.bake()
        self.assertEqual(self.baked("picture-sizes.txt"), b"8 8 Lamp.png\n12 5 Rug.png\n")
        self.assertEqual(struct.unpack(">II", self.baked("Rug.png")[16:24]), (12, 5))
        self.sheet("room/room", picture("Lamp"))
        self.bake()
        self.assertEqual(self.baked("picture-sizes.txt"), b"8 8 Lamp.png\n")

    def test_a_broken_sheet_is_refused_with_its_file_and_picture(self):
        cases = {
            "unclosed element": picture("Ball", "<g>"),
            "unknown reference": picture("Ball", use("nothing")),
            "no size": '<symbol id="Ball"/>',
            "twice in one sheet": picture("Ball") + picture("Ball"),
        }
        for case, broken in cases.items():
            with self.subTest(case):
                self.sheet("room/toys", picture("Teddy"), broken, picture("Drum"))
                self.assert_refused("toys.svg", "Ball")

    def test_a_picture_without_a_name_is_refused(self):
        self.sheet("room/toys", '<symbol viewBox="0 0 8 8"/>')
        self.assert_refused("toys.svg")

    def test_two_pictures_of_one_name_are_refused(self):
        self.sheet("room/toys", picture("Ball"))
        self.sheet("pool/floats", picture("Ball"))
        self.assert_refused("toys.svg", "floats.svg", "Ball")

    def test_a_reference_finds_the_nearest_sheet(self):
        colours = ["red", "green", "blue", "gold"]
        self.sheet("swatches/swatches", *(picture(name, square(name)) for name in colours))
        self.sheet("pool/far", picture("tile", square("gold")))
        self.sheet("common/parts", part("tile", "blue"))
        self.sheet("room/beside", part("tile", "green"))
        self.sheet("room/room", part("tile", "red"), picture("Floor", use("tile")))
        self.assert_floor_is("red")
        self.sheet("room/room", picture("Floor", use("tile")))
        self.assert_floor_is("green")
        self.sheet("room/beside")
        self.assert_floor_is("blue")
        self.sheet("common/parts")
        self.assert_floor_is("gold")

    def assert_floor_is(self, colour):
        self.bake()
        self.assertEqual(self.baked("Floor.png"), self.baked(f"{colour}.png"))

    def test_a_borrowed_picture_keeps_its_own_parts(self):
        self.sheet("pool/floats", part("skin", "red"), picture("Ball", use("skin")))
        self.sheet("room/toys", part("skin", "blue"), picture("Thumb", use("skin") + use("Ball")))
        self.bake()
        self.assertEqual(self.baked("Thumb.png"), self.baked("Ball.png"))


class Particles(BakerTest):
    def test_a_broken_system_is_refused_with_its_file(self):
        self.write("particles/Dust.plist", '<plist version="1.0"><dict><key>life</key></plist>')
        self.assert_refused("Dust.plist")


class Sounds(BakerTest):
    def measure(self, name, statistic):
        report = subprocess.run(["sox", self.output / name, "-n", "stats"], capture_output=True,
                                text=True).stderr
        return float(re.search(statistic + r" +(\S+)", report)[1])

    def test_bakes_again_the_sounds_whose_tune_or_part_changed(self):
        table = ("[tick]\n0 0 synth 0.1 sine {}\n[Clock.mp3]\n0 0,0.2 part tick\n"
                 "[Song.mp3]\n0 0 tune song.abc\n" + BEEP)
        self.write("sound/a.recipes", table.format(900))
        self.write("sound/song.abc", TUNE.format("c4"))
        self.assertEqual(self.bake(), {"Clock.mp3", "Song.mp3", "Beep.mp3"})
        self.write("sound/song.abc", TUNE.format("G4"))
        self.assertEqual(self.bake(), {"Song.mp3"})
        self.write("sound/a.recipes", table.format(700))
        self.assertEqual(self.bake(), {"Clock.mp3"})

    def test_every_kind_of_source_bakes_the_same_each_time(self):
        self.write("sound/a.recipes",
                   "[All.mp3]\n0 0 synth 0.3 pinknoise\n0 0 notes 12 600 ceg\n0 0 say Hello\n")
        self.bake()
        first = self.baked("All.mp3")
        (self.output / "All.mp3").unlink()
        self.bake()
        self.assertEqual(self.baked("All.mp3"), first)

    def test_sounds_are_level_and_never_clip(self):
        self.write("sound/a.recipes", "[Faint.mp3]\n-40 0 synth 1 sine 440\n"
                                      "[Heavy.mp3]\n0 0,0,0 synth 1 square 440\n"
                                      "[Shout.mp3] level=+30\n0 0 synth 1 sine 440\n")
        self.bake()
        self.assertAlmostEqual(self.measure("Faint.mp3", "RMS lev dB"),
                               self.measure("Heavy.mp3", "RMS lev dB"), delta=1)
        self.assertLess(self.measure("Shout.mp3", "Pk lev dB"), -1)

    def test_a_loop_declares_its_exact_length_to_the_decoder(self):
        self.write("sound/a.recipes", "[Hum.mp3] loop=1\n0 0 synth 1.2 sine 200\n")
        self.bake()
        data = self.baked("Hum.mp3")
        header = data[data.index(b"Xing"):]
        frames = int.from_bytes(header[8:12], "big")
        delay, padding = divmod(int.from_bytes(header[141:144], "big"), 1 << 12)
        self.assertEqual(frames * 1152 - delay - padding, 44100)

    def test_a_broken_recipe_is_refused_with_its_file_and_sound(self):
        self.write("sound/sour.abc", TUNE.format("c ? G"))
        for layer in ["loud 0 synth 1 sine 440", "0 0 synth 1 sine 440 | wobble",
                      "0 0 synth sine 440", "0 0 synth 1 sine 440 | gain 40", "0 0 part nothing",
                      "0 0 tune missing.abc", "0 0 tune sour.abc", "0 0 notes ceg", ""]:
            with self.subTest(layer):
                self.write("sound/a.recipes", f"{BEEP}[Bang.mp3]\n{layer}\n")
                self.assert_refused("a.recipes", "Bang.mp3")

    def test_a_sound_that_failed_fails_until_it_is_mended(self):
        self.write("sound/a.recipes", BEEP)
        self.bake()
        self.write("sound/a.recipes", BEEP + "0 0 synth 1 sine 440 | wobble\n")
        self.assert_refused("Beep.mp3")
        self.assert_refused("Beep.mp3")
        self.write("sound/a.recipes", BEEP)
        self.assertEqual(self.bake(), {"Beep.mp3"})


class Notices(BakerTest):
    def test_each_notice_says_what_it_covers_and_holds_its_package_s_own(self):
        self.bake()
        for name, package, words in [
                ("font-licence.txt", "fonts-dosis", "BRITANIC.TTF and ARCO for OSX.otf are"),
                ("sound-font-licence.txt", "fluidr3mono-gm-soundfont", "FluidR3 Mono sound font"),
                ("voice-licence.txt", "flite", "voice slt")]:
            with self.subTest(name):
                text = self.baked(name).decode()
                self.assertIn(words, text.splitlines()[0])
                licence = Path("/usr/share/doc", package, "copyright").read_text()
                self.assertTrue(text.endswith(licence))
