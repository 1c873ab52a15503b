/*
 * Connects the background's model to its view: a change in the model updates the picture, and a
 * touch that ends on the view goes out as a booster-cancel event.
 */
#include "gamePrototype/modules/background/view/BackgroundMediator.h"

#include "gamePrototype/display/ModuleDisplay.h"
#include "gamePrototype/modules/background/BackgroundConfig.h"
#include "gamePrototype/modules/background/view/BackgroundView.h"
#include "runtime/input/TouchEvent.h"

namespace vavar::match3 {

void BackgroundMediator::initialize() {
    DisplayObjectContainer* levelScreen = display().getGamePlaceholder();
    _view = contextView().addNew<BackgroundView>(levelScreen);

    // The view itself is the listener here, while the mediator owns the two below.
    levelScreen->addEventListener(Event::RESIZE, {_view, &BackgroundView::resizeOnLoad});
    context().config<BackgroundConfig>().model.diffSignal.add({this, &BackgroundMediator::showImage});
    _view->addEventListener(TouchEvent::TOUCH, {this, &BackgroundMediator::onTouch});
    // The signal only tells of later changes, so the first picture is asked for here.
    showImage();
}

void BackgroundMediator::showImage() {
    _view->updateImage(context().config<BackgroundConfig>().model.imageName);
}

void BackgroundMediator::onTouch(TouchEvent& event) {
    // Only the end of a touch counts; pressing or moving sends nothing.
    if (event.getTouch(_view, TouchPhase::ended)) {
        context().eventDispatcher().dispatchEvent(BackgroundEvent(BackgroundEvent::BOOSTER_CANCEL));
    }
}

} // namespace vavar::match3
