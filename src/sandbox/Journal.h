#pragma once

#include "runtime/base/Random.h"

#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

namespace vavar {

enum class Fault { none, fail, stall, rubbish };

/// Every call that a stand-in gets is noted here as one line, such as "store purchase ID" or
/// "GET /mail/list/3/TOKEN", and learns here whether it is to go wrong. Any thread may use it.
class Journal {
public:
    /// A line matches if it holds all of these texts.
    using Pattern = std::vector<std::string>;

    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    /// Notes a call, and says how it is to be answered.
    Fault note(std::string line);
    /// Holds up a server's thread until the faults are mended.
    void stall();

    /// Makes the next so many matching calls go wrong. The latest fault that matches holds.
    void inject(Fault fault, Pattern pattern, int times = ALWAYS);
    /// Makes that share of the other calls fail, or be answered with rubbish.
    void failAtRandom(double share, std::uint64_t seed);
    void mend();

    /// The matching ones of the latest calls, oldest first.
    [[nodiscard]] std::vector<std::string> lines(const Pattern& pattern = {}) const;

private:
    static constexpr std::size_t LINES_KEPT = 1000;

    struct Injection {
        Fault fault;
        Pattern pattern;
        int timesLeft;
    };

    mutable std::mutex _mutex;
    std::condition_variable _mended;
    std::deque<std::string> _lines;
    std::deque<Injection> _injections;
    double _failingShare = 0;
    Random _random;
};

} // namespace vavar
