#include "runtime/base/Errors.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests need neither a display nor a sound card, and use none that happens to be there.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // The loop survives an exception in a callback; a test must not pass because of that.
    const vavar::Owner owner;
    vavar::uncaughtErrors().add({&owner, [](const std::exception& error) {
                                     if (!vavar::ExpectedErrors::active()) {
                                         ADD_FAILURE() << "Uncaught error: " << error.what();
                                     }
                                 }});

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
