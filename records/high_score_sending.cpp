// The online ranking: sending the best win, reading the server's reply, and the
// player's ranking page.
#include <cmath>

#include "platform/atomic_file.h"
#include "records/high_scores.h"
#include "records/ranking_protocol.h"
#include "records/teledyne.h"

namespace tresmont {

namespace {

// The fixed texts the player sees for refusals, for a reset of the ranking period and for garbled
// server replies.
constexpr std::string_view kWaitForGame = "Please wait until game is finished before sending highscores.";
constexpr std::string_view kNeedScore = "Please try again when you have a highscore greater than zero.";
constexpr std::string_view kTokenUpdate =
    "The Highscores have been reset since your last highscore entry, your saved scores will now be reset. All "
    "games will now automatically reset their scores when they start.";
constexpr std::string_view kServerError = "Highscores server error, please contact support or try again later.";
constexpr size_t kTokenPrefix = 12;   // "TOKENUPDATE" and one separator

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// What the player reads when nothing usable came back: never a success.
std::string Failure(const HttpReply& reply, std::string_view what) {
    std::string reason;
    // There are three cases: no transfer, a refused status, or an accepted status with an empty
    // body.
    if (!reply.transported) {
        reason = "the ranking server could not be reached (" + reply.error + ")";
    } else if (!reply.Ok()) {
        reason = "the ranking server refused it (" + std::to_string(reply.status);
        // At most 160 characters of the body are shown, and control characters become spaces, so
        // the reason stays on one line.
        std::string text = reply.body.substr(0, 160);
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 32) c = ' ';
        if (!text.empty()) reason += ": " + text;
        reason += ")";
    } else {
        reason = "the ranking server sent an empty reply";
    }
    return std::string(what) + reason + ".";
}

}  // namespace

HttpRequest THighScores::SubmissionRequest(long long score, const std::string& c5) const {
    HttpRequest r;
    r.baseUrl = Identity.ServerUrl;
    r.path = std::string(ranking::kSubmitPath);
    r.joiner = "&&";
    r.user = std::string(ranking::kUserId);
    r.password = std::string(ranking::kPassword);
    r.connectTimeoutMs = ConnectTimeoutMs;
    r.totalTimeoutMs = TotalTimeoutMs;
    // S and SC are built from the same score text, so the check always covers the exact digits
    // that are sent.
    const std::string scoreText = std::to_string(score);
    r.query = {
        {"GRC", Identity.PlayerCode},
        {"S", scoreText},
        {"GT", std::to_string(s_.GameType)},
        {"RC", std::to_string(s_.ReelCount)},
        {"GV", std::string(kProgramVersionText)},
        {"SC", ranking::SubmissionCheck(Identity.PlayerCode, scoreText)},
        {"BET", std::to_string(s_.BestWinBetPerLine <= 1000 ? s_.BestWinBetPerLine : 0)},
        {"GP", std::to_string(s_.GamesPlayed)},
        {"H", Identity.MachineNumber},
        {"TV", std::to_string(s_.BestWinEpoch)},
        {"GC", std::to_string(kProfileVersion)},
        {"N", Identity.NetworkName},
        {"SP", std::to_string(Identity.Installation)},
        {"C5", c5},
    };
    return r;
}

HttpRequest THighScores::RankingRequest() const {
    HttpRequest r;
    r.baseUrl = Identity.ServerUrl;
    r.path = std::string(ranking::kRankingPath);
    r.connectTimeoutMs = ConnectTimeoutMs;
    r.totalTimeoutMs = TotalTimeoutMs;
    // Unlike the submission request, this one sets no user, password or joiner.
    r.query = {{"GRCIN", Identity.PlayerCode}, {"RCLIENT", "1"}, {"SC", ranking::ViewCheck(Identity.PlayerCode)}};
    return r;
}

void THighScores::SetSendEnabled(bool on) {
    sendEnabled_ = on;
    hooks_.EnableSendControls(on);
}

void THighScores::SaveReply(const std::string& reply) const {
    // Without a reply folder nothing is written, and the result of the write is not checked.
    if (ReplyFolder.empty()) return;
    WriteFileAtomic(ReplyFolder / "myhs.htm",
                    std::span(reinterpret_cast<const uint8_t*>(reply.data()), reply.size()));
}

