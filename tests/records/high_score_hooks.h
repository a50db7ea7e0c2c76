/*
 * Records each call that the high scores make into the game through HighScoreHooks, in order and
 * as short texts in Events, so a test can compare whole sequences or look for one call. Shown
 * messages also go to Messages, and response pages go to Pages.
 */
#pragma once
#include <string>
#include <vector>

#include "records/high_scores.h"

namespace tresmont::testing {

// Every call of the high scores into the game, in order, as short texts.
class RecordingHighScoreHooks final : public HighScoreHooks {
public:
    std::vector<std::string> Events;
    std::vector<std::string> Messages;   // information and errors, as shown
    std::vector<std::string> Pages;      // what the response window showed
    // Runs after "save" is recorded, letting a test connect real profile saving; when empty,
    // nothing more happens.
    std::function<void()> OnSave;

    void SaveProfile() override {
        Events.push_back("save");
        if (OnSave) OnSave();
    }
    void AutoplayOff() override { Events.push_back("autoplay off"); }
    void ShowSendItem(bool v) override { Events.push_back(v ? "H shown" : "H hidden"); }
    void EnableSendControls(bool on) override { Events.push_back(on ? "send on" : "send off"); }
    void PlayWave(const std::string& n) override { Events.push_back("wave " + n); }
    void PlayVoice(const std::string& f) override { Events.push_back("voice " + f); }
    void ShowInformation(const std::string& t) override {
        Events.push_back("information");
        Messages.push_back(t);
    }
    void ShowError(const std::string& t) override {
        Events.push_back("error");
        Messages.push_back(t);
    }
    void ShowResponse(const std::string& html) override {
        Events.push_back("response");
        Pages.push_back(html);
    }
    void DrawTopTen(const HighScoreTable&, double lastWin) override {
        // The last win is cut to a whole number in the text, so 250 gives "top ten 250".
        Events.push_back("top ten " + std::to_string(static_cast<long long>(lastWin)));
    }
    void RestoreAfterTopTen() override { Events.push_back("restored"); }

    // True when any recorded event matches the text exactly.
    bool Has(const std::string& e) const {
        for (const auto& x : Events)
            if (x == e) return true;
        return false;
    }
};

}  // namespace tresmont::testing
