/*
 * Plays named sequences of a timeline by driving one inner reel from a queue of names. The head of
 * the queue is the sequence being played; when the reel reports its end, the head is announced,
 * dropped and replaced by the next. Listeners run in the middle of these steps and may change the
 * queue or dispose the clip, so the methods hold a reference to the clip or compare a counter
 * before they go on.
 */
#include "jiv/JivClip.h"

#include "jiv/JivReel.h"

namespace vavar {

JivClip::JivClip(Timeline* timeline, bool juggle) : _timeline(timeline), _juggle(juggle) {
    if (!timeline) {
        throw Error("Parameter timeline must be non null");
    }
}

JivClip::~JivClip() = default;

// The reel exists only from here on, and most methods use it unchecked. Its two end events drive
// the queue.
void JivClip::onCreate() {
    Sprite::onCreate();
    _reel = make<JivReel>(_timeline, JivReel::OWN_FRAME_RATE, !_juggle);
    _reel->setSmoothing(Smoothing::trilinear);
    _reel->addEventListener(JivSequenceEvent::SEQUENCE_END, {this, &JivClip::onSequenceEnd});
    _reel->addEventListener(Event::COMPLETE, {this, &JivClip::onComplete});
    _reel->play(true);
    addChild(_reel);
}

void JivClip::onDispose() {
    // This also raises the counter, which stops startNextSequence() if a listener disposed the
    // clip.
    emptyQueue();
    _timeline.reset();
    Sprite::onDispose();
}

void JivClip::play(std::string_view sequence, bool forced) {
    if (isDisposed()) {
        return;
    }
    // Checked before anything changes, so an unknown name leaves the queue and the reel as they
    // were; playIfExist() relies on this.
    if (!sequence.empty() && !hasSequence(sequence)) {
        throw Error(fmt::format("JivClip has no sequence: {}", sequence));
    }
    if (!forced) {
        _queue.emplace_back(sequence);
        return;
    }

    // A listener of the events below may release the last outside reference.
    const Ref self(this);
    const std::string name(sequence);
    const bool wasPlaying = isPlaying();
    emptyQueue();
    if (!name.empty()) {
        _queue.push_back(name);
    }
    _reel->setSequence(name);
    _reel->play();
    if (!name.empty()) {
        dispatchEvent(JivEvent(EVENT_SEQUENCE_START, name));
    }
    if (wasPlaying) {
        dispatchEventWith(EVENT_PLAY);
    }
}

void JivClip::playSafe(std::string_view sequence, bool forced) {
    const Ref self(this);
    try {
        play(sequence, forced);
    } catch (const Error&) {
        reset();
    }
}

void JivClip::playIfExist(std::string_view sequence, bool forced) {
    try {
        play(sequence, forced);
    } catch (const Error&) {
        // The clip goes on with what it was playing.
    }
}

// Starting the sequence first moves the reel to it; the name stays at the head of the queue after
// the halt. An unknown name resets the reel instead.
void JivClip::stopAtSequence(std::string_view sequence) {
    const Ref self(this);
    playSafe(sequence);
    stop();
}

// With the queue empty, sequence() is empty and reaching a sequence's end announces nothing.
void JivClip::playFromFrame(int frameNumber) {
    emptyQueue();
    _reel->playAtFrame(frameNumber);
}

void JivClip::stop() {
    _reel->stop();
}

void JivClip::reset() {
    _reel->reset();
}

// A clip on the frame clock would otherwise move twice for the same time.
void JivClip::advanceTime(Seconds elapsed) {
    if (!_juggle) {
        throw Error("JivClip is already advanced by the frame clock");
    }
    _reel->advanceTime(elapsed);
}

std::string JivClip::sequence() const {
    return _queue.empty() ? std::string{} : _queue.front();
}

bool JivClip::isPlaying() const {
    return _reel->inPlay();
}

bool JivClip::loop() const {
    return _reel->loop();
}

void JivClip::setLoop(bool loop) {
    _reel->setLoop(loop);
}

double JivClip::fps() const {
    return _reel->fps();
}

void JivClip::setFps(double fps) {
    _reel->setFps(fps);
}

std::vector<std::string> JivClip::getSequences(std::string_view prefix) const {
    std::vector<std::string> names;
    if (_timeline) {
        for (const TimelineSequence& candidate : _timeline->config().sequences) {
            // An empty prefix matches every name.
            if (candidate.name.starts_with(prefix)) {
                names.push_back(candidate.name);
            }
        }
    }
    return names;
}

bool JivClip::hasSequence(std::string_view name) const {
    return _timeline && _timeline->sequenceNamed(name);
}

DisplayObject* JivClip::getPart(std::string_view name) const {
    return _reel->getChildByName(name);
}

void JivClip::setReplacer(std::string_view name, DisplayObject* replacer) {
    _reel->setReplacer(name, replacer);
}

void JivClip::resetReplacer(std::string_view name, bool destroy) {
    _reel->resetReplacer(name, destroy);
}

void JivClip::colorize(Color color, const std::vector<std::string>& partIds, bool except) {
    _reel->setColor(color, partIds, except);
}

// Queue, loop, frame rate and replacers are not carried over. A disposed clip has no timeline
// left, so cloning it throws.
Ref<JivClip> JivClip::clone() const {
    return make<JivClip>(_timeline);
}

void JivClip::addEventListenerOnce(std::string_view type, Listener listener) {
    // The subscription keeps an owner of its own, by which it can be told from all others.
    const Ref<Object> ticket = make<Object>();
    auto once = [this, ticket, listener = std::move(listener)](Event& event) {
        // Removing the subscription destroys this lambda, and `listener` with it.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const Listener pending = listener;
        removeEventListenersOf(ticket);
        // As the subscription is already gone, an event of the same type sent from inside the
        // listener does not call it again.
        pending(event);
    };
    addEventListener(type, {ticket, std::move(once)});
}

// With a, b queued, the end of a moves on to b. With b alone, the end is announced only if looping
// is off.
void JivClip::onSequenceEnd() {
    if (_queue.size() > 1) {
        startNextSequence();
    } else if (!_queue.empty() && !loop()) {
        dispatchEventWith(EVENT_STOP);
        announceHead(EVENT_SEQUENCE_END);
    }
}

void JivClip::onComplete() {
    if (_queue.size() < 2 && !loop()) {
        dispatchEventWith(EVENT_STOP);
    }
}

void JivClip::startNextSequence() {
    const unsigned timesEmptied = _timesEmptied;
    announceHead(EVENT_SEQUENCE_END);
    // If a listener of the end event forced another sequence, the count went up, say from 5 to 6,
    // and the queue is no longer the one whose head ended; erasing would drop the new sequence.
    // Names merely appended leave the count alone and are played in turn.
    if (_timesEmptied != timesEmptied || _queue.size() < 2) {
        return;
    }
    _queue.erase(_queue.begin());
    _reel->setSequence(sequence());
    announceHead(EVENT_SEQUENCE_START);
}

// The event copies the name, so listeners may clear the queue while it is being sent.
void JivClip::announceHead(std::string_view type) {
    if (!_queue.empty()) {
        dispatchEvent(JivEvent(type, _queue.front()));
    }
}

void JivClip::emptyQueue() {
    _queue.clear();
    ++_timesEmptied;
}

} // namespace vavar
