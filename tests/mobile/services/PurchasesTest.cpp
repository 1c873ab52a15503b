#include "gamePlatform/data/money/ProductPage.h"
#include "gamePlatform/data/user/CreditJournal.h"
#include "mobile/purchases/PurchaseControllerAndroid.h"
#include "mobile/purchases/PurchaseControllerIOS.h"
#include "mobile/services/SandboxedPhone.h"
#include "runtime/base/Json.h"
#include "runtime/io/Xml.h"
#include "sandbox/Catalogue.h"

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = PurchaseControllerEvent;

class Context final : public IPurchaseContext {
public:
    explicit Context(UserData& player)
        : _player(player), _journal([this]() -> UserData& { return _player; }, [this] { return saveNow(); }) {}

    [[nodiscard]] UserData& god() const override { return _player; }
    [[nodiscard]] std::string localeIdent() const override { return "en_US"; }
    void saveUser() override { ++saves; }
    [[nodiscard]] CreditJournal& journal() const override { return _journal; }
    [[nodiscard]] bool mayHaveAccount() const override { return connected; }
    [[nodiscard]] bool hasAccountLists() const override { return listsCame && !synchronising; }
    void afterEachSynchronisation(Callback<> step) override { synchronised.add(std::move(step)); }
    void uploadCredits() override { ++uploads; }
    void endSynchronisation(bool success = true) {
        synchronising = false;
        listsCame = listsCame || success;
        synchronised.dispatch();
    }
    bool saveNow() {
        ++durableSaves;
        if (whenSavedNow) {
            whenSavedNow();
        }
        return !savesFail;
    }
    void showPreloader() override {
        preloading = true;
        ++preloaders;
    }
    void hidePreloader() override {
        preloading = false;
        ++hiddenPreloaders;
    }

    int saves = 0;
    int durableSaves = 0;
    std::function<void()> whenSavedNow;
    bool savesFail = false;
    /// A connected device whose synchronisation of this run has brought the account's lists.
    /// A player who is not connected, and has not tried to be in this run, has no account.
    bool connected = true;
    bool listsCame = true;
    bool synchronising = false;
    Signal<> synchronised;
    int uploads = 0;
    bool preloading = false;
    int preloaders = 0;
    int hiddenPreloaders = 0;

private:
    UserData& _player;
    mutable CreditJournal _journal;
};

class Purchases : public testing::Test, public SandboxedPhone, public Owner {
protected:
    template <class Controller>
    void open() {
        PurchaseSettings settings;
        for (const SandboxPack& pack : SANDBOX_PACKS) {
            settings.products.push_back({std::string(pack.productId), std::string(pack.page)});
        }
        bank = make<Controller>(settings, context);
        for (const auto type : {Type::CONFIG_LOADED, Type::CONFIG_LOADED_ERROR, Type::PURCHASE_PROCESS_START,
                                Type::PURCHASE_SUCCESS, Type::PURCHASE_CANCEL}) {
            bank->addEventListener(type, {this, [this](Event& event) { events.push_back(event.type()); }});
        }
    }

    /// These give the events that they led to.
    std::vector<std::string> load() {
        bank->init();
        return settled();
    }
    std::vector<std::string> buy(std::size_t row) {
        bank->purchase(bank->coursesHASH().at(row));
        return settled();
    }
    std::vector<std::string> settled() {
        settle();
        EXPECT_FALSE(context->preloading);
        return std::exchange(events, {});
    }

    [[nodiscard]] std::vector<int> amounts() const {
        std::vector<int> found;
        for (const auto& product : bank->coursesHASH()) {
            found.push_back(product->internalValues().front());
        }
        return found;
    }
    [[nodiscard]] int cash() const { return game.god->getMoneyDataByType("cash")->value(); }
    /// The store's calls that tell it a purchase has been dealt with.
    [[nodiscard]] std::size_t finished() const { return received({"store consume"}) + received({"store finish"}); }
    /// As a store whose interface does not tell its sheet apart from its own steps.
    void storeTellsNoSheet() {
        AndroidBilling::installed()->sheetOpened.removeAll();
        IosStore::installed()->sheetOpened.removeAll();
    }

