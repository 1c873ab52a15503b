/*
 * Checks how records from the server become rewards, quests, daily bonuses and bank products. Each
 * test parses small records in the shapes a server may send, with numbers as text, unknown types,
 * broken or missing fields, and then reads the resulting objects. Several tests read twice into
 * the same object, because a later answer may carry only a part and must not wipe out the rest.
 * The reward tests compare bundles as one line of text made by describe.
 */
#include "gamePlatform/data/money/BankProductData.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "gamePlatform/data/quests/UserQuestItemData.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Log.h"
#include "runtime/io/Xml.h"
#include "support/data/TestWorld.h"

namespace vavar {

namespace {

using testing::ElementsAre;

// Writes the money and boosters in the order the bundle holds them, so one comparison covers the
// amounts, their order and the absence of extra entries.
std::string describe(const RewardPrototypeData& bundle) {
    std::string text = fmt::format("lives={} key={}", bundle.lives, bundle.unlockKey);
    for (const auto& amount : bundle.money) {
        text += fmt::format(" {}={}", amount->type(), amount->value());
    }
    for (const auto& booster : bundle.boosters) {
        text += fmt::format(" #{}={}", booster->ident(), booster->num());
    }
    return text;
}

TEST(RewardBundle, ReadsEachFormatAndMergesWithoutTouchingItsSources) {
    const LogCapture log;
    RewardPrototypeData mail;
    // These lives do not survive: the mail read next into the same bundle names none, and the
    // result shows lives=0.
    mail.parseRewardFormat(json(R"({"type": "life", "life": 3})"));
    mail.parseMailFormat(json(R"({"boosters": "11|2", "coin": 0, "cash": 5, "unlockKey": 1, "from": 777})"));
    RewardPrototypeData quest;
    // Type 1 gives cash, 3 a booster, 4 lives and 5 godminute. Type 9 is unknown; it is logged and
    // passed over, and the entries after it are still read.
    quest.parseQuestFormat(json(R"([{"type": "1", "count": 10}, {"type": 3, "itemId": 11, "count": 1}, {"type": 9},
                                    {"type": 4, "count": 2}, {"type": 5, "count": 30}])"));
    // The bundle holds its amounts and boosters through pointers, so a copy could share them with
    // its source. The merge must not add into shared ones: cash becomes 10 + 5 = 15 and booster 11
    // becomes 1 + 2 = 3 in the copy, while both sources still print their old numbers.
    RewardPrototypeData both = quest;
    both.merge(mail);

    EXPECT_EQ(describe(mail), "lives=0 key=777 cash=5 coin=0 #11=2");
    EXPECT_EQ(describe(quest), "lives=2 key= cash=10 godminute=30 #11=1");
    EXPECT_EQ(describe(both), "lives=2 key=777 cash=15 godminute=30 coin=0 #11=3");
    EXPECT_TRUE(log.contains("[RewardData] Unknown reward type: 9"));
}

TEST(QuestProgress, CombinesByTheModeOfItsType) {
    // Pushes 3 onto a count of 5, numbers for which the three modes give different results: adding
    // gives 8, replacing gives 3 and keeping the larger gives 5. A type that is not registered
    // fails already when its mode is looked up.
    const auto pushed = [](int type) {
        QuestProgress progress{type, 0, 5, QuestType::getTypeMode(type)};
        progress.push(3);
        return progress.count;
    };
    EXPECT_EQ(pushed(QuestType::GIFT_SEND), 8);
    EXPECT_EQ(pushed(QuestType::FRIENDS_COUNT), 3);
    EXPECT_EQ(pushed(QuestType::ACCURATE_SHOTS_SEQUENCE), 5);
    EXPECT_THAT([&] { pushed(40); }, testing::ThrowsMessage<Error>("Quest itemType = 40 is not registered"));
}

TEST(Quests, ALaterAnswerUpdatesTheSameQuestAndGoals) {
    // Returns the key as its own translation, so the description shows which key was looked up.
    // Only keys that begin with booster_use are said to exist.
    struct Texts : ITranslator {
        std::string getLocale(std::string_view, std::string_view key, const ValueArray&) const override {
            return std::string(key);
        }
        bool hasLocale(std::string_view, std::string_view key) const override { return key.starts_with("booster_use"); }
        const std::string& localeIdent() const override { return ident; }
        std::string ident = "en_US";
    } texts;
    ITranslator::setCurrent(&texts);
    const auto quests = make<UserQuestCollection>();
    // The mark applies to quests added while it is on. Quest 7 arrives now and stays new, while
    // quest 8 arrives after it is switched off and is not.
    quests->setMarkAddedQuestsAsNew(true);
    quests->readExternal(json(R"({"quests": [{"id": "7", "state": 1, "started": 5, "flags": "{\"npc\": \"tuft\"}",
        "gameServer": {"serverId": 1}, "items": [{"type": 2}, {"type": 10, "itemId": 13, "count": 4}]}]})"));
    quests->setMarkAddedQuestsAsNew(false);
    // The id comes as text first and as a number now, yet means the same quest. The unreadable
    // flags leave the earlier npc in place, the goal of type 10 takes its currentCount and keeps
    // its count of 4, and the goal that is not named stays. The target server 2 differs from the
    // game server 1, which makes it a cross quest.
    quests->readExternal(json(R"({"quests": [{"id": 8}, {"id": 7, "state": "2", "flags": "{broken",
        "targetGameServer": {"serverId": 2}, "items": [{"type": "10", "itemId": 13, "currentCount": 2}]}]})"));

