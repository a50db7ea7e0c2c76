#pragma once
#include <QWidget>
#include <QPointer>

#include "platform/dialogs.h"

namespace tresmont {

// The game's message and input boxes as Qt dialogs over the main window.
class QtDialogs final : public Dialogs {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }
    void ShowMessage(const std::string& text) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& defaultText) override;
    std::optional<std::string> AskTitledText(const std::string& title, const std::string& prompt,
                                             const std::string& defaultText) override;
    void ShowError(const std::string& text) override;
    bool Confirm(const std::string& text) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace tresmont
