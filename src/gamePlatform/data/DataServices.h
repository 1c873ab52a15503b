#pragma once

#include "runtime/base/Clock.h"
#include "runtime/io/Fetch.h"
#include "runtime/io/Service.h"

namespace vavar {

// What the records need of the layers above them. Making one of these installs it while it lives.

/// The clock of lives, gates and cooldowns. The game-server client is one.
class IServerClock : public Service<IServerClock> {
public:
    virtual ~IServerClock() = default;

    [[nodiscard]] virtual Milliseconds serverTime() const = 0;
};

/// The installed clock's time, or the scheduler's while there is none.
[[nodiscard]] Milliseconds currentServerTime();

/// Says whether the shop offers its sale pack. The purchase controller is one.
class ISalePolicy : public Service<ISalePolicy> {
public:
    virtual ~ISalePolicy() = default;

    [[nodiscard]] virtual bool NEED_SALE_PACK() const = 0;
};

/// Where the level files come from.
class ILevelFiles : public Service<ILevelFiles> {
public:
    virtual ~ILevelFiles() = default;

    /// Answers once, and never inside the call, with the text of a file such as "042.xml".
    virtual void load(const std::string& fileName, FetchCompletion completion) = 0;
};

} // namespace vavar
