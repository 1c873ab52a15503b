/*
 * Schedules bus events on its own clock, in two ways. Named timers are recorded by event type, so
 * a later one can replace or cancel them. Goal reports wait in a map by due time, so they can also
 * be sent early.
 */
#include "gamePrototype/modules/level/service/DelayManager.h"

#include "runtime/base/Log.h"

namespace vavar::match3 {

template <class EventClass>
void DelayManager::addNamed(Seconds delay, EventClass event, bool canDuplicate) {
    // The first use of a name creates an empty record. With `canDuplicate` the older timer keeps
    // running but its record is overwritten, so `remove` then reaches the newest one.
    ScheduledCall& recorded = _timers[event.type()];
    if (!canDuplicate) {
        recorded.cancel();
    }
    const Owner* owner = this;
    recorded =
        _clock.delay(delay, {owner, [&bus = _bus, event = std::move(event)]() mutable { bus.dispatchEvent(event); }});
}

void DelayManager::add(Seconds delay, LevelEvent event, bool canDuplicate) {
    if (accepts(event)) {
        addNamed(delay, std::move(event), canDuplicate);
    }
}

void DelayManager::add(Seconds delay, LevelApiEvent event, bool canDuplicate) {
    if (!accepts(event)) {
        return;
    }
    if (!event.isGoalReport()) {
        return addNamed(delay, std::move(event), canDuplicate);
    }
    const Owner* owner = this;
    // The report is stored before its call is scheduled because the call needs the iterator, which
    // stays valid while other reports come and go.
    const auto report = _goalReports.emplace(_clock.time() + delay, GoalReport{{}, std::move(event)});
    report->second.call = _clock.delay(delay, {owner, [this, report] { deliver(report); }});
}

void DelayManager::remove(std::string_view name) {
    if (const auto found = _timers.find(name); found != _timers.end()) {
        found->second.cancel();
    }
}

// Each round starts from `begin()` again, since a handler may add or deliver reports meanwhile.
void DelayManager::deliverGoalReports() {
    while (!_goalReports.empty()) {
        deliver(_goalReports.begin());
    }
}

void DelayManager::destroy() {
    _active = false;
    _clock.purge();
    _goalReports.clear();
}

bool DelayManager::accepts(const Event& event) const {
    if (!_active) {
        logDebug("[delay manager] not inited {}", event.type());
    }
    return _active;
}

// The report leaves the map before its event goes out, so a handler that calls
// `deliverGoalReports` cannot send it twice. Cancelling matters when it is sent ahead of time.
void DelayManager::deliver(GoalReports::iterator report) {
    GoalReport taken = std::move(_goalReports.extract(report).mapped());
    taken.call.cancel();
    _bus.dispatchEvent(taken.event);
}

} // namespace vavar::match3
