#pragma once

#include "runtime/base/Object.h"

namespace vavar {

class UserGiftData;

/// The hook by which a game adds modules of its own to the platform.
class IAdditionalModulesController : public Object {
public:
    /// Runs right after the game controller was created.
    virtual void init() = 0;
    /// Gets the mail that carries data for a module.
    virtual void takeGift(UserGiftData* gift) = 0;
    virtual void test() = 0;
    virtual void openDialog(std::string_view moduleKey) = 0;
};

/// For a game without any.
class EmptyAdditionalModulesController final : public IAdditionalModulesController {
public:
    void init() override {}
    void takeGift(UserGiftData* /*gift*/) override {}
    void test() override {}
    void openDialog(std::string_view /*moduleKey*/) override {}
};

} // namespace vavar
