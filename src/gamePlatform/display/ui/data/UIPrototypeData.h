#pragma once

#include "gamePlatform/display/ui/data/UIData.h"

#include <map>

namespace vavar {

/// One entry of the description file: a prototype, and its variants merged over it.
class UIPrototypeData final : public UIData {
public:
    using Descriptions = std::map<std::string, Value, std::less<>>;

    /// Reads a list of entries, or a single one. Throws for an entry without "PROTOTYPE".
    [[nodiscard]] static std::vector<UIPrototypeData> fromObject(const Value& input);

    explicit UIPrototypeData(const Value& entry);

    [[nodiscard]] const std::string& ident() const { return _ident; }

    /// Files a variant, in place of any other of that key.
    void updateChild(std::string_view key, const Value& description);
    /// Takes a full key or a bare name. Null if this entry does not hold it.
    [[nodiscard]] const Value* getDataByKey(std::string_view key) const;
    [[nodiscard]] bool hasChild(std::string_view key) const { return getDataByKey(key) != nullptr; }

    /// The prototype under its ident, and the variants under their full keys.
    [[nodiscard]] const Descriptions& descriptions() const { return _descriptions; }

private:
    [[nodiscard]] std::string fullKey(std::string_view key) const;

    std::string _ident;
    Descriptions _descriptions;
};

} // namespace vavar
