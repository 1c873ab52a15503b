/*
 * Keeps the touches that are down and the pointer that hovers, and sends a touch event for each
 * change. `process` converts the position to stage units and routes it by phase to `hover`,
 * `begin` or `advance`. The stored state is brought up to date before the matching event goes out,
 * because listeners may change the display tree or call back in here.
 */
#include "runtime/input/TouchProcessor.h"

#include "runtime/base/Errors.h"
#include "runtime/base/Scheduler.h"

namespace vavar {
namespace {

void send(DisplayObject* target, const Touch& touch) {
    if (target) {
        guarded([&] { target->dispatchEvent(TouchEvent(touch)); });
    }
}

Touch touchAt(Stage& stage, int id, TouchPhase phase, Point global) {
    return {id, phase, global, global, global, stage.hitTest(global), Scheduler::current().uptime()};
}

bool showsHand(const Touch& touch) {
    const DisplayObject* object = touch.target.get();
    while (object && !object->useHandCursor()) {
        object = object->parent();
    }
    return object != nullptr;
}

} // namespace

void TouchProcessor::process(int id, TouchPhase phase, Point position) {
    const Point global = _stage.fromWindow(position);
    if (phase == TouchPhase::hover) {
        hover(id, global);
    } else if (phase == TouchPhase::began) {
        begin(id, global);
    } else {
        advance(id, phase, global, false);
    }
}

void TouchProcessor::begin(int id, Point global) {
    // An id that is still down is first ended as cancelled, which keeps the ids in `_contacts`
    // unique. For an unknown id this does nothing.
    advance(id, TouchPhase::ended, global, true);
    const Touch touch = touchAt(_stage, id, TouchPhase::began, global);
    // If the pointer hovered over the same object, the hovering is dropped without an event, since
    // that object hears `began` next.
    if (_hover && _hover->target.get() != touch.target.get()) {
        endHover();
    }
    _hover.reset();

    Contact& contact = _contacts.emplace_back(Contact{touch, {}});
    for (DisplayObject* object = touch.target.get(); object; object = object->parent()) {
        contact.path.emplace_back(object);
    }
    send(touch.target.get(), touch);
}

void TouchProcessor::advance(int id, TouchPhase phase, Point global, bool cancelled) {
    const auto contact = std::ranges::find(_contacts, id, [](const Contact& each) { return each.touch.id; });
    if (contact == _contacts.end()) {
        return;
    }
    retarget(*contact);
    Touch& stored = contact->touch;
    stored.phase = phase;
    stored.previousGlobal = std::exchange(stored.global, global);
    stored.timestamp = Scheduler::current().uptime();
    stored.cancelled = cancelled;

    // Sent as a copy, because `erase` invalidates `stored` and listeners may alter `_contacts`.
    const Touch touch = stored;
    if (phase == TouchPhase::ended) {
        _contacts.erase(contact);
    }
    send(touch.target.get(), touch);
}

void TouchProcessor::retarget(Contact& contact) const {
    const auto onStage = std::ranges::find_if(
        contact.path, [this](const Weak<DisplayObject>& object) { return object && object->stage() == &_stage; });
    // The path runs from the innermost object outwards. With button, panel and stage, removing the
    // panel takes the button off as well and leaves the stage as target. Dropped objects do not
    // return to the path, even if they are added again.
    contact.path.erase(contact.path.begin(), onStage);
    contact.touch.target = contact.path.empty() ? nullptr : contact.path.front();
}

void TouchProcessor::cancelAll() {
    // Looks at the list afresh each round, since each `advance` removes a contact and its
    // listeners may change the rest.
    while (!_contacts.empty()) {
        const Touch& touch = _contacts.back().touch;
        advance(touch.id, TouchPhase::ended, touch.global, true);
    }
    endHover();
}

void TouchProcessor::hover(int id, Point global) {
    Touch touch = touchAt(_stage, id, TouchPhase::hover, global);
    if (const std::optional<Touch> before = std::exchange(_hover, touch)) {
        touch.previousGlobal = before->global;
        if (before->target.get() != touch.target.get()) {
            // The object left behind gets the touch with its new target, so `getTouch` finds
            // nothing there unless the new target lies inside it.
            send(before->target.get(), touch);
        }
    }
    send(touch.target.get(), touch);
}

void TouchProcessor::endHover() {
    if (std::optional<Touch> touch = std::exchange(_hover, std::nullopt)) {
        const Weak<DisplayObject> left = std::exchange(touch->target, nullptr);
        send(left.get(), *touch);
    }
}

void TouchProcessor::refreshHover() {
    if (_hover && _stage.hitTest(_hover->global) != _hover->target.get()) {
        hover(_hover->id, _hover->global);
    }
}

bool TouchProcessor::wantsHandCursor() const {
    // `begin` clears the hovering, so during a press the first contact decides.
    return _hover ? showsHand(*_hover) : !_contacts.empty() && showsHand(_contacts.front().touch);
}

} // namespace vavar
