/*
 * Checks ApplyReply, which reads a jackpot service reply into a BBReplyState and returns Applied,
 * ServerError or Malformed. Each table row starts from the same Before() state and compares the
 * result with Before() as changed by the row's expect function, so every field a reply should
 * leave alone must keep its starting value. Error markers are checked before any parsing, and a
 * malformed reply must change nothing, not even a well-formed win ahead of it. A second test grows
 * a reply byte by byte with keywords mixed in and requires that any reply not Applied leaves the
 * state untouched.
 */
#include "jackpots/bb_reply.h"

#include <gtest/gtest.h>

#include <string>

namespace tresmont {
namespace {

// Non-default values in the meter, interval and message fields, so a reply that clears a field it
// should keep shows up in the comparison.
BBReplyState Before() {
    BBReplyState s;
    s.MeterTarget = {1, 2, 3, 4};
    s.PollInterval = 7000;
    s.Message = "OLD";
    s.PreviousMessage = "OLDER";
    s.MessageColour = 3;
    return s;
}

struct Case {
    const char* name;
    std::string reply;
    BBReplyKind kind;
    // What the reply makes of Before(); unused when the state must stay as it was.
    void (*expect)(BBReplyState&) = nullptr;
};

// The state kUpdate should leave behind. The four amounts become the targets, the 1500 ms interval
// is raised to 2000 (the next row's 9000 is kept), the old Message moves to PreviousMessage and
// HELLO with colour 1 replaces it.
void WorkedUpdate(BBReplyState& s) {
    s.MeterTarget = {10.5, 200, 3000, 40000};
    s.PollInterval = 2000;
    s.PreviousMessage = "OLD";
    s.Message = "HELLO";
    s.MessageColour = 1;
}

// Field order: four meter targets, poll interval, announcement, colour; each field ends with '*'.
const std::string kUpdate = "JUPDATE*10.5*200*3000*40000*1500*HELLO*1*";

TEST(BBReply, TableOfRepliesAndTheStateTheyLeave) {
    const Case cases[] = {
        {"worked example", kUpdate, BBReplyKind::Applied, WorkedUpdate},
        {"interval above the floor kept", "JUPDATE*1*2*3*4*9000*M*0*", BBReplyKind::Applied,
         [](BBReplyState& s) {
             s.MeterTarget = {1, 2, 3, 4};
             s.PollInterval = 9000;
             s.PreviousMessage = "OLD";
             s.Message = "M";
             s.MessageColour = 0;
         }},
        {"empty announcement", "JUPDATE*1*2*3*4*2000**4*", BBReplyKind::Applied,
         [](BBReplyState& s) {
             s.MeterTarget = {1, 2, 3, 4};
             s.PollInterval = 2000;
             s.PreviousMessage = "OLD";
             // An empty announcement still replaces Message and still moves the old one to
             // PreviousMessage.
             s.Message = "";
             s.MessageColour = 4;
         }},
        {"win alone", "JWIN1234.56*3*", BBReplyKind::Applied,
         [](BBReplyState& s) {
             s.WonPending = true;
             s.WonAmount = 1234.56;
             // The reply numbers jackpots from 1 and the state stores them from 0, so 3 becomes 2;
             // the rows below reject 0, 5, 2.5 and -1. A win alone leaves the meters and messages
             // as they were.
             s.WonJackpot = 2;
         }},
        {"win then update", "JWIN50*1*" + kUpdate, BBReplyKind::Applied,
         [](BBReplyState& s) {
             // One reply can carry a win and then an update, and both are applied; jackpot 1 is
             // stored as 0.
             WorkedUpdate(s);
             s.WonPending = true;
             s.WonAmount = 50;
             s.WonJackpot = 0;
         }},
        {"neither keyword", "OK", BBReplyKind::Applied, [](BBReplyState&) {}},
        {"empty reply", "", BBReplyKind::Applied, [](BBReplyState&) {}},
        // Error markers win over everything else in the reply.
        {"parse inside an update", kUpdate + "parse", BBReplyKind::ServerError},
        {"html page", "<html><body>JUPDATE*1*2*3*4*2000*X*1*</body></html>", BBReplyKind::ServerError},
        {"gateway", "Bad gateway", BBReplyKind::ServerError},
        {"ubb", "ubb error", BBReplyKind::ServerError},
        {"syntax", "JWIN5*1*syntax", BBReplyKind::ServerError},
        // Malformed replies: nothing changes.
        {"no separators", "JUPDATE*10.5 200 3000 40000 1500 HELLO 1", BBReplyKind::Malformed},
        {"too few fields", "JUPDATE*10.5*200*3000*", BBReplyKind::Malformed},
        {"keyword only", "JUPDATE", BBReplyKind::Malformed},
        {"not a number", "JUPDATE*10.5*abc*3000*40000*1500*HELLO*1*", BBReplyKind::Malformed},
        {"number with junk", "JUPDATE*10.5x*200*3000*40000*1500*HELLO*1*", BBReplyKind::Malformed},
        {"exponent", "JUPDATE*1e3*200*3000*40000*1500*HELLO*1*", BBReplyKind::Malformed},
        {"huge number", "JUPDATE*1" + std::string(30, '0') + "*200*3000*40000*1500*HELLO*1*", BBReplyKind::Malformed},
        {"past exact money", "JUPDATE*99999999999999999*2*3*4*2000*X*1*", BBReplyKind::Malformed},
        {"negative target", "JUPDATE*-5*200*3000*40000*1500*HELLO*1*", BBReplyKind::Malformed},
        {"negative interval", "JUPDATE*10.5*200*3000*40000*-1500*HELLO*1*", BBReplyKind::Malformed},
        {"colour out of range", "JUPDATE*10.5*200*3000*40000*1500*HELLO*7*", BBReplyKind::Malformed},
        {"colour missing", "JUPDATE*10.5*200*3000*40000*1500*HELLO*", BBReplyKind::Malformed},
        {"win jackpot 0", "JWIN100*0*", BBReplyKind::Malformed},
        {"win jackpot 5", "JWIN100*5*", BBReplyKind::Malformed},
        {"win jackpot 2.5", "JWIN100*2.5*", BBReplyKind::Malformed},
        {"win jackpot negative", "JWIN100*-1*", BBReplyKind::Malformed},
        {"win without separators", "JWIN100", BBReplyKind::Malformed},
        {"win amount not a number", "JWINlots*2*", BBReplyKind::Malformed},
        {"good win, broken update", "JWIN50*1*JUPDATE*1*2*", BBReplyKind::Malformed},
        {"very long reply", kUpdate + std::string(kMaxReplyLength, 'x'), BBReplyKind::Malformed},
        {"very long announcement", "JUPDATE*1*2*3*4*2000*" + std::string(kMaxMessageLength + 1, 'M') + "*1*",
         BBReplyKind::Malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both start from separate Before() copies; rows with no expect function leave expected as
        // Before(), which is how error and malformed rows check that nothing changed.
        BBReplyState state = Before(), expected = Before();
        if (c.expect) c.expect(expected);
        EXPECT_EQ(ApplyReply(c.reply, state), c.kind);
        EXPECT_EQ(state, expected);
    }
}

TEST(BBReply, BinaryGarbageNeverCrashes) {
    std::string reply;
    for (int i = 0; i < 4096; ++i) {
        // Since 131 is odd, 256 consecutive values of i give each byte value once, so the reply
        // holds every byte, including zero.
        reply.push_back(static_cast<char>((i * 131 + 7) % 256));
        // Keywords are spliced in at irregular points so the parser meets them among arbitrary
        // bytes, not only at the start.
        if (i % 97 == 0) reply += "JUPDATE*";
        if (i % 89 == 0) reply += "JWIN";
        BBReplyState state = Before();
        const BBReplyKind kind = ApplyReply(reply, state);
        // An Applied reply may change the state, so only the other kinds are held to the starting
        // state.
        if (kind != BBReplyKind::Applied) EXPECT_EQ(state, Before());
    }
}

}  // namespace
}  // namespace tresmont
