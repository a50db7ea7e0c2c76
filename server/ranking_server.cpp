/*
 * Serves the game's ranking over HTTP through httplib. Every GET request goes to one handler,
 * which looks up the exact path in routes_, parses the raw query with ParseQuery, calls the
 * matching route and turns any thrown exception into a 500. SubmitScore checks the Basic
 * credentials and validates each field with TextField and NumberField. It then compares the check
 * values from the ranking protocol, stores the score and answers with an HTML page built by Page
 * and Table. RankingPage checks a view value and only reads, and both pages work in the period
 * that the shared RankingStore reports as current.
 */
#include "server/ranking_server.h"

#include <chrono>
#include <thread>

#include <httplib.h>

#include <cstdio>

#include "records/ranking_protocol.h"

namespace tresmont::rankd {

namespace {

// Largest integer a double holds exactly (2^53 − 1, sixteen digits), so NumberField's 16-character
// limit also keeps std::stoll from overflowing.
constexpr int64_t kMaxScore = (int64_t{1} << 53) - 1;
// Places 1 to this count are called a top place in SubmitScore, and this many rows are shown on
// its page.
constexpr int64_t kTopPlaces = 10;

// Value of one hex digit in either case, or -1 so that Decode rejects the escape.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one form-encoded part: "%4a" or "%4A" becomes one byte and '+' becomes a space. A '%'
// without two hex digits after it makes the whole part nullopt. Decoded bytes may be anything,
// including control characters, which TextField refuses later.
std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // The escape needs positions i+1 and i+2: for "a%4" (size 3, i = 1), 3 >= 3 refuses
            // it.
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

// Standard Base64 with '=' padding, used only to build the expected Authorization header.
std::string Base64(std::string_view in) {
    static constexpr char kTable[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        const uint32_t v = static_cast<uint8_t>(in[i]) << 16 | static_cast<uint8_t>(in[i + 1]) << 8 |
                           static_cast<uint8_t>(in[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += kTable[(v >> s) & 63];
    }
    // When one or two bytes are left over, one byte gives two characters and "==", and two bytes
    // give three characters and "=".
    if (i < in.size()) {
        uint32_t v = static_cast<uint8_t>(in[i]) << 16;
        if (i + 1 < in.size()) v |= static_cast<uint8_t>(in[i + 1]) << 8;
        out += kTable[(v >> 18) & 63];
        out += kTable[(v >> 12) & 63];
        out += i + 1 < in.size() ? kTable[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

Reply Refuse(int status, std::string text) { return Reply{status, std::move(text) + "\n", "text/plain; charset=utf-8"}; }

// A required or optional text field within its length.
bool TextField(const Query& q, const char* key, size_t max, bool required, std::string& out, Reply& error) {
    const auto it = q.find(key);
    // An empty value counts as missing. For an optional field, out is left as it was, so callers
    // keep their defaults.
    if (it == q.end() || it->second.empty()) {
        if (!required) return true;
        error = Refuse(400, std::string("Missing field ") + key + ".");
        return false;
    }
    if (it->second.size() > max) {
        error = Refuse(400, std::string("Field ") + key + " is too long.");
        return false;
    }
    // Bytes below 32 and DEL are refused, while bytes of 128 and above pass, so UTF-8 names are
    // kept.
    for (const char c : it->second)
        if (static_cast<unsigned char>(c) < 32 || c == 127) {
            error = Refuse(400, std::string("Field ") + key + " holds control characters.");
            return false;
        }
    out = it->second;
    return true;
}

// A whole number written plainly (no sign, no leading zero), within 0..kMaxScore.
bool NumberField(const Query& q, const char* key, bool required, int64_t& out, Reply& error) {
    std::string text;
    // At most 16 characters, the number of digits in kMaxScore.
    if (!TextField(q, key, 16, required, text, error)) return false;
    if (text.empty()) return true;
    // Refuses "-1", "+5", "007" and any value past kMaxScore; a lone "0" passes.
    if (text.find_first_not_of("0123456789") != std::string::npos || (text.size() > 1 && text[0] == '0') ||
        std::stoll(text) > kMaxScore) {
        error = Refuse(400, std::string("Field ") + key + " is not a whole number.");
        return false;
    }
    out = std::stoll(text);
    return true;
}

// Wraps body in a full HTML document, giving the colours both as CSS and as old body attributes.
// Only the title is escaped here, so body must already be HTML.
std::string Page(const std::string& title, const std::string& body) {
    return "<html><head><meta charset=\"utf-8\"><title>" + EscapeHtml(title) +
           "</title><style>body { background-color: #10233a; color: #f3e7c4; } a { color: #ffd36b; } "
           "th { color: #ffd36b; }</style></head><body bgcolor=\"#10233a\" text=\"#f3e7c4\" link=\"#ffd36b\" "
           "style=\"background-color: #10233a; color: #f3e7c4\">"
           "<h2 align=\"center\">" + EscapeHtml(title) + "</h2>" + body + "</body></html>";
}

// Groups digits in threes from the right: 1234567 has 7 digits, so a comma goes before indices 1
// and 4, giving "1,234,567".
std::string Thousands(int64_t v) {
    std::string digits = std::to_string(v), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Places are counted row by row, so tied scores get different numbers here while
// RankingStore::Place gives them the same one. For example, scores 500, 500, 300 show as 1, 2, 3,
// but Place reports 1, 1, 3. Every text from the store is escaped, and the row whose player equals
// highlight is coloured.
std::string Table(const std::vector<ScoreRow>& rows, const std::string& highlight) {
    std::string t =
        "<table align=\"center\" width=\"95%\" cellspacing=\"0\" cellpadding=\"4\" border=\"1\" "
        "bordercolor=\"#6b5a2e\"><tr bgcolor=\"#3a2f14\"><th>Place</th><th>Player</th><th>Computer</th>"
        "<th align=\"right\">Best win</th><th align=\"right\">Bet/line</th><th align=\"right\">Games</th>"
        "<th>Checked</th><th>Date</th></tr>";
    int place = 0;
    for (const ScoreRow& r : rows) {
        ++place;
        t += r.Player == highlight ? "<tr bgcolor=\"#6b5a2e\">" : "<tr>";
        t += "<td align=\"center\">" + std::to_string(place) + "</td><td>" + EscapeHtml(r.Player) + "</td><td>" +
             EscapeHtml(r.Network) + "</td><td align=\"right\">" + Thousands(r.Score) + "</td><td align=\"right\">" +
             std::to_string(r.BetPerLine) + "</td><td align=\"right\">" + Thousands(r.GamesPlayed) +
             "</td><td align=\"center\">" + (r.Verified ? "yes" : "no") + "</td><td>" + EscapeHtml(r.Date) +
             "</td></tr>";
    }
    if (rows.empty()) t += "<tr><td colspan=\"8\" align=\"center\">No scores yet in this period.</td></tr>";
    return t + "</table>";
}

}  // namespace

// The loop runs once past the last '&' (start may equal raw.size()) so the final part is read; an
// empty raw yields an empty Query.
std::optional<Query> ParseQuery(std::string_view raw) {
    Query q;
    size_t start = 0;
    while (start <= raw.size()) {
        size_t end = raw.find('&', start);
        if (end == std::string_view::npos) end = raw.size();
        const std::string_view part = raw.substr(start, end - start);
        start = end + 1;
        // Skips the empty parts left by "&&" or by a leading or trailing '&'.
        if (part.empty()) continue;
        const size_t eq = part.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        auto key = Decode(part.substr(0, eq));
        auto value = Decode(part.substr(eq + 1));
        // An empty key or a repeated decoded key rejects the whole query, so "a=1&%61=2" fails as
        // well.
        if (!key || !value || key->empty() || q.count(*key)) return std::nullopt;
        q.emplace(std::move(*key), std::move(*value));
    }
    return q;
}

std::string EscapeHtml(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// Registers the two ranking pages first; main may add more routes with AddRoute before Bind.
RankingServer::RankingServer(RankingStore& store) : store_(store), http_(std::make_unique<httplib::Server>()) {
    AddRoute(std::string(ranking::kSubmitPath),
             [this](const Query& q, const httplib::Request& r) { return SubmitScore(q, r); });
    AddRoute(std::string(ranking::kRankingPath), [this](const Query& q, const httplib::Request&) { return RankingPage(q); });

    http_->set_read_timeout(5, 0);
    http_->set_write_timeout(5, 0);
    // Caps request bodies at the query limit; the length of a GET query is checked separately in
    // the handler.
    http_->set_payload_max_length(kMaxQuery);
    // What the library refuses by itself (a request line past its limit, a bad request)
    // gets a short text too.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty())
            response.set_content("The request was refused (" + std::to_string(response.status) + ").\n",
                                 "text/plain; charset=utf-8");
    });
    // One handler serves every GET path, so unknown paths get the same text refusal as other
    // errors. The raw query is cut from request.target rather than taken from httplib's parsed
    // parameters, so ParseQuery's rules on duplicates and escapes apply. The checks run in order:
    // path, then length, then syntax.
    http_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        try {
            const auto route = routes_.find(request.path);
            const size_t mark = request.target.find('?');
            const std::string_view raw =
                mark == std::string::npos ? std::string_view() : std::string_view(request.target).substr(mark + 1);
            if (route == routes_.end()) {
                reply = Refuse(404, "No such page.");
            } else if (raw.size() > kMaxQuery) {
                reply = Refuse(414, "The request is too long.");
            } else if (const auto query = ParseQuery(raw); !query) {
                reply = Refuse(400, "The request is malformed.");
            } else {
                reply = route->second(*query, request);
            }
        } catch (const std::exception& e) {
            // An exception from the store or a route is logged and answered with 500 instead of
            // escaping into the library.
            std::fprintf(stderr, "tresmont-rankd: %s\n", e.what());
            reply = Refuse(500, "The ranking is not available right now.");
        }
        response.status = reply.Status;
        // A client refused with 401 by SubmitScore is told to send Basic credentials.
        if (reply.Status == 401) response.set_header("WWW-Authenticate", "Basic realm=\"Tresmont ranking\"");
        response.set_content(reply.Body, reply.ContentType.c_str());
    });
}

RankingServer::~RankingServer() { Stop(); }

void RankingServer::AddRoute(const std::string& path, Route route) { routes_[path] = std::move(route); }

// With port 0, httplib picks a port and returns it, and a result that is not positive means
// failure. Port() is only meaningful after this returns true.
bool RankingServer::Bind(const std::string& host, int port) {
    if (port == 0) {
        port_ = http_->bind_to_any_port(host);
        return port_ > 0;
    }
    if (!http_->bind_to_port(host, port)) return false;
    port_ = port;
    return true;
}

void RankingServer::Run() { http_->listen_after_bind(); }

void RankingServer::WaitUntilRunning() const {
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void RankingServer::Stop() {
    if (http_) http_->stop();
}

// The credentials are compared before any field is read, so a wrong login gets 401 even for a
// malformed submission.
Reply RankingServer::SubmitScore(const Query& q, const httplib::Request& request) {
    const std::string expected =
        "Basic " + Base64(std::string(ranking::kUserId) + ":" + std::string(ranking::kPassword));
    if (request.get_header_value("Authorization") != expected) return Refuse(401, "Wrong user id or password.");

    Reply error;
    std::string player, check, version, machine, network, c5;
    int64_t score = 0, period = 0, bet = 0, games = 0, installation = 0, gameType = 0, reels = 0, profile = 0;
    // The chain stops at the first bad field, leaving its refusal in error. Optional fields that
    // were not sent keep their zero or empty defaults.
    if (!TextField(q, "GRC", 50, true, player, error) || !NumberField(q, "S", true, score, error) ||
        !TextField(q, "SC", 32, true, check, error) || !NumberField(q, "TV", true, period, error) ||
        !NumberField(q, "GT", false, gameType, error) || !NumberField(q, "RC", false, reels, error) ||
        !TextField(q, "GV", 20, false, version, error) || !NumberField(q, "BET", false, bet, error) ||
        !NumberField(q, "GP", false, games, error) || !TextField(q, "H", 16, false, machine, error) ||
        !NumberField(q, "GC", false, profile, error) || !TextField(q, "N", 64, false, network, error) ||
        !NumberField(q, "SP", false, installation, error) || !TextField(q, "C5", 40, false, c5, error))
        return error;
    if (score <= 0) return Refuse(400, "Field S must be above zero.");
    // Because NumberField refuses leading zeros, this text has the same digits the game sent, and
    // the check value is computed over it.
    const std::string scoreText = std::to_string(score);
    if (check != ranking::SubmissionCheck(player, scoreText)) return Refuse(403, "The check value does not match.");

    const Period current = store_.Current();
    // A game still on an older period is not stored. It gets the token keyword followed by ':',
    // the current period's number, '*' and its name.
    if (period < current.Number)
        return Reply{200, std::string(ranking::kTokenKeyword) + ":" + std::to_string(current.Number) + "*" + current.Name,
                     "text/plain; charset=utf-8"};
    // A period number ahead of the store's newest period is refused.
    if (period > current.Number) return Refuse(400, "Unknown ranking period.");

    ScoreRow row;
    row.Player = player;
    row.Score = score;
    row.BetPerLine = bet;
    row.GamesPlayed = games;
    row.Machine = machine;
    row.Network = network;
    row.Installation = installation;
    row.Version = version;
    // Verified only when C5 is "OK" followed by the best-win check of the same score text; a
    // missing C5 leaves it false, but the score is still stored.
    row.Verified = c5 == "OK" + ranking::BestWinCheck(scoreText);
    // A score that is not above the player's stored best for this period gets a plain-text notice,
    // and nothing changes.
    if (store_.Submit(current.Number, row) == RankingStore::Outcome::AlreadyBeen)
        return Reply{200, "Your score of " + Thousands(score) + " has already been entered in this ranking period.",
                     "text/plain; charset=utf-8"};

    // Place and Players are separate locked calls made after storing, so each reflects the store
    // at the moment it runs.
    const int64_t place = store_.Place(current.Number, player);
    const int64_t players = store_.Players(current.Number);
    const bool top = place >= 1 && place <= kTopPlaces;
    std::string body = "<p align=\"center\">Your best win of <b>" + Thousands(score) +
                       "</b> credits has been accepted.<br>You are in place <b>" + std::to_string(place) + "</b> of " +
                       std::to_string(players) + (top ? ": a top place!" : ".") + "</p>";
    body += Table(store_.Ranking(current.Number, static_cast<int>(kTopPlaces)), player);
    // The page is prefixed with "-*" when the place is 1 to 10, and with "-" otherwise.
    return Reply{200, std::string(top ? "-*" : "-") + Page("Tresmont online rankings", body)};
}

// Needs GRCIN, and an SC that matches ViewCheck of that player. The page only reads: it shows the
// player's place, or a notice when Place returns 0, and the top 50 of the current period.
Reply RankingServer::RankingPage(const Query& q) {
    Reply error;
    std::string player, check;
    if (!TextField(q, "GRCIN", 50, true, player, error) || !TextField(q, "SC", 32, true, check, error)) return error;
    if (check != ranking::ViewCheck(player)) return Refuse(403, "The check value does not match.");
    const Period current = store_.Current();
    const int64_t place = store_.Place(current.Number, player);
    std::string body = "<p align=\"center\">Player <b>" + EscapeHtml(player) + "</b>: " +
                       (place > 0 ? "place " + std::to_string(place) + " of " + std::to_string(store_.Players(current.Number))
                                  : std::string("no score sent in this period yet")) +
                       ".</p>";
    body += Table(store_.Ranking(current.Number, 50), player);
    return Reply{200, Page("Tresmont online rankings", body)};
}

}  // namespace tresmont::rankd
