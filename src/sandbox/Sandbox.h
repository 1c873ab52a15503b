#pragma once

#include "sandbox/SandboxSocial.h"
#include "sandbox/SandboxStore.h"
#include "sandbox/server/GameServer.h"

namespace vavar {

/// Stand-ins for the stores, the social network and the game server, installed for as long as it
/// lives. Nothing leaves the machine. It needs the scheduler and the file system, and keeps its
/// state in the folder "sandbox" of the storage directory.
class Sandbox final : public Service<Sandbox> {
public:
    /// Puts its questions on the screen.
    Sandbox();
    explicit Sandbox(const Ask& ask);

    Journal journal;
    Neighbours neighbours;
    GameServer server;
    SandboxStore store;
    SandboxSocial social;
};

} // namespace vavar
