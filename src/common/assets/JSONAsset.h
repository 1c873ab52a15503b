#pragma once

#include "common/assets/Asset.h"
#include "common/utils/SafeReadData.h"

namespace vavar {

/// A JSON file, gzipped or plain.
class JSONAsset : public Asset {
public:
    using Asset::Asset;

    /// Absent until the asset has succeeded.
    [[nodiscard]] const Value& content() const { return _content; }

protected:
    /// For a subclass to read the content before the subscribers hear of it.
    virtual void parseJSON() {}
    [[nodiscard]] SafeReadData safeData() const { return SafeReadData(_content); }

    bool prepareAsset(const std::string& bytes) override;
    void releaseContent() override { _content = {}; }
    [[nodiscard]] std::string contentAsText() const override;

private:
    Value _content;
};

} // namespace vavar
