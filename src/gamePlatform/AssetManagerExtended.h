#pragma once

#include "jiv/JivDecoder.h"
#include "runtime/assets/AssetLibrary.h"

namespace vavar {

/// The store behind `Assets`: a library that also turns animation archives into timelines while
/// its queue loads.
class AssetManagerExtended final : public AssetLibrary {
public:
    static constexpr std::string_view ZIP_SIGNATURE = "PK";
    static constexpr std::string_view JIV_EXTENSION = "jiv";

    using AssetLibrary::AssetLibrary;

    /// A timeline that is replaced lives on in the clips that show it.
    void addJiv(const std::string& name, Timeline* timeline);
    /// Null for an unknown name.
    [[nodiscard]] Timeline* getJiv(std::string_view name) const;

    void purge() override;

protected:
    bool claimFile(const std::string& address, const std::string& bytes, Callback<> done) override;

private:
    void onDecoded(JivDecoder& decoder, const std::string& address);

    std::map<std::string, Ref<Timeline>, std::less<>> mJivs;
    std::vector<Ref<JivDecoder>> _decoders;
};

} // namespace vavar
