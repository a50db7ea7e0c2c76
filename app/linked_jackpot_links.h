#pragma once
#include <string>

#include "engine/cycle_hooks.h"
#include "engine/machine_state.h"
#include "jackpots/bb.h"
#include "records/ranking_identity.h"
#include "records/teledyne.h"

namespace tresmont {

// What the linked-jackpot service reads of the game: the player's option, the free
// games and who the player is; and what a paid game asks of the linked jackpots (the
// game cycle's linked-jackpot role). The meters panel, the lamp and the announcement
// strip keep their do-nothing defaults until they are drawn.
class LinkedJackpotLinks final : public BBHooks, public LinkedJackpotCycle {
public:
    LinkedJackpotLinks(const MachineState& state, const RankingIdentity& identity) : s_(state), id_(identity) {}

    // The service the bets go to, once it is made.
    TBB* Service = nullptr;

    bool LinkedJackpotsEnabled() const override { return Service && Service->ServiceEnabled(); }
    void AddLinkedJackpotBet(double bet) override {
        // The cycle hands over lines x bet per line already multiplied.
        if (Service) Service->AddBet(1, bet);
    }
    bool PlayLinkedJackpots() const override { return s_.PlayLinkedJackpots; }
    bool FeatureInProgress() const override { return s_.FreeGamesActive; }
    BBReportIdentity Identity() const override {
        return {id_.PlayerCode, std::string(kProgramVersionText), s_.GamesPlayed, id_.MachineNumber};
    }

private:
    const MachineState& s_;
    const RankingIdentity& id_;
};

}  // namespace tresmont
