/*
 * Keeps the ten largest wins in a 160-byte table file, the best win with its check value, and the
 * ranking period (token), which lives as a 92-byte value in the settings store. The constructor
 * loads the table, then decodes the stored token and checks the best win against its period, or
 * writes the default token when none is stored. CHS is the entry point for a settled win: it
 * enters the win into the table, and when it beats the best win it records it with the current
 * token and tells the hooks. TableFields and TokenFields describe each layout once, so that
 * loading and saving use the same offsets.
 */
#include "records/high_scores.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <ctime>

#include "platform/atomic_file.h"
#include "records/file_names.h"
#include "records/record_codec.h"
#include "records/ranking_protocol.h"

namespace tresmont {

namespace {

constexpr std::string_view kInitialTokenText = "{681DA11E-9B5F-4E9B-ACB1-672508CC5800}";
// Stored with the token and never read.
constexpr std::string_view kTokenTail = "7E4C19A2D05B83F6C1E9A47D2B05F83C";
// The tail is written into exactly kTokenTailMax bytes, so its length must match.
static_assert(kTokenTail.size() == THighScores::kTokenTailMax);
// Token record layout: the int32 number at 0, the text in up to 45 bytes from 4 (ending before
// 50), the tail in 32 bytes from 50 to 81; the rest of the 92 bytes stays zero.
constexpr size_t kTokenTextOffset = 4;
constexpr size_t kTokenTailOffset = 50;
// Each entry is Value at offset 0 and Date at 8; ten entries of 16 bytes fill the 160-byte file.
constexpr size_t kTableRecord = 16;

// A garbage table file must not put values into the table that compare strangely.
double Sane(double v) { return std::isfinite(v) && v > 0 && v < 9.0e15 ? std::trunc(v) : 0; }

// The table file: ten entries of 16 bytes, the largest first.
template <class Io, class Table>
void TableFields(Io& io, Table& entries) {
    // Each value passes through Sane, which maps NaN, infinities, non-positive values and values
    // of 9e15 or more to 0 and drops fractions, e.g. 1234.7 becomes 1234.
    const auto sane = [](double v) { return std::optional(Sane(v)); };
    for (size_t i = 0; i < entries.size(); ++i) {
        io.Double(i * kTableRecord, entries[i].Value, sane);
        io.Double(i * kTableRecord + 8, entries[i].Date, sane);
    }
}

template <class Io, class H>
void TokenFields(Io& io, H& h) {
    io.Int32(0, h.TokenNumber);
    io.Text(kTokenTextOffset, THighScores::kTokenTextMax, h.TokenText);
    io.Text(kTokenTailOffset, THighScores::kTokenTailMax, h.TokenTail);
}

}  // namespace

// Takes the local calendar date and drops the time of day, so the result is a whole number; 1
// January 1970 gives 0 + 25569 = 25569.
double TodayAsDays() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    // 30 December 1899 is 25569 days before 1 January 1970.
    return static_cast<double>(std::chrono::sys_days(date).time_since_epoch().count() + 25569);
}

// Truncates towards zero before converting, e.g. 250.9 gives "250".
std::string WholeText(double value) { return std::to_string(static_cast<long long>(std::trunc(value))); }

THighScores::THighScores(MachineState& state, SettingsStore& store, TCommonData& common,
                         std::filesystem::path tableFile, HighScoreHooks& hooks)
    : TokenText(kInitialTokenText),
      TokenTail(kTokenTail),
      Today(TodayAsDays),
      s_(state),
      store_(store),
      common_(common),
      tableFile_(std::move(tableFile)),
      hooks_(hooks) {
    // The table is read from its file before the token, independently of it; a missing file leaves
    // all ten entries at zero.
    LoadTable();
    const auto stored = store_.ReadValue(names::kStoreKey, names::kHighScoreTokenValue);
    if (stored) {
        DecodeToken(*stored);
        // Runs only after decoding, so that a best win from an earlier period is compared against
        // the stored token number.
        CheckEpoch();
    } else {
        // With no stored token, the defaults (number 1 and the initial text) are stored so that
        // later starts find one.
        WriteToken();
    }
}

bool THighScores::FeatureInProgress() const {
    return s_.FreeGamesActive || s_.VaultFeatureRunning || s_.JackpotRoundActive || s_.PreviewRunning;
}

bool THighScores::GameOrFeatureInProgress() const { return s_.GameInProgress || FeatureInProgress(); }

// --- the top-10 table ----------------------------------------------------------------

