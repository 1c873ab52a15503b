/*
 * Builds the callback for a post's answer: success is tracked under the answer's id and reported
 * as quest progress, while a failure is ignored.
 */
#include "gamePlatform/display/windows/parts/storyTracker.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/data/quests/QuestType.h"

namespace vavar {

SocialCallback storyTracker(bool isExplicit, std::string kind, int number) {
    const Subtypes subtypes{isExplicit ? "explicit" : "implicit", std::move(kind), std::to_string(number)};
    // Holds its own copy of the subtypes, as the answer comes after this function has returned.
    const auto track = [subtypes](const SocialAnswer& answer) {
        if (answer.ok()) {
            SystemController::current()->socialController()->trackStreamPost(answer.id, subtypes);
            GameController::current()->questsController()->trackProgressRaw(QuestType::OG_SHARE, 0, 1);
        }
    };
    return {GameController::current(), track};
}

} // namespace vavar
