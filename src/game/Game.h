#pragma once

#include "game/GameOptions.h"
#include "game/VavarUriraMobile.h"

#include <memory>

namespace vavar {

class Bitmap;
class Host;

/// One run of the game on a host: the phone's services, and the launcher that uses them. The real
/// window and the development tools both start the game by making one.
class Game {
public:
    static constexpr auto TITLE = "Vavar Urira";

    /// A simulated run is on a virtual clock, and silent.
    enum class Mode { live, simulated };

    Game(Host& host, const GameOptions& options, Mode mode);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    /// Writes a pending save, and clears the host's stages.
    ~Game();

    [[nodiscard]] VavarUriraMobile& launcher() const { return *_launcher; }

    /// Empty if the package has none.
    [[nodiscard]] static Bitmap icon();

private:
    struct Parts;

    Host& _host;
    std::unique_ptr<Parts> _parts;
    Ref<VavarUriraMobile> _launcher;
};

} // namespace vavar
