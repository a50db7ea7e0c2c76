#pragma once
#include <string>
#include <vector>

#include "console/console_services.h"

namespace tresmont::testing {

// The console window as a list of what was asked of it: "console <page>" for every page
// opened, "hide console" for every hide. Never showing, so no refresh reaches it.
class RecordingConsole final : public ManagementConsole {
public:
    explicit RecordingConsole(std::vector<std::string>& into) : into_(into) {}
    void OpenOnPage(const std::string& page) override { into_.push_back("console " + page); }
    void HideConsole() override { into_.push_back("hide console"); }
    bool ConsoleShowing() const override { return false; }
    void RefreshAfterGame() override {}
    void RefreshStatistics() override {}

private:
    std::vector<std::string>& into_;
};

}  // namespace tresmont::testing
