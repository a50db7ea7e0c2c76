/*
 * Shows each of the game's boxes as a modal Qt dialog titled "Tresmont" over the widget given to
 * SetParent, and each call blocks in exec() until the player answers. Text goes in through
 * QString::fromStdString and comes back through toStdString.
 */
#include "app/qt_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace tresmont {

void QtDialogs::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tresmont"), QString::fromStdString(text),
                    QMessageBox::Ok, parent_);
    box.exec();
}

// The untitled prompt is the titled one with the game's name as its title.
std::optional<std::string> QtDialogs::AskText(const std::string& prompt, const std::string& defaultText) {
    return AskTitledText("Tresmont", prompt, defaultText);
}

void QtDialogs::ShowError(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tresmont"), QString::fromStdString(text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

bool QtDialogs::Confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tresmont"), QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    // Only the Ok button counts as consent; Cancel, Escape and the close box all give false.
    return box.exec() == QMessageBox::Ok;
}

std::optional<std::string> QtDialogs::AskTitledText(const std::string& title, const std::string& prompt,
                                                    const std::string& defaultText) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent_, QString::fromStdString(title), QString::fromStdString(prompt),
                                                 QLineEdit::Normal, QString::fromStdString(defaultText), &ok);
    // Cancel or the close box gives no value, so an empty answer the player accepted stays
    // distinct from a refusal.
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

}  // namespace tresmont
