/*
 * Keeps a bounded log of calls and decides for each which fault it meets. Tests set faults with
 * inject or failAtRandom, note consumes them as calls arrive, and mend clears them and wakes the
 * threads held in stall. One mutex guards the log, the faults and the random numbers.
 */
#include "sandbox/Journal.h"

#include "runtime/base/Strings.h"

#include <algorithm>

namespace vavar {

namespace {

// An empty pattern matches every line.
bool matches(const std::string& line, const Journal::Pattern& pattern) {
    return std::ranges::all_of(pattern, [&](const std::string& text) { return contains(line, text); });
}

} // namespace

Fault Journal::note(std::string line) {
    const std::scoped_lock lock(_mutex);
    if (_lines.size() == LINES_KEPT) {
        _lines.pop_front();
    }
    _lines.push_back(std::move(line));
    // Injections take precedence over random faults. A spent one stays in the list at 0 and is
    // passed over, so older ones behind it can match.
    for (Injection& injection : _injections) {
        if (injection.timesLeft > 0 && matches(_lines.back(), injection.pattern)) {
            --injection.timesLeft;
            return injection.fault;
        }
    }
    if (_random.next() < _failingShare) {
        return _random.below(2) == 0 ? Fault::fail : Fault::rubbish;
    }
    return Fault::none;
}

void Journal::stall() {
    std::unique_lock lock(_mutex);
    // Spent injections count here too, so a thread held here goes on only after mend empties the
    // list.
    _mended.wait(lock, [this] { return _injections.empty(); });
}

void Journal::inject(Fault fault, Pattern pattern, int times) {
    const std::scoped_lock lock(_mutex);
    // The front is searched first, which lets the latest injection win.
    _injections.push_front({fault, std::move(pattern), times});
}

void Journal::failAtRandom(double share, std::uint64_t seed) {
    const std::scoped_lock lock(_mutex);
    _failingShare = share;
    _random = Random(seed);
}

void Journal::mend() {
    const std::scoped_lock lock(_mutex);
    _failingShare = 0;
    _injections.clear();
    _mended.notify_all();
}

std::vector<std::string> Journal::lines(const Pattern& pattern) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> found;
    std::ranges::copy_if(_lines, std::back_inserter(found), [&](const auto& line) { return matches(line, pattern); });
    return found;
}

} // namespace vavar
