// How a reel moves through its timeline. Actions and events run in the middle of a step and may
// dispose the reel, which empties its lists and drops its timeline.

#include "jiv/JivReel.h"

#include "runtime/base/Log.h"
#include "runtime/base/Numbers.h"

namespace vavar {

namespace {

/// No sound timeline chains as many; frames that jump to each other would go on for ever.
constexpr int MAX_CHAINED_ACTIONS = 64;
/// Keeps two sixtieths of a second from falling a rounding error short of a thirtieth.
constexpr double STEP_TOLERANCE = 1e-6;

/// Counts one more run of actions, and starts the count afresh when the outermost run ends.
class ActionChain {
public:
    // The count is raised while the old value is tested, so only the run that found 0 is the
    // outermost.
    explicit ActionChain(int& count) : _count(count), _outermost(count++ == 0) {}
    ActionChain(const ActionChain&) = delete;
    ActionChain& operator=(const ActionChain&) = delete;
    // Writes to a field of the reel, so the reel must outlive the chain. The public methods that
    // lead to `runActions` hold a reference to it for this reason.
    ~ActionChain() {
        if (_outermost) {
            _count = 0;
        }
    }

private:
    int& _count;
    bool _outermost;
};

bool isDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

} // namespace

// The references keep this reel and the visited one alive through the visit. Disposing this reel
// empties `_nested`, which ends the loop.
void JivReel::forEachNested(const std::function<void(JivReel&)>& visit) {
    const Ref self(this);
    // By index, since a visit may change the nested reels.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0; index < _nested.size(); ++index) {
        visit(*Ref(_nested[index]));
    }
}

void JivReel::forEachShownNested(const std::function<void(JivReel&)>& visit) {
    forEachNested([&visit](JivReel& reel) {
        // Having a parent is the test, not being visible: a reel that `hideParts` faded to 0 still
        // counts. A mask's reel counts even without a parent.
        if (reel.parent() || reel._servesAsMask) {
            visit(reel);
        }
    });
}

void JivReel::loopAll(bool loop) {
    _loop = loop;
    forEachNested([loop](JivReel& reel) { reel._loop = loop; });
}

void JivReel::setReverse(bool reverse) {
    _reverse = reverse;
    forEachNested([reverse](JivReel& reel) { reel._reverse = reverse; });
}

void JivReel::setSkipFrames(bool skip) {
    _skipFrames = skip;
    forEachNested([skip](JivReel& reel) { reel._skipFrames = skip; });
}

// Goes through `setFps` of the nested reels and so reaches every depth, while the flag setters
// above write to the direct ones. Negative rates become 0, which `advanceTime` treats as standing
// still.
void JivReel::setFps(double fps) {
    _fps = fps > 0 ? fps : 0;
    forEachNested([fps](JivReel& reel) { reel.setFps(fps); });
}

std::optional<std::string> JivReel::currentSequence() const {
    const TimelineSequence* around = _timeline ? _timeline->sequenceAround(currentFrame()) : nullptr;
    return around ? std::optional(around->name) : std::nullopt;
}

// `_started` is set on all nested reels, absent ones too, so that `followParent` can start them
// when they appear. It is set before `start`, which may return at once.
void JivReel::play(bool withChildren) {
    _started = true;
    if (withChildren) {
        forEachNested([](JivReel& reel) { reel._started = true; });
    }
    start(withChildren, Caller::owner);
}

void JivReel::start(bool withChildren, Caller caller) {
    // A reel already in play goes on only if its children are to be started as well.
    if (!_timeline || (_inPlay && !withChildren)) {
        return;
    }
    const Ref self(this);
    _inPlay = _frameCount > 1;
    if (withChildren) {
        // A frame that halts the reel is detected before the children start, and its actions are
        // not run again.
        if (haltsHere()) {
            _inPlay = false;
            return;
        }
        forEachShownNested(
            [caller](JivReel& reel) { caller == Caller::owner ? reel.play(true) : reel.start(true, caller); });
    }
    runActions();
    _reset = false;
}

