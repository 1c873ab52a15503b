// The parts of a reel and the drawing of a frame. Time is in JivReelPlayback.cpp.

#include "jiv/JivReel.h"

#include "jiv/JivPart.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/Filter.h"
#include "runtime/display/Image.h"

namespace vavar {

// Throws for a null timeline, since everything after reads from it. A rate of 0 or below, such as
// OWN_FRAME_RATE at -1, takes the timeline's own rate, while 12 stays 12.
JivReel::JivReel(Timeline* timeline, double fps, bool onClock) : _timeline(timeline), _onClock(onClock) {
    if (!timeline) {
        throw Error("Parameter timeline must be non null");
    }
    _frameCount = timeline->frameCount();
    _fps = fps > 0 ? fps : timeline->config().frameRate;
}

JivReel::~JivReel() = default;

void JivReel::onCreate() {
    Sprite::onCreate();
    buildParts();
    if (_onClock) {
        _ticker = Scheduler::current().frames().everyFrame({this, &JivReel::advanceTime});
    }
    draw();
}

// Builds one part per object in the timeline's order, because an instance finds its part by index
// in `_parts`. Sorting or skipping entries here would show the wrong objects.
void JivReel::buildParts() {
    for (const TimelineObject& object : _timeline->config().objects) {
        const auto part = make<JivPart>(*_timeline, object, _fps);
        // Only the first object of a given name passes it to its view. The test must come before
        // the push, or the part could find itself.
        if (!partNamed(object.name)) {
            part->view().setName(object.name);
        }
        _parts.push_back(part);
        if (part->reel()) {
            part->reel()->_servesAsMask = object.isMask;
            _nested.emplace_back(part->reel());
        }
    }
}

void JivReel::onDispose() {
    stop();
    // The ticker calls back into this reel, so it is cancelled before the parts and the timeline
    // go.
    _ticker.cancel();
    _playingSequence = nullptr;
    _nested.clear();
    // The list is emptied before the first part is disposed, so a call that comes back into the
    // reel meanwhile finds no parts.
    for (const auto& part : std::exchange(_parts, {})) {
        part->dispose();
    }
    if (_boundsOverlay) {
        _boundsOverlay->dispose();
    }
    _timeline.reset();
    Sprite::onDispose();
}

Ref<JivReel> JivReel::copy() const {
    return make<JivReel>(_timeline, _fps, _onClock);
}

JivPart* JivReel::partWithId(std::string_view id) const {
    const auto found = std::ranges::find_if(_parts, [id](const auto& part) { return part->object().id == id; });
    return found == _parts.end() ? nullptr : found->get();
}

// Compares the names the views carry now, so renaming a view changes what is found. An empty name
// gives null, even though unnamed parts exist.
JivPart* JivReel::partNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(_parts, [name](const auto& part) { return part->view().name() == name; });
    return name.empty() || found == _parts.end() ? nullptr : found->get();
}

DisplayObject* JivReel::getChildByName(std::string_view name) const {
    const JivPart* part = partNamed(name);
    return part ? &part->view() : Sprite::getChildByName(name);
}

DisplayObject* JivReel::getChildByID(std::string_view id) const {
    const JivPart* part = partWithId(id);
    return part ? &part->view() : nullptr;
}

void JivReel::setReplacer(std::string_view name, DisplayObject* replacer) {
    if (const Ref part = partNamed(name)) {
        part->replace(replacer);
    }
}

// Holds a reference to itself because the drawing at the end reaches listeners. That drawing also
// happens when no part has the name.
void JivReel::resetReplacer(std::string_view name, bool destroy) {
    const Ref self(this);
    if (const Ref part = partNamed(name)) {
        destroy ? part->restore() : part->replace(nullptr);
    }
    draw();
}

void JivReel::setColor(Color color, const std::vector<std::string>& ids, bool except) {
    if (color == 0) {
        return;
    }
    for (const auto& part : _parts) {
        const bool listed = std::ranges::find(ids, part->object().id) != ids.end();
        // With `except` false the listed parts pass, with true the unlisted ones. An empty list
        // with `except` true therefore tints every part.
        if (listed != except) {
            part->setTint(color);
        }
    }
}

void JivReel::setSmoothing(Smoothing smoothing) {
    _smoothing = smoothing;
    for (const auto& part : _parts) {
        if (part->image()) {
            part->image()->setSmoothing(smoothing);
        }
    }
}

// The wish is remembered even if there is no stage size, in which case clipping is taken off. A
// stage of 400 by 300 at a timeline scale of 0.5 clips to 200 by 150.
void JivReel::setUseClipping(bool use) {
    _useClipping = use;
    if (use && _timeline && _timeline->config().stageSize) {
        const Size size = *_timeline->config().stageSize;
        setClipRect(Rectangle{0, 0, size.width * _timeline->scale(), size.height * _timeline->scale()});
    } else {
        setClipRect(std::nullopt);
    }
}