    /// The next run of the game, with the player as it was saved and the store as it was left.
    template <class Controller>
    void restart() {
        bank = nullptr;
        restartSandbox();
        open<Controller>();
    }

    Ref<Context> context = make<Context>(*game.god);
    Ref<IPurchaseController> bank;
    std::vector<std::string> events;
};

const auto BOUGHT = ElementsAre(Type::PURCHASE_PROCESS_START, Type::PURCHASE_SUCCESS);
const auto NOT_BOUGHT = ElementsAre(Type::PURCHASE_PROCESS_START, Type::PURCHASE_CANCEL);

class AndroidPurchases : public Purchases {
protected:
    AndroidPurchases() { open<PurchaseControllerAndroid>(); }
};

class EitherStore : public Purchases, public testing::WithParamInterface<const char*> {
protected:
    EitherStore() { isIos() ? open<PurchaseControllerIOS>() : open<PurchaseControllerAndroid>(); }
    static bool isIos() { return GetParam() == std::string_view("ios"); }
    void restartGame() { isIos() ? restart<PurchaseControllerIOS>() : restart<PurchaseControllerAndroid>(); }
};

INSTANTIATE_TEST_SUITE_P(, EitherStore, testing::Values("android", "ios"), [](const auto& each) { return each.param; });

TEST_F(Purchases, SpecialPacksStayOutOfTheRowsAndACountryHasItsOwnPages) {
    // The sandbox picks a page by the last step of its path, and gives the whole path as its address.
    bank = make<BasePurchaseController>(PurchaseSettings{.products = {{"a", "starterpack.html/cash_1_mobile.html"},
                                                                      {"b", "engaged_offer.html/cash_2_mobile.html"},
                                                                      {"c", "sale_offer.html/cash_3_mobile.html"},
                                                                      {"d", "cash_4_mobile.html"}}},
                                        context);
    bank->mobileInit("DE");
    settled();
    EXPECT_EQ(received({"/mobilemoney/customizedetails/me/DE/en_US/"}), 4);
    EXPECT_THAT(amounts(), ElementsAre(225));
    ASSERT_TRUE(bank->starterPackData() && bank->offerPackData() && bank->salePackData());
    EXPECT_THAT(bank->starterPackData()->internalValues(), ElementsAre(20));
    EXPECT_THAT(bank->offerPackData()->internalValues(), ElementsAre(52));
    EXPECT_THAT(bank->salePackData()->internalValues(), ElementsAre(110));
}

TEST_P(EitherStore, APurchaseIsCreditedSavedAndReportedOnce) {
    EXPECT_THAT(load(), ElementsAre(Type::CONFIG_LOADED, Type::CONFIG_LOADED));
    EXPECT_EQ(bank->coursesHASH()[3]->url(), "ru.amberquill.zba_coins_225");
    EXPECT_TRUE(bank->coursesHASH()[4]->isBest());

    // The credit and its record are saved together, before the store or the bank hears of it.
    context->whenSavedNow = [this] {
        EXPECT_EQ(cash(), 10 + 225);
        EXPECT_EQ(game.god->creditedPurchases().size(), 1);
        EXPECT_EQ(finished(), 0);
        EXPECT_THAT(events, ElementsAre(Type::PURCHASE_PROCESS_START));
    };
    sandbox->journal.inject(Fault::rubbish, {"store purchase"});
    EXPECT_THAT(buy(3), BOUGHT);
    EXPECT_EQ(cash(), 10 + 225);
    EXPECT_EQ(game.god->getMoneyDataByType("coin")->value(), 100);
    EXPECT_EQ(context->durableSaves, 1);
    EXPECT_EQ(finished(), 1);
    EXPECT_EQ(received({"POST /money/mobile/realpurchase", R"("uid":"77","price":19.99,"currencyID":"USD")"}), 1);
    EXPECT_EQ(received({"/mtu/", " v=1999 ", "st1=cash_225"}), 1);
}