bool JivReel::haltsHere() const {
    return std::ranges::any_of(_timeline->config().frames[_frame].actions, [this](const FrameAction& action) {
        // A jump to the current frame with a stop is as good as a plain stop, so on frame 5
        // `gotoAndStop` with "5" halts too.
        return action.kind == FrameAction::Kind::stop ||
               (action.kind == FrameAction::Kind::gotoAndStop && parseNumber(action.param(0)) == currentFrame());
    });
}

void JivReel::stop(bool withChildren) {
    _started = false;
    _inPlay = false;
    if (withChildren) {
        // All nested reels lose the mark, so an absent one does not start by itself later; only
        // the shown ones are stopped in depth.
        forEachNested([](JivReel& reel) { reel._started = false; });
        forEachShownNested([](JivReel& reel) { reel.stop(true); });
    }
}

void JivReel::playAtFrame(int frameNumber) {
    const Ref self(this);
    jump(frameNumber);
    play();
}

void JivReel::stopAtFrame(int frameNumber) {
    const Ref self(this);
    jump(frameNumber);
    stop();
}

const TimelineSequence* JivReel::setSequence(std::string_view name, bool play) {
    const Ref self(this);
    const TimelineSequence* found = _timeline ? _timeline->sequenceNamed(name) : nullptr;
    // Set before the jump, which drops the sequence again if the target lies outside it.
    _playingSequence = found;
    if (found) {
        const int first = _reverse ? found->end - 1 : found->start;
        play ? playAtFrame(first) : stopAtFrame(first);
    }
    // The result points into the timeline, which an action or listener may have dropped by
    // disposing the reel.
    return _timeline ? found : nullptr;
}

void JivReel::reset() {
    const Ref self(this);
    // The range counts from 0 and `jump` from 1. The flags follow the jump because the actions of
    // the target frame may start playback.
    jump((_reverse ? _rangeEnd : _rangeStart) + 1);
    _inPlay = false;
    _reset = true;
    _timeInHand = 0;
    forEachNested([](JivReel& reel) { reel.reset(); });
}

int JivReel::frameNumberOf(std::string_view label) const {
    if (label.empty() || !_timeline) {
        return 1;
    }
    // Digits win over a sequence of the same name, and numbers past the end are capped: "12" in
    // ten frames gives 10. "0" is looked up as a name and throws if there is none.
    if (isDigits(label) && parseNumber(label) >= 1) {
        return static_cast<int>(std::min<double>(parseNumber(label), _frameCount));
    }
    if (const TimelineSequence* named = _timeline->sequenceNamed(label)) {
        return named->start;
    }
    throw Error(fmt::format("Frame label {} not found", label));
}

// 0 becomes 1 and numbers past the end become the last frame. Jumping to the current frame neither
// runs actions nor draws, which also ends a frame's jump to itself.
void JivReel::jump(int frameNumber) {
    if (frameNumber < 0) {
        throw Error("A frame number cannot be negative");
    }
    const int target = std::clamp(frameNumber, 1, _frameCount);
    if (_playingSequence && !_playingSequence->contains(target)) {
        _playingSequence = nullptr;
    }
    if (_timeline && target != currentFrame()) {
        _frame = target - 1;
        runActions();
        // Draws whatever frame is current after the actions, which may have jumped elsewhere.
        draw();
    }
}

void JivReel::advanceTime(Seconds elapsed) {
    const Ref self(this);
    if (_inPlay && _fps > 0) {
        _timeInHand += elapsed;
        takeDueSteps();
    }
    // Nested reels receive the time even if this one is halted or has a rate of 0.
    forEachNested([elapsed](JivReel& reel) { reel.advanceTime(elapsed); });
}

void JivReel::takeDueSteps() {
    // At 24 frames a second, 0.1 seconds make 2.4, so two steps are due: the first only raises its
    // events, the second is drawn. The remaining 0.4 of a frame stays in hand.
    const std::int64_t due = toInt64(_timeInHand * _fps + STEP_TOLERANCE);
    for (std::int64_t left = _skipFrames ? due : std::min<std::int64_t>(due, 1); left > 0; --left) {
        // An earlier step halted the reel without drawing, so the frame it stopped on is drawn
        // now.
        if (!_inPlay) {
            draw();
            return;
        }
        step(left == 1);
    }
}