void THighScores::SSW() {
    // Refuses while a game or feature runs, before anything changes.
    if (GameOrFeatureInProgress()) {
        hooks_.ShowInformation(std::string(kWaitForGame));
        return;
    }
    // The pending flag is cleared and saved before sending and set again only on the failure path.
    // A zero score leaves it cleared.
    common_.HighScorePending = false;
    common_.Save();
    hooks_.RefreshCredits();
    SetSendEnabled(false);

    // Rounded to the nearest whole credit. For example, 12.5 becomes 13 and 0.4 becomes 0, which
    // is refused.
    const long long score = std::llround(s_.BestWin);
    if (score <= 0) {
        hooks_.ShowInformation(std::string(kNeedScore));
        SetSendEnabled(true);
        return;
    }
    if (s_.PlayVoiceovers == 1) hooks_.PlayWave("Transmitting");
    const std::string expected = ranking::BestWinCheck(std::to_string(score));
    // C5 carries "OK" plus the expected check when the stored best-win check matches the rounded
    // score, otherwise "CSI".
    const std::string c5 = expected == s_.BestWinCheck ? "OK" + expected : "CSI";

    HttpReply reply;
    try {
        // Any exception from Send becomes a reply that carries only an error text, so it follows
        // the same failure path as a failed transfer.
        reply = Send(SubmissionRequest(score, c5));
    } catch (...) {
        reply = HttpReply{};
        reply.error = "the request could not be made";
    }

    // A body is required, which makes the text[0] check below valid.
    if (reply.Ok() && !reply.body.empty()) {
        const std::string& text = reply.body;
        SaveReply(text);
        if (Contains(text, "already been")) {
            if (s_.PlayVoiceovers == 1) hooks_.PlayWave("Rejected");
        } else if (Contains(text, ranking::kTokenKeyword)) {
            // The score belonged to a finished period and was not taken: no "accepted".
        } else if (s_.PlayVoiceovers == 1) {
            // A '*' as the second character picks the louder voice clip.
            hooks_.PlayVoice(text.size() > 1 && text[1] == '*' ? "voice\\wow.ogg" : "hs-accepted.ogg");
        }
        // Replies starting with '-' go to the response view; HandleReply's plain-text branch skips
        // them.
        if (text[0] == '-') hooks_.ShowResponse(text);
        HandleReply(text);
        hooks_.ShowSendItem(false);
    } else {
        // Not sent: the best win stays pending, so the "H" item and the marker ask again.
        common_.HighScorePending = true;
        common_.Save();
        hooks_.ShowSendItem(true);
        hooks_.RefreshCredits();
        hooks_.ShowError(Failure(reply, "Your highscore was not sent: "));
    }
    hooks_.RefreshCaption();
    SetSendEnabled(true);
}

void THighScores::HandleReply(const std::string& reply) {
    try {
        if (Contains(reply, ranking::kTokenKeyword)) {
            hooks_.ShowInformation(std::string(kTokenUpdate));
            // For example, "TOKENUPDATE 42*text" leaves rest "42*text", then TokenNumber becomes
            // 42 and TokenText becomes "text".
            if (reply.size() < kTokenPrefix) return;
            const std::string rest = reply.substr(kTokenPrefix);
            const size_t star = rest.find('*');
            // The number must have 1 to 9 digits, which always fits in int for stoi.
            if (star == std::string::npos || star == 0 || star > 9) return;
            const std::string number = rest.substr(0, star);
            if (number.find_first_not_of("0123456789") != std::string::npos) return;
            TokenNumber = std::stoi(number);
            TokenText = rest.substr(star + 1, kTokenTextMax);
            // The token is written before CheckEpoch runs.
            WriteToken();
            CheckEpoch();
        } else if (!reply.empty() && reply[0] != '-') {
            // Replies that look like markup or a server script error are shown as the fixed
            // server-error text rather than raw.
            if (Contains(reply, "html") || Contains(reply, "parse") || Contains(reply, "ubb") || Contains(reply, "syntax"))
                hooks_.ShowError(std::string(kServerError));
            else
                hooks_.ShowInformation(reply);
        }
    } catch (...) {
    }
}

void THighScores::ViewOnlineScores() {
    // Returns without a message unless the game is idle and the play screen is showing.
    if (GameOrFeatureInProgress() || s_.GambleBusy || s_.AutoplayOn || !hooks_.PlayScreenShowing())
        return;
    HttpReply reply;
    try {
        reply = Send(RankingRequest());
    } catch (...) {
        reply = HttpReply{};
        reply.error = "the request could not be made";
    }
    if (reply.Ok() && !reply.body.empty()) hooks_.ShowResponse(reply.body);
    else hooks_.ShowError(Failure(reply, "Your online high scores cannot be shown: "));
}

}  // namespace tresmont