void THighScores::InsertWin(double value) {
    // Wins settled during a feature do not enter the table.
    if (FeatureInProgress()) return;
    // A strict comparison keeps the table descending and puts a tie below the equal entries; for
    // 900, 500, 500, 100…, a win of 500 goes to index 3.
    const auto at = std::find_if(Entries.begin(), Entries.end(), [&](const HighScoreEntry& e) { return e.Value < value; });
    // A win no larger than every entry changes nothing.
    if (at == Entries.end()) return;
    // Shifts the entries from the insertion point down one place, dropping the last one.
    std::move_backward(at, Entries.end() - 1, Entries.end());
    *at = HighScoreEntry{value, Today ? Today() : TodayAsDays()};
    // The whole table is rewritten after every insertion.
    SaveTable();
}

void THighScores::LoadTable() {
    const auto bytes = ReadFilePrefix(tableFile_, kTableFileSize);
    if (!bytes) return;
    // Only whole entries are taken; a file that ends inside one leaves it as it was.
    const size_t whole = std::min<size_t>(bytes->size() / kTableRecord, Entries.size()) * kTableRecord;
    FieldLoader loader(std::span<const uint8_t>(*bytes).first(whole));
    TableFields(loader, Entries);
}

void THighScores::SaveTable() {
    std::array<uint8_t, kTableFileSize> bytes{};
    FieldSaver saver(bytes);
    TableFields(saver, Entries);
    WriteFileAtomic(tableFile_, bytes);
}

// --- the best win and the ranking period ---------------------------------------------

void THighScores::CHS() {
    // Any exception is swallowed, leaving whatever steps had already run in place.
    try {
        s_.Win = std::trunc(s_.Win);
        // Runs before the best-win check, so a win can enter the table without being a new best.
        InsertWin(s_.Win);
        // A win equal to the best win is not a new best.
        if (s_.Win <= s_.BestWin) return;
        s_.BestWin = s_.Win;
        s_.BestWinBetPerLine = s_.BetPerLine;
        s_.BestWinCheck = ranking::BestWinCheck(WholeText(s_.Win)).substr(0, 50);
        // Ties the best win to the current period; CheckEpoch clears it once a later token carries
        // a higher number.
        s_.BestWinEpoch = TokenNumber;
        s_.BestWinEpochText = TokenText.substr(0, 50);
        hooks_.RefreshCaption();
        // When the cutoff is set to follow the best win and is positive, it becomes the new best,
        // and autoplay is switched off.
        if (s_.AutoCutoffFollowsBest == 1 && s_.AutoplayCutoff > 0) {
            s_.AutoplayCutoff = s_.BestWin;
            hooks_.RefreshStatistics();
            hooks_.SaveProfile();
            s_.AutoplayOn = false;
            hooks_.AutoplayOff();
        }
        hooks_.ShowSendItem(true);
        common_.HighScorePending = true;
        common_.Save();
        // The voice-over plays only when no free games are left and the win exceeds 500000.
        if (s_.PlayVoiceovers && s_.FreeGamesLeft <= 0 && s_.Win > 500000) hooks_.PlayVoice("voice\\newhighscore.ogg");
    } catch (...) {
    }
}

void THighScores::CheckEpoch() {
    // A best win recorded under a lower token number belongs to an earlier period and is cleared.
    if (s_.BestWinEpoch < TokenNumber) {
        s_.BestWin = 0;
        s_.BestWinEpoch = 0;
        s_.BestWinEpochText.clear();
        s_.Carried7387.clear();
    }
    // The profile is saved whether or not anything was cleared.
    hooks_.SaveProfile();
}

std::array<uint8_t, THighScores::kTokenRecordSize> THighScores::EncodeToken() const {
    // Starts from zeros, so the gaps between the fields are written as zero.
    std::array<uint8_t, kTokenRecordSize> b{};
    FieldSaver saver(b);
    TokenFields(saver, *this);
    return b;
}

void THighScores::DecodeToken(std::span<const uint8_t> bytes) {
    FieldLoader loader(bytes);
    TokenFields(loader, *this);
}

void THighScores::WriteToken() {
    const auto bytes = EncodeToken();
    store_.WriteValue(names::kStoreKey, names::kHighScoreTokenValue, bytes);
}

// --- the top-10 screen ---------------------------------------------------------------

void THighScores::ShowTopTen() {
    // The screen is not opened while a game or feature is running.
    if (GameOrFeatureInProgress()) return;
    hooks_.StopTimers();
    const double lastWin = s_.Win;
    ScreenShown = true;
    hooks_.DrawTopTen(Entries, lastWin);
}

bool THighScores::CloseTopTen() {
    if (!ScreenShown) return false;
    ScreenShown = false;
    hooks_.RestoreAfterTopTen();
    return true;
}

}  // namespace tresmont
