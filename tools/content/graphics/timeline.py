"""Compiles a timeline's description into the tracks that the game reads."""

from PIL import ImageColor

from graphics import easing
from pipeline.job import check_keys

DEFAULT_FPS = 30
DEFAULT_EASING = "sineInOut"
NUMBERS = {"x": 0, "y": 0, "pivotX": 0, "pivotY": 0, "scale": 1, "scaleX": 1, "scaleY": 1,
           "rotation": 0, "skewX": 0, "skewY": 0, "alpha": 1}
CHANNELS = ("red", "green", "blue")
AT_REST = NUMBERS | dict.fromkeys(CHANNELS, 1)
KEYED = (*NUMBERS, "color", "part")
COPIED = ("id", "name", "parent", "mask", "timeline", "text", "filter", "maxSize")
EXTENTS = ("stage", "bounds", "debugRegions")
ACTION_KINDS = {"stop": 0, "play": 1, "gotoAndStop": 2, "gotoAndPlay": 3, "event": 4}


def compile_timeline(ident, source, parts, timelines):
    """`parts` and `timelines` are the names that layers may show."""
    check_keys(source, ("fps", "layers", "sequences", "frames", "keys", "actions", *EXTENTS), f"'{ident}'")
    whole = {key: source[key] for key in ("frames", "keys", "actions") if key in source}
    sequences = source["sequences"] or {None: {"frames": 1} | whole}
    _check_references(source["layers"], sequences, timelines)

    result = {"id": ident, "fps": source.get("fps", DEFAULT_FPS), "frames": 0, "sequences": [], "actions": []}
    for name, sequence in sequences.items():
        start = result["frames"] + 1
        result["frames"] += sequence["frames"]
        if name:
            result["sequences"].append({"name": name, "start": start, "end": result["frames"]})
        result["actions"] += [_action(action, start, sequence, sequences) for action in sequence.get("actions", [])]
    result["layers"] = [entry for layer in source["layers"] for entry in _compile_layer(layer, sequences, parts)]
    return result | {key: source[key] for key in EXTENTS if key in source}


def _check_references(layers, sequences, timelines):
    by_id = {}
    for layer in layers:
        if by_id.setdefault(layer["id"], layer) is not layer:
            raise ValueError(f"the layer '{layer['id']}' comes twice")
    for layer in layers:
        what = f"the layer '{layer['id']}'"
        check_keys(layer, COPIED + KEYED, what)
        for key, known in (("parent", by_id), ("mask", by_id), ("timeline", timelines)):
            if layer.get(key) and layer[key] not in known:
                raise ValueError(f"{what} names the unknown {key} '{layer[key]}'")
    refuse_cycles({ident: [layer.get("parent")] for ident, layer in by_id.items()}, "is its own parent")
    for name, sequence in sequences.items():
        what = f"the sequence '{name}'"
        check_keys(sequence, ("frames", "keys", "actions"), what)
        if sequence["frames"] < 1:
            raise ValueError(f"{what} has no frames")
        check_keys(sequence.get("keys", {}), by_id, what)
        for ident, tracks in sequence.get("keys", {}).items():
            check_keys(tracks, KEYED, f"'{ident}' in {what}")


def refuse_cycles(links, complaint):
    def visit(name, path):
        if name in path:
            raise ValueError(f"'{name}' {complaint}")
        for linked in links.get(name, ()):
            visit(linked, (*path, name))

    for name in links:
        visit(name, ())


def _action(action, start, sequence, sequences):
    frame, verb, *params = action
    if not 0 <= frame < sequence["frames"]:
        raise ValueError(f"the action '{verb}' lies outside its sequence")
    if verb == "sound":
        return {"frame": start + frame, "kind": ACTION_KINDS["event"], "params": ["jivPlaySound"], "sound": params[0]}
    check_keys([verb], ACTION_KINDS, "an action")
    if verb.startswith("goto") and params[0] not in sequences and not str(params[0]).isdigit():
        raise ValueError(f"an action jumps to the unknown sequence '{params[0]}'")
    return {"frame": start + frame, "kind": ACTION_KINDS[verb], "params": [str(param) for param in params]}


