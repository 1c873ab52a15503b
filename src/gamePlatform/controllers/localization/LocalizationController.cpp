/*
 * Loads the text file of one locale and builds the texts that the game shows from it. The
 * constructor picks the locale and makes this object the current translator; init then starts the
 * loading, and COMPLETE is dispatched once the texts are parsed. Lookups afterwards resolve
 * gender, plural and placeholder markup on each call. A file that is late, fails or cannot be
 * parsed ends in a FatalError.
 */
#include "gamePlatform/controllers/localization/LocalizationController.h"

#include "common/assets/AssetList.h"
#include "gamePlatform/controllers/localization/TextMarkup.h"
#include "runtime/base/Json.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "runtime/io/Url.h"

namespace vavar {

namespace {

std::string_view languageOf(std::string_view locale) {
    // Without an underscore find returns npos and substr keeps the whole string, so "en_US" and
    // "en" both give "en".
    return locale.substr(0, locale.find('_'));
}

std::string chooseLocale(const std::vector<std::string>& supported, std::string_view requested) {
    // Only languages are compared, and the first match wins: a request for "en_GB" picks "en_US"
    // if that is the supported English locale.
    const auto found = std::ranges::find(supported, languageOf(requested), languageOf);
    return found == supported.end() ? std::string(LocalizationController::DEFAULT_LOCALE) : *found;
}

} // namespace

const LocalizationController* LocalizationController::current() {
    // Null if the current translator is of another type or there is none.
    return dynamic_cast<const LocalizationController*>(ITranslator::current());
}

LocalizationController::LocalizationController(const std::vector<std::string>& supported, std::string_view requested,
                                               bool isMale)
    : _locale(chooseLocale(supported, requested)), _isMale(isMale) {
    setCurrent(this);
}

void LocalizationController::init(IFileLoader* fileLoader, bool needAntiCache) {
    Scheduler& scheduler = Scheduler::current();
    _fileLoader = fileLoader;
    _localeUrl = fmt::format("{}locale_{}.json", AssetList::PATH_LOCALE(), _locale);
    if (needAntiCache) {
        // The suffix becomes part of the stored address, because onFileLoaded asks the loader for
        // the file by exactly the same string.
        _localeUrl += fmt::format("?anticache={}", scheduler.now());
    }
    _patience.start({this, &LocalizationController::onFileOverdue});
    _fileLoader->addEventListener(Event::COMPLETE, {this, &LocalizationController::onFileLoaded});
    // Heard before the maintenance message, which could not be worded without this file.
    _fileLoader->addEventListener("fatalError", {this, &LocalizationController::onFileOverdue}, 1);
    _fileLoader->loadFile(_localeUrl, needAntiCache);
}

void LocalizationController::readTexts(std::string_view json) {
    auto texts = parseJson(json);
    if (!texts) {
        throw FatalError(fmt::format("Cannot read {}: {}", _localeUrl, texts.error()));
    }
    _texts = *std::move(texts);
}

std::string LocalizationController::getLocale(std::string_view section, std::string_view key,
                                              const ValueArray& arguments) const {
    const Value& source = _texts[section][key];
    // A missing text shows up as its own address, such as "wall_posts|title_20", instead of
    // failing.
    if (!source.hasValue()) {
        return fmt::format("{}|{}", section, key);
    }
    const PluralRule rule = contains(_locale, "en") ? PluralRule::english : PluralRule::slavic;
    const std::string text = resolveGenderForms(source.toString(), _isMale);
    // Placeholders are filled last, so text that comes from the arguments is not itself read as
    // gender or plural markup.
    return fillPlaceholders(resolvePluralForms(text, arguments, rule), arguments);
}

std::string LocalizationController::getLocaleInURLEncode(std::string_view section, std::string_view key,
                                                         const ValueArray& arguments) const {
    return encodeUri(getLocale(section, key, arguments));
}

bool LocalizationController::hasLocale(std::string_view section, std::string_view key) const {
    return _texts[section][key].toBool();
}

void LocalizationController::onFileLoaded() {
    // COMPLETE does not prove that this file has arrived. Until it has, the timer and listeners
    // stay in place.
    if (!_fileLoader->isLoaded(_localeUrl)) {
        return;
    }
    // The timer and listeners are dropped before parsing, so a later loader event cannot read the
    // texts twice or report a loaded file as overdue.
    _patience.close();
    _fileLoader->removeEventListenersOf(this);
    readTexts(_fileLoader->getTextFileDataByUrl(_localeUrl).value_or(""));
    dispatchEventWith(Event::COMPLETE);
}

void LocalizationController::onFileOverdue() const {
    throw FatalError(fmt::format("Cannot load {}", _localeUrl));
}

} // namespace vavar
