// tresmont-shots DIR: renders, off-screen, 800 x 600 pictures of what the game window
// shows, by playing the real program's controller on virtual time in a scratch folder.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

#include "app/form_main_game.h"
#include "console/console_window.h"
#include "console/options_panel.h"
#include "app/ranking_window.h"
#include "gamble/gamble.h"
#include "features/cash_diamond_feature.h"
#include "platform/virtual_host.h"
#include "records/common_data.h"
#include "records/file_names.h"
#include "records/game_definition.h"
#include "records/high_scores.h"
#include "records/store_folder.h"
#include "server/ranking_server.h"
#include "tools/shots/jackpot_shots.h"

namespace {

using tresmont::TFormMainGame;

constexpr const char* kUsage =
    "usage: tresmont-shots DIR\n"
    "Plays the game on virtual time in a scratch folder and writes 800 x 600 PNG pictures\n"
    "of its screens into DIR (made when missing): the main menu, the game idle, spinning\n"
    "and winning, the paylines, the paytable, the help, the feature panel, the jackpot\n"
    "round, the top-10 table and the ranking server's reply (a ranking server runs inside\n"
    "the tool), the side options panel and the pages of the management console. No display\n"
    "is needed; Qt's offscreen platform is used unless QT_QPA_PLATFORM says otherwise.\n";

class SilentDialogs final : public tresmont::Dialogs {
public:
    void ShowMessage(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
    std::optional<std::string> AskText(const std::string&, const std::string& d) override { return d; }
};

// The response window as the program opens it, photographed and closed again.
class ResponseCamera final : public tresmont::WindowHooks {
public:
    QImage Picture;
    void ShowRankingResponse(const std::string& html, std::function<void(bool)> closed) override {
        auto* window = new tresmont::RankingWindow(html, std::move(closed));
        window->show();
        QApplication::processEvents();
        Picture = window->grab().toImage();
        window->close();
        QApplication::processEvents();
    }
};

struct Shots {
    QDir dir;
    int failures = 0;

    void Save(const QImage& image, const char* name) {
        const QString path = dir.filePath(name);
        if (image.isNull() || !image.save(path)) {
            std::fprintf(stderr, "tresmont-shots: cannot write %s\n", qPrintable(path));
            ++failures;
            return;
        }
        std::printf("%s\n", qPrintable(path));
    }
};

// Plays games until one wins on a line.
bool SpinUntilALineWins(TFormMainGame& game) {
    auto& s = game.State;
    for (int i = 0; i < 3000; ++i) {
        s.UltrafastMode = 1;   // quick to find; shown at normal speed below
        game.FormKeyDown(' ', false, false, false);
        s.UltrafastMode = 0;
        for (int line = 1; line <= tresmont::kLines; ++line)
            if (s.Paylines[line].Won) return true;
    }
    return false;
}

// The scatter feature as the player sees it: the series asks this of the feature object,
// which passes everything on, turns ultrafast play off once the feature starts, takes
// the free-game picture after a free game with diamond wilds on the reels, and lands a
// golden safe on reel 3 once (as the vault's free games place them) so it opens.
class FeatureCamera final : public tresmont::SeriesFeature {
public:
    FeatureCamera(TFormMainGame& game, tresmont::VirtualHost& host, Shots& shots)
        : game_(game), host_(host), shots_(shots), feature_(*game.CashDiamond()) {}

