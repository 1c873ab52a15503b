/*
 * Draws the console and keeps its text, scroll position and selection. append(), clear(),
 * setMarker() and the wheel only change state and call invalidate(); arrange() later fits the
 * output to the size, limits the scrolling and places the marker and the input line. The selection
 * is a pair of indexes into the letters of the laid-out output. onTouch() sets them through
 * gapAt(), and selectedLetters() turns them into the range that selectedOutput() and
 * drawSelection() share.
 */
#include "common/console/ConsoleView.h"

#include "runtime/base/Strings.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Painter.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/input/WheelEvent.h"

namespace vavar {
namespace {

constexpr Color TEXT_COLOR = 0x00E566;
constexpr Glow TEXT_GLOW{.color = TEXT_COLOR, .alpha = 0.3, .blur = {3, 3}};
constexpr std::array<Color, 2> STRIPE_COLORS{0x000000, 0x121212};
constexpr double STRIPE_ALPHA = 0.8;
constexpr double SELECTION_ALPHA = 0.25;
constexpr double MARKER_OVERLAP = 4;
constexpr double LINES_PER_NOTCH = 3;
constexpr std::string_view TAB_SPACES = "    ";
// The backquote is not among these, as that key shows and hides the console.
constexpr std::string_view TYPABLE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ._,'\"";

TextFormat consoleFormat(bool wordWrap) {
    return {.font = "Consolas",
            .size = 12,
            .color = TEXT_COLOR,
            .hAlign = HAlign::left,
            .vAlign = VAlign::top,
            .wordWrap = wordWrap};
}

} // namespace

ConsoleView::ConsoleView()
    : _output(make<TextField>("", consoleFormat(true))),
      _marker(make<TextField>("", consoleFormat(false))),
      _input(make<TextInput>(consoleFormat(false))) {}

void ConsoleView::onCreate() {
    Control::onCreate();
    _input->setRestrict(TYPABLE);
    _outputArea->setClipContent(true);
    _outputArea->addChild(_output);
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{_outputArea, _marker, _input}) {
        part->setFilter(make<GlowFilter>(TEXT_GLOW));
        addChild(part);
    }
    addEventListener(WheelEvent::MOUSE_WHEEL, {this, &ConsoleView::onWheel});
    addEventListener(TouchEvent::TOUCH, {this, &ConsoleView::onTouch});
}

void ConsoleView::append(std::string_view text) {
    _text += text;
    // New output brings the view back to the last line.
    _scrollBack = 0;
    invalidate();
}

void ConsoleView::clear() {
    _text.clear();
    // The indexes refer to letters of the text that has just been dropped.
    _selectionAnchor = _selectionEnd = 0;
    invalidate();
}

std::string ConsoleView::selectedOutput() const {
    std::u32string selected;
    // These are the letters as laid out, so a tab in the output comes back as four spaces.
    for (const TextLayout::Letter& letter : selectedLetters()) {
        selected += letter.character;
    }
    return encodeUtf8(selected);
}

void ConsoleView::setMarker(std::string_view marker) {
    _marker->setText(marker);
    invalidate();
}

void ConsoleView::render(Painter& painter) {
    const Size area = size();
    for (std::size_t row = 0; static_cast<double>(row) < area.height; ++row) {
        const Color color = STRIPE_COLORS[row % STRIPE_COLORS.size()];
        painter.fill({0, static_cast<double>(row), area.width, 1}, {color, STRIPE_ALPHA});
    }
    Control::render(painter);
    // Drawn after the children, so the translucent highlight lies over the text.
    drawSelection(painter);
}

