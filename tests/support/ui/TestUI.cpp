/*
 * Starts the game's interface on a test stage and builds elements for it from JSON. The
 * constructor fits the stage, loads the pictures and clips, reads the texts and registers the
 * interface description, and only then makes the screen. `build` just creates an element, while
 * `show` also attaches it and validates the screen, so its layout is done on return. The managers
 * and assets are shared by the program, so the destructor empties them.
 */
#include "support/ui/TestUI.h"

#include "common/assets/AssetList.h"
#include "gamePlatform/Assets.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/ui/UIController.h"
#include "gamePlatform/ui/UIFactory.h"
#include "gamePlatform/utils/Glob.h"
#include "runtime/base/Json.h"
#include "runtime/io/Gzip.h"

namespace vavar {

TestUI::TestUI(Size window) : stage(window), locale(make<LocalizationController>(std::vector<std::string>(), "")) {
    stage.useGameViewport();
    stage.stage().addEventListener(Event::RESIZE, {this, [] { UIController::inst().resize(); }});
    // The listener hears later resizes only, so the first size is applied by hand.
    UIController::inst().resize();

    loadAssets();
    // The texts may be absent, but the interface data below must be there.
    if (const auto texts = files.package().read(AssetList::PATH_LOCALE() + "locale_en_US.json")) {
        locale->readTexts(*texts);
    }
    UIManager::inst().addPrototype(*parseJson(*gunzip(*files.package().read(AssetList::UI_DATAFILE))));
    UIManager::inst().init(*this);
    screen = stage.add<UIScreenSizeContainer>();
}

TestUI::~TestUI() {
    // The elements go first, while the prototypes and assets behind them still exist.
    stage.stage().removeChildren(true);
    UIManager::inst().clear();
    Assets::release();
}

Ref<UIComponent> TestUI::build(std::string_view json) {
    const Value entry = *parseJson(json);
    return UIFactory::inst().createViewElement(entry[UIData::TARGET_IDENT].toString(), entry);
}

Ref<UIComponent> TestUI::show(std::string_view json) {
    Ref<UIComponent> element = build(json);
    screen->addChild(element);
    screen->validate();
    return element;
}

void TestUI::loadAssets() {
    // The patterns with "!" take addresses out again, so "/img/icons/a.png" is not loaded although
    // it lies in "/img/".
    const std::array patterns{Glob("/img/"), Glob("/jiv/"), Glob("!/img/icons/"), Glob("!/img/map/bg/"),
                              Glob("!/img/backgrounds/")};
    std::vector<std::string> addresses = files.package().list();
    std::erase_if(addresses, [&](const std::string& address) { return !Glob::match(address, patterns); });
    Assets::enqueue(std::move(addresses));

    bool loaded = false;
    Assets::loadQueue({this, [&] { loaded = true; }});
    // Loading ends in a callback, so the loop has to run here. If it gives up, the error keeps a
    // test from starting with half the assets.
    if (!stage.runUntil([&] { return loaded; })) {
        throw Error("The packaged assets did not load");
    }
}

} // namespace vavar