TEST_P(EitherStore, ACancelledOrFailedPurchaseCreditsNothing) {
    load();
    confirms = false;
    EXPECT_THAT(buy(0), NOT_BOUGHT);
    EXPECT_THAT(stage.window().shownMessages(), IsEmpty());
    sandbox->journal.inject(Fault::fail, {"store purchase"});
    EXPECT_THAT(buy(0), NOT_BOUGHT);
    EXPECT_EQ(stage.window().shownMessages().size(), isIos() ? 1 : 0);
    EXPECT_EQ(cash(), 10);
}

TEST_P(EitherStore, ADamagedRecordOfThisDevicesAsksNeitherWrapsNorOutlivesTheStoreStep) {
    // The store step lists nothing that answers the earlier asks, so they are dropped.
    const std::string key = std::string(GetParam()) + " ru.amberquill.zba_coins_20";
    for (const auto& [noted, kept] : std::vector<std::pair<Value, int>>{
             {Value(2147483647.0), 0},
             {Value(4294967297.0), 0},
             {Value(-3), 0},
         }) {
        FileSystem::current().store("purchasesAsked").set(key, noted);
        restartGame();
        load();
        const int before = cash();
        EXPECT_THAT(buy(0), BOUGHT) << toJson(noted);
        EXPECT_EQ(cash(), before + 20);
        EXPECT_EQ(FileSystem::current().store("purchasesAsked").get(key), Value(kept)) << toJson(noted);
    }
}

TEST_P(EitherStore, APaidPurchaseWaitsForTheDetails) {
    sandbox->store.owe("ru.amberquill.zba_coins_52");
    sandbox->journal.inject(Fault::fail, {"store details"}, 1);
    EXPECT_THAT(load(), ElementsAre(Type::CONFIG_LOADED));
    EXPECT_EQ(cash(), 10);

    // It closes no bank: the player has not asked for it.
    EXPECT_THAT(load(), ElementsAre(Type::CONFIG_LOADED, Type::CONFIG_LOADED));
    EXPECT_EQ(cash(), 10 + 52);
}

TEST_P(EitherStore, OnlyRowsThatCanBeBoughtOutlastAReset) {
    for (const Fault fault : {Fault::fail, Fault::rubbish, Fault::stall}) {
        sandbox->journal.inject(fault, {"store details"}, 1);
        bank->init();
        stage.run(31);
        settled();
        EXPECT_THAT(buy(0), NOT_BOUGHT);
        bank->reset();
        EXPECT_THAT(amounts(), IsEmpty());
    }
    load();
    bank->reset();
    EXPECT_THAT(buy(0), BOUGHT);
}

TEST_P(EitherStore, WithoutAStoreTheRowsAreReleased) {
    // The server stays, under another roof.
    Journal journal;
    Neighbours neighbours;
    sandbox.reset();
    const GameServer server(journal, neighbours, files.package(), storage.path() / "server.json", 0);
    ApplicationProperties::BASE_SERVER_URL = server.address();

    EXPECT_THAT(load(), ElementsAre(Type::CONFIG_LOADED));
    EXPECT_THAT(buy(0), NOT_BOUGHT);
}

TEST_F(AndroidPurchases, AnOwnedPackIsConsumedAndBoughtAgain) {
    // No report is accepted, so every pack stays owned until the player buys it again.
    load();
    sandbox->journal.inject(Fault::fail, {"/money/mobile/realpurchase"});
    EXPECT_THAT(buy(0), BOUGHT);
    EXPECT_EQ(received({"store consume"}), 0);
    EXPECT_THAT(buy(0), BOUGHT);
    EXPECT_EQ(cash(), 10 + 20 + 20);
    EXPECT_EQ(received({"store consume"}), 1);

    for (const Fault fault : {Fault::fail, Fault::rubbish}) {
        sandbox->journal.inject(fault, {"store consume"}, 1);
        EXPECT_THAT(buy(0), NOT_BOUGHT);
    }
    EXPECT_EQ(received({"store consume"}), 3);
    EXPECT_EQ(cash(), 10 + 20 + 20);
}

