#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "engine/machine_state.h"
#include "platform/http_client.h"
#include "platform/settings_store.h"
#include "records/common_data.h"
#include "records/ranking_identity.h"

namespace tresmont {

struct HighScoreEntry {
    double Value = 0;   // credits, a whole number
    double Date = 0;    // whole days since 30 December 1899
};
using HighScoreTable = std::array<HighScoreEntry, 10>;   // [0] is entry 1, the largest

// What the high scores ask of the game around them. Every call has a do-nothing
// default, so tests and the simulator implement only what they watch.
class HighScoreHooks {
public:
    virtual ~HighScoreHooks() = default;
    virtual void SaveProfile() {}
    virtual void RefreshCaption() {}
    virtual void RefreshStatistics() {}
    virtual void RefreshCredits() {}
    virtual void AutoplayOff() {}
    // The "H" menu item.
    virtual void ShowSendItem(bool /*visible*/) {}
    // The send button, the "H" item, the console's send button and the send menu item.
    virtual void EnableSendControls(bool /*on*/) {}
    // A wave effect ("Transmitting", "Rejected") and a file played under the voice-overs
    // option ("voice\wow.ogg", "hs-accepted.ogg").
    virtual void PlayWave(const std::string& /*name*/) {}
    virtual void PlayVoice(const std::string& /*file*/) {}
    virtual void ShowInformation(const std::string& /*text*/) {}
    virtual void ShowError(const std::string& /*text*/) {}
    // The response window on a page (the saved reply or the ranking page).
    virtual void ShowResponse(const std::string& /*html*/) {}
    // The top-10 screen: the timers stopped, the table drawn and shown; and its close.
    virtual void StopTimers() {}
    virtual void DrawTopTen(const HighScoreTable& /*entries*/, double /*lastWin*/) {}
    virtual void RestoreAfterTopTen() {}
    // Whether the play screen (not the main menu, the paytable or help) is showing.
    virtual bool PlayScreenShowing() const { return true; }
};

// The top-10 table of the largest wins, the best win with its check value, the ranking
// period (the token) and the online ranking: sending the best win and showing replies.
class THighScores {
public:
    static constexpr size_t kTokenRecordSize = 92;
    static constexpr size_t kTokenTextMax = 45;
    static constexpr size_t kTokenTailMax = 32;
    static constexpr size_t kTableFileSize = 160;

    THighScores(MachineState& state, SettingsStore& store, TCommonData& common, std::filesystem::path tableFile,
                HighScoreHooks& hooks);

    HighScoreTable Entries{};
    bool ScreenShown = false;
    int32_t TokenNumber = 1;
    std::string TokenText;
    std::string TokenTail;

    // Where and as whom the ranking is reached; the transport of the requests (tests
    // may replace it); today's date as days since 30 December 1899.
    RankingIdentity Identity;
    std::function<HttpReply(const HttpRequest&)> Send = HttpGet;
    std::function<double()> Today;
    int ConnectTimeoutMs = 2000;
    int TotalTimeoutMs = 5000;
    // The folder of "myhs.htm" (the program's folder).
    std::filesystem::path ReplyFolder;

    // A settled win: into the table and against the best win.
    void CHS();
    void InsertWin(double value);
    void LoadTable();
    void SaveTable();
    void CheckEpoch();
    void WriteToken();

    // The online ranking.
    void SSW();
    void HandleReply(const std::string& reply);
    void ViewOnlineScores();
    void SetSendEnabled(bool on);
    bool SendEnabled() const { return sendEnabled_; }

    void ShowTopTen();
    // A click while the table is up closes it; false when it was not up.
    bool CloseTopTen();

    // The submission as it goes out (exposed for tests).
    HttpRequest SubmissionRequest(long long score, const std::string& c5) const;
    HttpRequest RankingRequest() const;

    std::array<uint8_t, kTokenRecordSize> EncodeToken() const;
    void DecodeToken(std::span<const uint8_t> bytes);

private:
    bool GameOrFeatureInProgress() const;
    bool FeatureInProgress() const;
    void SaveReply(const std::string& reply) const;

    MachineState& s_;
    SettingsStore& store_;
    TCommonData& common_;
    std::filesystem::path tableFile_;
    HighScoreHooks& hooks_;
    bool sendEnabled_ = true;
};

// Days since 30 December 1899 of the local date today.
double TodayAsDays();
// A whole number of credits as decimal text ("250", "100000000000000").
std::string WholeText(double value);

}  // namespace tresmont
