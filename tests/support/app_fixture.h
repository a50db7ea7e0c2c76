#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/form_main_game.h"
#include "platform/dialogs.h"
#include "platform/virtual_host.h"
#include "tests/support/recording_console.h"

namespace tresmont::testing {

// Message and input boxes with scripted answers; every text shown is kept.
class RecordingDialogs final : public Dialogs {
public:
    std::vector<std::string> shown;
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::optional<std::string> AskText(const std::string&, const std::string& d) override { return d; }
};

class RecordingWindow final : public WindowHooks {
public:
    bool closed = false, fullScreen = false, largeWindow = false, menuBar = false, owner = false;
    std::map<std::string, bool, std::less<>> checked;
    // What the real window does when asked to close (its close event); unset, nothing.
    std::function<void()> onClose;
    std::string title, bankCaption;
    void SetTitle(const std::string& t) override { title = t; }
    void AttachMenuBar(bool on) override { menuBar = on; }
    void SetBankCaption(const std::string& c) override { bankCaption = c; }
    void ShowOwnerMenu(bool on) override { owner = on; }
    void Close() override {
        closed = true;
        if (onClose) onClose();
    }
    void SetFullScreen(bool on, bool large) override {
        fullScreen = on;
        largeWindow = large;
    }
    // Kept by caption, so a test also reads which words the game asked for.
    void SetMenuItemChecked(MenuItem item, bool on) override { checked[std::string(Caption(item))] = on; }
    std::map<std::string, bool, std::less<>> visible, enabled;
    std::vector<std::string> responses;
    void SetMenuItemVisible(MenuItem item, bool on) override { visible[std::string(Caption(item))] = on; }
    void SetMenuItemEnabled(MenuItem item, bool on) override { enabled[std::string(Caption(item))] = on; }
    // The response window, closed at once with "&Return to game".
    void ShowRankingResponse(const std::string& html, std::function<void(bool)> closed) override {
        responses.push_back(html);
        if (closed) closed(true);
    }
};

// The folder every test's store folder lives in: the process works there (the store
// folder is the working directory at start-up), with the game definition beside it.
std::filesystem::path TestStoreFolder();
void WriteGameDefinition(const std::filesystem::path& file, const std::string& title = "Tresmont",
                         int64_t creditValue = 200, size_t size = 904);

// A controller on the virtual host, the offscreen platform and a settings store of its
// own. Art is left out unless asked for: input and start-up need none of it.
struct AppFixture : ::testing::Test {
    VirtualHost host;
    RecordingDialogs dialogs;
    RecordingWindow window;
    std::filesystem::path settingsRoot;
    // What the console was asked to do.
    std::vector<std::string> deferred;
    RecordingConsole console{deferred};
    std::unique_ptr<TFormMainGame> form;

    void SetUp() override { FreshStore(false); }
    // A first run: no profile file; the settings store emptied too unless kept.
    void FreshStore(bool keepSettings);
    void TearDown() override;
    TFormMainGame::Environment Env(std::vector<std::string> args = {}, int width = 1024, int height = 768);
    // Creates the controller; returns what FormCreate said.
    bool Create(std::vector<std::string> args = {}, int width = 1024, int height = 768, bool withArt = false);
    // Creates, runs the first screen and presses PLAY.
    void StartPlaying();
    MachineState& S() { return form->State; }
};

}  // namespace tresmont::testing
