"""Resolves what timeline sources share: "extends", "variants" and "like"."""

import re

from pipeline.job import blame, read_json

PLACEHOLDER = re.compile(r"\{(\w+)\}")


def timelines_of(path):
    """The complete description of every timeline that the file defines, by id."""
    with blame(path):
        source = _extended(path, ())
        defaults = source.pop("vars", {})
        variants = source.pop("variants", {path.stem: {}})
        return {ident: _with_likes(_filled(source, defaults | words)) for ident, words in variants.items()}


def _extended(path, descendants):
    source = read_json(path)
    if "extends" not in source:
        return source
    base_path = path.with_name(source.pop("extends").removesuffix(".json") + ".json")
    if base_path in descendants:
        raise ValueError("it extends itself")
    base = _extended(base_path, (*descendants, path))
    base.pop("variants", None)
    layers = _merged_layers(base.get("layers", []), source.get("layers", []))
    return _merged(base, source) | {"layers": layers}


def _merged(base, overlay):
    if not (isinstance(base, dict) and isinstance(overlay, dict)):
        return overlay
    return base | {key: _merged(base.get(key), value) for key, value in overlay.items()}


def _merged_layers(base, overlay):
    layers = list(base)
    for layer in overlay:
        ids = [known["id"] for known in layers]
        before = layer.pop("before", None)
        if layer["id"] in ids:
            layers[ids.index(layer["id"])] = _merged(layers[ids.index(layer["id"])], layer)
        else:
            layers.insert(ids.index(before) if before else len(layers), layer)
    return layers


def _filled(value, words):
    if isinstance(value, dict):
        return {_filled(key, words): _filled(item, words) for key, item in value.items()}
    if isinstance(value, list):
        return [_filled(item, words) for item in value]
    if not isinstance(value, str):
        return value
    if whole := PLACEHOLDER.fullmatch(value):
        return words[whole[1]]
    return PLACEHOLDER.sub(lambda match: str(words[match[1]]), value)


def _with_likes(timeline):
    resolved = {}
    for name, sequence in timeline.get("sequences", {}).items():
        if sequence is not None:
            resolved[name] = _merged(resolved[sequence.pop("like")], sequence) if "like" in sequence else sequence
    return timeline | {"sequences": resolved}
