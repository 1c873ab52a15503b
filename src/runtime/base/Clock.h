#pragma once

#include <cstdint>

namespace vavar {

using Milliseconds = std::int64_t;
using Seconds = double;

/// Where the time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    /// The calendar time since 1970. The player can set it, so it may jump either way.
    [[nodiscard]] virtual Milliseconds now() const = 0;
    /// The time since the clock was made. It never goes back.
    [[nodiscard]] virtual Milliseconds uptime() const = 0;
    /// False for a clock that moves only when it is told to.
    [[nodiscard]] virtual bool movesByItself() const { return true; }
};

/// The machine's time. Its uptime also counts the time that the machine sleeps.
class SystemClock final : public Clock {
public:
    SystemClock();

    [[nodiscard]] Milliseconds now() const override;
    [[nodiscard]] Milliseconds uptime() const override;

private:
    Milliseconds _start;
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
    static constexpr Milliseconds DEFAULT_START = 1'800'000'000'000;

    explicit VirtualClock(Milliseconds start = DEFAULT_START) : _start(start) {}

    [[nodiscard]] Milliseconds now() const override { return _start + _uptime; }
    [[nodiscard]] Milliseconds uptime() const override { return _uptime; }
    [[nodiscard]] bool movesByItself() const override { return false; }

    void advance(Milliseconds time) { _uptime += time; }
    /// Sets the calendar, as a player might, without any time passing.
    void setNow(Milliseconds now) { _start = now - _uptime; }

private:
    Milliseconds _start;
    Milliseconds _uptime = 0;
};

} // namespace vavar
