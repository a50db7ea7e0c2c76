/*
 * Rig for the console tests. ScriptedDialogs implements Dialogs by recording every text it is
 * shown and answering input boxes and confirmations from queues. ConsoleFixture builds the main
 * game controller with those dialogs, puts a console over it, and presses the console's buttons by
 * caption.
 */
#pragma once
#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/console_window.h"
#include "tests/support/app_fixture.h"

namespace tresmont::testing {

// Input boxes answered from a script (nullopt: Cancel), and everything shown kept.
class ScriptedDialogs final : public Dialogs {
public:
    // One answer is taken per input box, and nullopt answers Cancel. Once the queue is empty, each
    // box accepts its proposal.
    std::deque<std::optional<std::string>> answers;
    // One entry is taken per confirmation; once the queue is empty, every confirmation is
    // accepted.
    std::deque<bool> confirms;
    std::vector<std::string> messages, errors, titles, prompts, proposals, warnings;

    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> AskText(const std::string& prompt, const std::string& d) override {
        // Untitled boxes go through the titled path with an empty title, so titles, prompts and
        // proposals stay the same length.
        return AskTitledText("", prompt, d);
    }
    std::optional<std::string> AskTitledText(const std::string& title, const std::string& prompt,
                                             const std::string& d) override {
        titles.push_back(title);
        prompts.push_back(prompt);
        proposals.push_back(d);
        if (answers.empty()) return d;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    bool Confirm(const std::string& text) override {
        warnings.push_back(text);
        if (confirms.empty()) return true;
        const bool ok = confirms.front();
        confirms.pop_front();
        return ok;
    }
};

// The game's controller with the console made over it, as the program makes them.
struct ConsoleFixture : AppFixture {
    ScriptedDialogs scripted;
    std::unique_ptr<TFormGStats> console;

    void MakeConsole(int width = 1024, int height = 768) {
        // The dialogs are set in the environment before the controller is made. The console is
        // then built from the controller's links and attached, and only after that are the
        // greeting and MenuPlay run.
        auto env = Env({}, width, height);
        env.dialogs = &scripted;
        form = std::make_unique<TFormMainGame>(env);
        ASSERT_TRUE(form->FormCreate());
        console = std::make_unique<TFormGStats>(form->ConsoleLinks());
        form->SetConsole(console.get());
        form->PlayGreeting();
        form->MenuPlay();
    }
    void TearDown() override {
        // Detaches the console before it is freed, so the controller keeps no pointer to it, then
        // lets AppFixture tear down the rest.
        if (form) form->SetConsole(nullptr);
        console.reset();
        AppFixture::TearDown();
    }
    void Click(const char* text) {
        QAbstractButton* b = console->Button(QString::fromUtf8(text));
        ASSERT_NE(b, nullptr) << text;
        b->click();
    }
    std::string Page() const { return console->Pages()->tabText(console->Pages()->currentIndex()).toStdString(); }
};

}  // namespace tresmont::testing
