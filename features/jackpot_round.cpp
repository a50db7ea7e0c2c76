/*
 * Plays the feature's jackpot round. RunJackpotRound clears the round's state and waits for any
 * win still counting up. It then shows the help panel and runs DialLoop until the round is decided
 * or the program closes, and FinishRound puts the game screen and meters back. Each DialLoop frame
 * redraws, and about every kTickMs AdvanceDials steps the turning dials. A dial that comes to rest
 * goes through StopDial, which recounts every dial and hands a decided round to Lost or Won. The
 * jackpot amount lives in the owning TCashDiamondFeature and is read and written through
 * Jackpot().
 */
#include "features/jackpot_round.h"

#include <cmath>

#include "engine/number_format.h"
#include "features/cash_diamond_feature.h"

namespace tresmont {

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr uint32_t kRed = 0xFFFF0000u;

// The three prize boxes across the top of the jackpot screen.
struct PrizeTier {
    int multiple;
    int pattern;   // of OverDials
    int boxX;
    int textX;
    uint32_t outline;
    uint32_t colour;
};
// The order matters: index t here lines up with open[] and written[] in DrawJackpotScreen, while
// DrawPrize finds its tier by matching the multiple.
constexpr PrizeTier kTiers[] = {
    {1, 0, 373, 393, kWhite, kBlack},
    {10, 1, 515, 535, kBlack, kYellow},
    {100, 2, 657, 675, kWhite, kRed},
};
constexpr int kPrizeTextY = 78;
constexpr int kPrizeTextSize = 11;

constexpr int kTickMs = 30;
constexpr int kFirstDarkAlpha = 195;
constexpr int kPanelAlpha = 170;
constexpr int kFlashFrames = 9;
constexpr int kVaultFrames = 9;
constexpr int kVaultX = 2, kVaultY = 85;
constexpr int kWonTextX = 254, kWonTextY = 309, kWonTextSize = 24;

// The sign is dropped with fabs, so a negative amount is shown as positive.
std::string Money(double amount) { return FormatNumber("%-.2m", std::fabs(amount)); }

}  // namespace

TJackpotRound::TJackpotRound(GameServices services, TCashDiamondFeature& jackpotOwner, FeatureScreen& gameScreen,
                             JackpotScreen& screen, FeatureSound& sound, JackpotSound& music,
                             LaterFeatureHooks& later)
    : RoundActive(services.state.JackpotRoundActive), g_(services), s_(services.state), owner_(jackpotOwner), game_(gameScreen), screen_(screen), sound_(sound),
      music_(music), later_(later) {}

// This returns a reference to the owner's field, so assigning through it, as Won does, changes the
// owner's jackpot directly.
double& TJackpotRound::Jackpot() { return owner_.Jackpot; }

void TJackpotRound::SetRoundActive(bool on) { RoundActive = on; }

void TJackpotRound::ShowJackpotOnMeters() { game_.SetMeterJackpot(owner_.ShowJackpot, Jackpot()); }

void TJackpotRound::RunJackpotRound() {
    // 1.
    SetRoundActive(true);
    // DrawJackpotScreen reads OverstopCount, so counts left over from the last round would draw
    // boxes already closed.
    UnlockedCount = OverstopCount = StoppedCount = 0;
    Finished = false;
    outcome_ = RoundOutcome::Open;
    sound_.PlayWave("Bell", 0);
    AcceptingClicks = true;
    screen_.HideControlPanel();
    s_.DisplayedWin = s_.Win;
    rounds_ += 1;
    // This sums the jackpot at the start of each round for the simulator's report.
    jackpotAtStart_ += Jackpot();

    // 2. Whatever is still counting up finishes first.
    while (g_.cycle.PayTimer().Enabled() && !ShuttingDown()) g_.host.PumpWait();
    if (ShuttingDown()) return;

    // 3.
    music_.StartRoundMusic();

    // 4.
    g_.cycle.FlashTimer().Stop();
    game_.HideMultiplierLabel();
    game_.HideJackpotPanel();
    game_.HideFeatureLabel();
    PlayerClicked = false;
    AutoStopped = false;
    game_.InitScreen(false);

    // 5.
    if (!Ultrafast()) screen_.DarkenScreen(kFirstDarkAlpha);
    screen_.SetReelSurfaceVisible(false);

    // 6. The screen is drawn once, then the dials start from fresh positions.
    SetUpDials();
    Tick = 0;
    DrawJackpotScreen();
    // Each call draws from g_.rng, so every round uses two setups' worth of random numbers before
    // play begins.
    SetUpDials();
    DrawDials();
    screen_.Present();

    // 7-8. The help panel until a click or the feature time-out.
    if (!Ultrafast()) screen_.DarkenScreen(kPanelAlpha);
    screen_.DropInPanel("JackpotHelp");
    g_.cycle.WaitSecondsforDXClick(static_cast<int>(FeatureTimeoutMs()));
    if (ShuttingDown()) return;

    // 9.
    StartTime = LastTick = static_cast<double>(g_.host.Ticks());
    music_.StartDialLoop();

    // 10.
    DialLoop();
    if (ShuttingDown()) return;
    FinishRound();
}