    void RunCashDiamond() override {
        game_.State.UltrafastMode = 0;
        started_ = true;
        WatchForBanner(game_.State.FeaturesWon);
        feature_.RunCashDiamond();
    }
    void AddFreeGames(int count, std::string_view sound, std::string_view suffix) override {
        feature_.AddFreeGames(count, sound, suffix);
    }
    void GoldenSafes() override {
        auto& s = game_.State;
        int diamonds = 0;
        for (tresmont::SymbolId v : s.Window) diamonds += v == tresmont::sym::WildcardDiamond;
        if (!freeGameTaken_ && s.DiamondWildCount >= 8 && diamonds >= 3) {
            freeGameTaken_ = true;
            shots_.Save(game_.Screen().ComposeImage(), "free-game.png");
        }
        if (freeGameTaken_ && !safePlanted_ && s.FreeGamesLeft > 1) {
            safePlanted_ = true;
            constexpr int kMiddleOfReel3 = 8;
            s.Window[kMiddleOfReel3 - 1] = tresmont::sym::GoldenSafe;
            s.Strips[3][tresmont::StopAtRow(s.Reels[3].StopIndex, 2)] = tresmont::sym::GoldenSafe;
            game_.InitScreen(true);
            // The safe's 44 frames, the bonus's 6, then a moment of the bonus on show.
            host_.ScheduleCall(host_.Ticks() + 44 * 17 + 6 * 30 + 400, [this] {
                shots_.Save(game_.Screen().ComposeImage(), "golden-safe.png");
                safeTaken_ = true;
            });
        }
        feature_.GoldenSafes();
    }
    bool Started() const { return started_; }
    bool AllTaken() const { return bannerTaken_ && freeGameTaken_ && safeTaken_; }

private:
    // The banner stands for 1.5 s once the triggering win has counted up.
    void WatchForBanner(int featuresBefore) {
        host_.ScheduleCall(host_.Ticks() + 20, [this, featuresBefore] {
            auto& s = game_.State;
            if (!s.DiamondActive || s.FeaturesWon != featuresBefore) return;
            if (game_.Cycle().PayTimer().Enabled()) {
                bannerFrom_ = -1;
            } else if (bannerFrom_ < 0) {
                bannerFrom_ = host_.Ticks();
            } else if (host_.Ticks() >= bannerFrom_ + 300) {
                shots_.Save(game_.Screen().ComposeImage(), "feature-banner.png");
                bannerTaken_ = true;
                return;
            }
            WatchForBanner(featuresBefore);
        });
    }

