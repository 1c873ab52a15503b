#pragma once

#include "gamePlatform/data/IndexedCollection.h"
#include "gamePlatform/data/OutsideRecords.h"

#include <limits>

namespace vavar {

/// The promotions of a configuration, each known by its id.
inline constexpr OutsideRecords PROMOTION_RECORDS{"cross_promo_config", "item_id"};

/// A banner for another game, and when it may be shown.
class UserCrossPromoData final : public DataValueObjectContainer {
public:
    /// The platform's prefix and the trigger: "android_level_end".
    [[nodiscard]] const std::string& id() const { return _id; }
    [[nodiscard]] double chance() const { return _chance; }
    /// The number of unlocked levels must lie strictly between these.
    [[nodiscard]] int minLevel() const { return _minLevel; }
    [[nodiscard]] int maxLevel() const { return _maxLevel; }

    /// The address of the banner in the player's language.
    [[nodiscard]] std::string url() const;

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    std::string _id;
    double _chance = std::numeric_limits<double>::quiet_NaN();
    int _minLevel = 0;
    int _maxLevel = std::numeric_limits<int>::max();
};

/// The banners that the game server has configured. A new configuration is merged in by id.
class UserCrossPromoCollection final : public IndexedCollection<UserCrossPromoData> {
public:
    [[nodiscard]] double lastUpdate() const { return _lastUpdate; }
    [[nodiscard]] const auto& items() const { return _byIdent; }
    [[nodiscard]] UserCrossPromoData* getById(std::string_view id) const { return find(id); }

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    double _lastUpdate = 0;
};

} // namespace vavar
