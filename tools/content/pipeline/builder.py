"""Finds the steps, runs their outdated jobs and keeps the package free of stale files."""

import fcntl
import importlib
import inspect
import json
import pkgutil
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from fnmatch import fnmatch
from pathlib import Path

import steps
from pipeline import workshop
from pipeline.cache import Cache, digest, write_atomically
from pipeline.job import ContentError, blame

TOOL_FOLDER = Path(__file__).resolve().parents[1]


@dataclass
class Report:
    """The names of the jobs by what became of them."""

    built: list = field(default_factory=list)
    reused: list = field(default_factory=list)
    current: list = field(default_factory=list)
    errors: list = field(default_factory=list)


class Builder:
    """Brings one package folder up to date. Its notes lie beside the folder, not in it."""

    def __init__(self, content, out, workers=1, shared_cache=None):
        self._content = content.resolve()
        self._out = out.resolve()
        self._workers = max(1, workers)
        self._notes = self._out.with_name(self._out.name + ".notes")
        self._cache = Cache(Path(shared_cache) if shared_cache else self._notes / "cache")

    def run(self, only=None):
        self._out.mkdir(parents=True, exist_ok=True)
        self._notes.mkdir(exist_ok=True)
        with open(self._notes / "lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            return self._update(only)

    def _update(self, only):
        report = Report()
        before = self._read_records()
        jobs = self._plan(report)
        # A source that could not even be listed has not gone away, so its files stay.
        records = {name: record for name, record in before.items() if name in jobs or report.errors}
        chosen = [name for name, (job, _) in jobs.items() if not only or fnmatch(self._relative(job.source), only)]

        def update(name):
            try:
                records[name] = self._update_job(name, *jobs[name], before.get(name), report)
            except ContentError as error:
                report.errors.append(str(error))

        with workshop.opened(self._cache, self._workers), ThreadPoolExecutor(self._workers) as pool:
            list(pool.map(update, chosen))

        self._remove_stale(before, records)
        self._refuse_clashes(records, report)
        write_atomically(self._notes / "records.json", json.dumps(records).encode())
        return report

    def _plan(self, report):
        """Every job with the hash of its step's code, by a name that lasts from run to run."""
        found = []
        for entry in pkgutil.iter_modules(steps.__path__):
            step = importlib.import_module(f"steps.{entry.name}")
            code = digest(path.read_bytes() for path in sorted(_code_files(step, set())))
            try:
                with blame(step.__file__):
                    for job in step.jobs(self._content):
                        found.append((f"{entry.name} {self._relative(job.source)}", job, code))
            except ContentError as error:
                report.errors.append(str(error))

        claimed = {job.source for _, job, _ in found if not job.fallback}
        jobs = {}
        for name, job, code in found:
            if job.fallback and job.source in claimed:
                continue
            while name in jobs:
                name += "+"
            jobs[name] = (job, code)
        return jobs

    def _update_job(self, name, job, code, record, report):
        with blame(job.source):
            key = digest([name.encode(), code.encode(), *self._input_chunks(job)])
            if record and record["key"] == key and all((self._out / path).is_file() for path in record["files"]):
                report.current.append(name)
                return record

            files = self._cache.get(key)
            if files is None:
                files = {path.lstrip("/"): data for path, data in job.build().items()}
                self._cache.put(key, files)
                report.built.append(name)
            else:
                report.reused.append(name)
            for path, data in files.items():
                write_atomically(self._out / path, data)
            return {"key": key, "files": sorted(files)}

    def _input_chunks(self, job):
        for item in job.inputs:
            if isinstance(item, Path):
                yield self._relative(item).encode()
                yield item.read_bytes()
            else:
                yield item

    def _remove_stale(self, before, records):
        for path in _files_of(before) - _files_of(records):
            (self._out / path).unlink(missing_ok=True)
            for folder in (self._out / path).parents:
                if folder == self._out or not folder.is_dir() or any(folder.iterdir()):
                    break
                folder.rmdir()

    @staticmethod
    def _refuse_clashes(records, report):
        makers = {}
        for name in sorted(records):
            for path in records[name]["files"]:
                other = makers.setdefault(path, name)
                if other != name:
                    report.errors.append(f"{path} is made by both '{other}' and '{name}'")
                    # Either may have written last, so whichever remains must write again.
                    records[name]["key"] = records[other]["key"] = None

    def _read_records(self):
        try:
            return json.loads((self._notes / "records.json").read_text())
        except (OSError, ValueError):
            return {}

    def _relative(self, path):
        """A name for the path that is the same in every checkout."""
        return path.relative_to(self._content).as_posix() if path.is_relative_to(self._content) else path.name


def _files_of(records):
    return {path for record in records.values() for path in record["files"]}


def _code_files(module, found):
    """The module's file and those of all of the builder's modules that it imports."""
    path = Path(getattr(module, "__file__", None) or "/")
    if path.is_relative_to(TOOL_FOLDER) and path not in found and path.name != "__init__.py":
        found.add(path)
        for value in vars(module).values():
            used = value if inspect.ismodule(value) else sys.modules.get(getattr(value, "__module__", None))
            _code_files(used, found)
    return found
