#pragma once

#include "runtime/base/Scheduler.h"
#include "sandbox/Journal.h"

namespace vavar {

/// Base of the extensions that the sandbox plays: it notes each call and answers a moment later.
class StandIn : public Owner {
public:
    static constexpr Milliseconds LATENCY = 50;

protected:
    explicit StandIn(Journal& journal) : _journal(journal) {}

    /// The answer is told how it is to go wrong, and is never given if the call is to stall.
    void serve(std::string call, std::function<void(Fault)> answer) {
        const Fault fault = _journal.note(std::move(call));
        if (fault != Fault::stall) {
            Scheduler::current().after(LATENCY, {this, [answer = std::move(answer), fault] { answer(fault); }});
        }
    }

private:
    Journal& _journal;
};

} // namespace vavar