    UserQuestData* quest = quests->getOrCreateQuestById(7);
    using Quests = UserQuestCollection;
    // A quest must pass all the filters at once. Quest 8 fails them, so only quest 7 is left.
    EXPECT_THAT(quests->toArray({Quests::isNew, Quests::isCompleted, Quests::isCrossQuest}), ElementsAre(quest));
    EXPECT_EQ(quest->items().size(), 2U);
    EXPECT_EQ(quest->getItemByUID(10, 13)->count(), 4);
    EXPECT_EQ(quest->getItemByUID(10, 13)->currentCount(), 2);
    EXPECT_EQ(quest->npc(), "tuft");
    EXPECT_EQ(quest->order(), 5);
    EXPECT_EQ(quest->ogDescription(), "booster_use_13");
    // Quest 8 has no goals and so no text to find; its description is a single space, not an empty
    // string.
    EXPECT_EQ(quests->getOrCreateQuestById(8)->ogDescription(), " ");
}

TEST(DailyBonus, TheDaysAndTheDayDueArriveApart) {
    // The booster prototype has to be in the world, since the second day's reward is resolved to
    // it by ident.
    const TestWorld fixture(R"({"booster_prototypes": [{"ident": "12"}]})");
    DailyBonusData* daily = fixture.world->dailyBonus();
    daily->readExternal(json(
        R"({"dailyPrototypes": [{"id": 1, "reward": {"cash": "15"}}, {"id": 2, "reward": {"boosters": "12|2"}}]})"));
    // This answer names only the day due; the days read before it must stay.
    daily->readExternal(json(R"({"messid": 2})"));

    EXPECT_EQ(daily->bonusID(), "2");
    EXPECT_EQ(daily->prototypes().at(0)->money()->value(), 15);
    EXPECT_EQ(daily->prototypes().at(1)->booster()->ident(), "12");
    EXPECT_EQ(daily->prototypes().at(1)->boosterAmount(), 2);

    SharingRewardData* sharing = fixture.world->sharingRewardData();
    sharing->readExternal(json(R"({"location_pond": {"coin": 20}})"));
    EXPECT_EQ(describe(*sharing->getRewardFor("location_pond")), "lives=0 key= coin=20");
    // A subject without a reward gives nullptr, so callers have to check before they use it.
    EXPECT_EQ(sharing->getRewardFor("location_peak"), nullptr);
}

