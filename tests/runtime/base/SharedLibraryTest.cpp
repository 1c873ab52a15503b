/*
 * Loads a shared library by name, looks up functions in it and checks the error texts for a
 * missing library and a missing function. Typed function pointers receive what is found, either
 * singly or gathered in a table that loadOnce fills through a callback.
 */
#include "runtime/base/SharedLibrary.h"

#include <gtest/gtest.h>

namespace vavar {
namespace {

// The compression library is one that every machine with the game has.
constexpr const char* PRESENT = "libz.so.1";

TEST(SharedLibrary, FindsTheFunctionsOfALibraryThatIsThere) {
    const Result<SharedLibrary> library = SharedLibrary::load(PRESENT);
    ASSERT_TRUE(library) << library.error();
    const char* (*version)() = nullptr;
    ASSERT_TRUE(library->find(version, "zlibVersion"));
    EXPECT_EQ(std::string(version()).substr(0, 2), "1.");
}

TEST(SharedLibrary, SaysWhatIsMissing) {
    const Result<SharedLibrary> absent = SharedLibrary::load("libnot-installed.so.9");
    ASSERT_FALSE(absent);
    EXPECT_NE(absent.error().find("libnot-installed.so.9"), std::string::npos) << absent.error();

    int (*function)() = nullptr;
    const Result<void> found = SharedLibrary::load(PRESENT)->find(function, "noSuchFunction");
    EXPECT_FALSE(found);
    EXPECT_EQ(found.error(), "libz.so.1 has no noSuchFunction");
    // The failed search leaves the caller's pointer null, as it was.
    EXPECT_EQ(function, nullptr);
}

struct ZlibTable {
    const char* (*version)() = nullptr;
};

TEST(SharedLibrary, SetsUpATableOfFunctionsOnce) {
    int fills = 0;
    const auto fill = [&](const SharedLibrary& library, ZlibTable& table) {
        ++fills;
        return library.find(table.version, "zlibVersion");
    };
    // The first call runs fill. The second gets the same table, compared by address below, and
    // leaves the count at 1.
    const Result<const ZlibTable*> first = SharedLibrary::loadOnce<ZlibTable>(PRESENT, fill);
    const Result<const ZlibTable*> second = SharedLibrary::loadOnce<ZlibTable>(PRESENT, fill);
    ASSERT_TRUE(first) << first.error();
    EXPECT_EQ(*first, *second);
    EXPECT_NE((*first)->version, nullptr);
    EXPECT_EQ(fills, 1);
}

} // namespace
} // namespace vavar
