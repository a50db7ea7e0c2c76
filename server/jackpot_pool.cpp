#include "server/jackpot_pool.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tresmont::rankd {
namespace {

constexpr const char* kNames[4] = {"MINOR", "MAJOR", "MAXI", "MEGA"};

Reply Text(int status, std::string body) { return Reply{status, std::move(body), "text/plain; charset=utf-8"}; }

std::string Money(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

}  // namespace

JackpotPool::JackpotPool() : amount_(kSeed) {}

std::array<double, 4> JackpotPool::Amounts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return amount_;
}

Reply JackpotPool::Report(const Query& query) {
    // Plain-text refusals that carry none of the reply keywords, so the game leaves its
    // meters alone and reports the bet again.
    const auto bet = query.find("BET");
    const auto type = query.find("GT");
    if (bet == query.end() || type == query.end() || query.find("GRC") == query.end())
        return Text(400, "Missing fields.\n");
    if (type->second != "38") return Text(400, "Unknown game type.\n");
    double credits = 0;
    const std::string& b = bet->second;
    const auto [end, ec] = std::from_chars(b.data(), b.data() + b.size(), credits);
    // A report is at most a few hours of play at the highest stake.
    if (b.empty() || ec != std::errc() || end != b.data() + b.size() || !std::isfinite(credits) || credits < 0 ||
        credits > 1e12)
        return Text(400, "Bad bet.\n");

    std::lock_guard<std::mutex> lock(mutex_);
    std::string win;
    for (int i = 0; i < 4; ++i) {
        amount_[i] += credits * kShare[i];
        if (win.empty() && amount_[i] >= kCap[i]) {
            win = "JWIN" + Money(amount_[i]) + "*" + std::to_string(i + 1) + "*";
            amount_[i] = kSeed[i];
        }
    }
    std::string body = win + "JUPDATE*";
    for (double a : amount_) body += Money(a) + "*";
    body += std::to_string(kPollIntervalMs) + "*";
    body += std::string(kNames[3]) + " JACKPOT NOW $" + Money(amount_[3]) + "*";
    body += "2*";
    return Text(200, body);
}

}  // namespace tresmont::rankd
