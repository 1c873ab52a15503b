#pragma once

#include "gamePlatform/data/IndexedCollection.h"

namespace vavar {

class LevelPrototypeData;

/// A kind of amulet. A player takes one for each slot into a level, and it then has to cool down.
class AmuletPrototype final : public DataValueObjectContainer {
public:
    [[nodiscard]] const std::string& ident() const { return _ident; }
    [[nodiscard]] const std::string& type() const { return _type; }
    [[nodiscard]] int slot() const { return _slot; }
    [[nodiscard]] int cooldownInSeconds() const { return _cooldownInSeconds; }
    /// The coins that end the cooldown at once.
    [[nodiscard]] int price() const { return _price; }
    [[nodiscard]] int levelFrom() const { return _levelFrom; }
    [[nodiscard]] int levelTo() const { return _levelTo; }

protected:
    void deserialize(const Value& input) override;

private:
    std::string _ident;
    std::string _type;
    int _slot = 0;
    int _cooldownInSeconds = 0;
    int _price = 0;
    int _levelFrom = 0;
    int _levelTo = 0;
};

/// The amulets of "amulet_prototypes".
class AmuletPrototypesCollection final : public IndexedCollection<AmuletPrototype> {
public:
    using Amulets = std::vector<Ref<AmuletPrototype>>;

    [[nodiscard]] AmuletPrototype* getProtoByIdent(std::string_view ident) const { return find(ident); }
    [[nodiscard]] Amulets toArray() const { return records(); }
    /// Those whose range begins at that level.
    [[nodiscard]] Amulets getAmuletProtosUnlockOnLevel(const LevelPrototypeData* level) const;
    /// Those whose range holds that level.
    [[nodiscard]] Amulets getAmuletProtosByLevelNumber(int number) const;

protected:
    void deserialize(const Value& input) override;
};

} // namespace vavar
