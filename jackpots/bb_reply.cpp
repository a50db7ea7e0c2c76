#include "jackpots/bb_reply.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace tresmont {
namespace {

// Amounts are money: whole cents of credits held exactly in a double.
constexpr double kLargestAmount = 9007199254740992.0 / 100.0;

// A plain decimal text ("10.5", "200", "-3"): no exponent, no spaces, nothing after it.
std::optional<double> Decimal(std::string_view text) {
    if (text.empty() || text.size() > 32) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> Amount(std::string_view text) {
    const auto v = Decimal(text);
    if (!v || *v < 0 || *v > kLargestAmount) return std::nullopt;
    return v;
}

// Reads the fields of `text`, each ended by "*".
class Fields {
public:
    explicit Fields(std::string_view text) : text_(text) {}
    std::optional<std::string_view> Next() {
        const size_t star = text_.find('*');
        if (star == std::string_view::npos) return std::nullopt;
        const std::string_view field = text_.substr(0, star);
        text_.remove_prefix(star + 1);
        return field;
    }

private:
    std::string_view text_;
};

bool ReadWin(std::string_view reply, size_t at, BBReplyState& s) {
    Fields f(reply.substr(at + 4));
    const auto amountText = f.Next();
    const auto numberText = f.Next();
    if (!amountText || !numberText) return false;
    const auto amount = Amount(*amountText);
    const auto number = Decimal(*numberText);
    if (!amount || !number || *number != std::floor(*number) || *number < 1 || *number > 4) return false;
    s.WonPending = true;
    s.WonAmount = *amount;
    s.WonJackpot = static_cast<int>(*number) - 1;
    return true;
}

bool ReadUpdate(std::string_view reply, size_t at, BBReplyState& s) {
    // The keyword and one separator character.
    if (reply.size() < at + 8) return false;
    Fields f(reply.substr(at + 8));
    std::array<double, 4> targets{};
    for (double& t : targets) {
        const auto text = f.Next();
        const auto v = text ? Amount(*text) : std::nullopt;
        if (!v) return false;
        t = *v;
    }
    const auto intervalText = f.Next();
    const auto interval = intervalText ? Decimal(*intervalText) : std::nullopt;
    // A negative interval is nonsense from the service, not a wish to poll faster.
    if (!interval || *interval < 0 || *interval > 24.0 * 3600 * 1000) return false;
    const auto message = f.Next();
    if (!message || message->size() > kMaxMessageLength) return false;
    const auto colourText = f.Next();
    const auto colour = colourText ? Decimal(*colourText) : std::nullopt;
    if (!colour || std::lround(*colour) < 0 || std::lround(*colour) > 4) return false;

    s.MeterTarget = targets;
    s.PollInterval = *interval < kMinPollInterval ? kMinPollInterval : *interval;
    s.PreviousMessage = s.Message;
    s.Message = std::string(*message);
    s.MessageColour = *colour;
    return true;
}

}  // namespace

BBReplyKind ApplyReply(std::string_view reply, BBReplyState& state) {
    if (reply.size() > kMaxReplyLength) return BBReplyKind::Malformed;
    for (std::string_view marker : {"html", "gateway", "parse", "ubb", "syntax"})
        if (reply.find(marker) != std::string_view::npos) return BBReplyKind::ServerError;

    BBReplyState next = state;
    // The keywords are read where they stand: at the start of the reply this is the
    // first 4 (win) or 8 (update) characters dropped.
    if (const size_t win = reply.find("JWIN"); win != std::string_view::npos && !ReadWin(reply, win, next))
        return BBReplyKind::Malformed;
    if (const size_t update = reply.find("JUPDATE");
        update != std::string_view::npos && !ReadUpdate(reply, update, next))
        return BBReplyKind::Malformed;
    state = std::move(next);
    return BBReplyKind::Applied;
}

}  // namespace tresmont