TEST(ServerNumbers, AnAmountIsNeverNegativeAndNoNumberWraps) {
    const TestWorld fixture(R"({"booster_prototypes": [{"ident": "12"}]})");
    // The booster's amount is the whole number that its text begins with.
    const struct {
        // "amount" is expected for the money and the quest counts, "boosters" for the text after
        // the bar. They part at 1e21: as a number it is held at INT_MAX, but its text begins with
        // the whole number 1. 4294967297 would wrap to 1 in 32 bits.
        const char* given;
        int amount;
        int boosters;
    } cases[]{
        {R"("15")", 15, 15},
        {R"("-5")", 0, 0},
        {R"("4294967297")", INT_MAX, INT_MAX},
        {R"("99999999999")", INT_MAX, INT_MAX},
        {"1e21", INT_MAX, 1},
        {"-1e21", 0, 0},
    };
    for (const auto& [given, amount, boosters] : cases) {
        const Value number = json(given);
        const Value days = Value::array({
            Value::object({{"id", 1}, {"reward", Value::object({{"cash", number}})}}),
            Value::object({{"id", 2}, {"reward", Value::object({{"boosters", "12|" + number.toString()}})}}),
        });
        DailyBonusData* calendar = fixture.world->dailyBonus();
        // The same calendar is read again for each row, so the new amounts must take the place of
        // the last row's.
        calendar->readExternal(Value::object({{"dailyPrototypes", days}}));
        const auto goal = make<UserQuestItemData>();
        goal->readExternal(Value::object({{"type", 10}, {"count", number}, {"currentCount", number}}));

        EXPECT_EQ(calendar->prototypes().at(0)->money()->value(), amount) << given;
        EXPECT_EQ(calendar->prototypes().at(1)->boosterAmount(), boosters) << given;
        EXPECT_EQ(goal->count(), amount) << given;
        EXPECT_EQ(goal->currentCount(), amount) << given;
    }
}

// Takes pairs and not a map because the order and the repetition of properties matter: a price
// amount belongs with a currency by position. The content goes in unescaped, so it must not hold
// quotes or markup characters.
Xml page(std::initializer_list<std::pair<const char*, const char*>> properties) {
    std::string head;
    for (const auto& [property, content] : properties) {
        head += fmt::format(R"(<meta property="{}" content="{}"/>)", property, content);
    }
    return *Xml::parse("<html><head>" + head + "</head></html>");
}

TEST(BankProduct, TheStorePageAddsToTheServerPage) {
    const auto product = make<BankProductData>();
    product->readExternal(page({{"custom:type", "cash,coin"},
                                {"custom:quantity", "20, 5"},
                                {"custom:vip", "false"},
                                {"product:price:amount", "0.99"},
                                {"product:price:currency", "USD"},
                                {"product:price:amount", "0"},
                                {"product:price:currency", "GBP"}}));
    // The text "false" counts as true because it is not empty. The second page leaves the property
    // out, and only then is the product not vip, though the quantities of the first page remain.
    EXPECT_TRUE(product->isVip());
    product->readExternal(page({{"og:url", "pack_20"}, {"product:price:amount", "75"}, {"mobile:intPrice", "75.5"}}));

    EXPECT_THAT(product->internalValues(), ElementsAre(20, 5));
    // No price is given in EUR, so the USD price is converted: 0.99 / 0.8 = 1.2375, rounded to
    // 1.24. GBP has a price of its own, and its 0 must be returned as it is, not taken for a
    // missing price.
    EXPECT_EQ(product->getPriceByCurrency("EUR", 0.8), 1.24);
    EXPECT_EQ(product->getPriceByCurrency("GBP", 0.8), 0);
    EXPECT_EQ(product->intPrice(), 75.5);
    EXPECT_FALSE(product->isVip());
}

TEST(BankProduct, SurvivesUnpairedAndMissingAmounts) {
    const auto product = make<BankProductData>();
    // One amount stands against two currencies: EUR comes first and gets the 2, USD gets none and
    // gives NaN. The type without a quantity still gets its place in the values, as 0.
    product->readExternal(page({{"custom:type", "cash"},
                                {"product:price:amount", "2"},
                                {"product:price:currency", "EUR"},
                                {"product:price:currency", "USD"}}));
    EXPECT_THAT(product->internalValues(), ElementsAre(0));
    EXPECT_FALSE(product->hasAmounts());
    EXPECT_EQ(product->getPriceByCurrency("EUR", 1), 2);
    EXPECT_TRUE(std::isnan(product->getPriceByCurrency("USD", 1)));
}

} // namespace

} // namespace vavar
