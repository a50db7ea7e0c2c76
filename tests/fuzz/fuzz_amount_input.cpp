// What the player types into the console's input boxes: any text is read as an amount
// or refused, never a crash; a whole amount written out reads back as itself; and
// banking, borrowing or setting the autoplay shutoff with it keeps the money whole and
// its sum unchanged.
//
// Input: a flags byte (1: wins shown in dollars), then the typed text.
#include <cmath>
#include <string>

#include "console/console_bank.h"
#include "engine/rng.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"
#include "records/common_data.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

namespace {

class Typed final : public Dialogs {
public:
    explicit Typed(std::string text) : text_(std::move(text)) {}
    void ShowMessage(const std::string&) override {}
    std::optional<std::string> AskText(const std::string&, const std::string&) override { return text_; }

private:
    std::string text_;
};

bool Whole(double v) { return std::isfinite(v) && std::trunc(v) == v; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool dollars = data[0] & 1;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto amount = ParseAmount(text);
    if (amount) {
        fuzz::Require(std::isfinite(*amount), "an amount is a number");
        if (Whole(*amount) && std::fabs(*amount) <= 9007199254740992.0) {
            const auto back = ParseAmount(std::to_string(static_cast<long long>(*amount)));
            fuzz::Require(back && *back == *amount, "a whole amount reads back as itself");
        }
    }

    fuzz::EmptyScratch();
    SettingsStore store(fuzz::Scratch() / "store");
    TCommonData common(store);
    common.ShowWinsInDollars = dollars;
    MachineState s;
    s.Credits = 1234567;
    s.Bank = -500000;
    s.AutoplayCutoff = 0;
    FastRng rng(1);
    Typed boxes(text);
    ConsoleServices services;
    services.State = &s;
    services.Common = &common;
    services.Boxes = &boxes;
    services.Random = &rng;
    ConsoleBank bank(services);

    const double money = s.Credits + s.Bank;
    bank.BankMyWins();
    fuzz::Require(Whole(s.Credits) && Whole(s.Bank) && s.Credits + s.Bank == money, "banking keeps the money");
    fuzz::Require(s.Credits >= 0, "no more is banked than the credits");
    bank.BorrowCredits();
    fuzz::Require(Whole(s.Credits) && Whole(s.Bank) && s.Credits + s.Bank == money, "borrowing keeps the money");
    bank.ChangeAutoplayShutoff();
    fuzz::Require(std::isfinite(s.AutoplayCutoff) && s.AutoplayCutoff >= 0, "the shutoff is an amount");
    return 0;
}
