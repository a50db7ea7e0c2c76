#pragma once
#include <functional>
#include <string>

#include "engine/cycle_hooks.h"
#include "engine/machine_state.h"
#include "jackpots/bb.h"
#include "presentation/jackpot_board.h"
#include "presentation/linked_jackpot_panels.h"
#include "records/ranking_identity.h"
#include "records/teledyne.h"

namespace tresmont {

// What the linked-jackpot service reads of the game (the player's option, the free
// games, who the player is) and where its pictures go: the meters panel, its lamp and
// the announcement strip. It is also what a paid game asks of the linked jackpots (the
// game cycle's linked-jackpot role): the bets, the panel and the board of a won jackpot.
class LinkedJackpotLinks final : public BBHooks, public LinkedJackpotCycle {
public:
    LinkedJackpotLinks(const MachineState& state, const RankingIdentity& identity, LinkedJackpotPanels& panels)
        : s_(state), id_(identity), panels_(panels) {}
    // The service whose meters are shown and that the bets go to (set once it is made).
    TBB* Service = nullptr;
    std::function<bool()> PaytableShowing;
    // Opens the board of a won jackpot when the machine is free for it.
    std::function<bool(int jackpot, double amount)> OpenBoard;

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

    // LinkedJackpotCycle
    bool LinkedJackpotsEnabled() const override { return Service && Service->ServiceEnabled(); }
    void AddLinkedJackpotBet(double bet) override {
        // The cycle hands over lines x bet per line already multiplied.
        if (Service) Service->AddBet(1, bet);
    }
    void HideJackpotPanel() override { panels_.ShowMeters(false); }
    void CentreJackpotPanel() override { panels_.Centre(); }
    void LinkedJackpotFollowUp() override {
        if (s_.PlayLinkedJackpots && LinkedJackpotsEnabled() && Service->WonPending && Service->WonAmount > 0 && OpenBoard)
            OpenBoard(Service->WonJackpot, Service->WonAmount);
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
