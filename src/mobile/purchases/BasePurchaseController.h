#pragma once

#include "gamePlatform/controllers/platform/IPurchaseController.h"
#include "gamePlatform/data/DataServices.h"
#include "gamePlatform/data/money/BankProductData.h"
#include "mobile/purchases/IPurchaseContext.h"

#include <deque>

namespace vavar {

struct HttpResponse;

/// What a game sells.
struct PurchaseSettings {
    struct Product {
        std::string storeId;
        /// The name of the game server's page that describes it.
        std::string page;
    };

    bool needStarterPack = false;
    bool needSalePack = false;
    std::vector<Product> products;
};

/// The half of purchasing that is the same everywhere. It fetches the product pages from the game
/// server one after another, with retries, and sorts them into the bank's rows and the special packs.
class BasePurchaseController : public IPurchaseController, public ISalePolicy {
public:
    /// So many failures with no page arriving between them end a load.
    static constexpr int MAX_TRIES = 5;

    BasePurchaseController(PurchaseSettings settings, IPurchaseContext* context);

    void init() override;
    void mobileInit(const std::string& country) override;
    void reset() override;
    void settleOwed() override {}

    [[nodiscard]] bool NEED_STARTER_PACK() const override { return _settings.needStarterPack; }
    [[nodiscard]] bool NEED_SALE_PACK() const override { return _settings.needSalePack; }
    [[nodiscard]] bool isInited() const override { return _isInited; }
    [[nodiscard]] const std::string& country() const override { return _country; }

    [[nodiscard]] const Products& coursesHASH() const override { return _coursesHASH; }
    [[nodiscard]] BankProductData* starterPackData() const override { return _startePackData; }
    [[nodiscard]] BankProductData* offerPackData() const override { return _offerPackData; }
    [[nodiscard]] BankProductData* salePackData() const override { return _salePackData; }

    void purchase(BankProductData*) override {}
    void purchaseStarterPack() override {}
    void purchaseSalePack() override {}
    void purchaseOfferPack() override {}

    [[nodiscard]] IBaseController* baseController() const override { return _baseController; }
    void setBaseController(IBaseController* controller) override { _baseController = controller; }

    [[nodiscard]] std::vector<std::string> PRODUCTS() const;

protected:
    [[nodiscard]] IPurchaseContext& context() const { return *_context; }
    [[nodiscard]] bool isLoadingPages() const { return _loadingPages; }
    /// What the product's page gave; null if it has none.
    [[nodiscard]] BankProductData* recordOf(std::string_view storeId) const;

    /// A quiet load, which the game starts for itself, shows and hides no preloader.
    void loadQuietly(bool quiet) { _quiet = quiet; }
    [[nodiscard]] bool isQuiet() const { return _quiet; }
    /// The preloader of a load, unless it is quiet.
    void showLoadPreloader();
    void hideLoadPreloader();

    /// Takes the list for unfinished again, until `finishLoading`.
    void resumeLoading();
    void finishLoading();
    void announce(std::string_view type) { dispatchEvent(PurchaseControllerEvent(type)); }

private:
    void loadNextPage();
    [[nodiscard]] std::string addressOf(const std::string& page) const;
    /// A page as read off the frame.
    struct ReadPage;
    void onPage(ReadPage& page);
    void onPageFailed();
    void file(BankProductData* product);

    PurchaseSettings _settings;
    Ref<IPurchaseContext> _context;
    IBaseController* _baseController = nullptr;
    std::string _country;

    std::deque<std::string> _configNames;
    std::string _currentLoadingConfigURL;
    Owner _urlLoader;
    bool _loadingPages = false;
    bool _quiet = false;
    int _trys = 0;

    std::map<std::string, Ref<BankProductData>> _configByUrlHASH;
    Products _coursesHASH;
    Ref<BankProductData> _startePackData;
    Ref<BankProductData> _offerPackData;
    Ref<BankProductData> _salePackData;
    bool _isInited = false;
    /// Unlike `_isInited`, it outlasts `reset`.
    bool _listIsComplete = false;
};

} // namespace vavar
