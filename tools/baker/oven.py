"""Runs jobs in parallel, skipping those whose recipe has not changed since the last run."""
import hashlib
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A source is broken; the message says where."""


@dataclass(frozen=True)
class Job:
    name: str  # of the baked file
    source: Path
    recipe: str  # everything that the result depends on
    make: Callable[[Path], None]

    @property
    def digest(self):
        return hashlib.sha256(self.recipe.encode()).hexdigest()


def run(command, stdin=None):
    """Runs a tool and returns what it printed."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True,
                                text=True, errors="replace")
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {result.stderr.strip()}")
    return result.stdout + result.stderr


def bake(jobs, folder):
    """Makes the folder hold the results of these jobs and returns how many had to be run."""
    _refuse_twins(jobs)
    folder.mkdir(parents=True, exist_ok=True)
    ledger_file = folder.with_name(folder.name + ".ledger")
    ledger = _read_ledger(ledger_file)
    for name in ledger.keys() - {job.name for job in jobs}:
        (folder / name).unlink(missing_ok=True)
        del ledger[name]

    stale = [job for job in jobs
             if ledger.get(job.name) != job.digest or not (folder / job.name).exists()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        failures = list(pool.map(lambda job: _attempt(job, folder), stale))
    ledger.update({job.name: "" if failure else job.digest for job, failure in zip(stale, failures)})
    ledger_file.write_text(json.dumps(ledger))
    if any(failures):
        raise BakeError("\n".join(filter(None, failures)))
    return len(stale)


def _refuse_twins(jobs):
    seen = {}
    for job in jobs:
        first = seen.setdefault(job.name, job)
        if first is not job:
            raise BakeError(f"{job.source}: {job.name} is also made by {first.source}")


def _read_ledger(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def _attempt(job, folder):
    target = folder / job.name
    target.unlink(missing_ok=True)
    try:
        job.make(target)
    except BakeError as error:
        target.unlink(missing_ok=True)
        return f"{job.source}: {job.name}: {error}"
    return None
