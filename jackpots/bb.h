#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "jackpots/bb_reply.h"
#include "jackpots/poll_clock.h"
#include "platform/host.h"
#include "platform/http_client.h"

namespace tresmont {

class SettingsStore;

// What the service reports about the player with every poll.
struct BBReportIdentity {
    std::string PlayerCode;
    std::string Version;
    int64_t GamesPlayed = 0;
    std::string Machine;
};

// What the linked-jackpot service needs of the rest of the game. Called on the game's
// thread only.
class BBHooks {
public:
    virtual ~BBHooks() = default;
    virtual bool PlayLinkedJackpots() const = 0;
    virtual bool FeatureInProgress() const = 0;   // a free-game series is running
    virtual bool Closing() const { return false; }
    virtual bool PaytableUp() const { return false; }
    virtual bool JackpotRoundRunning() const { return false; }
    virtual bool AnnouncementScrolling() const { return false; }
    virtual BBReportIdentity Identity() const = 0;
    virtual void ShowMeters(bool /*shown*/) {}
    virtual void ShowActivityLamp(bool /*lit*/) {}
    virtual void ShowAnnouncement(const std::string& /*text*/, double /*colour*/) {}
    virtual void MetersChanged() {}
};

inline constexpr std::string_view kJackpotPath = "/highscores/jquest5.php";
inline constexpr int kTimerBBMs = 90;

// The linked-jackpot service: reports the credits bet since the last report and shows
// the four pooled jackpots the service sends back. It hangs on one switch that is off
// for the whole run; the tests alone reach it (BBTestSeam), so the day it is turned on,
// the service has already been played against a real server.
//
// Every field is the game thread's: the poll thread works on a copy of the request and
// hands the reply back through Host::Post, so no field is shared between threads.
class TBB : public BBReplyState {
public:
    TBB(Host& host, SettingsStore& store, BBHooks& hooks, std::string serviceUrl,
        std::function<double()> systemTicks = SystemTicksMs);
    ~TBB();
    TBB(const TBB&) = delete;
    TBB& operator=(const TBB&) = delete;

    bool ServiceEnabled() const { return serviceEnabled_; }

    // At the start of every game.
    void AddBet(int lines, double betPerLine);
    void TimerTick();
    void CheckPollClock();
    void WriteClock();
    void StepMeters();
    // The request of the next poll, as it would be sent now.
    HttpRequest PollRequest() const;

    HostTimer& TimerBB() { return *timer_; }
    const std::array<std::string, 4>& MeterText() const { return meterText_; }

    bool PollAllowed = true;
    int32_t ClockGameType = 0;
    float ClockTick = 0;
    std::array<double, 4> MeterShown{};
    int32_t PollCount = 0;
    bool AutoplayWasOn = false;
    float LastPollTick = 0;
    bool PollRunning = false;
    double BetSincePoll = 0;
    bool UltrafastWasOn = false;

private:
    friend struct BBTestSeam;
    struct PollResult;

    void StartPoll();
    // BBUpdateThread's body: the clock check and the request, off the game's thread.
    static PollResult RunPoll(SettingsStore& store, const std::function<double()>& ticks, const HttpRequest& request);
    void FinishPoll(const PollResult& result, double reportedBet);

    bool serviceEnabled_ = false;
    Host& host_;
    SettingsStore& store_;
    BBHooks& hooks_;
    std::string serviceUrl_;
    std::function<double()> systemTicks_;
    std::unique_ptr<HostTimer> timer_;
    std::array<std::string, 4> meterText_{"0.00", "0.00", "0.00", "0.00"};
    std::thread pollThread_;
    // Work the poll thread posts runs only while this object lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tresmont
