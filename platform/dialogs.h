#pragma once
#include <optional>
#include <string>

namespace tresmont {

// The modal message and input boxes the player sees. The program shows them with Qt;
// tests script the answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box with an OK button; returns when it is closed.
    virtual void ShowMessage(const std::string& text) = 0;
    // An input box proposing `defaultText`; nullopt when the player cancels.
    virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& defaultText) = 0;
    // The same under a title of its own.
    virtual std::optional<std::string> AskTitledText(const std::string& title, const std::string& prompt,
                                                     const std::string& defaultText) {
        (void)title;
        return AskText(prompt, defaultText);
    }
    // A message box with an error sign.
    virtual void ShowError(const std::string& text) { ShowMessage(text); }
    // A warning with OK and Cancel; true for OK.
    virtual bool Confirm(const std::string& text) {
        ShowMessage(text);
        return true;
    }
};

}  // namespace tresmont
