/*
 * Writes a run's report two ways, as one JSON line and as an aligned text table, and reads a
 * report's header back from JSON for merging. Both writers walk the shared ReportLines list, skip
 * lines whose shown test fails, and format values by their Kind. FromJson finds each header key by
 * plain text search rather than by parsing the JSON.
 */
#include "tools/sim/sim_output.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace tresmont {

namespace {

// Results longer than 511 characters are cut short by snprintf.
std::string Format(const char* fmt, auto... values) {
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, values...);
    return buf;
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += Format("\\u%04x", c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string Value(ReportLine::Kind kind, double v) {
    switch (kind) {
        case ReportLine::Kind::Count:
        case ReportLine::Kind::Credits: return Format("%.0f", v);
        case ReportLine::Kind::Ratio: return Format("%.6f", v);
        case ReportLine::Kind::SmallRatio: return Format("%.8f", v);
        case ReportLine::Kind::Average: return Format("%.4f", v);
    }
    return "";
}

// Reads the value after the first "name": anywhere in the text, nested objects included; true and
// false read as 1 and 0, and text strtod cannot start a number from makes it return false.
bool Number(const std::string& json, const char* name, double& out) {
    const std::string key = std::string("\"") + name + "\":";
    const size_t at = json.find(key);
    if (at == std::string::npos) return false;
    const char* start = json.c_str() + at + key.size();
    while (*start == ' ') ++start;
    if (std::string_view(start).substr(0, 4) == "true") return out = 1, true;
    if (std::string_view(start).substr(0, 5) == "false") return out = 0, true;
    char* end = nullptr;
    out = std::strtod(start, &end);
    return end != start;
}

}  // namespace

std::optional<RunHeader> RunHeader::FromJson(const std::string& json, std::string& why) {
    RunHeader h;
    double v = 0;
    struct Field {
        const char* name;
        std::function<void(double)> set;
    };
    // Every one of these keys must be present; the first missing one ends the read with why naming
    // it.
    const Field fields[] = {
        {"seed", [&h](double x) { h.seed = static_cast<uint64_t>(x); }},
        {"payout_mode", [&h](double x) { h.payoutMode = static_cast<int>(x); }},
        {"bet_per_line", [&h](double x) { h.betPerLine = static_cast<int>(x); }},
        {"threads", [&h](double x) { h.threads = static_cast<int>(x); }},
        {"shard_index", [&h](double x) { h.shardIndex = static_cast<int>(x); }},
        {"shard_count", [&h](double x) { h.shardCount = static_cast<int>(x); }},
        {"session_games", [&h](double x) { h.sessionGames = static_cast<int64_t>(x); }},
        {"no_features", [&h](double x) { h.noFeatures = x != 0; }},
        {"auto_gamble", [&h](double x) { h.autoGamble = x != 0; }},
    };
    for (const Field& f : fields) {
        if (!Number(json, f.name, v)) {
            why = std::string("no \"") + f.name + "\" (a report of tresmont-sim --json?)";
            return std::nullopt;
        }
        f.set(v);
    }
    // The seed is a 64-bit number that a double does not hold: read its digits.
    const size_t at = json.find("\"seed\":");
    h.seed = std::strtoull(json.c_str() + at + 7, nullptr, 10);
    return h;
}

std::string ReportJson(const RunHeader& h, const SimReport& r) {
    std::string out = Format("{\"seed\": %llu, \"payout_mode\": %d, \"bet_per_line\": %d, ",
                             static_cast<unsigned long long>(h.seed), h.payoutMode, h.betPerLine);
    // The store and games_before keys appear only for a run on named records.
    if (!h.store.empty())
        out += "\"store\": " + JsonString(h.store) + Format(", \"games_before\": %lld, ", static_cast<long long>(h.gamesBefore));
    bool first = true;
    for (const ReportLine& line : ReportLines()) {
        if (line.shown && !line.shown(r)) continue;
        out += std::string(first ? "" : ", ") + "\"" + line.json + "\": " + Value(line.kind, line.value(r));
        first = false;
    }
    // rtp_gamble appears only for runs that played automatic gambles.
    if (h.autoGamble) out += Format(", \"rtp_gamble\": %.6f", r.RtpGamble());
    out += ", \"win_distribution\": {";
    for (int b = 0; b < kWinBins; ++b)
        out += Format("%s\"%s\": %lld", b ? ", " : "", WinBinName(b), static_cast<long long>(r.winDistribution[b]));
    out += "}";
    out += Format(", \"threads\": %d, \"shard_index\": %d, \"shard_count\": %d, \"parts\": %d, \"session_games\": %lld",
                  h.threads, h.shardIndex, h.shardCount, h.parts, static_cast<long long>(h.sessionGames));
    out += std::string(", \"no_features\": ") + (h.noFeatures ? "true" : "false");
    out += std::string(", \"auto_gamble\": ") + (h.autoGamble ? "true" : "false");
    // The totals come last, so any key inside them with a header field's name comes after the
    // header's own, which is the one FromJson finds first.
    out += ", \"totals\": {" + r.TotalsJson() + "}}\n";
    return out;
}

std::string ReportText(const RunHeader& h, const SimReport& r) {
    const double n = static_cast<double>(r.games);
    std::string out;
    auto line = [&out](const std::string& label, const std::string& value) {
        // Pads each label to a 23-column value column: "games" (5 characters) gets 18 spaces; a
        // label of 23 characters or more gets one.
        out += label + std::string(label.size() < 23 ? 23 - label.size() : 1, ' ') + value + "\n";
    };
    auto pct = [](double v) { return Format("%.4f%%", 100 * v); };
    line("games", Format("%lld", static_cast<long long>(r.games)));
    if (!h.store.empty()) {
        line("records in", h.store);
        if (h.gamesBefore > 0)
            line("", Format("continued after %lld games played there before", static_cast<long long>(h.gamesBefore)));
        else
            line("", "a new profile");
    }
    line("seed", Format("%llu", static_cast<unsigned long long>(h.seed)));
    line("payout mode", Format("%d (1 to 5; see --help)%s", h.payoutMode, h.noFeatures ? ", features disallowed" : ""));
    line("bet per line", Format("%d", h.betPerLine));
    std::string streams = Format("%d stream%s, ", h.threads, h.threads == 1 ? "" : "s");
    streams += h.sessionGames > 0 ? Format("a start-up every %lld games", static_cast<long long>(h.sessionGames))
                                  : std::string("one session each");
    streams += Format(" (%lld start-ups)", static_cast<long long>(r.sessions));
    line("streams", streams);
    // An unmerged shard shows which part it played; a merged report shows how many of shardCount
    // parts it holds instead.
    if (h.shardCount > 1 && h.parts == 1) line("part", Format("%d of %d (0-based)", h.shardIndex, h.shardCount));
    if (h.parts > 1) line("parts merged", Format("%d of %d", h.parts, h.shardCount));
    line("total bet", Format("%.0f", r.bet));
    line("total won", Format("%.0f", r.won));
    line("return to player", Format("%.4f%% +/- %.4f%% (95%%)", 100 * r.Rtp(), 100 * r.RtpCi95()));
    line("  ex jackpot round", Format("%.4f%% +/- %.4f%% (95%%)", 100 * r.RtpExJackpot(), 100 * r.RtpExJackpotCi95()));
    line("  base game", pct(r.RtpBase()));
    line("    from lines", pct(r.Share(r.wonLines)));
    line("    from scatters", pct(r.Share(r.wonScatters)));
    line("  Vura Vevavoz", pct(r.Share(r.wonVuraVevavoz)));
    line("  golden safes", pct(r.Share(r.wonGoldenSafes)));
    line("  jackpot round", pct(r.Share(r.wonJackpotRound)));
    if (h.autoGamble)
        line("  from auto gambles", Format("%.4f%% (%lld gambled)", 100 * r.RtpGamble(), static_cast<long long>(r.autoGambles)));
    for (const ReportLine& l : ReportLines())
        if (*l.label && (!l.shown || l.shown(r)))
            line(l.label, l.kind == ReportLine::Kind::Ratio ? pct(l.value(r)) : Value(l.kind, l.value(r)));
    line("sd per game", Format("%.4f total bets", r.SdPerGame()));
    line("hit frequency", pct(n > 0 ? r.hits / n : 0));
    // Example: 2,500 triggers in 100,000 games prints 2.5000% (1 in 40.0). The checks on the
    // counts keep a zero count from dividing.
    if (r.triggers > 0)
        line("3+ scatters", Format("%.4f%% (1 in %.1f)", 100 * r.triggers / n, n / r.triggers));
    else
        line("3+ scatters", Format("none in %lld game%s", static_cast<long long>(r.games), r.games == 1 ? "" : "s"));
    if (r.features > 0)
        line("Vura Vevavoz features", Format("%lld (1 in %.1f paid games), %.2f free games each",
                                             static_cast<long long>(r.features), n / r.features,
                                             static_cast<double>(r.featureGames) / r.features));
    else
        line("Vura Vevavoz features", "none");
    if (r.jackpotRounds > 0)
        line("jackpot rounds", Format("%lld (1 in %.1f paid games), average jackpot at the start %.0f",
                                      static_cast<long long>(r.jackpotRounds), n / r.jackpotRounds,
                                      r.AvgJackpotAtRoundStart()));
    else
        line("jackpot rounds", "none");
    line("largest win", Format("%.0f", r.largestWin));
    line("longest losing streak", Format("%lld", static_cast<long long>(r.longestLosingStreak)));
    out += "wins in total bets     paid games\n";
    for (int b = 0; b < kWinBins; ++b)
        line(std::string("  ") + WinBinName(b),
             Format("%12lld  %8.4f%%", static_cast<long long>(r.winDistribution[b]), n > 0 ? 100 * r.winDistribution[b] / n : 0.0));
    line("games per second", Format("%.0f", r.seconds > 0 ? n / r.seconds : 0));
    if (!h.recordsWritten) out += "note: the records of the run could not be written at its end\n";
    return out;
}

}  // namespace tresmont
