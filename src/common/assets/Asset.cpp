/*
 * Takes an asset through a load: `load` starts the loader, `onLoaded` inflates the bytes if need
 * be and passes them to `prepareAsset`, and `finish` sets the final status and tells the
 * subscribers. Loader errors, failed inflation and `fail` meet in `onFailed`. The status steers
 * the rest: it decides whether a new subscriber is listed or called back soon, and whether `load`
 * has half-prepared content to drop.
 */
#include "common/assets/Asset.h"

#include "common/assets/AssetManager.h"
#include "common/utils/SmartDelay.h"
#include "runtime/base/Log.h"
#include "runtime/base/Scheduler.h"

namespace vavar {

bool checkGzipByContent(std::string_view bytes) {
    return bytes.starts_with('\x1f');
}

Asset::Asset(std::optional<AssetInfo> info) : _info(std::move(info)), _path(_info ? _info->assetPath : "") {}

Asset& Asset::gzipped(bool value) {
    _gzipped = value;
    return *this;
}

Asset& Asset::useCb(bool value) {
    _cacheBreaker = value;
    return *this;
}

Asset& Asset::subscribe(Subscriber subscriber) {
    return enlist(*ON_FINISH, isFinished(), std::move(subscriber));
}

Asset& Asset::subscribeOnSucess(Subscriber subscriber) {
    return enlist(*ON_FINISH_SUCCESS, isSuccess(), std::move(subscriber));
}

Asset& Asset::subscribeOnFail(Subscriber subscriber) {
    return enlist(*ON_FINISH_FAIL, isFinished() && !isSuccess(), std::move(subscriber));
}

Asset& Asset::load(std::string_view path) {
    if (!path.empty()) {
        _path = path;
    }
    if (_path.empty()) {
        logWarning("Asset path not set!");
    }
    // The suffix stays in `_path`: "/a.json" loaded at time 5 becomes "/a.json?5", and a later
    // load at 9 without a path asks for "/a.json?5?9".
    if (_cacheBreaker) {
        _path += fmt::format("?{}", Scheduler::current().now());
    }
    // A picture decoder may still be at work on the old bytes; left alone, it would end the new
    // load with the old picture.
    if (_status == STATUS_PREPARING) {
        dropData();
    }
    loader().addEventListener(LoaderEvent::COMPLETE, {this, &Asset::onLoaded});
    loader().addEventListener(LoaderEvent::ERROR, {this, &Asset::onFailed});
    loader().setPath(_path).load();
    // Set last, which relies on loaders not reporting inside `load`: the status set by such a
    // report would be overwritten here.
    _status = STATUS_LOADING;
    return *this;
}

void Asset::save(bool clear) {
    prepareContentForSave(clear);
    loader().save(contentAsText());
}

void Asset::unload() {
    SmartDelay::remove(this);
    if (_loader) {
        _loader->removeEventListenersOf(this);
        _loader->clear();
    }
    dropData();
    _status = STATUS_IDLE;
}

void Asset::dispose() {
    Broadcaster::remove(this);
    unload();
    _info.reset();
    _loader.reset();
}

void Asset::setAsseetAsReady() {
    finish(STATUS_READY_SUCCESS, *ON_FINISH_SUCCESS);
}

void Asset::fail(std::string_view reason) {
    logDebug("Asset ERROR! Cannot read '{}': {}", _path, reason);
    onFailed();
}

AbstractLoader& Asset::loader() {
    if (!_loader) {
        _loader = AssetManager::current().createLoader(_path);
    }
    return *_loader;
}

Asset& Asset::enlist(Broadcaster& list, bool alreadyHappened, Subscriber subscriber) {
    if (alreadyHappened) {
        ChainDelay(std::move(subscriber), this);
    } else {
        list.add(std::move(subscriber));
    }
    return *this;
}

void Asset::onLoaded(LoaderEvent& event) {
    _rawData = event.rawData();
    _status = STATUS_PREPARING;
    _gzipped = _gzipped || checkGzipByContent(_rawData);
    if (_gzipped) {
        auto inflated = AssetManager::GZ_ENCODER(_rawData);
        if (!inflated) {
            fail(inflated.error());
            return;
        }
        _rawData = std::move(*inflated);
    }
    if (prepareAsset(_rawData)) {
        setAsseetAsReady();
    }
}

void Asset::onFailed() {
    dropData();
    finish(STATUS_READY_FAIL, *ON_FINISH_FAIL);
}

void Asset::finish(std::string_view status, Broadcaster& outcome) {
    // A subscriber may let go of the last reference to the asset, so this one keeps it alive
    // through both broadcasts.
    const Ref self(this);
    _status = status;
    ON_FINISH->broadcast(*this);
    outcome.broadcast(*this);
}

void Asset::dropData() {
    releaseContent();
    std::string().swap(_rawData);
}

} // namespace vavar