    TFormMainGame& game_;
    tresmont::VirtualHost& host_;
    Shots& shots_;
    tresmont::TCashDiamondFeature& feature_;
    int64_t bannerFrom_ = -1;
    bool started_ = false;
    bool bannerTaken_ = false;
    bool freeGameTaken_ = false;
    bool safePlanted_ = false;
    bool safeTaken_ = false;
};

// Roulette double-ups on a spread of bets, so the statistics have something to show.
void PlayRoulettes(TFormMainGame& game) {
    auto& s = game.State;
    s.UltrafastMode = 1;
    constexpr int kBets[] = {17, 42, 43, 41, 44, 37, 38, 39, 40, 45, 8, 23, 42, 41, 46, 32, 43, 44, 2, 40};
    for (int round = 0; round < 3; ++round) {
        for (int bet : kBets) {
            s.GambleActive = false;
            s.GameInProgress = false;
            s.Win = 400;
            game.Gamble().StartRoulette();
            if (!game.Gamble().GambleScreenActive) continue;
            game.Gamble().PlaceBet(bet);
            if (game.Gamble().GambleScreenActive) game.Gamble().CloseGamble();
        }
    }
    s.UltrafastMode = 0;
    s.Win = s.DisplayedWin = 0;
    game.InitScreen(true);
}

// The side options panel slid in over the game, and the console on each of its pages.
void TakeConsoleShots(TFormMainGame& game, Shots& shots) {
    // A few hundred more games, so the win history has a story to tell.
    for (int i = 0; i < 400; ++i) {
        game.State.UltrafastMode = 1;
        game.FormKeyDown(' ', false, false, false);
    }
    game.State.UltrafastMode = 0;
    PlayRoulettes(game);
    game.Common().ShowWinsInDollars = false;
    game.DrawMeterPanel(game.State.DisplayedWin, true);
    game.InitScreen(true);
    {
        QWidget screen;
        screen.resize(800, 600);
        auto* panel = new tresmont::OptionsPanel(game.Options(), game.State, {}, &screen);
        game.Options().RefreshAllOptions();
        game.Options().ShowOptionsPanel(true);
        QImage picture = game.Screen().ComposeImage();
        QPainter p(&picture);
        p.drawPixmap(panel->pos(), panel->grab());
        p.end();
        shots.Save(picture, "options-panel.png");
        game.Options().ShowOptionsPanel(false);
    }
    tresmont::TFormGStats console(game.ConsoleLinks());
    game.SetConsole(&console);
    struct Page {
        const char* page;
        const char* file;
    };
    const Page pages[] = {{"Game Statistics", "console-statistics.png"},
                          {"Game Options", "console-options.png"},
                          {"Roulette Stats", "console-roulette-stats.png"},
                          {"Roulette Draws Chart", "console-draws.png"},
                          {"Keyboard Shortcuts", "console-shortcuts.png"}};
    for (const Page& page : pages) {
        game.MenuOpenConsole(page.page);
        QApplication::processEvents();
        shots.Save(console.grab().toImage(), page.file);
    }
    console.hide();
    game.SetConsole(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // Options are checked before anything is made: a mistyped option would otherwise
    // become a folder of that name.
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2 || first.empty() || first[0] == '-') {
        if (argc < 2 || first.empty()) std::fprintf(stderr, "tresmont-shots: give the folder for the pictures\n");
        else if (first[0] == '-') std::fprintf(stderr, "tresmont-shots: unknown option '%s'\n", first.c_str());
        else std::fprintf(stderr, "tresmont-shots: one folder only, not '%s'\n", argv[2]);
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Shots shots{QDir(QString::fromLocal8Bit(argv[1]))};
    if (!shots.dir.exists() && !QDir().mkpath(shots.dir.path())) {
        std::fprintf(stderr, "tresmont-shots: cannot create %s\n", argv[1]);
        return 1;
    }
    shots.dir.makeAbsolute();

    // A scratch game folder: the game keeps its records where it runs.
    const auto scratch = std::filesystem::temp_directory_path() / ("tresmont-shots-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    {
        tresmont::GameDefinition d;
        d.FeatureType = 3;
        d.Title = "Tresmont";
        const auto bytes = tresmont::EncodeGameDefinition(d);
        std::ofstream(tresmont::DataFileName(scratch, tresmont::names::kGameDefinitionFile), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A ranking server of its own, on a free loopback port.
    tresmont::rankd::RankingStore rankingStore((scratch / "ranking.db").string());
    tresmont::rankd::RankingServer rankingServer(rankingStore);
    if (!rankingServer.Bind("127.0.0.1", 0)) {
        std::fprintf(stderr, "tresmont-shots: no loopback port for the ranking server\n");
        return 1;
    }
    std::thread rankingThread([&] { rankingServer.Run(); });
    struct StopServer {
        tresmont::rankd::RankingServer& server;
        std::thread& thread;
        ~StopServer() {
            server.Stop();
            thread.join();
        }
    } stopServer{rankingServer, rankingThread};
    for (int i = 0; i < 7; ++i) {
        tresmont::rankd::ScoreRow row;
        row.Player = "TR" + std::string(1, static_cast<char>('K' + i)) + "9V3QX7D2M4P8";
        row.Network = std::string("vault-") + std::to_string(11 + i * 7);
        row.Score = 1250000 - i * 135000;
        row.BetPerLine = 8 * (i % 3 + 1);
        row.GamesPlayed = 4200 + i * 913;
        row.Verified = true;
        rankingStore.Submit(1, row);
    }

    tresmont::VirtualHost host;
    SilentDialogs dialogs;
    ResponseCamera responseCamera;
    TFormMainGame::Environment env;
    env.host = &host;
    env.dialogs = &dialogs;
    env.window = &responseCamera;
    env.settingsRoot = scratch / "settings";
    env.seed = 20261212;
    env.screen = {1024, 768, 60, 32};
    int result = 1;
    {
        TFormMainGame game(env);
        if (game.FormCreate()) {
            auto& s = game.State;
            auto shot = [&]() { return game.Screen().ComposeImage(); };
            game.Common().ShowWinsInDollars = false;

            game.PlayGreeting();
            shots.Save(shot(), "main-menu.png");
            game.DXDrawMouseDown(640, 250);  // PLAY
            s.Credits = 250000;
            game.Credits().UpdateCredits(true);
            shots.Save(shot(), "game-idle.png");

            // Mid-spin: the first reel has settled, the others still scroll.
            QImage mid;
            game.Animator().OnFrame = [&](const tresmont::SpinFrameState& f) {
                if (f.FrameCount == 150) mid = shot();
            };
            game.FormKeyDown(' ', false, false, false);
            game.Animator().OnFrame = nullptr;
            shots.Save(mid, "game-spin.png");

            // A winning line, caught on a frame where its cells show the flash picture.
            if (SpinUntilALineWins(game)) {
                game.Cycle().CompleteCountUp();   // the win meter shows the whole win
                game.InitScreen(true);
                game.Flasher().ResetForSpin();
                for (int tick = 0; tick < 64; ++tick) {
                    game.Flasher().FlashTimerTimer();
                    if (game.Flasher().TickCounter % 2 == 1 && game.Flasher().FlashPhase == 0) break;
                }
                shots.Save(shot(), "game-win.png");
            } else {
                std::fprintf(stderr, "tresmont-shots: no winning spin found\n");
                ++shots.failures;
            }
            game.Common().ShowWinsInDollars = true;
            game.Credits().UpdateCredits(true);
            shots.Save(shot(), "game-dollars.png");

            // The top-10 table, filled over ten days, the last win marked.
            {
                auto& hs = game.HighScores();
                double day = 46360;
                hs.Today = [&day] { return day; };
                for (double v : {18450.0, 2250.0, 96000.0, 640.0, 31200.0, 5400.0, 1210.0, 250.0, 250.0, 12800.0}) {
                    hs.InsertWin(v);
                    day += 1;
                }
                s.Win = 31200;
                game.FormKeyPress('z');
                shots.Save(shot(), "high-scores.png");
                game.DXDrawMouseDown(400, 300);
                s.Win = 0;
                hs.Today = tresmont::TodayAsDays;
            }
            // A best win sent to the ranking server, its reply in the response window.
            {
                auto& hs = game.HighScores();
                hs.Identity.ServerUrl = "http://127.0.0.1:" + std::to_string(rankingServer.Port());
                hs.Identity.NetworkName = "vault-lounge";
                s.Win = 905000;
                game.CheckHighScore();
                s.Win = 0;
                game.MenuSendHighScores();
                if (responseCamera.Picture.isNull()) {
                    std::fprintf(stderr, "tresmont-shots: the ranking server's reply did not show\n");
                    ++shots.failures;
                } else {
                    shots.Save(responseCamera.Picture, "ranking-response.png");
                }
                game.InitScreen(true);
            }

            game.InitScreen(true);
            game.MenuShowPaylines(1, 25);
            shots.Save(shot(), "paylines.png");
            game.InitScreen(true);
            game.DXDrawMouseDown(20, 455);  // the number button of line 8
            shots.Save(shot(), "payline-highlight.png");

            game.InitScreen(true);
            s.BetPerLine = 80;
            game.DXDrawMouseDown(146, 560);  // PAYTABLE
            shots.Save(shot(), "paytable.png");
            game.DXDrawMouseDown(400, 300);  // back to the game
            s.BetPerLine = 8;

            // Help slides in, then waits for its close click; the picture comes before it.
            host.ScheduleCall(host.Ticks() + 5000, [&] {
                shots.Save(shot(), "help.png");
                game.DXDrawMouseDown(600, 530);
            });
            game.MenuHelp();

            // The double-up: the card table, a won guess, the roulette table, the turning
            // wheel and the drawn pocket flashing.
            {
                game.InitScreen(true);
                auto enterCard = [&] {
                    s.GambleActive = false;
                    s.Win = 500;
                    game.DXDrawMouseDown(384, 560);  // GAMBLE
                };
                enterCard();
                shots.Save(shot(), "card-gamble.png");
                QImage won;
                for (int tries = 0; tries < 30 && won.isNull(); ++tries) {
                    if (!game.Gamble().GambleScreenActive) enterCard();
                    const double before = s.Win;
                    // The result stays up for a second; the picture is taken half-way.
                    host.ScheduleCall(host.Ticks() + 500, [&, before] {
                        if (s.Win > before) won = shot();
                    });
                    game.DXDraw1MouseDown(180, 260);  // red
                }
                if (won.isNull()) ++shots.failures;
                else shots.Save(won, "card-won.png");
                if (game.Gamble().GambleScreenActive) game.DXDraw1MouseDown(700, 540);  // collect

                s.GambleActive = false;
                s.Win = 500;
                game.DXDrawMouseDown(504, 560);  // ROULETTE
                shots.Save(shot(), "roulette-table.png");
                QImage wheel, result;
                int presents = 0, resultPresents = 0;
                game.Screen().DXDraw1().OnPresent = [&](tresmont::DrawSurface&) {
                    ++presents;
                    auto& g = game.Gamble();
                    if (presents == 40 && g.Spinning) wheel = shot();
                    // The drawn pocket's fourth flash.
                    if (g.Record.RecentBet[1] == 17 && g.Spinning && result.isNull() && ++resultPresents == 4)
                        result = shot();
                };
                game.DXDraw1MouseDown(523, 287);  // straight up on 17
                game.Screen().DXDraw1().OnPresent = nullptr;
                if (wheel.isNull() || result.isNull()) ++shots.failures;
                shots.Save(wheel, "roulette-wheel.png");
                shots.Save(result, "roulette-result.png");
            }

            // Free games of the diamond feature: the feature jackpot, the best-win gauge,
            // the free-games label and the multiplier.
            s.FreeGamesActive = true;
            s.DiamondActive = true;
            s.WinMultiplier = 3;
            s.FreeGamesLeft = 10;
            s.DiamondWildCount = 3;
            s.BestWin = 150000;
            s.Win = 61000;
            s.DisplayedWin = s.Win;
            game.MeterSources().ShowJackpot = true;
            game.MeterSources().Jackpot = 12345.67;
            game.Common().ShowWinsInDollars = false;
            game.Strips().RAR();
            game.Screen().UpdateFeatureLabel(std::to_string(s.FreeGamesLeft - 1) + " Free Games Remaining", true);
            game.Screen().SetMultiplierLabel(" x 3 ");
            game.DrawMeterPanel(s.DisplayedWin, true);
            game.InitScreen(true);
            shots.Save(shot(), "game-jackpot-panel.png");
            s.FreeGamesActive = false;
            s.DiamondActive = false;
            s.FreeGamesLeft = 0;
            s.WinMultiplier = 1;
            s.DiamondWildCount = 0;
            s.Win = s.DisplayedWin = 0;
            game.MeterSources().ShowJackpot = false;
            game.Screen().UpdateFeatureLabel("", false);
            game.Screen().HideMultiplierLabel();

            // A real feature: paid games until three scatters start it, then its banner,
            // a free game and a golden safe, shot as they happen.
            FeatureCamera camera(game, host, shots);
            game.Series()->SetFeature(&camera);
            for (int i = 0; i < 5000 && !camera.Started(); ++i) {
                s.UltrafastMode = 1;
                game.FormKeyDown(' ', false, false, false);
            }
            s.UltrafastMode = 0;
            game.Series()->SetFeature(game.CashDiamond());
            if (!camera.AllTaken()) {
                std::fprintf(stderr, "tresmont-shots: the feature did not show all its screens\n");
                ++shots.failures;
            }
            shots.Save(shot(), "feature-complete.png");

            // The jackpot round: dials turning under the prize boxes, then a won round.
            if (!tresmont::ShootJackpotRound(game, host, [&](const QImage& i, const char* n) { shots.Save(i, n); })) {
                std::fprintf(stderr, "tresmont-shots: the jackpot round did not show its screens\n");
                ++shots.failures;
            }
            TakeConsoleShots(game, shots);
            s.ShuttingDown = true;
            result = shots.failures == 0 ? 0 : 1;
        }
    }
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(scratch, ec);
    return result;
}
