#pragma once

#include <string>
#include <string_view>
#include <vector>

// Addresses, percent-encoding and form fields.
namespace vavar {

struct FormField {
    std::string name;
    std::string value;

    bool operator==(const FormField&) const = default;
};

using FormFields = std::vector<FormField>;

/// True for "http://" and "https://". Every other address is a local one.
[[nodiscard]] bool isWebAddress(std::string_view address);
/// Drops everything from the first "?" on.
[[nodiscard]] std::string_view withoutQuery(std::string_view address);
/// The file's name without folder, extension and query: "/img/3.atf?v=1" gives "3".
[[nodiscard]] std::string fileNameOf(std::string_view address);
/// In lower case and without the dot; empty if there is none.
[[nodiscard]] std::string extensionOf(std::string_view address);

/// Escapes what may not stand in an address, and keeps its separators.
[[nodiscard]] std::string encodeUri(std::string_view text);
/// Escapes the separators too, for text that is to be one part of an address.
[[nodiscard]] std::string encodeUriComponent(std::string_view text);
/// A percent sign that starts no escape is kept.
[[nodiscard]] std::string decodeUriComponent(std::string_view text);

/// "name=value&...", for a query or the body of a POST.
[[nodiscard]] std::string encodeForm(const FormFields& fields);
[[nodiscard]] FormFields decodeForm(std::string_view text);

} // namespace vavar
