"""Lets a large job split itself into small pieces that run side by side and are cached one by one."""

from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager

from pipeline.cache import digest

_pool = None
_cache = None


@contextmanager
def opened(cache, workers):
    global _pool, _cache
    with ThreadPoolExecutor(workers) as pool:
        _pool, _cache = pool, cache
        try:
            yield
        finally:
            _pool = _cache = None


def each(function, items):
    return list(_pool.map(function, items) if _pool else map(function, items))


def cached(inputs, produce):
    """The bytes that `produce` gives, which must depend on nothing but `inputs`."""
    if _cache is None:
        return produce()
    key = digest(inputs)
    entry = _cache.get(key)
    if entry is None:
        entry = {"piece": produce()}
        _cache.put(key, entry)
    return entry["piece"]