TEST_F(AndroidPurchases, AnOwnedPackWhoseCreditIsNotOnDiskIsNotConsumed) {
    load();
    context->savesFail = true;
    EXPECT_THAT(buy(0), NOT_BOUGHT);
    // Consumed now, the pack would be lost with the credit in memory at the next kill.
    EXPECT_THAT(buy(0), NOT_BOUGHT);
    EXPECT_EQ(received({"store consume"}), 0);
    EXPECT_EQ(cash(), 10 + 20);

    // Once a write holds, the first purchase is announced at last, the owned pack is consumed and
    // bought again, and the new one is consumed after its report.
    context->savesFail = false;
    EXPECT_THAT(buy(0), ElementsAre(Type::PURCHASE_PROCESS_START, Type::PURCHASE_SUCCESS, Type::PURCHASE_SUCCESS));
    EXPECT_EQ(received({"store consume"}), 2);
    EXPECT_EQ(cash(), 10 + 20 + 20);
}

TEST_F(AndroidPurchases, AnOwnedPackThatWasNeverCreditedIsCreditedOnceBehindTheRefusal) {
    sandbox->store.owe("ru.amberquill.zba_coins_20");
    sandbox->journal.inject(Fault::fail, {"store inventory"}, 1);
    load();
    EXPECT_EQ(cash(), 10);

    // The player asks for the pack that they have paid for already, and gets it without paying again.
    EXPECT_THAT(buy(0), BOUGHT);
    EXPECT_EQ(cash(), 10 + 20);
    EXPECT_EQ(received({"store purchase"}), 1);
    EXPECT_EQ(received({"store consume"}), 1);
    EXPECT_THAT(buy(0), BOUGHT);
    EXPECT_EQ(cash(), 10 + 20 + 20);
}

TEST_F(AndroidPurchases, AnOwnedPackWhoseDetailsAreUnknownIsNeitherConsumedNorBoughtAgain) {
    // Credited in the last run, its report refused; in this run the store gives no details.
    load();
    sandbox->journal.inject(Fault::fail, {"/money/mobile/realpurchase"});
    EXPECT_THAT(buy(0), BOUGHT);
    restart<PurchaseControllerAndroid>();
    sandbox->journal.inject(Fault::fail, {"store details"});
    load();

    auto pack = make<BankProductData>();
    pack->readExternal(*Xml::parse(ProductPage()
                                       .add("og:url", "ru.amberquill.zba_coins_20")
                                       .add("custom:type", "cash")
                                       .add("custom:quantity", "20")
                                       .text()));
    bank->purchase(pack.get());
    EXPECT_THAT(settled(), NOT_BOUGHT);
    EXPECT_EQ(received({"store consume"}), 0);
    EXPECT_EQ(received({"store purchase"}), 1);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(cash(), 10 + 20);
}

TEST_P(EitherStore, APurchaseThatTheServerHasNotAcceptedIsKeptByTheStoreAndReportedAgain) {
    load();
    sandbox->journal.inject(Fault::fail, {"/money/mobile/realpurchase"});
    EXPECT_THAT(buy(0), BOUGHT);
    EXPECT_THAT(buy(1), BOUGHT);
    EXPECT_EQ(cash(), 10 + 20 + 52);
    EXPECT_EQ(finished(), 0);

    // A kill now leaves both credited and unfinished: the next run reports them and credits nothing.
    restartGame();
    sandbox->journal.mend();
    EXPECT_EQ(received({"/money/mobile/realpurchase"}), 0);
    load();
    settle();
    EXPECT_EQ(cash(), 10 + 20 + 52);
    EXPECT_EQ(received({"/money/mobile/realpurchase"}), 2);
    EXPECT_EQ(finished(), 2);
    EXPECT_EQ(context->durableSaves, 2);

    restartGame();
    load();
    EXPECT_EQ(cash(), 10 + 20 + 52);
    EXPECT_EQ(received({"/money/mobile/realpurchase"}), 0);
}