void TJackpotRound::SetUpDials() {
    for (int i = 0; i < kDialCount; ++i) Dials[i] = SetUpDial(i, g_.rng);
}

void TJackpotRound::DialLoop() {
    while (!Finished && !ShuttingDown()) {
        DrawJackpotScreen();
        DrawDials();
        const double now = static_cast<double>(g_.host.Ticks());
        // The test is strict and allows one tick per frame. With LastTick at 1000, a frame at 1030
        // does not advance and one at 1031 does; a slow refresh therefore slows the dials rather
        // than catching up.
        if (now - LastTick > kTickMs) {
            Tick += 1;
            AdvanceDials();
            LastTick = now;
            if (Finished || ShuttingDown()) break;
        }
        screen_.Present();
        // Frames go out in step with the display, which is also what lets time pass.
        g_.host.WaitForRefresh();
        // This is measured from StartTime, so a 20-second feature timer auto-stops at 20000 ms of
        // dial play. Once any click has set PlayerClicked, it never fires.
        if (static_cast<double>(g_.host.Ticks()) - StartTime > static_cast<double>(FeatureTimeoutMs()) &&
            !PlayerClicked) {
            // Nobody is playing: every dial runs down by itself, and clicks no longer count.
            AutoStopped = true;
            for (JackpotDial& d : Dials) d.StopRequested = true;
        }
        g_.host.Pump();
    }
}

void TJackpotRound::AdvanceDials() {
    for (JackpotDial& d : Dials) {
        if (d.Stopped) continue;
        // AdvanceDial reports true when the dial comes to rest, and StopDial then settles whether
        // it unlocked.
        if (AdvanceDial(d, Tick, g_.rng)) StopDial(d);
        // The third overstop ends the round at once, with other dials still turning.
        if (Finished || ShuttingDown()) return;
    }
}

void TJackpotRound::StopDial(JackpotDial& d) {
    d.Stopped = true;
    if (UnlocksAt(d.Frame)) {
        sound_.PlayEffectFile("Boltopen.ogg");
        d.Unlocked = true;
        d.Frame = kUnlockedFrame;
        // The count as it stood before this dial.
        sound_.PlayEffectFile(UnlockedCount <= 3 ? "coin1.ogg" : "coin2.ogg");
    } else {
        d.Overstopped = true;
        sound_.PlayEffectFile("closethud.ogg");
    }
    DrawDials();
    screen_.Present();

    // The counts are recomputed from all five dials, not incremented, so they always match the
    // dials' own flags.
    const DialCounts c = CountDials(Dials);
    StoppedCount = c.Stopped;
    UnlockedCount = c.Unlocked;
    OverstopCount = c.Overstopped;
    // Lost and Won run inside the tick, so their panels and waits finish before the dial loop
    // checks Finished and exits.
    outcome_ = DecideRound(c);
    if (outcome_ == RoundOutcome::Lost) Lost();
    else if (outcome_ == RoundOutcome::Won) Won();
}

void TJackpotRound::JackpotClick(int x, int y) {
    // After an auto-stop, clicks are ignored and PlayerClicked stays false.
    if (AutoStopped) return;
    for (JackpotDial& d : Dials) {
        if (!ButtonContains(d, x, y)) continue;
        PlayerClicked = true;
        // A click only requests the stop; the dial comes to rest on a later tick through
        // AdvanceDial. PlayerClicked is set even for a dial already requested, which is enough to
        // hold off the auto-stop.
        if (!d.StopRequested) d.StopRequested = true;
    }
}

void TJackpotRound::Stop() {
    // Setting Finished ends DialLoop.
    Finished = true;
    AcceptingClicks = false;
    SetRoundActive(false);
    music_.StopDialLoop();
}

void TJackpotRound::DrawJackpotScreen() {
    if (!screen_.CanDraw()) return;
    screen_.DrawMenuItem("JackpotBG", 0, 0, 0);
    // Each overstop closes the dearest prize still open.
    const bool open[] = {OverstopCount <= 2, OverstopCount < 2, OverstopCount == 0};
    for (int t = 0; t < 3; ++t)
        if (open[t]) screen_.DrawReelListItem("OverDials", kTiers[t].pattern, kTiers[t].boxX, 0);
    // The jackpot itself stays written even over a closed box.
    const bool written[] = {true, open[1], open[2]};
    for (int t = 0; t < 3; ++t) {
        if (!written[t]) continue;
        screen_.DrawOutlinedText(Money(Jackpot() * kTiers[t].multiple), kPrizeTextSize, kTiers[t].outline,
                                 kTiers[t].colour, kTiers[t].textX, kPrizeTextY);
    }
}

