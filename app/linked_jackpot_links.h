#pragma once
#include <functional>
#include <string>

#include "engine/machine_state.h"
#include "jackpots/bb.h"
#include "presentation/jackpot_board.h"
#include "presentation/linked_jackpot_panels.h"
#include "records/ranking_identity.h"
#include "records/teledyne.h"

namespace tresmont {

// What the linked-jackpot service reads of the game (the player's option, the free
// games, who the player is) and where its pictures go: the meters panel, its lamp and
// the announcement strip.
class LinkedJackpotLinks final : public BBHooks {
public:
    LinkedJackpotLinks(const MachineState& state, const RankingIdentity& identity, LinkedJackpotPanels& panels)
        : s_(state), id_(identity), panels_(panels) {}
    // The service whose meters are shown (set once it is made).
    const TBB* Service = nullptr;
    std::function<bool()> PaytableShowing;

    bool PlayLinkedJackpots() const override { return s_.PlayLinkedJackpots; }
    bool FeatureInProgress() const override { return s_.FreeGamesActive; }
    bool Closing() const override { return s_.ShuttingDown; }
    bool PaytableUp() const override { return PaytableShowing && PaytableShowing(); }
    bool JackpotRoundRunning() const override { return s_.JackpotRoundActive; }
    bool AnnouncementScrolling() const override { return panels_.Scrolling(); }
    BBReportIdentity Identity() const override {
        return {id_.PlayerCode, std::string(kProgramVersionText), s_.GamesPlayed, id_.MachineNumber};
    }
    void ShowMeters(bool shown) override { panels_.ShowMeters(shown); }
    void ShowActivityLamp(bool lit) override { panels_.SetLamp(lit); }
    void ShowAnnouncement(const std::string& text, double colour) override { panels_.ShowAnnouncement(text, colour); }
    void MetersChanged() override {
        if (Service) panels_.SetMeterTexts(Service->MeterText());
    }

private:
    const MachineState& s_;
    const RankingIdentity& id_;
    LinkedJackpotPanels& panels_;
};

// What the jackpot board asks of the game: its waits, autoplay and the payment.
class LinkedBoardLinks final : public JackpotBoardHooks {
public:
    std::function<void(int)> OnWait, OnForceWait;
    std::function<void()> OnStopAutoplay, OnRestartAutoplay;
    std::function<void(double)> OnPay;
    void Wait(int ms) override {
        if (OnWait) OnWait(ms);
    }
    void ForceWait(int ms) override {
        if (OnForceWait) OnForceWait(ms);
    }
    void StopAutoplay() override {
        if (OnStopAutoplay) OnStopAutoplay();
    }
    void RestartAutoplay() override {
        if (OnRestartAutoplay) OnRestartAutoplay();
    }
    void PayJackpot(double dollars) override {
        if (OnPay) OnPay(dollars);
    }
};

}  // namespace tresmont
