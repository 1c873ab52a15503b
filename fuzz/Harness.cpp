/*
 * Turns the bytes that libFuzzer hands over into one call of the linked fuzz function, with a log
 * capture, a file system and an error listener made afresh around it. A broken promise prints its
 * text and aborts the process, which libFuzzer records as a crash.
 */
#include "Harness.h"

#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/io/FileSystem.h"
#include "support/Folders.h"

#include <cstdlib>

namespace vavar {

namespace {

/// Nothing can be stored below it, so that no input leaves anything behind for the next.
constexpr const char* NO_STORAGE = "/dev/null";

void tryInput(std::string_view input) {
    const LogCapture quiet;
    const FileSystem files(builtPackage(), NO_STORAGE);
    const Owner watcher;
    // An error that the loop caught does not reach this function as an exception, so the listener
    // makes it a finding.
    uncaughtErrors().add({&watcher, [](const std::exception& error) { require(false, error.what()); }});
    fuzz(input);
}

} // namespace

void require(bool kept, std::string_view promise) {
    if (!kept) {
        fmt::print(stderr, "SUMMARY: {}\n", promise);
        std::abort();
    }
}

std::string packagedFile(std::string_view address) {
    // Dereferences the result unchecked, so the address must be one that the package holds.
    return *FileSystem::current().package().read(address);
}

Value jsonIn(std::string_view text) {
    Result<Value> parsed = parseJson(text);
    return parsed ? *std::move(parsed) : Value();
}

Value answerIn(const Value& member) {
    return member.isString() ? jsonIn(member.toString()) : member;
}

} // namespace vavar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vavar::tryInput({reinterpret_cast<const char*>(data), size});
    return 0;
}