void JivReel::step(bool drawn) {
    const int next = _frame + (_reverse ? -1 : 1);
    // Sequence bounds count from 1, so a sequence from 3 to 5 gives the range 2 to 4. Without one
    // the range is the whole timeline.
    _rangeStart = (_playingSequence ? _playingSequence->start : 1) - 1;
    _rangeEnd = (_playingSequence ? _playingSequence->end : _frameCount) - 1;
    const bool inRange = next >= _rangeStart && next <= _rangeEnd;
    const bool wraps = !inRange && _loop;

    if (inRange || wraps) {
        const int restart = _reverse ? _rangeEnd : _rangeStart;
        // In ten frames, going on from index 9 leads to 10, outside the range, and wraps to 0; in
        // reverse, -1 wraps to 9.
        _frame = wraps ? restart : next;
        // An action or listener may have set the rate to 0 during an earlier step of the same
        // tick, hence the guard against dividing by it.
        _timeInHand -= _fps > 0 ? 1 / _fps : 0;
    } else {
        stop();
    }
    runActions();
    drawn ? draw() : raiseFrameEvents();
    if (wraps) {
        forEachNested([](JivReel& reel) {
            // Reels absent from the last drawn frame go back to their start for the new round.
            // This follows the drawing, which updates `_hidden`.
            if (reel._hidden) {
                reel.reset();
            }
        });
    }
}

void JivReel::runActions() {
    const Ref timeline = _timeline;
    if (!timeline || timeline->config().frames[_frame].actions.empty()) {
        return;
    }
    const ActionChain chain(_chainedActions);
    if (_chainedActions == MAX_CHAINED_ACTIONS + 1) {
        logWarning("JivReel: WARNING! The frame actions of '{}' call each other without end", timeline->id());
    }
    // The loop stays on this frame's list even if an action jumps. The actions after a jump still
    // run, unless the reel is disposed or the chain has grown too long.
    for (const FrameAction& action : timeline->config().frames[_frame].actions) {
        if (isDisposed() || _chainedActions > MAX_CHAINED_ACTIONS) {
            return;
        }
        runAction(action);
    }
}

void JivReel::runAction(const FrameAction& action) {
    switch (action.kind) {
    case FrameAction::Kind::stop:
        return stop();
    case FrameAction::Kind::play:
        return play();
    case FrameAction::Kind::gotoAndStop:
        return stopAtFrame(action.param(0));
    case FrameAction::Kind::gotoAndPlay:
        return playAtFrame(action.param(0));
    case FrameAction::Kind::dispatchEvent:
        return raiseActionEvent(action);
    }
}

void JivReel::raiseActionEvent(const FrameAction& action) {
    const std::string_view type = action.param(0);
    if (hasEventListener(type)) {
        // The last argument is true for any text in parameter 1, even "false"; only an empty one
        // makes it false.
        dispatchEvent(JivEvent(type, action.param(3), !action.param(1).empty()));
    }
    // The sound starts whether or not anyone listens for the event, but not if a listener has
    // disposed the reel.
    if (type == EVENT_PLAY_SOUND && _timeline) {
        _timeline->startSound(currentFrame());
    }
}

void JivReel::raiseFrameEvents() {
    // Keeps the sequence that an event points to, should a listener dispose the reel.
    const Ref timeline = _timeline;
    if (!timeline) {
        return;
    }
    raiseSequenceEvent(JivSequenceEvent::SEQUENCE_START, timeline->sequenceStartingAt(currentFrame()));
    raiseSequenceEvent(JivSequenceEvent::SEQUENCE_END, timeline->sequenceEndingAt(currentFrame()));
    // Compares with the range of the latest step, so changing the sequence takes effect here only
    // after the next step.
    if (_frame == _rangeEnd && hasEventListener(Event::COMPLETE)) {
        dispatchEventWith(Event::COMPLETE);
    }
}

void JivReel::raiseSequenceEvent(std::string_view type, const TimelineSequence* sequence) {
    if (sequence && hasEventListener(type)) {
        dispatchEvent(JivSequenceEvent(type, *sequence));
    }
}

} // namespace vavar