def _compile_layer(layer, sequences, parts):
    """One entry, or for a layer that changes its part a joint with one child for each part."""
    entry = {key: layer[key] for key in COPIED if layer.get(key)}
    values = {key: _sample(layer, key, rest, sequences, _blend_numbers) for key, rest in NUMBERS.items()}
    scales = values.pop("scale")
    for axis in ("scaleX", "scaleY"):
        values[axis] = [value * scale for value, scale in zip(values[axis], scales)]
    colors = map(_channels, _sample(layer, "color", "#ffffff", sequences, _blend_colors))
    tint = dict(zip(CHANNELS, zip(*colors)))

    shown = _sample(layer, "part", None, sequences, lambda start, end, share: start)
    used = [part for part in dict.fromkeys(shown) if part]
    for part in used:
        if part not in parts:
            raise ValueError(f"the layer '{layer['id']}' shows the unknown part '{part}'")
    if len(used) <= 1:
        if used:
            entry["part"] = used[0]
            values["alpha"] = [alpha if part else 0 for alpha, part in zip(values["alpha"], shown)]
        return [entry | {"tracks": _tracks(values | tint)}]

    if "name" in entry:
        raise ValueError(f"the layer '{layer['id']}' has a name, so it cannot change its part")
    inherited = {key: entry.pop(key) for key in ("mask", "filter") if key in entry}
    children = [{"id": f"{layer['id']}:{part}", "parent": layer["id"], "part": part, **inherited,
                 "tracks": _tracks({"alpha": [int(part == current) for current in shown]} | tint)} for part in used]
    return [entry | {"tracks": _tracks(values)}, *children]


def _sample(layer, key, default, sequences, blend):
    """The property's value in every frame of the timeline."""
    rest = layer.get(key, default)
    values = []
    for name, sequence in sequences.items():
        keys = sequence.get("keys", {}).get(layer["id"], {}).get(key, rest)
        try:
            values += _sample_keys(keys if isinstance(keys, list) else [[0, keys]], rest, sequence["frames"], blend)
        except (ValueError, TypeError) as error:
            raise ValueError(f"'{key}' of '{layer['id']}' in the sequence '{name}': {error}") from error
    return values


def _sample_keys(keys, rest, length, blend):
    values = []
    previous = rest
    for index, (frame, value, *named) in enumerate(keys):
        start = len(values)
        # A key one past the end is allowed: it is where a loop meets its first frame again.
        if frame > length or frame < start or (frame == start and index > 0):
            raise ValueError(f"the key at frame {frame} is out of order or beyond the end")
        ease = easing.curve(named[0] if named else DEFAULT_EASING)
        values += [blend(previous, value, ease(step / (frame - start))) for step in range(frame - start)]
        previous = value
    return values + [previous] * (length - len(values))


def _blend_numbers(start, end, share):
    return start + (end - start) * share


def _blend_colors(start, end, share):
    return tuple(_blend_numbers(*pair, share) for pair in zip(_channels(start), _channels(end)))


def _channels(color):
    return color if isinstance(color, tuple) else tuple(value / 255 for value in ImageColor.getrgb(color)[:3])


def _tracks(values):
    return {key: _corners(frames) for key, frames in values.items() if any(value != AT_REST[key] for value in frames)}


def _corners(frames):
    """Frame and value wherever the line through the values bends."""
    track = []
    for frame, value in enumerate(frames):
        before = frames[max(frame - 1, 0)]
        after = frames[min(frame + 1, len(frames) - 1)]
        if frame == 0 or abs((after - value) - (value - before)) > 1e-9:
            track += [frame, round(value, 3)]
    return track
