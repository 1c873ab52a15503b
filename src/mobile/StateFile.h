#pragma once

#include "runtime/base/Result.h"
#include "runtime/base/Value.h"

#include <future>

namespace vavar {

/// The player's state on the device. At every moment the file holds one whole state, and a file
/// that cannot be used is kept for whoever can mend it rather than overwritten.
class StateFile {
public:
    /// Syncing can take a phone's storage longer than a frame, so a live game leaves it to another
    /// thread. A run on a virtual clock writes at once, which keeps the file in step with its time.
    enum class Writing { atOnce, inBackground };

    /// The address is the same in the storage directory and, for the default state, in the package.
    explicit StateFile(std::string address, Writing writing = Writing::atOnce)
        : _address(std::move(address)), _writing(writing) {}

    /// The text of the saved state. With none, or a damaged one, it starts from the packaged
    /// default. Anything else in the file's place, such as a directory, is damaged too, and is set
    /// aside first. A package without the default, or a damaged file that cannot be set aside, is a
    /// `FatalError`.
    [[nodiscard]] std::string load();
    /// Saves reach the file in order. A failure is logged, and leaves the earlier state in place.
    void save(const Value& player);
    /// Waits until every save so far has been written. False if the last one failed.
    bool finishSaving();

private:
    [[nodiscard]] std::string startAfresh();
    void write(std::string text);

    std::string _address;
    Writing _writing;
    /// It waits for the write before it, and destroying it waits for it.
    std::future<bool> _lastWrite;
    bool _lastWriteSucceeded = true;
};

} // namespace vavar
