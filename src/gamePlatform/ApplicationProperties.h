#pragma once

#include "runtime/base/Object.h"
#include "runtime/base/Result.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace vavar {

class ILevelPrototypeConfig;

/// The settings of the whole run. The launchers write them during start-up and everybody reads
/// them; a text that nobody has set is empty.
class ApplicationProperties {
public:
    static constexpr int PORTRAIT_STAGE_WIDTH = 1024;
    static constexpr double ASSET_SCALE = 1.14;
    static constexpr std::string_view ROOT_FILENAME = "root.json";
    static constexpr std::string_view REMOTE_ASSETS_URL = "https://static.vavarurira.invalid/TuftAndTwig/game/assets";
    static constexpr std::string_view FALLBACK_SERVER_URL = "http://127.0.0.1:8642";
    static constexpr int CHAR_IDLE_DELAY_MIN = 3;
    static constexpr int CHAR_IDLE_DELAY_MAX = 6;
    static constexpr int COLORMATCH_FOR_COLLAPSE = 3;

    static inline bool IS_MOBILE = false;
    /// Runs without the game server, on the packaged debug state, and never saves.
    static inline bool IS_DEVELOPER = false;
    /// "ios_" or "android_": the prefix of the cross-promotion idents.
    static inline std::string PLATFORM;

    static inline std::string BASE_SERVER_URL;
    static inline std::string ASSETS_URL;
    static inline std::string LOCAL_HOST_URL;
    static inline std::string REMOTE_HOST_URL;
    static inline std::string FAN_PAGE_URL;

    /// The game server's access token. It must stay out of the log.
    static inline std::string LOCAL_TOKEN;
    static inline std::string USER_UID;
    static inline std::string CLIENT_VERSION;
    static inline std::string ADV_UID;
    static inline std::string ENV_UID;

    /// Turns the text of a level file into its configuration.
    static inline Result<Ref<ILevelPrototypeConfig>> (*LEVELCONFIG_IMPLEMENTATION)(std::string_view text) = nullptr;
    static inline std::map<std::string, std::string> ADDITIONAL_MODULES_CONFIGS;

    static inline double DIALOG_SHADOW_ALPHA = 0.85;
    static inline bool UI_OPEN_START_DIALOG_ON_CONTINUE = true;
    static inline bool UI_LEGACY_MOBILE_DIALOG_UPSCALE = false;

    /// Level end dialogs closed since the last reminder to connect, and how many lie between two.
    static inline int LEVEL_START_CURRENT = 0;
    static inline int FB_CONNECTION_REMINDER_PER_LEVELS = 10;

    /// The bit flags of the hosting environment.
    static inline std::uint32_t ENVIRONMENT_CONFIG = 0;
    [[nodiscard]] static bool CUSTOM_INVITE_DIALOG() { return ENVIRONMENT_CONFIG & 1U; }
    [[nodiscard]] static bool SHOW_SOCIAL_INVITE_BOX_ON_MAIL() { return ENVIRONMENT_CONFIG & 2U; }
    [[nodiscard]] static bool INSTANT_LEADERBOARD_APPEARANCE() { return ENVIRONMENT_CONFIG & 128U; }
    [[nodiscard]] static bool HIDE_CARD_PAYMENT_METHODS() { return !(ENVIRONMENT_CONFIG & 256U); }
    [[nodiscard]] static bool SHOW_FREE_CASH_BUTTON() { return ENVIRONMENT_CONFIG & 512U; }

    static constexpr int GAME_FIELD_X = 0;
    static constexpr int GAME_FIELD_Y = 0;
    [[nodiscard]] static int GAME_FIELD_WIDTH();
    [[nodiscard]] static int GAME_FIELD_HEIGHT();
    [[nodiscard]] static int SCENE_CENTER_X() { return GAME_FIELD_WIDTH() / 2; }
    [[nodiscard]] static int GAME_CHARACTER_HEIGHT();

    // The field of the platform's bubble games.
    static constexpr int BALLS_HORIZONT_COUNT = 11;
    static constexpr int MATH_RADIUS = 22;
    static constexpr int GRAPHICS_RADIUS = 29;
    static constexpr int GRAPHICS_DIAM = 2 * GRAPHICS_RADIUS;
    static constexpr int MAGIC_INT = 6;
    static constexpr int BALL_SPEED = 4000;
    static constexpr int LEFT_LIM = GAME_FIELD_X + MAGIC_INT;
    static constexpr int RIGHT_LIM = GAME_FIELD_X + GRAPHICS_DIAM * BALLS_HORIZONT_COUNT;

    /// Without a default, the skin must have the key.
    [[nodiscard]] static std::string getSkinProperty(std::string_view key);
    [[nodiscard]] static std::string getSkinProperty(std::string_view key, std::string_view fallback);
    /// The number that the text begins with.
    [[nodiscard]] static double getSkinPropertyNumber(std::string_view key,
                                                      double fallback = std::numeric_limits<double>::quiet_NaN());
    [[nodiscard]] static bool getSkinPropertyBool(std::string_view key, bool fallback = false);
};

} // namespace vavar