TEST_P(EitherStore, APurchaseWhoseSaveFailedIsLeftWithTheStoreForTheNextRun) {
    load();
    context->savesFail = true;
    // Nobody outside hears of it: the player is told that it has not gone through.
    EXPECT_THAT(buy(0), NOT_BOUGHT);
    EXPECT_EQ(stage.window().shownMessages().size(), 1);
    EXPECT_EQ(cash(), 10 + 20);
    settle();
    EXPECT_EQ(finished(), 0);
    EXPECT_EQ(received({"/money/mobile/realpurchase"}), 0);
    EXPECT_EQ(received({"/mtu/"}), 0);

    // The disk still holds the player as they were before it.
    game.god->creditedPurchases().clear();
    game.god->getMoneyDataByType("cash")->add(-20);
    context->savesFail = false;
    restartGame();
    load();
    EXPECT_EQ(cash(), 10 + 20);
    EXPECT_EQ(finished(), 1);
}

TEST_P(EitherStore, AReportThatFailedIsSentAgainWithTheNextPurchase) {
    load();
    sandbox->journal.inject(Fault::fail, {"/money/mobile/realpurchase"}, 1);
    buy(0);
    buy(1);
    EXPECT_EQ(received({"/money/mobile/realpurchase", "zba_coins_20"}), 2);
    EXPECT_EQ(finished(), 2);
}

TEST_P(EitherStore, ATransactionThatAnOlderCopyCreditedIsNotCreditedAgain) {
    // An older copy noted the transaction in a store of its own, and was killed before its save.
    load();
    sandbox->journal.inject(Fault::fail, {"/money/mobile/realpurchase"});
    buy(0);
    ASSERT_EQ(game.god->creditedPurchases().size(), 1);
    FileSystem::current().store("creditedPurchases").set(game.god->creditedPurchases().front(), true);
    game.god->creditedPurchases().clear();
    game.god->getMoneyDataByType("cash")->add(-20);

    restartGame();
    load();
    EXPECT_EQ(cash(), 10);
    EXPECT_EQ(finished(), 1);
}

TEST_P(EitherStore, APurchaseThatAnotherDeviceCreditedIsKnownFromTheServersListsBeforeTheStoreStepCredits) {
    load();
    sandbox->journal.inject(Fault::fail, {"/money/mobile/realpurchase"});
    buy(0);
    // From here on this is another device of the account, which knows nothing of it yet.
    const std::string digest = game.god->creditedPurchases().front();
    game.god->creditedPurchases().clear();
    FileSystem::current().store("creditedPurchases").set(digest, Value());
    game.god->getMoneyDataByType("cash")->add(-20);

    context->synchronising = true;
    restartGame();
    load();
    EXPECT_EQ(std::tuple(cash(), finished()), std::tuple(10, 0U)) << "held while the server's lists come";
    CreditJournal::merge(*game.god, Value::object({{"creditedPurchases", Value::array({digest})}}));
    context->endSynchronisation();
    settle();
    EXPECT_EQ(std::tuple(cash(), finished()), std::tuple(10, 1U));
}

TEST_P(EitherStore, APurchaseThatTheStoreNeverAnswersEndsByItsTimeOutAndIsCreditedWhenItComes) {
    load();
    storeTellsNoSheet();
    holdsAnswers = true;
    bank->purchase(bank->coursesHASH().at(0));
    stage.run(StorePurchaseController::PURCHASE_TIMEOUT / 1000 - 1);
    EXPECT_TRUE(context->preloading);
    stage.run(2);
    EXPECT_THAT(std::exchange(events, {}), NOT_BOUGHT);
    EXPECT_FALSE(context->preloading);
    EXPECT_EQ(stage.window().shownMessages().size(), 1);

    // The store answers at last: the purchase is credited once, and announced and reported as any
    // success.
    heldAnswer(true);
    EXPECT_THAT(settled(), ElementsAre(Type::PURCHASE_SUCCESS));
    EXPECT_EQ(cash(), 10 + 20);
    EXPECT_EQ(stage.window().shownMessages().size(), 1);
    EXPECT_EQ(received({"/mtu/", "st1=cash_20"}), 1);

    // Or in the next run, when this one has gone before the answer.
    bank->purchase(bank->coursesHASH().at(1));
    stage.run(StorePurchaseController::PURCHASE_TIMEOUT / 1000 + 1);
    bank = nullptr;
    heldAnswer(true);
    settle();
    EXPECT_EQ(cash(), 10 + 20);
    holdsAnswers = false;
    restartGame();
    load();
    EXPECT_EQ(cash(), 10 + 20 + 52);
}

