#pragma once

#include "core/data/DataValueObjectContainer.h"
#include "gamePlatform/data/user/IUserDataAsset.h"

namespace vavar {

/// A player's two sound switches. Setting either announces a bubbling "change"; reading does not.
class UserSettings final : public DataValueObjectContainer, public IUserDataAsset {
public:
    static constexpr std::string_view SETTINGS_KEY = "settings";

    [[nodiscard]] bool musicMuted() const { return _musicMuted; }
    void setMusicMuted(bool muted);

    [[nodiscard]] bool soundsMuted() const { return _soundsMuted; }
    void setSoundsMuted(bool muted);

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    bool _musicMuted = false;
    bool _soundsMuted = false;
};

} // namespace vavar
