"""Finished work, kept under the hash of what it was made from."""

import hashlib
import io
import os
import uuid
import zipfile


def digest(chunks):
    hasher = hashlib.sha256()
    for chunk in chunks:
        hasher.update(len(chunk).to_bytes(8, "little"))
        hasher.update(chunk)
    return hasher.hexdigest()[:32]


def write_atomically(path, data):
    """Another process sees the old file or the whole new one."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{uuid.uuid4().hex}.tmp")
    temporary.write_bytes(data)
    os.replace(temporary, path)


def zip_bytes(files, compress=lambda name: False):
    """A zip archive whose bytes depend on nothing but the files."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in files.items():
            method = zipfile.ZIP_DEFLATED if compress(name) else zipfile.ZIP_STORED
            archive.writestr(zipfile.ZipInfo(name), data, method)
    return buffer.getvalue()


class Cache:
    """A folder of entries that never change once written, so any number of builds can share it."""

    def __init__(self, folder):
        self._folder = folder

    def get(self, key):
        """The files stored under the key, or None."""
        try:
            with zipfile.ZipFile(self._path(key)) as archive:
                return {name: archive.read(name) for name in archive.namelist()}
        except (OSError, zipfile.BadZipFile):
            return None

    def put(self, key, files):
        write_atomically(self._path(key), zip_bytes(files))

    def _path(self, key):
        return self._folder / key[:2] / key
