#include "tools/shots/jackpot_shots.h"

#include "features/cash_diamond_feature.h"
#include "features/jackpot_round.h"

namespace tresmont {

namespace {

// Calls `action` once `ready` holds, looking every 20 ms of virtual time.
void When(VirtualHost& host, std::function<bool()> ready, std::function<void()> action) {
    host.ScheduleCall(host.Ticks() + 20, [&host, ready, action] {
        if (ready()) action();
        else When(host, ready, action);
    });
}

}  // namespace

bool ShootJackpotRound(TFormMainGame& game, VirtualHost& host,
                       const std::function<void(const QImage&, const char*)>& save) {
    TJackpotRound* round = game.JackpotRound();
    if (round == nullptr || game.CashDiamond() == nullptr) return false;
    MachineState& s = game.State;
    s.UltrafastMode = 0;
    s.Win = s.DisplayedWin = 0;
    game.CashDiamond()->Jackpot = 123456;
    bool turning = false, won = false;
    const int64_t t0 = host.Ticks();

    // The help panel closes with a click; the first dial is stopped a moment later.
    host.ScheduleCall(t0 + 3000, [&] { game.DXDrawMouseDown(400, 300); });
    host.ScheduleCall(t0 + 3500, [&] { game.DXDrawMouseDown(10 + 37 + 45, 557 + 18); });
    host.ScheduleCall(t0 + 5800, [&] {
        save(game.Screen().ComposeImage(), "jackpot-round.png");
        turning = true;
        // The other four are steered onto open positions and run down there.
        for (JackpotDial& d : round->Dials) {
            if (d.Stopped) continue;
            d.Frame = 17;
            d.Speed = 0;
            d.StopRequested = true;
        }
    });
    // The prize is on the won panel once the win meter has it.
    When(host, [&] { return s.Win > 0; }, [&] {
        save(game.Screen().ComposeImage(), "jackpot-won.png");
        won = true;
    });
    round->RunJackpotRound();
    return turning && won;
}

}  // namespace tresmont