TEST_P(EitherStore, ThePlayersTimeInTheStoresSheetHasNoEnd) {
    load();
    holdsAnswers = true;
    bank->purchase(bank->coursesHASH().at(0));
    stage.run(StorePurchaseController::PURCHASE_TIMEOUT / 1000 + 1);
    EXPECT_TRUE(context->preloading);
    heldAnswer(true);
    EXPECT_THAT(settled(), BOUGHT);
    EXPECT_EQ(cash(), 10 + 20);
    EXPECT_THAT(stage.window().shownMessages(), IsEmpty());
    EXPECT_EQ(received({"/mtu/", "st1=cash_20"}), 1);

    // The store's own steps around the sheet still have their end.
    sandbox->journal.inject(Fault::stall, {"store purchase"}, 1);
    bank->purchase(bank->coursesHASH().at(1));
    stage.run(StorePurchaseController::PURCHASE_TIMEOUT / 1000 + 1);
    EXPECT_THAT(settled(), NOT_BOUGHT);
}

TEST_P(EitherStore, WhatThisDeviceDidNotAskForWaitsForTheAccountsListsOfThisRun) {
    // Another device's purchase, which it may have credited, on a connected device whose
    // synchronisation fails.
    context->listsCame = false;
    context->synchronising = true;
    sandbox->store.owe("ru.amberquill.zba_coins_52");
    load();
    context->endSynchronisation(false);
    settle();
    EXPECT_EQ(std::tuple(cash(), finished()), std::tuple(10, 0U)) << "it stays with the store";

    // What it asks for itself is credited at once, in this run or, cut off by the end of the run,
    // in the next one.
    EXPECT_THAT(buy(0), BOUGHT);
    holdsAnswers = true;
    bank->purchase(bank->coursesHASH().at(2));
    settle();
    bank = nullptr;
    heldAnswer(true);
    holdsAnswers = false;
    restartGame();
    context->listsCame = false;
    load();
    EXPECT_EQ(cash(), 10 + 20 + 110);

    // A synchronisation that brings the lists lets the other one be credited.
    context->endSynchronisation(true);
    settle();
    EXPECT_EQ(cash(), 10 + 20 + 110 + 52);
    EXPECT_EQ(finished(), 2);
}

TEST_P(EitherStore, APlayerWhoIsNotConnectedIsCreditedOnTheStoresWord) {
    // The device lost its note of the ask, or never made one; the player has no account with lists.
    context->connected = false;
    context->listsCame = false;
    sandbox->store.owe("ru.amberquill.zba_coins_52");
    EXPECT_THAT(load(), ElementsAre(Type::CONFIG_LOADED, Type::CONFIG_LOADED));
    EXPECT_EQ(std::tuple(cash(), finished()), std::tuple(10 + 52, 1U));

    // Delivered again, as a store does before it hears of the end, it is not credited again.
    sandbox->store.owe("ru.amberquill.zba_coins_20");
    restartGame();
    context->connected = false;
    sandbox->journal.inject(Fault::fail, {"/money/mobile/realpurchase"});
    load();
    restartGame();
    context->connected = false;
    load();
    EXPECT_EQ(std::tuple(cash(), finished()), std::tuple(10 + 52 + 20, 1U));
}

TEST_P(EitherStore, AnAskThatTheStoreStepDoesNotAnswerIsDropped) {
    // The store never answers this device's ask, and the run ends.
    load();
    holdsAnswers = true;
    bank->purchase(bank->coursesHASH().at(0));
    settle();
    holdsAnswers = false;
    heldAnswer = {};
    restartGame();
    load();

    // Another device of the account on the same store account then buys that pack, and its report
    // fails. This device, whose synchronisation fails, must not take it as the answer to its ask.
    sandbox->store.owe("ru.amberquill.zba_coins_20");
    restartGame();
    context->listsCame = false;
    load();
    EXPECT_EQ(std::tuple(cash(), finished()), std::tuple(10, 0U));
}

