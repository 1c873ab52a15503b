// Commands that set the sandbox up, make its stand-ins go wrong, and check what they were asked.

#include "drive/Command.h"
#include "runtime/base/Json.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"
#include "sandbox/Sandbox.h"

#include <iostream>
#include <map>

namespace vavar::drive {
namespace {

// The phone is asked for first and its result dropped, as the sandbox is looked up only once the
// phone is there. Every command that needs the sandbox goes through here and so fails with the
// same message when there is none.
Sandbox& sandboxOf(Driver& driver) {
    std::ignore = driver.phone();
    if (!Sandbox::installed()) {
        throw Error("there is no sandbox with --offline");
    }
    return *Sandbox::installed();
}

// Takes all the arguments that are left, so whatever else a command reads has to be read before
// this. With none left the pattern is empty.
Journal::Pattern patternOf(Arguments& arguments) {
    Journal::Pattern pattern;
    while (!arguments.empty()) {
        pattern.push_back(arguments.word());
    }
    return pattern;
}

// The fault is a template parameter so that each kind becomes a plain function, which is what the
// table of commands holds.
template <Fault FAULT>
void inject(Driver& driver, Arguments& arguments) {
    const std::string times = arguments.word();
    // "fail 2 mail" gives a count of 2 and the pattern "mail". ALWAYS has to be above zero itself
    // to pass the check below.
    const int count = times == "all" ? Journal::ALWAYS : toInt32(parseNumber(times));
    if (count <= 0) {
        throw Error("expected 'all' or a number of calls");
    }
    sandboxOf(driver).journal.inject(FAULT, patternOf(arguments), count);
}

void flaky(Driver& driver, Arguments& arguments) {
    // The script gives a percentage, so 5 becomes 0.05. The seed comes from the driver's own
    // random source, so the same seed there leads to the same one here.
    sandboxOf(driver).journal.failAtRandom(arguments.amount() / 100, driver.random().nextBits());
}

void mend(Driver& driver, Arguments&) {
    sandboxOf(driver).journal.mend();
}

void received(Driver& driver, Arguments& arguments) {
    const auto expected = static_cast<std::size_t>(arguments.amount());
    const auto lines = sandboxOf(driver).journal.lines(patternOf(arguments));
    // The number must match exactly, so "received 0 TEXT" checks that no such call was made. On a
    // mismatch the calls that were found are listed in the error.
    if (lines.size() != expected) {
        throw Error(fmt::format("the sandbox received {} such calls\n{}", lines.size(), join(lines, "\n")));
    }
}

// Looks for the texts one after another, and other calls may lie between them. With the calls A,
// B, A, the texts "A A" match the first and the third, while "B B" fails at its second text.
// Without any texts the command passes.
void sequence(Driver& driver, Arguments& arguments) {
    const auto lines = sandboxOf(driver).journal.lines();
    auto next = lines.begin();
    for (const std::string& text : patternOf(arguments)) {
        // The search goes on from where the last one ended, not from the beginning. That is what
        // makes the order count.
        next = std::find_if(next, lines.end(), [&](const std::string& line) { return contains(line, text); });
        if (next == lines.end()) {
            throw Error(fmt::format("no call with '{}' follows", text));
        }
        // Steps past the match, so that one call cannot stand for two texts in a row.
        ++next;
    }
}

void calls(Driver& driver, Arguments& arguments) {
    for (const std::string& line : sandboxOf(driver).journal.lines(patternOf(arguments))) {
        std::cout << line << '\n';
    }
}

void friends(Driver& driver, Arguments& arguments) {
    // Each turn reads one number from the arguments, so this order must match the help text: first
    // the friends who play, then those who can be invited.
    for (const bool playing : {true, false}) {
        sandboxOf(driver).neighbours.growTo(static_cast<std::size_t>(arguments.amount()), playing);
    }
}

void friendAnswers(Driver& driver, Arguments& arguments) {
    using Answers = GameServer::FriendAnswers;
    static const std::map<std::string, Answers, std::less<>> KINDS{
        {"honest", Answers::honest}, {"everyone", Answers::everyone},       {"flood", Answers::flood},
        {"large", Answers::large},   {"largebroken", Answers::largeBroken}, {"padded", Answers::padded}};
    const std::string kind = arguments.word();
    const auto found = KINDS.find(kind);
    // An unknown kind is refused before the sandbox is asked for, so the server keeps the answers
    // it had.
    if (found == KINDS.end()) {
        throw Error("expected honest, everyone, flood, large, largebroken or padded");
    }
    sandboxOf(driver).server.answerFriends(found->second);
}

void addFriend(Driver& driver, Arguments& arguments) {
    // Read in a statement of its own, because the level comes first in the script and the
    // arguments of one call may be evaluated in any order.
    const int level = toInt32(arguments.amount());
    sandboxOf(driver).neighbours.add(arguments.text(), "", level);
}

void mail(Driver& driver, Arguments& arguments) {
    sandboxOf(driver).server.postMail(*parseJson(arguments.rest()));
}

void promote(Driver& driver, Arguments& arguments) {
    // The trigger is read first for the same reason, as the next line asks whether anything is
    // left after it. Without a padding the number is 0.
    const std::string trigger = arguments.word();
    sandboxOf(driver).server.promote(trigger, arguments.empty() ? 0 : static_cast<std::size_t>(arguments.amount()));
}

void lagging(Driver& driver, Arguments& arguments) {
    sandboxOf(driver).server.lagBehind(*parseJson(arguments.rest()));
}

void owe(Driver& driver, Arguments& arguments) {
    sandboxOf(driver).store.owe(arguments.word());
}

void newDevice(Driver& driver, Arguments& arguments) {
    // The files may be removed only while no game is running on them, so this refuses once the
    // game has started.
    if (driver.hasStarted()) {
        throw Error("this must come right after 'restart'");
    }
    // The second test runs only if there is a word to read. Without this exact word the store's
    // file is removed along with the rest.
    const bool sameStore = !arguments.empty() && arguments.word() == "samestore";
    const Directory storage(driver.options().game.dataDir);
    // The listed addresses begin with a slash and are compared whole, so a file called server.json
    // in some other folder is removed.
    for (const std::string& file : storage.list()) {
        if (file != "/sandbox/server.json" && !(sameStore && file == "/sandbox/store.json")) {
            std::filesystem::remove(*storage.resolve(file));
        }
    }
}

// A handler reads its arguments in the order that its usage text gives, so the two have to change
// together.
constexpr Command COMMANDS[]{
    {"calls [TEXT...]", "prints the sandbox's calls that hold all these texts", calls},
    {"received N TEXT...", "fails unless the sandbox has had exactly N such calls", received},
    {"sequence TEXT...", "fails unless calls with these texts came in this order", sequence},
    {"fail N|all TEXT...", "the next N such calls fail", inject<Fault::fail>},
    {"stall N|all TEXT...", "the next N such calls are never answered", inject<Fault::stall>},
    {"rubbish N|all TEXT...", "the next N such calls are answered with rubbish", inject<Fault::rubbish>},
    {"flaky PERCENT", "that share of all calls fails or is answered with rubbish", flaky},
    {"mend", "the sandbox answers properly again", mend},
    {"friends PLAYING INVITABLE", "adds friends until there are so many of each kind", friends},
    {"friendanswers KIND",
     "the server answers the friends' records honestly, with everyone's, with a flood of tiny objects, with each "
     "record padded with tiny objects, or the next batch with 8 MiB (large, or largebroken with bytes that are not "
     "UTF-8)",
     friendAnswers},
    {"friend LEVEL NAME", "adds a friend; one at level 0 can be invited", addFriend},
    {"mail JSON", "puts a mail into the player's mailbox on the server", mail},
    {"promote TRIGGER [PADDING]",
     "the server offers a promotion at that trigger, described with so many tiny objects more", promote},
    {"newdevice [samestore]",
     "after 'restart': empties the data directory but for the server's account, and the store's with samestore",
     newDevice},
    {"lagging JSON", "the server answers every upload with these levels, in this run and the next (null ends it)",
     lagging},
    {"owe PRODUCT_ID", "the store delivers a paid purchase before its next details", owe},
};

} // namespace

std::span<const Command> sandboxCommands() {
    return COMMANDS;
}

} // namespace vavar::drive
