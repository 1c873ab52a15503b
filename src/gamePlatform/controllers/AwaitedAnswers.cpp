/*
 * Matches server answers to waiting listeners by ident and turns answer text into values. `await`
 * records a wait, and the server's completion event later removes it and calls its listener; an
 * answer that nobody awaits is ignored.
 */
#include "gamePlatform/controllers/AwaitedAnswers.h"

#include "gamePlatform/controllers/platform/ServerControllerEvent.h"
#include "runtime/base/Json.h"
#include "runtime/base/Scheduler.h"

#include <algorithm>

namespace vavar {

AwaitedAnswers::AwaitedAnswers(IServerController& server) {
    server.addEventListener(ServerControllerEvent::REQUEST_COMPLETE, {this, &AwaitedAnswers::onAnswer});
}

void AwaitedAnswers::await(IServerController::Ident ident, Listener listener) {
    const Milliseconds now = Scheduler::current().uptime();
    // Old waits are cleared only here, so one past its patience can still be answered if no new
    // wait has been added since.
    std::erase_if(_waits, [&](const Wait& wait) { return now - wait.since > PATIENCE; });
    _waits.push_back({std::move(ident), std::move(listener), now});
}

void AwaitedAnswers::onAnswer(ServerControllerEvent& answer) {
    // If two waits share an ident, the earlier one gets the first answer.
    const auto found = std::ranges::find(_waits, answer.ident(), &Wait::ident);
    if (found != _waits.end()) {
        // The wait is taken out before the call, since the listener may call `await` and so change
        // the vector.
        const Listener listener = std::move(found->listener);
        _waits.erase(found);
        listener(answer.data());
    }
}

Value parseAnswer(const Value& text) {
    if (!text.isString()) {
        return text.hasValue() ? text : Value();
    }
    Result<Value> parsed = parseJson(text.toString());
    return parsed ? *std::move(parsed) : Value();
}

// A value parsed from text lives only during the call, so `use` must copy what it wants to keep.
void useAnswer(const Value& answer, const std::function<void(const Value&)>& use) {
    if (answer.isString() || !answer.hasValue()) {
        use(parseAnswer(answer));
    } else {
        use(answer);
    }
}

} // namespace vavar
