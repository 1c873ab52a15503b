/*
 * Shows a bonus announcement whose texts and tracking name come from a table, looked up once in
 * the constructor. The window stays hidden behind a preloader until the picture load ends, well or
 * badly. If the dialog is destroyed before that, destruct gives the preloader back.
 */
#include "gamePlatform/display/windows/presents/BonusDialog.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/managers/ComponentManager.h"
#include "gamePlatform/utils/translate.h"

namespace vavar {

namespace {

struct Kind {
    std::string_view type;
    std::string_view section;
    std::string_view trackedAs;
};

constexpr Kind KINDS[]{
    {BonusDialogType::NEWBIE, "newbie_bonus_window", "noob"},
    {BonusDialogType::NO_LIVES, "unlime_bonus_window", "no_lives"},
    {BonusDialogType::FOR_RETURN, "bonus_for_return_window", "old"},
};

} // namespace

BonusDialog::BonusDialog(std::string_view type) : PresentDialog("bonusWindow") {
    // A type that isn't in the table leaves both the section and the tracking name empty.
    if (const Kind* kind = std::ranges::find(KINDS, type, &Kind::type); kind != std::end(KINDS)) {
        _section = kind->section;
        _trackedAs = kind->trackedAs;
    }
}

void BonusDialog::initLayoutContent() {
    bindCloseAction();
    if (_section.empty()) {
        // Leaves before the preloader is shown, since without a picture load no onPictureEnd would
        // come to release it.
        return;
    }
    // Preloader and hidden view are set before the load begins, because its end undoes both.
    _holdsPreloader = true;
    Application::components()->showPreloader();
    layout()->view()->setVisible(false);

    setLabelTranslation("tfHeader", _section, "title");
    setLabelTranslation("tfInfo", _section, "message");
    setLabelTranslation("tfInfo2", _section, "message2");
    loadPicture(translate(_section, "image"));
}

void BonusDialog::onPictureEnd(bool shown) {
    // "show" is tracked only if the picture appeared, whereas close tracks "click" in either case.
    if (shown) {
        track("show");
    }
    releasePreloader();
    layout()->view()->setVisible(true);
}

void BonusDialog::close() {
    track("click");
    PresentDialog::close();
}

void BonusDialog::destruct() {
    releasePreloader();
    PresentDialog::destruct();
}

void BonusDialog::releasePreloader() {
    // The exchange lets one show be matched by at most one hide: when destruct follows
    // onPictureEnd, it finds the flag cleared and leaves a preloader shown by others alone.
    if (std::exchange(_holdsPreloader, false) && Application::components()) {
        Application::components()->hidePreloader();
    }
}

void BonusDialog::track(const std::string& event) const {
    const int lastLevel = system()->player()->levels()->last()->proto()->number();
    system()->socialController()->trackEvent(event, lastLevel, NO_VALUE, "Monitoring", "gift", std::string(_trackedAs));
}

} // namespace vavar
