#include "gamePlatform/controllers/MailController.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/platform/ServerControllerEvent.h"
#include "gamePlatform/data/mailbox/Gift.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Log.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"

#include <algorithm>

namespace vavar {

namespace {

constexpr std::string_view TEXTS = "send_gift_window";

// A device that credited all that one check reads still remembers every one of them.
static_assert(CreditJournal::MOST_LETTERS_CREDITED >= UserGiftsCollection::MOST_LETTERS);

constexpr std::pair<std::string_view, std::string_view> GIFT_NAMES[] = {
    {Gift::LIVE, "life"},
    {Gift::TOAD, "toad"},
    {Gift::UNLOCK_HELP, "unlock"},
};

/// What analytics calls a gift.
std::string giftName(std::string_view type, const Value& additionalData) {
    for (const auto& [known, name] : GIFT_NAMES) {
        if (known == type) {
            return std::string(name);
        }
    }
    return type == Gift::ADDITIONAL_MODULE_GIFT ? additionalData["giftName"].toString() : "";
}

/// Throws for a gift that the social network has no object for.
std::string graphObjectOf(std::string_view type, const Value& additionalData) {
    const Value& own = additionalData["opengraphObjectId"];
    return own.toBool() ? own.toString() : Gift::getOpenGraphObjectId(type);
}

/// The Open Graph object that accepting the mail sends back, if it sends one.
std::optional<std::string> returnGiftFor(const UserGiftData& mail) {
    if (!mail.isResendable()) {
        return std::nullopt;
    }
    try {
        return graphObjectOf(mail.attachmentType(), mail.attachedAdditionalData());
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

MailController::MailController(SystemController& system, UserGiftsCollection* mailbox, Milliseconds checkInterval)
    : PlatformController(system), _mailbox(mailbox), _rewardDialogs(make<RewardShowcase>()) {
    const Callback<> checkMail{this, [this] { check(); }};
    Scheduler::current().every(checkInterval, checkMail);
    system.socialData()->checkMailFunction = checkMail;
    server().addEventListener(ServerControllerEvent::REQUEST_COMPLETE, {this, &MailController::onServerAnswer});
}

void MailController::check(Callback<> callback) {
    if (callback) {
        if (_checkCallback) {
            throw Error("Callback already assigned");
        }
        _checkCallback = std::move(callback);
    }
    server().checkGifts();
}

void MailController::onServerAnswer(ServerControllerEvent& answer) {
    if (answer.ident() == IServerController::EVENT_SERVER_CHECK_GIFTS) {
        useAnswer(answer.data(), [this](const Value& list) { onMailList(list); });
        std::exchange(_checkCallback, nullptr)();
    } else if (answer.ident() == IServerController::EVENT_SERVER_REWARD_UNLOCK) {
        check();
    } else if (answer.ident() == IServerController::EVENT_SERVER_TAKE_GIFTS_BY_ID) {
        // A take that failed leaves the letters in the account's mailbox, where another device of
        // the account would credit them again: the server's lists learn now that they were credited.
        if (!answer.data().hasValue()) {
            game().userController()->uploadCredits();
        }
        game().userController()->saveUser();
    }
}

void MailController::onMailList(const Value& list) {
    // A letter that cannot be read is passed over by the mailbox; it costs none of the others.
    if (!list.isArray()) {
        logDebug("[MailController] Bad mail data");
        return;
    }
    // However many the server lists, one check reads only the first of them: the rest stay with
    // the server, and come once these are taken.
    const ValueArray& letters = list.items();
    const std::size_t read = std::min(letters.size(), UserGiftsCollection::MOST_LETTERS);
    if (read < letters.size()) {
        logWarning("WARNING! The server lists {} letters: the first {} are read, and the rest wait on the server",
                   letters.size(), read);
    }
    // A letter that was credited but that the server lists again was not taken out: it is asked
    // for once more, once its credit is on disk.
    CreditJournal& journal = game().userController()->journal();
    Value fresh = Value::array();
    Ids again;
    bool credited = false;
    CreditJournal::MailList listed{.whole = read == letters.size(), .now = server().serverTime()};
    Ids ids;
    ids.reserve(read);
    for (std::size_t index = 0; index < read; ++index) {
        ids.push_back(letters[index]["mid"].toString());
    }
    const std::vector<bool> known = journal.knowsEach(CreditJournal::Ledger::mails, ids);
    for (std::size_t index = 0; index < read; ++index) {
        const std::string& id = ids[index];
        listed.ids.insert(id);
        if (_beingTaken.contains(id)) {
            continue;
        }
        if (!known[index]) {
            fresh.push(letters[index]);
            continue;
        }
        credited = true;
        if (!_takesWaiting.contains(id)) {
            again.push_back(id);
        }
    }
    const std::size_t forgotten = journal.noteListedMails(listed);
    if (!again.empty()) {
        journal.tell(takeOut(std::move(again)));
    }
    // A take that waits for a write that failed goes once one holds: the next save may.
    if (credited && journal.waitsForWrite()) {
        game().userController()->saveUser();
    }
    _mailbox->readExternal(Value::object({{std::string(UserGiftsCollection::FIELD), fresh}}));
    if (processGifts() || forgotten > 0) {
        game().userController()->saveUser();
    }
}

CreditJournal::Tell MailController::takeOut(Ids ids) {
    _takesWaiting.insert(ids.begin(), ids.end());
    return {this, [this, ids = std::move(ids)] {
                for (const std::string& id : ids) {
                    _takesWaiting.erase(id);
                }
                server().takeGiftsById(ids);
            }};
}

bool MailController::processGifts() {
    Mails rewards;
    Mails needlessHelp;
    for (const auto& mail : _mailbox->toArray()) {
        if (mail->isRewardGeneric() || mail->isRewardForReturn()) {
            rewards.push_back(mail);
        } else if (mail->attachedUnlockKey() && !mail->isRequest() && !waitsAtGate()) {
            needlessHelp.push_back(mail);
        }
    }
    take(rewards);
    acceptMails(needlessHelp);
    return !needlessHelp.empty();
}

bool MailController::waitsAtGate() const {
    const UserData::LockTimes& waits = player().levelLockTimes();
    const auto wait = waits.find(player().levels()->last()->proto()->number());
    // Only 0 means opened: on a clock set before 1970 a running wait began at a moment below 0.
    return wait != waits.end() && wait->second != 0;
}

void MailController::accept(UserGiftData* mail) {
    acceptMails({mail});
}

void MailController::acceptAll() {
    acceptMails(_mailbox->toArray());
}

void MailController::acceptMails(const Mails& mails) {
    // A letter that there is no room to credit stays in the mailbox (`takeNow`), so its gift is
    // not sent back before: accepted again once there is room, it would be sent back twice. The
    // room is what the letters being taken and those waiting for a send-back leave.
    const CreditJournal& journal = game().userController()->journal();
    std::size_t held = _toTake.size();
    for (const auto& pending : _sendBacks) {
        held += pending.second.size();
    }
    std::size_t room = journal.roomForLetters() - std::min(journal.roomForLetters(), held);
    Mails plain;
    std::map<std::string, Mails> groups;
    for (const auto& mail : mails) {
        if (waitsForSendBack(*mail) || _beingTaken.contains(mail->id())) {
            continue;
        }
        const bool known = journal.knows(CreditJournal::Ledger::mails, mail->id());
        if (const auto returnGift = returnGiftFor(*mail); returnGift && (known || room > 0)) {
            groups[*returnGift].push_back(mail);
        } else if (!returnGift) {
            plain.push_back(mail);
        }
        if (!known && room > 0) {
            --room;
        }
    }
    take(plain);
    for (const auto& [objectId, group] : groups) {
        sendBack(objectId, group);
    }
}

bool MailController::waitsForSendBack(const UserGiftData& mail) const {
    // A check meanwhile lists the letter again in a record of its own.
    return std::ranges::any_of(_sendBacks, [&mail](const auto& pending) {
        return std::ranges::any_of(pending.second, [&mail](const auto& waiting) { return waiting->id() == mail.id(); });
    });
}

void MailController::sendBack(const std::string& objectId, const Mails& mails) {
    Ids senders;
    for (const auto& mail : mails) {
        senders.push_back(mail->fromId());
    }
    const unsigned request = ++_sendBackRequests;
    _sendBacks[request] = mails;
    // The player chooses friends in the network's own dialog for as long as they like, so this
    // wait has no end of its own; it holds up no other letter.
    askToSend(senders, translate(TEXTS, "posting_message"), {.action_type = "send", .object_id = objectId},
              {this, [this, request](const SocialAnswer& answer) { completeSendBack(request, answer); }});
}

void MailController::completeSendBack(unsigned request, const SocialAnswer& answer) {
    const auto pending = _sendBacks.find(request);
    if (pending == _sendBacks.end()) {
        return;
    }
    const Mails group = std::move(pending->second);
    _sendBacks.erase(pending);
    take(group, answer.request);
}

void MailController::take(const Mails& mails, const std::optional<std::string>& sendBackRequest) {
    for (const auto& mail : mails) {
        if (_beingTaken.insert(mail->id()).second) {
            _toTake.push_back({mail, sendBackRequest});
        }
    }
    if (!_sliceAwaited && !_toTake.empty()) {
        takeSlice();
    }
}

void MailController::takeSlice() {
    // A slice's credit, its write and the news of its letters fit in a frame.
    static constexpr std::size_t LETTERS_PER_SLICE = 25;
    Mails slice;
    while (!_toTake.empty() && slice.size() < LETTERS_PER_SLICE) {
        ToTake next = std::move(_toTake.front());
        _toTake.pop_front();
        _beingTaken.erase(next.mail->id());
        if (next.sendBackRequest) {
            social().trackInviteSent("1", *next.sendBackRequest, "sending",
                                     giftName(next.mail->attachmentType(), next.mail->attachedAdditionalData()));
        }
        slice.push_back(std::move(next.mail));
    }
    _sliceAwaited = !_toTake.empty();
    if (_sliceAwaited) {
        Scheduler::current().frames().afterFrames(1, {this, &MailController::takeSlice});
    }
    takeNow(slice);
}

void MailController::takeNow(const Mails& mails) {
    if (mails.empty()) {
        return;
    }
    CreditJournal& journal = game().userController()->journal();
    Ids allIds;
    for (const auto& mail : mails) {
        allIds.push_back(mail->id());
    }
    // While the device holds as many letters' ids as it may, a new letter waits in the mailbox and
    // on the server: its id would have no place, and a letter whose id is forgotten is paid again.
    const std::vector<bool> known = journal.knowsEach(CreditJournal::Ledger::mails, allIds);
    std::size_t room = journal.roomForLetters();
    Mails taken;
    Ids ids;
    std::unordered_set<std::string> admitted;
    for (std::size_t index = 0; index < mails.size(); ++index) {
        if (known[index] || admitted.contains(allIds[index]) || room > 0) {
            if (!known[index] && admitted.insert(allIds[index]).second) {
                --room;
            }
            taken.push_back(mails[index]);
            ids.push_back(allIds[index]);
        }
    }
    if (taken.size() < mails.size()) {
        logWarning("WARNING! {} letters wait on the server: the device holds the ids of {} letters, as many as it "
                   "may credit, until the server has taken and it has forgotten some",
                   mails.size() - taken.size(), CreditJournal::MOST_LETTERS_CREDITED);
    }
    if (taken.empty()) {
        return;
    }
    Mails inMailbox = taken;
    for (const auto& mail : taken) {
        // A check while the letter waited for its send-back may have listed it in a record of its own.
        if (UserGiftData* listedAgain = _mailbox->getById(mail->id())) {
            inMailbox.emplace_back(listedAgain);
        }
    }
    _mailbox->removeGifts(inMailbox);
    Mails credited;
    // The server takes a letter out only once its credit is on disk. Until then it keeps it, and
    // a run that ends first credits it again from there.
    journal.creditOnce(
        CreditJournal::Ledger::mails, ids,
        [&](std::size_t index) {
            if (!taken[index]->isRequest()) {
                credit(*taken[index]);
                credited.push_back(taken[index]);
            }
        },
        takeOut(ids));
    for (const auto& mail : credited) {
        present(*mail);
    }
}

void MailController::present(UserGiftData& mail) {
    // A mail whose amounts were all refused gives nothing, and is not shown as a present: neither
    // as a reward nor as the present kept for a player's return.
    const bool gives = !mail.reward().isEmpty();
    if (mail.isRewardGeneric() && gives) {
        _rewardDialogs->show(DialogManager::init(DialogBindings::REWARD_DIALOG, &mail));
    } else if (mail.isRewardForReturn() && gives) {
        _rewardDialogs->show(DialogManager::init(DialogBindings::BONUS_DIALOG, "forReturn"));
    }
    if (mail.attachedAdditionalData().hasValue()) {
        system().additionalModulesController()->takeGift(&mail);
    }
}

void MailController::credit(const UserGiftData& mail) {
    RewardPrototypeData reward = mail.reward();
    // Help counts only for the gate that is waiting now, never for a later one.
    if (!waitsAtGate()) {
        reward.unlockKey.clear();
    }
    game().userController()->takeReward(reward);
}

void MailController::sendGift(const Players& players, std::string_view giftType) {
    send(players, {.giftType = std::string(giftType)});
}

void MailController::sendGiftRequest(const Players& players, std::string_view giftType, const Value& additionalData,
                                     bool readOnly) {
    send(
        players,
        {.isRequest = true, .giftType = std::string(giftType), .additionalData = additionalData, .readOnly = readOnly});
}

void MailController::send(const Players& players, const Parcel& parcel) {
    for (const bool playing : {true, false}) {
        Ids group;
        for (const auto& user : players) {
            if (user->isAppUser() == playing) {
                group.push_back(user->id());
            }
        }
        if (!group.empty()) {
            sendToGroup(group, playing, parcel);
        }
    }
}

void MailController::sendToGroup(const Ids& ids, bool arePlayers, const Parcel& parcel) {
    InviteData graph{.action_type = parcel.isRequest ? "askfor" : "send",
                     .object_id = graphObjectOf(parcel.giftType, parcel.additionalData)};
    (parcel.isRequest ? graph.asking_type : graph.sending_type) = parcel.giftType;

    std::string message = translate(TEXTS, parcel.isRequest ? "life_request" : "posting_message");
    if (parcel.isRequest && parcel.giftType == Gift::UNLOCK_HELP) {
        message = translate("lock_window", "ask_message");
    }
    const auto onAnswer = [this, ids, arePlayers, parcel](const SocialAnswer& answer) {
        // The network answers with other ids than those under which it lists friends who do not play.
        const Ids& recipients = arePlayers ? answer.to : ids;
        if (answer.ok() && !recipients.empty()) {
            deliver(recipients, parcel);
            trackSent(recipients, answer.request, parcel);
        }
    };
    askToSend(ids, message, graph, {this, onAnswer});
}

void MailController::askToSend(const Ids& ids, const std::string& message, const InviteData& graph,
                               const SocialCallback& onAnswer) {
    if (ApplicationProperties::SHOW_SOCIAL_INVITE_BOX_ON_MAIL()) {
        social().showInviteBox(translate(TEXTS, "posting_title"), message, join(ids, ","), {}, graph, onAnswer);
    } else {
        onAnswer({.to = ids});
    }
}

void MailController::deliver(const Ids& recipients, const Parcel& parcel) {
    if (parcel.isRequest) {
        server().sendRequest(parcel.giftType, join(recipients, ","), parcel.additionalData, parcel.readOnly);
    } else {
        server().sendGift(parcel.giftType, join(recipients, ","));
        game().questsController()->trackProgressRaw(QuestType::GIFT_SEND, parseInteger(parcel.giftType),
                                                    static_cast<int>(recipients.size()));
    }
    player().markAsGifted(recipients);
    player().markAsInvited(recipients);
}

void MailController::trackSent(const Ids& recipients, const std::string& requestId, const Parcel& parcel) {
    const auto playing = std::ranges::count_if(recipients, [this](const std::string& id) {
        const UserData* user = world().getUserById(id);
        return user && user->isAppUser();
    });
    const auto invited = std::ssize(recipients) - playing;
    const std::string action = parcel.isRequest ? "ask_for" : "send";
    const std::string name = giftName(parcel.giftType, parcel.additionalData);
    if (playing > 0) {
        social().trackInviteSent(std::to_string(playing), requestId, action, name);
    }
    if (invited > 0) {
        social().trackInviteSent(std::to_string(invited), requestId, "invite", action, name);
    }
}

} // namespace vavar
