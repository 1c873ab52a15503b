/*
 * Puts a yes-or-no question on top of the stage and passes the answer to a callback once. The
 * constructor builds a shade over the whole window and a card with a title, a message and two
 * buttons, and fitWindow then places both. Each button has a tap gesture of its own that disposes
 * of the sheet and reports whether that button confirms. The card is laid out in fixed points, and
 * only its scale and position follow the window.
 */
#include "sandbox/ConfirmationSheet.h"

#include "runtime/app/Host.h"
#include "runtime/base/Scheduler.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/text/TextField.h"

namespace vavar {

namespace {

constexpr Size CARD{400, 260};
constexpr double MARGIN = 24;
constexpr double CORNER = 20;
constexpr double TITLE_HEIGHT = 40;
constexpr double BUTTON_HEIGHT = 64;
// The buttons fill the foot of the card: 260 - 64 puts their top at 196.
constexpr double BUTTONS_TOP = CARD.height - BUTTON_HEIGHT;
constexpr double SHADE_ALPHA = 0.55;

constexpr Color PAPER = 0xF5F5F7;
constexpr Color INK = 0x202024;
constexpr Color QUIET_INK = 0x55555C;
constexpr Color RULE = 0xCFCFD6;
constexpr Color LINK = 0x1565D8;

// Only the corners need pixels, so the bitmap is just two corners and 2 points between them, 42
// points or 126 pixels a side at three pixels a point. The 2 points in the middle stretch to the
// card's size, and the corners stay round.
Ref<Scale9Image> roundedPaper() {
    constexpr int DENSITY = 3;
    constexpr int SIDE = static_cast<int>(2 * CORNER + 2) * DENSITY;
    Bitmap bitmap(SIDE, SIDE);
    bitmap.paintBetween({{0, 0, SIDE, SIDE}, CORNER * DENSITY}, {}, Pixel::of(PAPER));
    auto paper =
        make<Scale9Image>(Texture::fromBitmap(std::move(bitmap), {.scale = DENSITY}), Rectangle{CORNER, CORNER, 2, 2});
    paper->setSize(CARD.width, CARD.height);
    return paper;
}

Ref<TextField> addText(Sprite& card, const Rectangle& box, const std::string& text, double size, Color color) {
    auto field = card.addNew<TextField>(box.width, box.height, text,
                                        TextFormat{.size = size, .color = color, .autoScale = true});
    field->setPosition(box.x, box.y);
    return field;
}

} // namespace

void ConfirmationSheet::ask(const Question& question, Callback<bool> onAnswer) {
    Host::current().stage().addNew<ConfirmationSheet>(question, std::move(onAnswer));
}

ConfirmationSheet::ConfirmationSheet(const Question& question, Callback<bool> onAnswer)
    : _onAnswer(std::move(onAnswer)), _shade(addNew<Quad>(1, 1, 0)), _card(addNew<Sprite>()) {
    setName("sandboxSheet");
    _shade->setAlpha(SHADE_ALPHA);

    constexpr double TEXT_WIDTH = CARD.width - 2 * MARGIN;
    constexpr double MESSAGE_TOP = MARGIN + TITLE_HEIGHT;
    _card->addChild(roundedPaper());
    addText(*_card, {MARGIN, MARGIN, TEXT_WIDTH, TITLE_HEIGHT}, question.title, 28, INK);
    // The message gets what is left between title and buttons, less half a margin: 196 - 64 - 12 =
    // 120 points.
    addText(*_card, {MARGIN, MESSAGE_TOP, TEXT_WIDTH, BUTTONS_TOP - MESSAGE_TOP - MARGIN / 2}, question.message, 20,
            QUIET_INK);
    _card->addNew<Quad>(CARD.width, 1, RULE)->setPosition(0, BUTTONS_TOP);
    _card->addNew<Quad>(1, BUTTON_HEIGHT, RULE)->setPosition(CARD.width / 2, BUTTONS_TOP);
    addButton("sandboxCancel", "Cancel", false);
    addButton("sandboxConfirm", question.confirmLabel, true);
    // This comes after all the children are added, since the pivot depends on the card's full
    // size; fitWindow relies on it to centre the card.
    _card->alignPivot();

    fitWindow();
    // The launcher lays the stage out anew some time after a resize.
    Scheduler::current().frames().everyFrame({this, &ConfirmationSheet::fitWindow});
}

void ConfirmationSheet::addButton(const char* name, const std::string& label, bool confirms) {
    constexpr double WIDTH = CARD.width / 2;
    const auto button = addText(*_card, {confirms ? WIDTH : 0, BUTTONS_TOP, WIDTH, BUTTON_HEIGHT}, label, 24, LINK);
    button->setName(name);
    button->setUseHandCursor(true);
    // The sheet is gone before the answer is handed on, so a callback may put up another question.
    const auto answer = [this, confirms] {
        dispose();
        _onAnswer(confirms);
    };
    _taps.emplace_back(make<TapGesture>(button))->addEventListener(GestureEvent::GESTURE_RECOGNIZED, {this, answer});
}

void ConfirmationSheet::fitWindow() {
    const Size window = Host::current().screenSize();
    // The inverse cancels the stage's own scale and offset, so the sheet's children are measured
    // in window points whatever the stage's layout.
    setTransformationMatrix(Host::current().stage().toWindow().inverted());
    _shade->setSize(window.width, window.height);
    _card->setPosition(window.width / 2, window.height / 2);
    // The card never grows, and shrinks once the window is narrower than 448 points, the card and
    // a margin on either side: at 320 its scale is about 0.71.
    _card->setScale(std::min(1.0, window.width / (CARD.width + 2 * MARGIN)));
}

} // namespace vavar
