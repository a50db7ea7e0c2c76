// Tresmont: the program entry.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_window.h"
#include "app/command_line.h"
#include "app/form_main_game.h"
#include "app/qt_dialogs.h"
#include "assets/asset_resources.h"
#include "console/console_window.h"
#include "console/options_panel.h"
#include "platform/logging_audio.h"
#include "platform/qt_host.h"
#include "platform/quit_signals.h"
#include "platform/sdl_audio.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "presentation/display.h"
#include "records/file_names.h"
#include "records/game_definition.h"
#include "records/locale_format.h"
#include "records/player_folder.h"
#include "records/store_folder.h"

namespace {

std::string ProgramPath(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.string();
    return std::filesystem::absolute(argv0, ec).string();
}

// An installed program plays in the player's own folder, made ready and entered before
// anything captures the store folder; a build's program plays where it is started (its
// game folder), as it always has. Returns the installed data folder, empty for a build.
std::filesystem::path EnterPlayerFolder(const std::string& programPath) {
    const std::filesystem::path installedData =
        tresmont::InstalledDataFolder(programPath, TRESMONT_INSTALLED_DATA_FROM_BIN);
    if (installedData.empty()) return installedData;
    const std::filesystem::path player = tresmont::PlayerFolderFromEnvironment();
    const tresmont::PlayerFolderReport report = tresmont::PreparePlayerFolder(installedData, player);
    for (const std::string& problem : report.problems) std::fprintf(stderr, "tresmont: %s\n", problem.c_str());
    if (!report.repaired.empty()) {
        std::string names;
        for (const std::string& name : report.repaired) names += (names.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "tresmont: repaired in %s: %s\n", player.c_str(), names.c_str());
    }
    std::error_code ec;
    std::filesystem::current_path(player, ec);
    if (ec) std::fprintf(stderr, "tresmont: cannot play in %s: %s\n", player.c_str(), ec.message().c_str());
    return installedData;
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version answer before anything starts: no window, no instance check.
    const tresmont::CommandLine commandLine = tresmont::ParseCommandLine({argv + 1, argv + argc});
    switch (commandLine.action) {
        case tresmont::CommandLine::Action::Help:
            std::fputs(tresmont::UsageText(tresmont::SettingsStore::DefaultRoot(),
                                           tresmont::PlayerFolderFromEnvironment())
                           .c_str(),
                       stdout);
            return 0;
        case tresmont::CommandLine::Action::Version:
            std::fputs(tresmont::VersionText().c_str(), stdout);
            return 0;
        case tresmont::CommandLine::Action::Error:
            std::fprintf(stderr, "tresmont: %s (see tresmont --help)\n", commandLine.error.c_str());
            return 2;
        case tresmont::CommandLine::Action::Play:
            break;
    }
    if (const std::string hint = tresmont::MissingDisplayHint(argv[0], std::getenv("QT_QPA_PLATFORM"),
                                                              std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        !hint.empty()) {
        std::fputs(hint.c_str(), stderr);
        return 1;
    }
    // Money and numbers as the player's locale writes them; the engine reads no locale.
    tresmont::SetCurrentFormatSettings(tresmont::FormatSettingsFromLocale(""));
    const std::vector<std::string>& args = commandLine.gameArgs;
    const std::string programPath = ProgramPath(argv[0]);

    // One copy at a time; a second one brings the first to the front and ends. The
    // player sees the first window come up; a terminal also gets a line.
    tresmont::SingleInstanceGuard guard(programPath);
    if (args.empty() || args[0] != "/runinwindow_change_setting") {
        if (guard.AnotherInstanceRuns()) {
            std::fprintf(stderr,
                         "tresmont: the game is already running; its window was brought to the front.\n"
                         "tresmont: /runinwindow_change_setting as the first argument starts a second copy.\n");
            return 0;
        }
    }

    const std::filesystem::path installedData = EnterPlayerFolder(programPath);

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tresmont"));
    // The desktop entry's name ties the window to the menu's entry and icon; the icon
    // itself is carried too, so a build's program wears it as well.
    QGuiApplication::setDesktopFileName(QStringLiteral("tresmont"));
    tresmont::InitAssetResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/icon/tresmont.png")));

    tresmont::QtHost host;
    tresmont::QtDialogs dialogs;
    tresmont::SdlAudio audio([&host]() { return static_cast<uint64_t>(host.Ticks()); });
    tresmont::AppWindow window;
    dialogs.SetParent(&window);
    host.SetMainWindow(&window);

    tresmont::TFormMainGame::Environment env;
    env.host = &host;
    env.dialogs = &dialogs;
    env.window = &window;
    env.audio = &audio;
    env.wavePlayer = &audio;
    // TRESMONT_AUDIO_LOG=FILE keeps a log of every sound the game makes.
    std::unique_ptr<tresmont::LoggingAudio> audioLog;
    if (const char* logFile = std::getenv("TRESMONT_AUDIO_LOG"); logFile && *logFile) {
        audioLog = std::make_unique<tresmont::LoggingAudio>(audio, audio, logFile,
                                                            [&host]() { return static_cast<uint64_t>(host.Ticks()); });
        if (audioLog->Open()) {
            env.audio = audioLog.get();
            env.wavePlayer = audioLog.get();
            env.audioLog = audioLog.get();
        }
    }
    env.args = args;
    env.programPath = programPath;
    env.entry = tresmont::EntryPolicy::FromEnvironment();
    env.setApplicationName = [](const std::string& name) {
        QGuiApplication::setApplicationDisplayName(QString::fromStdString(name));
    };
    env.seed = commandLine.seed;
    env.screen = tresmont::Display().GetCurrentScreenSettings();

    // The game only says its file is damaged; whoever started a build's program from a
    // terminal also learns where it looked and how to start it so that it finds the file
    // (an installed one has said above what it could not put right).
    {
        const auto folder = tresmont::StoreFolder();
        if (installedData.empty() &&
            !tresmont::ReadGameDefinition(tresmont::DataFileName(folder, tresmont::names::kGameDefinitionFile)))
            std::fputs(tresmont::MissingGameDefinitionHint(folder, programPath).c_str(), stderr);
    }

    int result = 1;
    {
        tresmont::TFormMainGame form(env);
        // Connections that reach the controller use this as their context, so they end
        // with it and can never call a controller that is gone.
        QObject formLifetime;
        bool created = false;
        form.RunEntry("start-up", [&] { created = form.FormCreate(); });
        // The console and the side options panel: made after the main window, gone before
        // the controller (the panel with the game's widget at Detach).
        std::unique_ptr<tresmont::TFormGStats> console;
        if (created) {
            window.Attach(form);
            console = std::make_unique<tresmont::TFormGStats>(form.ConsoleLinks(), &window);
            form.SetConsole(console.get());
            tresmont::OptionsPanel::Actions panelActions;
            panelActions.MainMenu = [&form] { form.RunEntry("options panel", [&] { form.ShowMainMenu(); }); };
            panelActions.Help = [&form] { form.RunEntry("options panel", [&] { form.MenuHelp(); }); };
            panelActions.Repair = [&form] { form.RunEntry("options panel", [&] { form.AutoRepair(); }); };
            new tresmont::OptionsPanel(form.Options(), form.State, panelActions, window.centralWidget());
            form.Options().RefreshAllOptions();
            window.ShowGame();
            host.Pump();
            QObject::connect(&app, &QGuiApplication::applicationStateChanged, &formLifetime,
                             [&form](Qt::ApplicationState state) {
                                 form.RunEntry("focus", [&] {
                                     if (state == Qt::ApplicationActive) form.AppOnActivate();
                                     else form.AppOnDeActivate();
                                 });
                             });
            guard.SetFrontRequestHandler([&window]() { window.BringToFront(); });
            QTimer frontRequests;
            QObject::connect(&frontRequests, &QTimer::timeout, &formLifetime, [&guard]() { guard.PollFrontRequests(); });
            frontRequests.start(200);
            // A logout, shutdown or kill closes the game as Alt+F4 does: the pending win
            // credited, everything saved.
            tresmont::QuitSignals quitSignals;
            std::unique_ptr<QSocketNotifier> quitNotifier;
            if (quitSignals.Installed()) {
                quitNotifier = std::make_unique<QSocketNotifier>(quitSignals.ReadFd(), QSocketNotifier::Read);
                QObject::connect(quitNotifier.get(), &QSocketNotifier::activated, &formLifetime, [&]() {
                    quitSignals.Drain();
                    form.RunEntry("quit signal", [&] { form.EndProgram(); });
                });
            }
            form.RunEntry("first screen", [&] { form.PlayGreeting(); });
            result = form.State.ShuttingDown ? 0 : app.exec();
            form.FormClose();
            form.SetConsole(nullptr);
            console.reset();
            window.Detach();
        }
    }
    guard.Release();
    return result;
}
