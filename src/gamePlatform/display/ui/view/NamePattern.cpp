/*
 * Compiles the expression once and keeps it in the closure for every match; a malformed one throws
 * std::regex_error on construction.
 */
#include "gamePlatform/display/ui/view/NamePattern.h"

#include <regex>

namespace vavar {

NamePattern::NamePattern(std::string_view expression)
    : _matches([compiled = std::regex(expression.begin(), expression.end())](std::string_view name) {
          return std::regex_search(name.begin(), name.end(), compiled);
      }) {}

} // namespace vavar