TEST_F(AndroidPurchases, AnOwnedPackThatWaitsForTheListsSaysSoAndIsCreditedWhenTheyCome) {
    context->listsCame = false;
    sandbox->store.owe("ru.amberquill.zba_coins_20");
    load();
    EXPECT_THAT(buy(0), NOT_BOUGHT);
    EXPECT_EQ(cash(), 10);
    ASSERT_EQ(stage.window().shownMessages().size(), 1);
    EXPECT_THAT(stage.window().shownMessages().front(), testing::EndsWith("bank_waits_for_connection"));

    context->endSynchronisation(true);
    settle();
    EXPECT_EQ(std::tuple(cash(), finished()), std::tuple(10 + 20, 1U));
    EXPECT_THAT(buy(0), BOUGHT);
    EXPECT_EQ(cash(), 10 + 20 + 20);
}

TEST_P(EitherStore, TheStoresCountOfTransactionsNeverSticks) {
    // Two packs paid in one instant are two transactions, past the 32-bit range and past the range
    // in which a number of the file is exact.
    for (const Value& count : {Value(2147483647.0), Value(9007199254740991.0), Value("18446744073709551610")}) {
        {
            KeyValueStore file(FileSystem::current().storage().root() / "sandbox" / "store.json");
            file.set("transactions", count);
            file.flush();
        }
        restartGame();
        const int before = cash();
        sandbox->store.owe("ru.amberquill.zba_coins_20");
        sandbox->store.owe("ru.amberquill.zba_coins_20");
        load();
        EXPECT_EQ(cash(), before + 20 + 20) << toJson(count);
    }
}

TEST_P(EitherStore, ACreditWhoseReportFailedIsUploadedAtOnceOnce) {
    load();
    sandbox->journal.inject(Fault::fail, {"/money/mobile/realpurchase"});
    buy(0);
    EXPECT_EQ(context->uploads, 1);
    // The report of the first is sent again with the next purchase and fails again.
    buy(1);
    EXPECT_EQ(received({"/money/mobile/realpurchase"}), 3);
    EXPECT_EQ(context->uploads, 2);
}

TEST_P(EitherStore, AtTheStartWhatTheStoreStillHoldsIsCreditedOnceAndReportedWithoutThePreloader) {
    // One credited in the last run whose report the server refused, and one never credited.
    load();
    sandbox->journal.inject(Fault::fail, {"/money/mobile/realpurchase"});
    EXPECT_THAT(buy(0), BOUGHT);
    sandbox->store.owe("ru.amberquill.zba_coins_52");
    restartGame();
    sandbox->journal.mend();
    context->preloaders = context->hiddenPreloaders = 0;

    // The store's list comes twice: it is settled once all the same.
    sandbox->journal.inject(Fault::rubbish, {isIos() ? "store pending" : "store inventory"}, 1);
    bank->settleOwed();
    stage.run(2);
    EXPECT_EQ(cash(), 10 + 20 + 52);
    EXPECT_EQ(received({"/money/mobile/realpurchase"}), 2);
    EXPECT_EQ(finished(), 2);
    EXPECT_EQ(context->preloaders + context->hiddenPreloaders, 0);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Type::CONFIG_LOADED, Type::CONFIG_LOADED));

    // With nothing held, the start loads nothing; nor does it when the store cannot say.
    restartGame();
    bank->settleOwed();
    stage.run(2);
    sandbox->store.owe("ru.amberquill.zba_coins_20");
    sandbox->journal.inject(Fault::fail, {isIos() ? "store pending" : "store inventory"}, 1);
    bank->settleOwed();
    stage.run(2);
    EXPECT_EQ(received({"/money/customizedetails/"}), 0);
    EXPECT_EQ(received({"store details"}), 0);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(cash(), 10 + 20 + 52);
}

TEST_P(EitherStore, AStartWhoseStoreStepFailsLeavesTheBankToLoadAgain) {
    sandbox->store.owe("ru.amberquill.zba_coins_52");
    sandbox->journal.inject(Fault::fail, {"store details"}, 1);
    bank->settleOwed();
    stage.run(2);
    EXPECT_EQ(cash(), 10);
    EXPECT_THAT(amounts(), IsEmpty());
    events.clear();
    EXPECT_THAT(load(), ElementsAre(Type::CONFIG_LOADED, Type::CONFIG_LOADED));
    EXPECT_EQ(cash(), 10 + 52);
}

