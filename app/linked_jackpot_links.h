#pragma once
#include <string>

#include "engine/machine_state.h"
#include "jackpots/bb.h"
#include "records/ranking_identity.h"
#include "records/teledyne.h"

namespace tresmont {

// What the linked-jackpot service reads of the game: the player's option, the free
// games and who the player is. The meters panel, the lamp and the announcement strip
// keep their do-nothing defaults until they are drawn.
class LinkedJackpotLinks final : public BBHooks {
public:
    LinkedJackpotLinks(const MachineState& state, const RankingIdentity& identity) : s_(state), id_(identity) {}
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
