#pragma once

#include "gamePlatform/controllers/platform/IFileLoader.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Deadline.h"

namespace vavar {

/// Turns a section and a key into text in the player's language. It loads the file of the best
/// locale that the game ships, sends "complete", and from its creation on serves `translate`.
class LocalizationController final : public EventDispatcher, public ITranslator {
public:
    static constexpr std::string_view DEFAULT_LOCALE = "en_US";

    /// The one that serves `translate`; null before there is one.
    [[nodiscard]] static const LocalizationController* current();

    LocalizationController(const std::vector<std::string>& supported, std::string_view requested, bool isMale = true);

    /// A file that is damaged, or never arrives, is a fatal error.
    void init(IFileLoader* fileLoader, bool needAntiCache);
    /// Takes the texts from a locale file that is already at hand.
    void readTexts(std::string_view json);

    [[nodiscard]] const std::string& localeIdent() const override { return _locale; }
    void setGender(std::string_view gender) { _isMale = gender == "male"; }

    /// The text with its gender forms, plural forms and placeholders filled in, or "section|key".
    [[nodiscard]] std::string getLocale(std::string_view section, std::string_view key,
                                        const ValueArray& arguments = {}) const override;
    [[nodiscard]] std::string getLocaleInURLEncode(std::string_view section, std::string_view key,
                                                   const ValueArray& arguments = {}) const;
    /// False for an empty text too.
    [[nodiscard]] bool hasLocale(std::string_view section, std::string_view key) const override;
    /// Absent if there is no such section.
    [[nodiscard]] const Value& getSourceObject(std::string_view section) const { return _texts[section]; }

private:
    void onFileLoaded();
    void onFileOverdue() const;

    std::string _locale;
    bool _isMale;
    Ref<IFileLoader> _fileLoader;
    std::string _localeUrl;
    /// No texts, no game: a file that never comes ends it.
    Deadline _patience;
    Value _texts;
};

} // namespace vavar
