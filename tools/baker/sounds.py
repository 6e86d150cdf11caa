"""Music, effects and voices: each recipe's layers are made, mixed, levelled and encoded."""
import re
from array import array
from functools import partial
from operator import add, mul
from pathlib import Path
from tempfile import TemporaryDirectory

from . import recipes
from .oven import BakeError, Job, run

RATE = 44100
RAW = ["-t", "f32", "-r", RATE, "-c", 1]
SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
LOUDNESS = -19  # dB: the RMS of a sound's loudest tenth of a second
CEILING = -3  # dB: leaves room for the encoder's overshoot
HEADROOM = -20  # dB: the peak of a source, so that its effects may boost it
INAUDIBLE = -48  # dB below a sound's peak
# At a variable bit rate the encoder records its padding in a header and the decoder drops it,
# which keeps loops free of gaps.
VARIABLE_BIT_RATE = ["-C", "-2.2"]
EXCITED_VOICE = ["-voice", "slt", "--setf", "duration_stretch=1.3",
                 "--setf", "int_f0_target_mean=215", "--setf", "int_f0_target_stddev=48"]


def jobs(folder):
    method = Path(__file__).read_text()  # a change to the constants above changes every sound
    return [Job(recipe.name, table, method + repr(recipe), partial(_make, recipe))
            for table in sorted(folder.glob("*.recipes")) for recipe in recipes.read(table)]


def _make(recipe, target):
    with TemporaryDirectory() as scratch:
        folder = Path(scratch)
        samples = _levelled(_mix(recipe, folder), recipe.level)
        _sox(*_as_input(samples, folder), *VARIABLE_BIT_RATE, target)


def _mix(recipe, folder):
    mix = array("f")
    for layer in recipe.layers:
        samples = _with_peak(_render(layer, folder), layer.peak)
        for start in layer.starts:
            _add(mix, samples, round(start * RATE))
    return _looped(mix, round(recipe.loop * RATE)) if recipe.loop else _trimmed(mix)


def _render(layer, folder):
    make = {"synth": _synthesize, "tune": _perform, "say": _speak, "part": _mix}[layer.kind]
    samples = make(layer.source, folder)
    if not layer.effects:
        return samples
    return _samples(_as_input(_with_peak(samples, HEADROOM), folder), layer.effects, folder)


def _synthesize(arguments, folder):
    if not re.match(r"0*\.?0*[1-9]", arguments):
        raise BakeError("synth needs a length, or it would never end")
    return _samples(["-r", RATE, "-n"], ["synth", *arguments.split(), "vol", 0.5], folder)


def _perform(tune, folder):
    if not SOUND_FONT.is_file():
        raise BakeError(f"{SOUND_FONT} is missing")
    score, midi, wave = folder / "tune.abc", folder / "tune.mid", folder / "tune.wav"
    score.write_text(tune)
    # abc2midi succeeds whatever it finds wrong.
    if faults := re.findall(r"(?:Error|Warning).*", run(["abc2midi", score, "-o", midi])):
        raise BakeError("abc2midi: " + "; ".join(faults))
    run(["fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "--chorus=0", "-r", RATE,
         "-O", "float", "-F", wave, SOUND_FONT, midi])
    return _samples([wave], [], folder)


def _speak(words, folder):
    wave = folder / "words.wav"
    run(["flite", *EXCITED_VOICE, "-t", words, "-o", wave])
    return _samples(["-v", 0.5, wave], [], folder)


def _sox(*arguments):
    if "clipped" in run(["sox", "-R", *arguments]):
        raise BakeError("sox: the sound clips")


def _as_input(samples, folder):
    (folder / "in.raw").write_bytes(samples)
    return [*RAW, folder / "in.raw"]


def _samples(source, effects, folder):
    _sox(*source, *RAW, folder / "out.raw", *effects)
    return array("f", (folder / "out.raw").read_bytes())


def _add(mix, samples, start):
    end = start + len(samples)
    mix.extend([0] * (end - len(mix)))
    mix[start:end] = array("f", map(add, mix[start:end], samples))


def _looped(samples, length):
    """Whatever sounds past the end of the loop is heard over its beginning."""
    loop = array("f", [0]) * length
    for start in range(0, len(samples), length):
        _add(loop, samples[start:start + length], 0)
    return loop


def _trimmed(samples):
    floor = _peak(samples) * _amplitude(INAUDIBLE)
    audible = [index for index, sample in enumerate(samples) if abs(sample) > floor]
    return samples[audible[0]:audible[-1] + 1]


def _levelled(samples, level):
    gain = _amplitude(CEILING) / _peak(samples)
    return _scaled(samples, min(gain, _amplitude(LOUDNESS + level) / _loudness(samples)))


def _loudness(samples):
    window = RATE // 10
    blocks = (samples[start:start + window] for start in range(0, len(samples), window // 2))
    return (max(sum(map(mul, block, block)) for block in blocks) / window) ** 0.5


def _with_peak(samples, decibels):
    return _scaled(samples, _amplitude(decibels) / _peak(samples))


def _peak(samples):
    if not (peak := max(map(abs, samples), default=0)):
        raise BakeError("is silent")
    return peak


def _scaled(samples, gain):
    return array("f", (sample * gain for sample in samples))


def _amplitude(decibels):
    return 10 ** (decibels / 20)
