/*
 * Runs the linked-jackpot poll. Bets are summed as they are placed, and a timer both eases the
 * shown meters toward their targets and starts a poll once the interval has passed. Each poll runs
 * on its own thread: it reads a clock shared in the settings store to decide whether this game may
 * ask the service, sends the bet total over HTTP, and posts the result back to the host.
 * FinishPoll then applies the reply and keeps any bet not yet reported. The shared alive_ flag
 * stops a posted result from reaching a destroyed object.
 */
#include "jackpots/bb.h"

#include <cstdio>

#include "platform/settings_store.h"

namespace tresmont {

// Carries back from the poll thread the clock it read (if any), whether polling was allowed,
// whether the service was asked, and the reply.
struct TBB::PollResult {
    bool clockFound = false;
    PollClock clock;
    bool allowed = true;
    bool asked = false;
    HttpReply reply;
};

TBB::TBB(Host& host, SettingsStore& store, BBHooks& hooks, std::string serviceUrl, std::function<double()> systemTicks)
    : host_(host), store_(store), hooks_(hooks), serviceUrl_(std::move(serviceUrl)), systemTicks_(std::move(systemTicks)) {
    // The timer is created stopped; AddBet starts it on the first bet.
    timer_ = host_.CreateTimer("TimerBB", kTimerBBMs, [this] { TimerTick(); });
    timer_->Stop();
}

// Stops the timer and clears alive_ before joining, so a result posted later is dropped. The join
// waits for any HTTP request still out.
TBB::~TBB() {
    timer_->Stop();
    *alive_ = false;
    if (pollThread_.joinable()) pollThread_.join();
}

void TBB::AddBet(int lines, double betPerLine) {
    if (!hooks_.PlayLinkedJackpots() || !serviceEnabled_) return;
    // For example, 20 lines at 0.05 add 1.0 to the unreported total.
    BetSincePoll += lines * betPerLine;
    timer_->Start();
}

void TBB::TimerTick() {
    if (!hooks_.PlayLinkedJackpots()) return;
    // The first four polls use the minimum interval, whatever value was set before.
    if (PollCount < 4) PollInterval = kMinPollInterval;
    // Meters step only after a first poll has set their targets.
    if (PollCount > 0) StepMeters();
    if (!serviceEnabled_) {
        timer_->Stop();
        return;
    }
    // Closing stops the timer, but this tick may still start one poll.
    if (hooks_.Closing()) timer_->Stop();
    const float now = static_cast<float>(host_.Ticks());
    // A new poll waits for the interval to pass, for the previous poll to end, for no feature to
    // be running and for no win to be pending.
    if (now - LastPollTick >= PollInterval && !PollRunning && !hooks_.FeatureInProgress() && !WonPending) {
        LastPollTick = now;
        StartPoll();
    }
}

void TBB::CheckPollClock() {
    const auto clock = ReadPollClock(store_);
    if (!clock) {
        WriteClock();
        return;
    }
    ClockGameType = clock->GameType;
    ClockTick = clock->Tick;
    PollAllowed = PollClockAllows(*clock, systemTicks_());
}

void TBB::WriteClock() {
    // A store that cannot be written only lets the family poll a little more often.
    WritePollClockValue(store_, PollClock{kOurGameType, static_cast<float>(systemTicks_())});
}

void TBB::StepMeters() {
    for (size_t i = 0; i < 4; ++i) {
        double& shown = MeterShown[i];
        // Each tick moves 1/110 of the remaining gap, so a meter going from 0 to 110 shows 1.00
        // after the first step.
        shown += (MeterTarget[i] - shown) / 110.0;
        // The meter jumps to its target when it overshoots, when its text still reads 0.00, or
        // while a win is pending.
        if (shown > MeterTarget[i] || meterText_[i] == "0.00" || WonPending) shown = MeterTarget[i];
        char text[64];
        std::snprintf(text, sizeof text, "$%-.2f", shown);
        meterText_[i] = text;
    }
    hooks_.MetersChanged();
}

HttpRequest TBB::PollRequest() const {
    const BBReportIdentity id = hooks_.Identity();
    char bet[64];
    // %.15g sends the total with up to 15 significant digits and no trailing zeros, so 1.5 is sent
    // as 1.5.
    std::snprintf(bet, sizeof bet, "%.15g", BetSincePoll);
    HttpRequest r;
    r.baseUrl = serviceUrl_;
    r.path = std::string(kJackpotPath);
    r.joiner = "&&";
    r.query = {{"GRC", id.PlayerCode}, {"GT", "38"},  {"RC", "5"},
               {"GV", id.Version},     {"SC", ""},    {"BET", bet},
               {"GP", std::to_string(id.GamesPlayed)}, {"GC", "500096"}, {"H", id.Machine.substr(0, 6)}};
    return r;
}

void TBB::StartPoll() {
    PollRunning = true;
    hooks_.ShowActivityLamp(true);
    if (pollThread_.joinable()) pollThread_.join();   // the last one has posted its end already
    // The total at send time is captured, so FinishPoll subtracts only what was reported.
    const double reportedBet = BetSincePoll;
    // The request and the enabled flag are taken on this thread. The thread holds its own copy of
    // the alive_ pointer, so the flag outlives the object.
    pollThread_ = std::thread([this, request = PollRequest(), reportedBet, alive = alive_, enabled = serviceEnabled_] {
        PollResult result;
        if (enabled) result = RunPoll(store_, systemTicks_, request);
        else result.allowed = false;
        host_.Post([this, alive, result = std::move(result), reportedBet] {
            if (*alive) FinishPoll(result, reportedBet);
        });
    });
}

TBB::PollResult TBB::RunPoll(SettingsStore& store, const std::function<double()>& ticks, const HttpRequest& request) {
    PollResult r;
    // When no clock is stored, this game writes its own and goes on to poll.
    if (const auto clock = ReadPollClock(store)) {
        r.clockFound = true;
        r.clock = *clock;
        r.allowed = PollClockAllows(*clock, ticks());
    } else {
        WritePollClockValue(store, PollClock{kOurGameType, static_cast<float>(ticks())});
    }
    if (!r.allowed) return r;
    r.asked = true;
    r.reply = HttpGet(request);
    return r;
}

void TBB::FinishPoll(const PollResult& result, double reportedBet) {
    if (result.clockFound) {
        ClockGameType = result.clock.GameType;
        ClockTick = result.clock.Tick;
        PollAllowed = result.allowed;
    }
    if (!result.asked) {
        // Another game of the family asked the service a moment ago. The bets stay for
        // the next report: dropping them would take the player's share out of the pool.
        hooks_.ShowMeters(false);
    } else {
        const bool feature = hooks_.FeatureInProgress();
        hooks_.ShowMeters(!feature && !hooks_.PaytableUp());
        // The text the previous poll brought.
        if (Message != PreviousMessage && !Message.empty() && !PreviousMessage.empty() &&
            !hooks_.JackpotRoundRunning() && !hooks_.AnnouncementScrolling())
            hooks_.ShowAnnouncement(Message, MessageColour);
        // No reply (or an HTTP error) means the report never arrived: it is sent again.
        if (result.reply.Ok() && ApplyReply(result.reply.body, *this) != BBReplyKind::ServerError) {
            ++PollCount;
            WriteClock();
            // Bets placed while the poll was out belong to the next report.
            BetSincePoll = BetSincePoll > reportedBet ? BetSincePoll - reportedBet : 0.0;
        }
    }
    // PollRunning is cleared last, so the timer can start the next poll only after this result is
    // applied.
    PollRunning = false;
    hooks_.ShowActivityLamp(false);
}

}  // namespace tresmont
