// tresmont-shots DIR: renders, off-screen, 800 x 600 pictures of what the game window
// shows, by playing the real program's controller on virtual time in a scratch folder.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

#include "app/form_main_game.h"
#include "app/ranking_window.h"
#include "gamble/gamble.h"
#include "features/cash_diamond_feature.h"
#include "tools/shots/console_shots.h"
#include "features/vault_feature.h"
#include "platform/virtual_host.h"
#include "presentation/main_window.h"
#include "records/common_data.h"
#include "records/file_names.h"
#include "records/game_definition.h"
#include "records/high_scores.h"
#include "records/locale_format.h"
#include "records/store_folder.h"
#include "server/ranking_server.h"
#include "tools/shots/jackpot_shots.h"
#include "tools/shots/linked_jackpot_shots.h"

namespace {

using tresmont::TFormMainGame;

constexpr const char* kUsage =
    "usage: tresmont-shots DIR\n"
    "Plays the game on virtual time in a scratch folder and writes 800 x 600 PNG pictures\n"
    "of its screens into DIR (made when missing): the main menu, the game idle, spinning\n"
    "and winning, the paylines, the paytable, the help, the feature panel, the vault, the\n"
    "jackpot round, the linked jackpots' meters, announcement and board, the top-10 table\n"
    "and the ranking server's reply (a ranking server runs inside the tool), the side\n"
    "options panel and the pages of the management console; the window stretched to 16:9\n"
    "and the program's icon. No display is needed; Qt's offscreen platform is used unless\n"
    "QT_QPA_PLATFORM says otherwise.\n";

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
            game_.Screen().InitScreen(true);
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


// The vault's free games as the player sees them: after a free game with a golden safe
// and an extra wild in view the picture is taken (when the reels have not brought both
// by the third game, they are landed there, as the regeneration places them), then the
// series is cut short.
class VaultCamera final : public tresmont::SeriesFeature {
public:
    VaultCamera(TFormMainGame& game, Shots& shots) : game_(game), shots_(shots), feature_(*game.CashDiamond()) {}

    void AddFreeGames(int count, std::string_view sound, std::string_view suffix) override {
        feature_.AddFreeGames(count, sound, suffix);
    }
    void GoldenSafes() override {
        using namespace tresmont;
        auto& s = game_.State;
        ++games_;
        auto shows = [&](SymbolId v) { return std::count(s.Window.begin(), s.Window.end(), v) > 0; };
        if (!taken_ && (games_ >= 3 || (shows(sym::GoldenSafe) && shows(sym::Wildcard)))) {
            if (!shows(sym::GoldenSafe)) Land(3, 2, sym::GoldenSafe);
            if (!shows(sym::Wildcard)) Land(2, 1, sym::Wildcard);
            game_.Screen().InitScreen(true);
            shots_.Save(game_.Screen().ComposeImage(), "vault-free-game.png");
            taken_ = true;
            game_.Series()->CutShort();
        }
        feature_.GoldenSafes();
    }
    bool Taken() const { return taken_; }

private:
    void Land(int reel, int row, tresmont::SymbolId v) {
        auto& s = game_.State;
        s.Window[static_cast<size_t>((row - 1) * 5 + reel - 1)] = v;
        s.Strips[reel][tresmont::StopAtRow(s.Reels[reel].StopIndex, row)] = v;
    }

