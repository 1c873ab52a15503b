#pragma once

#include "common/assets/AssetInfo.h"
#include "common/assets/BroadcastableProcess.h"
#include "common/assets/loaders/AbstractLoader.h"

#include <optional>

namespace vavar {

/// True if the first byte is that of the gzip signature. The file's name plays no part.
[[nodiscard]] bool checkGzipByContent(std::string_view bytes);

/// One file that is fetched, inflated if it is gzip data, and prepared; each subclass offers the
/// result as its `content()`. It loads only for as long as somebody holds it:
/// `_root = make<JSONAsset>(); _root->useCb().subscribe({this, &Launcher::onRoot}).load(path);`
class Asset : public BroadcastableProcess<Asset> {
public:
    /// The handler takes `Asset&`, the asset's own class, or nothing.
    using Subscriber = Callback<Asset&>;

    static constexpr std::string_view STATUS_IDLE = "status_idle";
    static constexpr std::string_view STATUS_CREATING = "status_creating";
    static constexpr std::string_view STATUS_LOADING = "status_loading";
    static constexpr std::string_view STATUS_PREPARING = "status_preparing";
    static constexpr std::string_view STATUS_READY_SUCCESS = "status_ready:success";
    static constexpr std::string_view STATUS_READY_FAIL = "status_ready:fail";

    explicit Asset(std::optional<AssetInfo> info = {});

    [[nodiscard]] std::string_view status() const { return _status; }
    [[nodiscard]] bool isSuccess() const override { return _status == STATUS_READY_SUCCESS; }
    [[nodiscard]] bool isFinished() const override { return isSuccess() || _status == STATUS_READY_FAIL; }

    /// With the suffixes that the cache breaker has added.
    [[nodiscard]] const std::string& path() const { return _path; }
    [[nodiscard]] std::string key() const { return _info ? _info->key : ""; }
    [[nodiscard]] std::string type() const { return _info ? _info->type : ""; }

    /// Inflates the bytes whatever they look like.
    Asset& gzipped(bool value = true);
    /// The cache breaker: every load adds "?" and the time to the path.
    Asset& useCb(bool value = true);

    /// A subscriber stays for later loads too. If the asset has already ended that way, it is
    /// instead called once, in the next turn of the loop.
    Asset& subscribe(Subscriber subscriber);
    Asset& subscribeOnSucess(Subscriber subscriber);
    Asset& subscribeOnFail(Subscriber subscriber);

    /// Loads that path, or else the one it has. A load that is under way is abandoned.
    virtual Asset& load(std::string_view path = {});
    void save(bool clear = false);

    /// No asset of this game has anything to do ahead of its load.
    virtual void preLoad() {}
    virtual void forceLoad() {}

    /// Drops the content and keeps the subscribers.
    void unload();
    virtual void dispose();

protected:
    /// Turns the inflated bytes into content. False means that the subclass ends the load itself,
    /// with `setAsseetAsReady` or `fail`.
    virtual bool prepareAsset(const std::string& /*bytes*/) { return true; }
    /// Drops the content, and whatever is still preparing it.
    virtual void releaseContent() {}
    virtual void prepareContentForSave(bool /*clear*/) {}
    [[nodiscard]] virtual std::string contentAsText() const { return _rawData; }

    void setAsseetAsReady();
    void fail(std::string_view reason);

    [[nodiscard]] const std::optional<AssetInfo>& info() const { return _info; }
    [[nodiscard]] const std::string& rawData() const { return _rawData; }

private:
    [[nodiscard]] AbstractLoader& loader();
    Asset& enlist(Broadcaster& list, bool alreadyHappened, Subscriber subscriber);
    void onLoaded(LoaderEvent& event);
    void onFailed();
    void finish(std::string_view status, Broadcaster& outcome);
    void dropData();

    std::string_view _status = STATUS_IDLE;
    std::optional<AssetInfo> _info;
    std::string _path;
    std::string _rawData;
    Ref<AbstractLoader> _loader;
    bool _gzipped = false;
    bool _cacheBreaker = false;
};

} // namespace vavar
