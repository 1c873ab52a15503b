#pragma once

#include "gamePrototype/modules/level/events/LevelApiEvent.h"
#include "gamePrototype/modules/level/events/LevelEvent.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/base/FrameClock.h"

#include <map>

namespace vavar::match3 {

/// The board's timers, each of which dispatches an event on the module's bus. A new timer replaces
/// the waiting one of its name, so every step is pending at most once. They run on the frame clock,
/// where a call sees its exact time: a game is the same at any frame rate.
class DelayManager final : private Owner {
public:
    DelayManager(EventDispatcher& bus, FrameClock& parentClock) : _bus(bus), _clock(&parentClock) {}

    /// With `canDuplicate` the waiting timer of that name runs too.
    void add(Seconds delay, LevelEvent event, bool canDuplicate = false);
    /// Goal reports never replace each other.
    void add(Seconds delay, LevelApiEvent event, bool canDuplicate = false);
    void remove(std::string_view name);
    /// Sends the goal reports that are still waiting, in the order they were due.
    void deliverGoalReports();

    /// Cancels every timer, and takes no new ones until `init`.
    void destroy();
    void init() { _active = true; }
    [[nodiscard]] bool isInit() const { return _active; }

private:
    struct GoalReport {
        ScheduledCall call;
        LevelApiEvent event;
    };

    /// By the time they are due.
    using GoalReports = std::multimap<Seconds, GoalReport>;

    template <class EventClass>
    void addNamed(Seconds delay, EventClass event, bool canDuplicate);
    [[nodiscard]] bool accepts(const Event& event) const;
    void deliver(GoalReports::iterator report);

    EventDispatcher& _bus;
    FrameClock _clock;
    std::map<std::string, ScheduledCall, std::less<>> _timers;
    GoalReports _goalReports;
    bool _active = true;
};

} // namespace vavar::match3
