#pragma once

#include "runtime/controls/TextInput.h"

#include <span>

namespace vavar {

class TouchEvent;
class WheelEvent;

/// What the console looks like: green output on dark stripes, with the input line below the last
/// of it. It lays out only when it is drawn, so printing to a console that is not shown is cheap.
class ConsoleView final : public Control {
public:
    ConsoleView();

    [[nodiscard]] const std::string& output() const { return _text; }
    void append(std::string_view text);
    void clear();
    /// The part of the output that the pointer was last dragged over.
    [[nodiscard]] std::string selectedOutput() const;

    [[nodiscard]] const std::string& marker() const { return _marker->text(); }
    void setMarker(std::string_view marker);

    [[nodiscard]] TextInput& input() const { return *_input; }

    void render(Painter& painter) override;

protected:
    void onCreate() override;
    Size arrange() override;
    [[nodiscard]] DisplayObject* objectAt(Point point) override;

private:
    void onWheel(WheelEvent& event);
    void onTouch(TouchEvent& event);
    [[nodiscard]] std::span<const TextLayout::Letter> selectedLetters() const;
    /// The place between two letters that is nearest to a point of the output.
    [[nodiscard]] std::size_t gapAt(Point point) const;
    [[nodiscard]] double letterWidth() const;
    void drawSelection(Painter& painter) const;

    std::string _text;
    /// How far the output is scrolled back from its last line.
    double _scrollBack = 0;
    /// The gaps in the output where the drag began and where it has got to.
    std::size_t _selectionAnchor = 0;
    std::size_t _selectionEnd = 0;
    Ref<Control> _outputArea = make<Control>();
    Ref<TextField> _output;
    Ref<TextField> _marker;
    Ref<TextInput> _input;
};

} // namespace vavar
