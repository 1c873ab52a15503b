/*
 * Defines the tunable numbers with their built-in fallbacks and lists them in a table by key. An
 * entry adds itself when it is constructed and removes itself when it is destroyed; in between,
 * `overrideEntry` changes its current value by key and `restoreDefaults` brings the fallback back.
 * The table holds plain addresses and owns no entry.
 */
#include "gamePlatform/ConfigBubbles.h"

#include "runtime/base/Log.h"
#include "runtime/base/Numbers.h"

namespace vavar {

ConfigNumberEntry ConfigBubbles::fbConnect_reward{"fbConnect_reward", 5};
// A configuration must use the quoted key, which can differ from the member's name, as it does
// here and for `bubblePointsA`, `flyRadius` and `superFlysDoubleNum`.
ConfigNumberEntry ConfigBubbles::fbConnect_reminderLevelDelay{"fbConnect_reminder_levels", 10};
ConfigNumberEntry ConfigBubbles::fieldSize_width{"fieldSize_width", 640};
ConfigNumberEntry ConfigBubbles::fieldSize_height{"fieldSize_height", 920};

ConfigNumberEntry ConfigBubbles::bubbleBuyAmount{"bubbleBuyAmount", 5};
ConfigNumberEntry ConfigBubbles::bubbleBuyCostBase{"bubbleBuyCostBase", 10};
ConfigNumberEntry ConfigBubbles::bubbleBuyCostAddition{"bubbleBuyCostAddition", 10};
// With no fallback this is NaN until a configuration sets it, and again after `restoreDefaults`.
// Comparing NaN with `<`, `>` or `==` gives false, so a reader has to test for it.
ConfigNumberEntry ConfigBubbles::gameOverDialogTimer{"gameOverDialogTimer"};

ConfigNumberEntry ConfigBubbles::livesCost{"livesCost", 11};
ConfigNumberEntry ConfigBubbles::unlimLivesShortCost{"unlimLivesShortCost", 30};
ConfigNumberEntry ConfigBubbles::unlimLivesLongCost{"unlimLivesLongCost", 60};
// `BuyController` turns these minutes into seconds: 120 become 7200, and 2880 become 172800, which
// is two days.
ConfigNumberEntry ConfigBubbles::unlimLivesShortAmount{"unlimLivesShortAmount", 120};
ConfigNumberEntry ConfigBubbles::unlimLivesLongAmount{"unlimLivesLongAmount", 2880};

ConfigNumberEntry ConfigBubbles::idleSecondsForInvite{"idleSecondsForInvite", 0};

ConfigNumberEntry ConfigBubbles::ballLine_winBubbleCount{"ballLine_winBubbleCount", 6};
ConfigNumberEntry ConfigBubbles::ballLine_oddNumber{"ballLine_oddNumber", 11};
ConfigNumberEntry ConfigBubbles::ballLine_evenNumber{"ballLine_evenNumber", 10};
ConfigNumberEntry ConfigBubbles::ballLine_stageVisibleLines{"ballLine_stageVisibleLines", 9};
ConfigNumberEntry ConfigBubbles::ballSize_mathRadius{"ballSize_mathRadius", 22};
ConfigNumberEntry ConfigBubbles::ballSize_radius{"ballSize_radius", 29};
ConfigNumberEntry ConfigBubbles::ballSpeed{"ballSpeed", 4000};
ConfigNumberEntry ConfigBubbles::bubblePointsA{"ballPointsA", 15};
ConfigNumberEntry ConfigBubbles::bubblePointsB{"ballPointsB", 5};
ConfigNumberEntry ConfigBubbles::ballLineGap_TMP{"", -6};
ConfigNumberEntry ConfigBubbles::crabLifetime{"crabLifetime", 2};
ConfigNumberEntry ConfigBubbles::crabMaxCollisions{"crabMaxCollisions", 2};
ConfigNumberEntry ConfigBubbles::flyRadius{"fly_mathRadius", 15};
ConfigNumberEntry ConfigBubbles::flyPoints1{"flyPoints1", 25};
ConfigNumberEntry ConfigBubbles::flyPoints2{"flyPoints2", 50};
ConfigNumberEntry ConfigBubbles::flyPoints3{"flyPoints3", 0};
ConfigNumberEntry ConfigBubbles::superFlyNum{"superFlyNum", 2};
ConfigNumberEntry ConfigBubbles::superFlysDoubleNum{"superFlyDoubleNum", 12};
ConfigNumberEntry ConfigBubbles::superFlyDoubleCooldown{"superFlyDoubleCooldown", 100};

// These points are no entries of the table, so neither `overrideEntry` nor `restoreDefaults`
// reaches them. The right side mirrors the left in x.
std::vector<Point> ConfigBubbles::leftFlyPointsHASH{{-110, 580}, {-235, 700}};
std::vector<Point> ConfigBubbles::rightFlyPointsHASH{{110, 580}, {235, 700}};

// The key is kept as a view, so its characters must outlive the entry, as those of a literal do.
// On a duplicate key the later entry takes the place in the table; the earlier one keeps its value
// but is no longer overridden or restored.
ConfigNumberEntry::ConfigNumberEntry(std::string_view key, double fallback)
    : _key(key), _default(fallback), _value(fallback) {
    if (!ConfigBubbles::configEntrysList().insert_or_assign(key, this).second) {
        logDebug("ConfigBubbles ERROR! Duplicate entry");
    }
}

ConfigNumberEntry::~ConfigNumberEntry() {
    auto& entries = ConfigBubbles::configEntrysList();
    // The address is compared because a later entry may have taken over the key, and its
    // registration must survive the end of the earlier one.
    if (const auto found = entries.find(_key); found != entries.end() && found->second == this) {
        entries.erase(found);
    }
}

int ConfigNumberEntry::intValue() const {
    return toInt32(_value);
}

// A local static is built on first use, so it is ready for whichever entry is constructed first.
// It is complete before that entry is, and is therefore destroyed after it, when the destructors
// no longer need it.
ConfigBubbles::Table& ConfigBubbles::configEntrysList() {
    static Table entries;
    return entries;
}

void ConfigBubbles::overrideEntry(std::string_view key, double value) {
    if (const auto found = configEntrysList().find(key); found != configEntrysList().end()) {
        found->second->setValue(value);
    }
}

void ConfigBubbles::restoreDefaults() {
    for (const auto& [key, entry] : configEntrysList()) {
        entry->restoreDefault();
    }
}

// Doubles before converting, so a radius of 29.5 gives 59 rather than twice a whole number. The
// fallback of 29 gives 58.
int ConfigBubbles::ballSize_diameter() {
    return toInt32(2 * ballSize_radius.value());
}

} // namespace vavar
