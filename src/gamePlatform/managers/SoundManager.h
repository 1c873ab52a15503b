#pragma once

#include "runtime/audio/SoundChannel.h"
#include "runtime/base/Clock.h"

#include <map>
#include <optional>

namespace vavar {

/// Plays the game's effects and music by id. Every sound belongs to a group, and outside the
/// default group `playSoundAdv` lets only one sound of a group play at a time.
class SoundManager final {
public:
    static constexpr std::string_view GROUP_TYPE_DEFAULT = "defaultSounds";
    static constexpr std::string_view GROUP_TYPE_BACKGROUND_MUSIC = "bgMusicSounds";
    static constexpr std::string_view GROUP_TYPE_GAMEOVER_MUSIC = "gameoverMusic";
    static constexpr std::string_view GROUP_TYPE_CEILING_BALL = "ceilingBall";
    static constexpr std::string_view GROUP_TYPE_MORPH = "morphingBall";
    static constexpr std::string_view GROUP_TYPE_SCROLL = "scrollSound";
    static constexpr std::string_view GROUP_TYPE_RANDOM = "randomBallSound";
    static constexpr std::string_view GROUP_TYPE_CROSSHAIR = "crosshairPowerUpSound";
    static constexpr std::string_view GROUP_TYPE_CASH = "cashSound";
    static constexpr std::string_view GROUP_TYPE_GAME_OVER_EYE = "gameOverEyeOpen";
    static constexpr std::string_view GROUP_TYPE_DRAMATIC_GAME_OVER = "dramaticGameOver";

    /// The sound of a dialog that opens.
    static constexpr std::string_view DISPLAY_DIALOG = "DisplayDialog";

    [[nodiscard]] static SoundManager& getInstance();

    /// A null sound leaves the id unplayable.
    void addSound(std::string_view id, Sound* sound, std::string_view group = GROUP_TYPE_DEFAULT);
    /// Declares a file of the music folder, to be fetched when it is first played.
    void addStremedSound(std::string_view id, std::string_view fileName, std::string_view group);

    /// A sound that is playing is started a second time only with `multiply`.
    void playSound(std::string_view id, double volume = 1, int repetitions = 1, double panning = 0,
                   bool multiply = false);
    void playByKey(std::string_view id, int repetitions = 1) { playSound(id, 1, repetitions); }
    /// Stops the group's other sound first. Music that is already playing goes on undisturbed;
    /// any other sound starts over.
    void playSoundAdv(std::string_view id, double volume = 1, int repetitions = 1, double panning = 0);

    [[nodiscard]] bool soundIsPlaying(std::string_view id) const { return _playing.contains(id); }

    void stopSound(std::string_view id, Seconds fade = 0);
    void stopAllSounds();
    /// False if no sound is registered in the group.
    bool stopAllGroupSounds(std::string_view group);

    /// From now on this is the volume of every sound, whatever its caller asks for.
    void setGlobalVolume(double volume);
    void muteAll(bool mute = true);
    void muteAllMusic(bool mute = true);

    /// These throw for a sound that is not playing.
    void setVolume(std::string_view id, double volume);
    void tweenVolume(std::string_view id, double target = 0, Seconds duration = 2);
    [[nodiscard]] double getSoundVolume(std::string_view id) const;

private:
    struct Registered {
        Ref<Sound> sound;
        std::string group;
    };

    struct Streamed {
        std::string url;
        std::string group;
    };

    /// Owns the fades of one playing, so that they do not touch the next one of the same id.
    struct Playing : Owner {
        Ref<SoundChannel> channel;
        double volume = 1;
        std::string group;
    };

    template <class T>
    using ById = std::map<std::string, T, std::less<>>;

    /// Registers a streamed sound on its first use. Null if the id is unplayable.
    [[nodiscard]] const Registered* prepare(std::string_view id);
    void track(std::string_view id, SoundChannel& channel, double volume, const std::string& group);
    [[nodiscard]] Playing& playing(std::string_view id);
    [[nodiscard]] std::optional<std::string> currentOf(std::string_view group) const;
    [[nodiscard]] double heardVolume(double volume, std::string_view group) const;
    void applyVolume(Playing& sound, double volume);

    ById<Registered> _sounds;
    ById<Streamed> _streamed;
    ById<Playing> _playing;
    std::optional<double> _globalVolume;
    bool _musicMuted = false;
};

} // namespace vavar
