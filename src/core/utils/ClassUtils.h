#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace vavar {

struct QualifiedName {
    std::string nameSpace;
    std::string localName;

    bool operator==(const QualifiedName&) const = default;
};

/// The names of classes, for logs and error messages. Each function takes an object, meaning its
/// own class, or a `typeid`.
class ClassUtils {
public:
    [[nodiscard]] static QualifiedName parseClassQName(std::string_view name);
    [[nodiscard]] static std::string parseClassName(std::string_view name);

    /// "vavar::UserData"
    [[nodiscard]] static std::string qualifiedName(const std::type_info& type);

    [[nodiscard]] static const std::type_info& getClass(const std::type_info& type) { return type; }
    [[nodiscard]] static const std::type_info& getClass(const auto& object) { return typeid(object); }

    [[nodiscard]] static QualifiedName getClassQName(const auto& object) {
        return parseClassQName(qualifiedName(getClass(object)));
    }

    [[nodiscard]] static std::string getClassName(const auto& object) {
        return parseClassName(qualifiedName(getClass(object)));
    }

    /// The first base class, if there is one.
    [[nodiscard]] static const std::type_info* getSuperclass(const std::type_info& type);

    [[nodiscard]] static std::optional<std::string> getSuperclassName(const auto& object) {
        const std::type_info* base = getSuperclass(getClass(object));
        return base ? std::optional(getClassName(*base)) : std::nullopt;
    }
};

} // namespace vavar
