#pragma once

#include "core/data/DataBaseEvent.h"
#include "runtime/base/EventDispatcher.h"

namespace vavar {

class DataContainer;

/// A node of the data tree. A bubbling `DataBaseEvent` reaches every ancestor, so whoever listens
/// at one node hears all that happens below it.
class Data : public EventDispatcher {
public:
    [[nodiscard]] DataContainer* parent() const { return _parent; }

    [[nodiscard]] virtual std::string name() const { return _name; }
    virtual void setName(std::string name) { _name = std::move(name); }

    /// The node alone: `[UserData name="7"]`.
    [[nodiscard]] virtual std::string toLocaleString() const;
    /// Its path from the root: `[DataBase].[WorldData]`.
    [[nodiscard]] virtual std::string toString() const;

protected:
    /// Announces "change" here and at every ancestor.
    void dispatchChange();

    [[nodiscard]] virtual bool acceptsParent() const { return true; }
    [[nodiscard]] EventDispatcher* eventParent() const override;
    bool dispatch(Event& event) override;

private:
    friend class DataContainer;

    std::string _name;
    DataContainer* _parent = nullptr;
};

} // namespace vavar
