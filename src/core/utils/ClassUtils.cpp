/*
 * Turns runtime type information into readable names and finds a class's first base, through the
 * type structures of the Itanium C++ ABI.
 */
#include "core/utils/ClassUtils.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vavar {

namespace {
constexpr std::string_view SCOPE = "::";
}

QualifiedName ClassUtils::parseClassQName(std::string_view name) {
    // Splits at the last "::", so "vavar::game::BragDialog" gives "vavar::game" and "BragDialog".
    const auto at = name.rfind(SCOPE);
    if (at == std::string_view::npos) {
        return {"", std::string(name)};
    }
    return {std::string(name.substr(0, at)), std::string(name.substr(at + SCOPE.size()))};
}

std::string ClassUtils::parseClassName(std::string_view name) {
    const QualifiedName parts = parseClassQName(name);
    return parts.nameSpace.empty() ? std::string(name) : parts.localName;
}

std::string ClassUtils::qualifiedName(const std::type_info& type) {
    // The demangler allocates with malloc, so free must release the text. It gives null on
    // failure, and the mangled name then serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

const std::type_info* ClassUtils::getSuperclass(const std::type_info& type) {
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return single->__base_type;
    }
    // Several, virtual or non-public bases use this layout, which holds at least one entry.
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        return several->__base_info[0].__base_type;
    }
    return nullptr;
}

} // namespace vavar