Size ConsoleView::arrange() {
    const Size area = explicitSizeOr({});
    const double outputHeight = std::max(area.height - _marker->height(), 0.0);
    _outputArea->setSize(area.width, outputHeight);

    // The input line takes the place of the empty line after a final line feed.
    const std::string shown = replaceAll(_text, "\t", TAB_SPACES);
    _output->setText(shown.ends_with('\n') ? shown.substr(0, shown.size() - 1) : shown);
    _output->setWidth(area.width);
    const double textHeight = shown.empty() ? 0 : std::round(_output->height());
    const double hiddenHeight = std::max(textHeight - outputHeight, 0.0);
    _scrollBack = std::clamp(_scrollBack, 0.0, hiddenHeight);
    // With 85 of visible height and 200 of text, 115 are hidden: a _scrollBack of 0 puts the text
    // at -115 and shows its end, and 115 puts it at 0 and shows its start.
    _output->setY(_scrollBack - hiddenHeight);

    // Short output has the input line right below it; once the output fills its area, the line
    // stays at the bottom.
    _marker->setY(std::min(outputHeight, textHeight));
    _input->setPosition(_marker->width() - MARKER_OVERLAP, _marker->y());
    _input->setWidth(std::max(area.width - _input->x(), 0.0));
    return area;
}

DisplayObject* ConsoleView::objectAt(Point point) {
    DisplayObject* part = Control::objectAt(point);
    // Within its bounds the view answers for places that no child covers, so the wheel and drags
    // work there too.
    return part || !localBounds().contains(point) ? part : this;
}

void ConsoleView::onWheel(WheelEvent& event) {
    // No limit is applied here, since the hidden height is known only in arrange(), which clamps
    // the value.
    _scrollBack += event.delta() * LINES_PER_NOTCH * _marker->height();
    invalidate();
}

void ConsoleView::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch();
    if (touch.phase == TouchPhase::began) {
        // Both ends are set to the same gap, so a plain tap clears the selection.
        // Console::onTouch() relies on that to tell a tap, which focuses the input, from a drag.
        _selectionAnchor = _selectionEnd = gapAt(touch.getLocation(_output));
    } else if (touch.phase == TouchPhase::moved && !event.getTouch(_input)) {
        _selectionEnd = gapAt(touch.getLocation(_output));
    }
}

std::span<const TextLayout::Letter> ConsoleView::selectedLetters() const {
    const std::span letters(_output->layout().letters);
    // The text may have become shorter since the drag. With an anchor of 8, an end of 3 and 6
    // letters left, this gives 6 and the range covers letters 3 to 5; taking the end into the
    // minimum as well keeps the start from passing it.
    const std::size_t end = std::min(std::max(_selectionAnchor, _selectionEnd), letters.size());
    return letters.first(end).subspan(std::min({_selectionAnchor, _selectionEnd, end}));
}

std::size_t ConsoleView::gapAt(Point point) const {
    const TextLayout& layout = _output->layout();
    const double lineHeight = _marker->height();
    const double ascent = layout.lines.front().origin.y;
    const auto isPassed = [&](const TextLayout::Letter& letter) {
        const double top = letter.origin.y - ascent;
        const bool leftOfPoint = letter.character != U'\n' && letter.origin.x + letterWidth() / 2 < point.x;
        return top + lineHeight <= point.y || (top <= point.y && leftOfPoint);
    };
    return static_cast<std::size_t>(std::ranges::partition_point(layout.letters, isPassed) - layout.letters.begin());
}

// The font is monospaced, so any of the marker's letters will do.
double ConsoleView::letterWidth() const {
    const TextLayout& layout = _marker->layout();
    return layout.letters.empty() ? 0 : layout.box.width / static_cast<double>(layout.letters.size());
}

void ConsoleView::drawSelection(Painter& painter) const {
    const Painter::Scope scope(painter);
    // Letters that are scrolled out of the output area must not be highlighted over the input
    // line.
    painter.clipTo(_outputArea->bounds());
    const double ascent = _output->layout().lines.front().origin.y;
    for (const TextLayout::Letter& letter : selectedLetters()) {
        const Point corner = _output->position() + letter.origin - Point{0, ascent};
        painter.fill({corner.x, corner.y, letterWidth(), _marker->height()}, {TEXT_COLOR, SELECTION_ALPHA});
    }
}

} // namespace vavar
