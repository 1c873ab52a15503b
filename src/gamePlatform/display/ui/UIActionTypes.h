/*
 * Gathers the strings on which button settings and the code that serves them must agree, letter by
 * letter. Some are whole actions, such as "open:bank"; others are only a verb or a target, to be
 * compared once the action has been taken apart. The whole ones are written out and not joined
 * from their parts, so a changed verb or target has to be changed in them as well.
 */
#pragma once

#include <string_view>

/// The action strings of buttons: a verb, then perhaps ":" and a target, then perhaps ":" and an
/// argument. The verb "open" is served centrally, all others by the screen that shows the button.
namespace vavar::UIActionTypes {

inline constexpr std::string_view SEPARATOR = ":";

// Contains the separator, unlike the two verbs below, so it suits a prefix test and not a
// comparison with a bare verb.
inline constexpr std::string_view ACTION_USE_PERK = "usePerk:";
inline constexpr std::string_view ACTION_LEVEL = "level";
inline constexpr std::string_view ACTION_OPEN_DIALOG = "open";

inline constexpr std::string_view TARGET_INVITE_FRIENDS = "inviteFriends";
inline constexpr std::string_view TARGET_SALE = "sale";
inline constexpr std::string_view TARGET_BANK = "bank";
inline constexpr std::string_view TARGET_MAIL = "mail";
inline constexpr std::string_view TARGET_MODULE = "module";
inline constexpr std::string_view TARGET_LIVES = "health";
inline constexpr std::string_view TARGET_MOTIVATION = "motivation";
// The next two targets begin with this one, so compare whole targets: a prefix test would take
// "quests_money" for "quests".
inline constexpr std::string_view TARGET_QUEST = "quests";
inline constexpr std::string_view TARGET_TRIAL_PAY = "quests_money";
inline constexpr std::string_view TARGET_CROSS_QUEST = "quests_quill";

// Verb, separator and target in one: "open", ":" and TARGET_LIVES make "open:health".
inline constexpr std::string_view OPEN_INVITE_FRIENDS = "open:inviteFriends";
inline constexpr std::string_view OPEN_BANK = "open:bank";
inline constexpr std::string_view OPEN_SALE = "open:sale";
inline constexpr std::string_view OPEN_LIVES = "open:health";
inline constexpr std::string_view OPEN_MAIL = "open:mail";
inline constexpr std::string_view CLOSE_ROOT = "close:root";

inline constexpr std::string_view PLAY_LEVEL = "level:play";
inline constexpr std::string_view PLAY_NEXT = "level:playNext";
inline constexpr std::string_view TOGGLE_FULLSCREEN = "settings:fullscreen";
inline constexpr std::string_view TOGGLE_SOUND = "settings:sound";
inline constexpr std::string_view TOGGLE_MUSIC = "settings:music";

inline constexpr std::string_view BUY = "buy";
inline constexpr std::string_view NEXT_PAGE = "nextPage";
inline constexpr std::string_view PREVIOUS_PAGE = "previousPage";
inline constexpr std::string_view COMMIT = "commit";
inline constexpr std::string_view CLAIM = "claim";
inline constexpr std::string_view SOCIAL_INVITE = "invite";
inline constexpr std::string_view SEND_GIFT = "sendGift";
inline constexpr std::string_view SHARE = "share";
inline constexpr std::string_view SOCIAL_ASK_FRIENDS = "social:askFriends";

} // namespace vavar::UIActionTypes
