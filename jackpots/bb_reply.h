#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tresmont {

// What a reply of the linked-jackpot service may change: the four targets, the poll
// interval, the announcement and the win announcement. Index 0 MINOR, 1 MAJOR, 2 MAXI,
// 3 MEGA.
struct BBReplyState {
    std::array<double, 4> MeterTarget{};
    double PollInterval = 2000.0;
    std::string Message;
    std::string PreviousMessage;
    double MessageColour = 0;
    bool WonPending = false;
    double WonAmount = 0;
    int WonJackpot = 0;
    bool operator==(const BBReplyState&) const = default;
};

enum class BBReplyKind {
    Applied,     // a well-formed reply (with a win, an update, both or neither)
    ServerError, // an error marker: nothing changes, nothing is counted
    Malformed,   // unreadable: nothing changes, but the server did take the report
};

// Below the poll interval the service may ask for, the first polls' pace.
inline constexpr double kMinPollInterval = 2000.0;
// A reply past this is no reply of the service.
inline constexpr size_t kMaxReplyLength = 16 * 1024;
// Announcements longer than this are refused rather than cut, so a runaway text never
// scrolls for minutes.
inline constexpr size_t kMaxMessageLength = 1024;

// Reads a reply into `state`. The win ("JWIN") is read before the update ("JUPDATE");
// an error marker anywhere makes the whole reply an error. The state changes only when
// the whole reply reads cleanly: a reply that fails half-way leaves it as it was.
BBReplyKind ApplyReply(std::string_view reply, BBReplyState& state);

}  // namespace tresmont