    TFormMainGame& game_;
    Shots& shots_;
    tresmont::TCashDiamondFeature& feature_;
    int games_ = 0;
    bool taken_ = false;
};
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
    // The engine reads no locale; the pictures show money as the program would here.
    tresmont::SetCurrentFormatSettings(tresmont::FormatSettingsFromLocale(""));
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
                game.Screen().InitScreen(true);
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
                game.Screen().InitScreen(true);
            }

            game.Screen().InitScreen(true);
            game.MenuShowPaylines(1, 25);
            shots.Save(shot(), "paylines.png");
            game.Screen().InitScreen(true);
            game.DXDrawMouseDown(20, 455);  // the number button of line 8
            shots.Save(shot(), "payline-highlight.png");

            game.Screen().InitScreen(true);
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
                game.Screen().InitScreen(true);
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
            game.Screen().InitScreen(true);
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

            // The vault: a safe on the middle reel starts the preview respin (its strips
            // caught mid-spin); three safes after it open the vault, where the dearest
            // spin safe is bought, so the safes the balance no longer reaches turn silver;
            // then a free game with golden safes and an extra wild.
            {
                auto& vault = *game.Vault();
                s.UltrafastMode = 0;
                s.Win = s.DisplayedWin = 0;
                vault.VaultBalance = 6000;
                vault.SaveBalance();
                game.Screen().UpdateFeatureLabel("", false);
                QImage preview;
                game.Animator().OnFrame = [&](const tresmont::SpinFrameState& f) {
                    if (s.PreviewRunning && f.FrameCount == 150) preview = shot();
                };
                // Once the safes stand dealt: the dearest spin safe is bought, and the
                // picture is taken half-way through the pause after the pick. The other
                // bank is left to the time-out.
                bool bought = false, safesTaken = false;
                std::function<void()> watch = [&] {
                    if (safesTaken) return;
                    if (!bought && vault.Dealt()) {
                        bought = true;
                        int dearest = 1;
                        for (int i = 1; i <= tresmont::kSafesPerBank; ++i)
                            if (vault.SpinSafes[i].Price <= vault.VaultBalance &&
                                vault.SpinSafes[i].Price > vault.SpinSafes[dearest].Price)
                                dearest = i;
                        host.ScheduleCall(host.Ticks() + 1000, [&] {
                            shots.Save(shot(), "vault-safes.png");
                            safesTaken = true;
                        });
                        game.DXDrawMouseDown(tresmont::kSpinSafeX[dearest] + 55, tresmont::kSafeY[dearest] + 55);
                        return;
                    }
                    host.ScheduleCall(host.Ticks() + 20, watch);
                };
                host.ScheduleCall(host.Ticks() + 20, watch);
                VaultCamera camera(game, shots);
                game.Series()->SetFeature(&camera);
                const int64_t featuresBefore = vault.FeaturesPlayed();
                for (int tries = 0; tries < 40 && vault.FeaturesPlayed() == featuresBefore; ++tries) {
                    game.Strips().RAR();
                    game.Screen().InitScreen(true);
                    s.Window[7] = tresmont::sym::CVSafe;
                    vault.CheckTrigger();
                }
                game.Animator().OnFrame = nullptr;
                game.Series()->SetFeature(game.CashDiamond());
                if (preview.isNull()) ++shots.failures;
                else shots.Save(preview, "vault-preview.png");
                if (!safesTaken || !camera.Taken()) {
                    std::fprintf(stderr, "tresmont-shots: the vault did not show all its screens\n");
                    ++shots.failures;
                }
                shots.Save(shot(), "vault-complete.png");
            }

            // The jackpot round: dials turning under the prize boxes, then a won round.
            if (!tresmont::ShootJackpotRound(game, host, [&](const QImage& i, const char* n) { shots.Save(i, n); })) {
                std::fprintf(stderr, "tresmont-shots: the jackpot round did not show its screens\n");
                ++shots.failures;
            }

            // The linked jackpots, switched on for the pictures only: the meters, an
            // announcement and the board of a MAXI win.
            if (!tresmont::ShootLinkedJackpots(game, host, [&](const QImage& i, const char* n) { shots.Save(i, n); })) {
                std::fprintf(stderr, "tresmont-shots: the linked jackpots did not show their screens\n");
                ++shots.failures;
            }

            // The game's window stretched by the player to 16:9: the picture keeps its
            // shape, centred on black. And the program's icon, as the desktop shows it.
            {
                game.Screen().InitScreen(true);
                tresmont::GameWindow window(game.Screen());
                window.resize(1280, 720);
                shots.Save(window.grab().toImage(), "window-1280x720.png");
            }
            shots.Save(QImage(":/art/icon/tresmont.png"), "icon.png");

            // The side options panel and the console's pages, after a few hundred games.
            tresmont::TakeConsoleShots(game, [&](const QImage& i, const char* n) { shots.Save(i, n); });
            s.ShuttingDown = true;
            result = shots.failures == 0 ? 0 : 1;
        }
    }
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(scratch, ec);
    return result;
}
