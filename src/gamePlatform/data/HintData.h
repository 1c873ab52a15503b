#pragma once

#include <string>

namespace vavar {

/// The hint of something on screen. It does not change once it is made.
class HintData {
public:
    explicit HintData(std::string text, bool autoFormat = true) : _text(std::move(text)), _autoFormat(autoFormat) {}

    [[nodiscard]] const std::string& text() const { return _text; }
    [[nodiscard]] bool autoFormat() const { return _autoFormat; }

private:
    std::string _text;
    bool _autoFormat;
};

} // namespace vavar
