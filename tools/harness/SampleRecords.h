#pragma once

#include "runtime/base/Value.h"

namespace vavar {

class BootedGame;

/// Puts mail into the player's box as the server would list it, without taking any. Each gets an id.
void deliverMail(BootedGame& game, Value mails);

/// A quest as the quest service tells it: one goal of ten with that progress, and the rewards.
[[nodiscard]] Value sampleQuest(int id, int state, int progress, const Value& rewards, const Value& changes = {});

} // namespace vavar