void TJackpotRound::DrawPrize(int multiple) {
    if (!screen_.CanDraw()) return;
    for (const PrizeTier& t : kTiers) {
        if (t.multiple != multiple) continue;
        screen_.DrawReelListItem("OverDials", t.pattern, t.boxX, 0);
        screen_.DrawOutlinedText(Money(Jackpot() * t.multiple), kPrizeTextSize, t.outline, t.colour, t.textX,
                                 kPrizeTextY);
    }
}

void TJackpotRound::DrawDials() {
    if (!screen_.CanDraw()) return;
    for (const JackpotDial& d : Dials) {
        screen_.DrawReelListItem("JDial", d.Frame, d.X, d.Y);
        // The overstop marker appears as soon as a stop is requested, before the dial rests, and
        // stays on any stopped dial that did not unlock.
        if ((d.StopRequested || d.Stopped) && !d.Unlocked) screen_.DrawReelListItem("Overstop", 0, d.X + 33, d.Y + 95);
        if (d.Unlocked) screen_.DrawReelListItem("OverUnlocked", 0, d.X, d.Y + 96);
    }
}

void TJackpotRound::Lost() {
    music_.StopDialLoop();
    Finished = true;
    g_.host.Pump();
    if (ShuttingDown()) return;
    if (!Ultrafast()) screen_.DarkenScreen(kPanelAlpha);
    screen_.DropInPanel("JackpotLost");
    g_.host.Pump();
    if (ShuttingDown()) return;
    // The lost panel stays up for two seconds before the caller runs FinishRound.
    g_.cycle.Wait(2000);
}

void TJackpotRound::Won() {
    // 1.
    music_.StopDialLoop();
    // DrawPrize draws only a tier whose multiple equals this value.
    const int multiple = PrizeMultiple(UnlockedCount);

    // 2. The prize won flashes in its box.
    for (int frame = 1; frame <= kFlashFrames; ++frame) {
        if (screen_.CanDraw()) screen_.DrawMenuItem("JackpotBG", 0, 0, 0);
        DrawDials();
        // Odd frames draw the prize, so the nine frames give five lit and four dark, ending lit.
        if (frame % 2 == 1) DrawPrize(multiple);
        screen_.Present();
        sound_.PlayEffectFile("coin2.ogg");
        g_.cycle.Wait(300);
        if (ShuttingDown()) return;
    }

    // 3. The vault door swings open behind the dials.
    if (screen_.CanDraw()) screen_.DrawMenuItem("JackpotBG", 0, 0, 0);
    DrawDials();
    for (int k = 1; k <= kVaultFrames; ++k) {
        // The door frames are the menu items V1 to V9, in order.
        if (screen_.CanDraw()) screen_.DrawMenuItem("V" + std::to_string(k), 0, kVaultX, kVaultY);
        DrawDials();
        screen_.Present();
        if (k == 1) sound_.PlayEffectFile("vault.ogg");
        g_.cycle.Wait(100);
        if (ShuttingDown()) return;
    }

    // 4.
    const double prize = Jackpot() * multiple;
    Finished = true;

    // 5.
    if (!Ultrafast()) screen_.DarkenScreen(kPanelAlpha);
    screen_.DropInPanel("JackpotWon");
    sound_.PlayEffectFile("mwon.ogg");
    if (screen_.CanDraw())
        screen_.DrawOutlinedText(Money(prize), kWonTextSize, kYellow, kBlack, kWonTextX, kWonTextY);

    // 6.
    const double before = s_.Win;
    // The prize is converted to credits. For example, a jackpot of 2500 at x10 is 25000 units,
    // which adds 2,500,000 credits to Win.
    s_.Win = std::fabs(prize * kCreditsPerJackpotUnit + s_.Win);
    s_.DisplayedWin = s_.Win;
    // Taking the difference records only what this round added.
    creditsWon_ += s_.Win - before;

    // 7. A won jackpot starts again well above its first-ever value.
    Jackpot() = kJackpotAfterWin;
    // This persists the reset jackpot, which the meters then show.
    owner_.SaveFeatureState();
    ShowJackpotOnMeters();
    screen_.Present();
    g_.cycle.Wait(3500);
}

void TJackpotRound::FinishRound() {
    Finished = true;
    SetRoundActive(false);
    AcceptingClicks = false;
    PlayerClicked = false;
    AutoStopped = false;
    game_.PrepScreen();
    screen_.SetReelSurfaceVisible(true);
    // The meter is drawn before CheckHighScore and again once the payout has been updated.
    game_.DrawMeterPanel(s_.DisplayedWin);
    later_.CheckHighScore();
    s_.DisplayedWin = s_.Win;
    g_.credits.UpdatePayout(s_.Win);
    game_.DrawMeterPanel(s_.Win);
    game_.InitScreen(true);
    music_.EndRoundMusic();
}

}  // namespace tresmont
