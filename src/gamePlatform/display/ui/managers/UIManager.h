#pragma once

#include "gamePlatform/display/ui/data/UIPrototypeData.h"
#include "runtime/base/Object.h"

#include <functional>

namespace vavar {

class IFactoryAdapter;

/// The registry of the interface: which description belongs to a key, and what builds it. A key is
/// full ("button^green") or a bare name ("green"). It is filled once, at start-up.
class UIManager {
public:
    using Constructor = std::function<Ref<Object>(const Value& description)>;

    static constexpr std::string_view CLASSNAME_KEYBREAKER = "^";

    [[nodiscard]] static UIManager& inst();

    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    /// Files the entries of a description file; one whose ident is known replaces the earlier one.
    void addPrototype(const Value& input);
    /// Installs the adapter, which must last, and registers the standard kinds of element.
    void init(IFactoryAdapter& factoryAdapter);

    /// Throws if the key has a constructor already.
    void registerConstructor(std::string_view key, Constructor constructor);

    template <class Element>
    void registerConstructor(std::string_view key) {
        registerConstructor(key, [](const Value& description) { return make<Element>(description); });
    }

    /// The key's own constructor, or else that of the entry that holds the key; null if there is none.
    [[nodiscard]] const Constructor* getConstructorByKey(std::string_view key) const;
    /// Null, after a warning, for an unknown key.
    [[nodiscard]] const Value* getDataByKey(std::string_view key) const;
    /// Every prototype's ident and every variant's full key.
    [[nodiscard]] std::vector<std::string> keys() const;

    /// Forgets everything, for a process that starts the game more than once.
    void clear();

private:
    UIManager() = default;

    [[nodiscard]] const UIPrototypeData* entryHolding(std::string_view key) const;

    std::map<std::string, UIPrototypeData, std::less<>> _entries;
    std::map<std::string, Constructor, std::less<>> _constructors;
};

} // namespace vavar
