#pragma once

#include "gamePrototype/ModuleServices.h"
#include "gamePrototype/display/Animations.h"
#include "gamePrototype/display/Assets.h"

namespace vavar::match3 {

/// Loads the module's files into its asset store. No level can be played without them, so one
/// that is missing or unreadable is a `FatalError`.
class ModuleResources final : public IModuleResources {
public:
    /// Without a remote folder the files come from the package.
    explicit ModuleResources(std::string_view remoteAssetFolder = {}, std::string cacheBreaker = {});

    void load(Callback<const Value&> onConfig) override;
    void loadEffects(Callback<> onDone) override;
    void purge() override;
    void prepare() override;

private:
    void checkFiles() const;
    void convertArchives(const Callback<>& onDone);
    void checkEffects() const;
    void require(bool loaded, std::string_view path) const;

    std::string _folder;
    std::string _cacheBreaker;
    Ref<Assets> _assets = make<Assets>();
    Animations _animations;
};

} // namespace vavar::match3