TEST_P(EitherStore, ABankOpenedWhileTheStartSettlesWaitsBehindThePreloader) {
    sandbox->store.owe("ru.amberquill.zba_coins_52");
    bank->settleOwed();
    // The store has answered, and the first page is on its way.
    for (int step = 0; step < 100 && received({"/money/customizedetails/"}) == 0; ++step) {
        stage.time().pass(10);
    }
    ASSERT_EQ(received({"/money/customizedetails/"}), 1);
    EXPECT_FALSE(context->preloading);
    bank->init();
    EXPECT_TRUE(context->preloading);
    EXPECT_THAT(settled(), ElementsAre(Type::CONFIG_LOADED, Type::CONFIG_LOADED));
    EXPECT_EQ(cash(), 10 + 52);
    EXPECT_EQ(received({"/money/customizedetails/"}), 5);
    EXPECT_THAT(buy(0), BOUGHT);
}

TEST_P(EitherStore, TheLateEndOfAPurchaseThatTimedOutLeavesTheNextOneAlone) {
    load();
    storeTellsNoSheet();
    holdsAnswers = true;
    bank->purchase(bank->coursesHASH().at(0));
    stage.run(StorePurchaseController::PURCHASE_TIMEOUT / 1000 + 1);
    const Callback<bool> first = heldAnswer;
    events.clear();
    bank->purchase(bank->coursesHASH().at(1));
    settle();

    // The player cancels the first sheet at last, while the second waits.
    first(false);
    settle();
    EXPECT_THAT(events, ElementsAre(Type::PURCHASE_PROCESS_START));
    EXPECT_TRUE(context->preloading);
    heldAnswer(true);
    EXPECT_THAT(settled(), BOUGHT);
    EXPECT_EQ(cash(), 10 + 52);
    EXPECT_EQ(received({"/mtu/", "st1=cash_52"}), 1);
}

TEST_F(AndroidPurchases, ThePurchaseTokenGoesOnlyToTheServer) {
    const LogCapture log;
    std::string token;
    AndroidBilling::installed()->purchaseSucceeded.add(
        {this, [&](const std::string&, const std::string& given) { token = given; }});
    load();
    ASSERT_THAT(buy(0), BOUGHT);
    EXPECT_EQ(received({"/money/mobile/realpurchase", R"("id":"TOKEN")"}), 1);
    EXPECT_FALSE(contains(everythingWritten(log), token));
}

TEST_F(AndroidPurchases, UnsupportedBillingReleasesTheRows) {
    sandbox->journal.inject(Fault::fail, {"store start"});
    load();
    EXPECT_THAT(buy(0), NOT_BOUGHT);
}

TEST_F(AndroidPurchases, AFailedOrMalformedPageGoesToTheBack) {
    for (const Fault fault : {Fault::fail, Fault::rubbish}) {
        sandbox->journal.inject(fault, {"cash_3_mobile.html"}, 1);
        bank->reset();
        load();
        EXPECT_THAT(amounts(), ElementsAre(20, 52, 225, 575, 110));
    }
}

TEST_F(AndroidPurchases, FiveFailuresInARowEndTheLoad) {
    sandbox->journal.inject(Fault::fail, {"cash_2_mobile.html"});
    EXPECT_THAT(load(), ElementsAre(Type::CONFIG_LOADED_ERROR));
    EXPECT_EQ(received({"/money/customizedetails/me/en_US/", "cash_2_mobile.html"}), 1 + 5);
    bank->reset();
    EXPECT_THAT(amounts(), IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(AndroidPurchases, AResetDropsTheLoadAndItsPreloader) {
    bank->init();
    stage.time().pass(25);
    ASSERT_TRUE(context->preloading);
    ASSERT_THAT(amounts(), testing::Not(IsEmpty()));
    bank->reset();
    EXPECT_THAT(settled(), ElementsAre(Type::CONFIG_LOADED_ERROR));
    EXPECT_THAT(amounts(), IsEmpty());
    EXPECT_EQ(received({"store start"}), 0);
}

} // namespace
} // namespace vavar
