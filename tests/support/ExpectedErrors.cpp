/*
 * Counts the living collectors per thread, so that of several nested ones the last to go ends the
 * collecting, and keeps each error as text.
 */
#include "support/ExpectedErrors.h"

#include "runtime/base/Errors.h"

namespace vavar {
namespace {

thread_local int collectors = 0;

} // namespace

ExpectedErrors::ExpectedErrors() {
    ++collectors;
    uncaughtErrors().add({this, [this](const std::exception& error) { _messages.emplace_back(error.what()); }});
}

ExpectedErrors::~ExpectedErrors() {
    --collectors;
}

bool ExpectedErrors::active() {
    return collectors > 0;
}

} // namespace vavar
