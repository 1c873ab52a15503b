/*
 * Looks up a level's tutorial in the game settings and shows its text and clip. The static methods
 * read the settings on each call and also work without a dialog. Building resolves the clip's name
 * into _asset, which addAnimation later loads and onClose reports together with the time spent.
 */
#include "gamePlatform/display/windows/level/TutorialDialog.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "jiv/JivClip.h"
#include "runtime/base/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace vavar {

namespace {

const GameSettings& settings() {
    return *SystemController::current()->worldData()->gameSettings();
}

/// A list of keys, or an object that gives the clip of each key.
Value tutorials() {
    return settings().readObject("tutorial.levels");
}

} // namespace

// In a list the entries themselves are compared as text, so a number 3 matches the key "3"; in an
// object the key has to be present.
bool TutorialDialog::hasTutorial(const std::string& key) {
    const Value levels = tutorials();
    if (levels.isArray()) {
        return std::ranges::any_of(levels.items(), [&](const Value& entry) { return entry.toString() == key; });
    }
    return levels.has(key);
}

std::string TutorialDialog::getTutorialKey(const std::string& key) {
    if (!hasTutorial(key)) {
        throw Error("Doesn't have tutorial with key " + key);
    }
    const Value levels = tutorials();
    // With the prefix "tut_", a list containing "3" gives "tut_3", while an object that maps "3"
    // to "swap" gives "tut_swap".
    return settings().readString("tutorial.prefix") + (levels.isArray() ? key : levels[key].toString());
}

// The clock starts at construction, not when the window appears.
TutorialDialog::TutorialDialog(std::string key)
    : LayoutDialog("layout^tutorialWindow"), _key(std::move(key)), _timer(Scheduler::current().uptime()) {}

void TutorialDialog::initLayoutContent() {
    // Must come before getTutorialKey, which throws for a key without a tutorial.
    if (!hasTutorial(_key)) {
        close();
        return;
    }
    _asset = getTutorialKey(_key);
    // Apart from the building, so that a missing clip leaves the text and the button working.
    Scheduler::current().after(1, {this, &TutorialDialog::addAnimation});
    setLabelTranslation("info", "tutorial", "level_" + _key);
    layout()->addActionListener(UIActionTypes::CLOSE_ROOT, {this, &TutorialDialog::onClose});
}

void TutorialDialog::addAnimation() {
    Timeline* timeline = Assets::getJivTimeline(_asset);
    if (!timeline) {
        throw Error("[TutorialDialog] Animation with id " + _asset + "not found");
    }
    // A layout without this holder simply shows no clip.
    if (UIComponent* holder = layout()->child("tutorialAnimation")) {
        const auto clip = make<JivClip>(timeline);
        clip->setLoop(true);
        clip->play();
        // Measured before the clip is added, so that the clip's own size cannot shift the middle.
        const Rectangle room = holder->localBounds();
        clip->setPosition(std::floor(room.width / 2), std::floor(room.height / 2));
        holder->addChild(clip);
    }
}

void TutorialDialog::onClose() {
    // The uptime is in milliseconds and is reported in seconds.
    const Milliseconds seconds = (Scheduler::current().uptime() - _timer) / 1000;
    system()->socialController()->trackEvent(_asset, NO_VALUE, static_cast<double>(seconds), "Funnels", "Tutorial");
    close();
}

} // namespace vavar
