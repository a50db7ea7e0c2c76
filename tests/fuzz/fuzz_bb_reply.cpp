// The linked-jackpot service's reply: any text is read without a crash; a reply that is
// not applied changes nothing at all, and one that is leaves the meters, the interval
// and the announcement within what the game can show.
#include <cmath>
#include <string_view>

#include "jackpots/bb_reply.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    BBReplyState before;
    before.MeterTarget = {10, 200, 3000, 40000};
    before.PollInterval = 5000;
    before.Message = "WELCOME";
    before.MessageColour = 2;

    BBReplyState state = before;
    const BBReplyKind kind = ApplyReply(reply, state);
    if (kind != BBReplyKind::Applied) {
        fuzz::Require(state == before, "a reply that is not applied changes nothing");
        return 0;
    }
    for (double t : state.MeterTarget)
        fuzz::Require(std::isfinite(t) && t >= 0 && t <= 9007199254740992.0 / 100.0, "a meter target is an amount");
    fuzz::Require(state.PollInterval >= kMinPollInterval && state.PollInterval <= 24.0 * 3600 * 1000,
                  "the poll interval is within its bounds");
    fuzz::Require(state.Message.size() <= kMaxMessageLength, "the announcement fits");
    fuzz::Require(std::isfinite(state.MessageColour), "the colour is a number");
    const long colour = std::lround(state.MessageColour);
    fuzz::Require(colour >= 0 && colour <= 4, "the colour is one of the five");
    if (state.WonPending) {
        fuzz::Require(state.WonJackpot >= 0 && state.WonJackpot <= 3, "the won jackpot is one of the four");
        fuzz::Require(std::isfinite(state.WonAmount) && state.WonAmount >= 0, "the win is an amount");
    }

    // The same reply read into the same state gives the same state.
    BBReplyState again = before;
    fuzz::Require(ApplyReply(reply, again) == kind && again == state, "a reply reads the same every time");
    return 0;
}
