#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace tresmont::testing {

// Records every message shown and answers input boxes from a script (cancel when the
// script is empty).
class RecordingDialogs final : public Dialogs {
public:
    std::vector<std::string> Messages;
    std::vector<std::string> Prompts;
    std::deque<std::optional<std::string>> Answers;

    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    std::optional<std::string> AskText(const std::string& prompt, const std::string& defaultText) override {
        Prompts.push_back(prompt + " [" + defaultText + "]");
        if (Answers.empty()) return std::nullopt;
        auto answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

}  // namespace tresmont::testing