// Equal settings return early, so no second filter is made; the scale counts only when there is a
// config. Without a display engine nothing is stored, so the same call works once there is one.
void JivReel::setFilterConfig(const std::optional<TimelineFilter>& config, double scale) {
    const bool unchanged = config == _filterConfig && (!config || scale == _filterScale);
    if (unchanged || !DisplayEngine::current()) {
        return;
    }
    _filterConfig = config;
    _filterScale = scale;
    setFilter(config ? config->makeFilter(scale) : nullptr);
}

void JivReel::setPivotX(double x) {
    _pivot.x = x;
    Sprite::setPivotX(x);
}

void JivReel::setPivotY(double y) {
    _pivot.y = y;
    Sprite::setPivotY(y);
}

void JivReel::render(Painter& painter) {
    try {
        Sprite::render(painter);
    } catch (const Error& error) {
        // The error is recognised by its wording, so this text must match what the renderer
        // throws. Other errors, and this one when nobody listens, go on to the caller.
        if (!vavar::contains(error.what(), "not possible to stack filters") || !hasEventListener(EVENT_ERROR)) {
            throw;
        }
        dispatchEvent(JivEvent(EVENT_ERROR, error.what(), true));
    }
}

// Parts are placed before the events go out, so a listener sees the frame that its event is about.
void JivReel::draw() {
    placeParts();
    raiseFrameEvents();
}

// Adding a child and starting a nested reel both reach listeners, which may dispose this reel.
void JivReel::placeParts() {
    // The local reference keeps the instances being looped over alive if a listener disposes the
    // reel midway. `_parts` is empty from then on, so `prepare` gives null for the remaining
    // instances.
    const Ref timeline = _timeline;
    if (!timeline) {
        return;
    }
    hideParts();
    std::optional<std::size_t> previousMask;
    for (const TimelineInstance& instance : timeline->config().frames[_frame].instances) {
        const Ref<DisplayObject> shown = prepare(instance);
        if (!shown) {
            continue;
        }
        const Ref part = _parts[instance.object];
        const std::optional<std::size_t> mask = part->object().isMask ? std::nullopt : part->object().mask;
        if (mask) {
            const Ref container = &maskContainer(*mask);
            // Neighbours with the same mask share one run: for masks 3, 3, 5 the container of 3 is
            // added once, then that of 5. An unmasked instance or a mask itself ends the run.
            if (mask != previousMask) {
                addChild(container);
            }
            container->addChild(shown);
        } else if (!part->object().isMask) {
            addChild(shown);
        }
        previousMask = mask;
        showRenderingCost(instance, *part);
        if (JivReel* reel = part->shownReel(); reel && reel->_started) {
            reel->start(true, Caller::drawing);
        }
    }
    drawDebugRegions();
}

// Without debug regions the parts stay in the display list at alpha 0, and `prepare` makes the
// ones in this frame visible again. With regions the children are removed instead, because each
// drawing adds new boxes that would otherwise pile up.
void JivReel::hideParts() {
    if (_timeline->config().debugRegions.empty()) {
        for (const auto& part : _parts) {
            part->view().setAlpha(0);
        }
        for (const auto& reel : _nested) {
            reel->_hidden = true;
        }
        return;
    }
    removeChildren();
    // Loops over a copy, so the list can be emptied during the loop.
    for (const auto& part : std::vector(_parts)) {
        if (part->maskContainer()) {
            part->maskContainer()->removeChildren();
        }
    }
}

Ref<DisplayObject> JivReel::prepare(const TimelineInstance& instance) {
    if (instance.object >= _parts.size()) {
        return nullptr;
    }
    const Ref part = _parts[instance.object];
    // The nested reel is told first, even for an alpha that shows nothing, because a negative
    // alpha is its signal to reset. It may start here and run actions, hence the check for
    // disposal afterwards.
    if (const Ref reel = part->shownReel()) {
        reel->followParent(instance.alpha);
    }
    if (isDisposed() || !part->shown() || instance.alpha <= 0) {
        return nullptr;
    }
    part->apply(instance);
    return part->shown();
}

// Below 0 the reel goes back to its start, while exactly 0 leaves its position alone. A reel that
// was reset while started resumes when it next appears with an alpha of 0 or more.
void JivReel::followParent(double instanceAlpha) {
    if (instanceAlpha < 0) {
        reset();
    } else if (_reset && _started) {
        start(true, Caller::drawing);
    }
    _hidden = false;
}

Sprite& JivReel::maskContainer(std::size_t mask) const {
    if (mask >= _parts.size() || !_parts[mask]->maskContainer()) {
        // An index past the end has no part to take an ID from, so the message shows the number
        // itself.
        const std::string id = mask < _parts.size() ? _parts[mask]->object().id : std::to_string(mask);
        throw Error("Unable to find mask with ID " + id);
    }
    return *_parts[mask]->maskContainer();
}

} // namespace vavar
