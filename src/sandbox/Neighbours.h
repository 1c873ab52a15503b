#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vavar {

/// Somebody with an account in the sandbox.
struct Neighbour {
    std::string id;
    std::string firstName;
    std::string lastName;
    /// The number of a packaged avatar; 0 for the default one.
    int avatar = 0;
    /// Where on the map; 0 for one who does not play and can be invited.
    int level = 0;
};

/// The garden creatures who are the player's friends. Any thread may use it.
class Neighbours {
public:
    static constexpr const char* PLAYER_ID = "1000";

    Neighbours();

    void add(std::string firstName, std::string lastName, int level);
    /// Adds creatures until so many play, or so many can be invited.
    void growTo(std::size_t count, bool playing);

    [[nodiscard]] std::vector<Neighbour> all(bool playing) const;
    [[nodiscard]] std::optional<Neighbour> find(std::string_view id) const;

private:
    mutable std::mutex _mutex;
    std::vector<Neighbour> _neighbours;
};

} // namespace vavar
