#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/menu_items.h"
#include "app/guarded_entry.h"
#include "app/null_audio.h"
#include "app/play_screen_links.h"
#include "app/record_links.h"
#include "engine/credits.h"
#include "engine/free_games.h"
#include "engine/game_cycle.h"
#include "engine/machine.h"
#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"
#include "engine/win_evaluation.h"
#include "platform/dialogs.h"
#include "platform/host.h"
#include "presentation/display.h"
#include "presentation/drawing_helpers.h"
#include "presentation/game_screen.h"
#include "presentation/image_list.h"
#include "presentation/meter_panel.h"
#include "presentation/paytable_screen.h"
#include "presentation/reel_animation.h"
#include "presentation/win_display.h"
#include "presentation/win_flash.h"
#include "records/game_definition.h"
#include "sound/sound.h"
#include "sound/sound_controller.h"
#include "sound/wave_list.h"

namespace tresmont {

class AudioLibrary;
class WavePlayer;
class LoggingAudio;
class SettingsStore;
class TCommonData;
class ProfileStore;
class TSound;
class TWaveList;
class SoundController;
class ReelSounds;
class ReelSoundBridge;
class CycleSoundBridge;
class TGamble;
class GambleDrawing;
class CycleWaits;
class TCashDiamondFeature;
class TCVFeature;
class VaultView;
class FeatureView;
class FeatureLinks;
class FeatureSoundBridge;
class TGameOptions;
class TGameWH;
class ManagementConsole;
struct ConsoleServices;
class THighScores;
class TJackpotRound;
class JackpotView;
class JackpotSound;
class TBB;
class LinkedJackpotLinks;
class LinkedJackpotPanels;
class LinkedBoardLinks;
class JackpotBoard;

// What the game asks of the window around it: the menu bar, the title, closing and
// minimising. The program's Qt window implements it; tests run without one.
class WindowHooks {
public:
    virtual ~WindowHooks() = default;
    virtual void SetTitle(const std::string&) {}
    virtual void AttachMenuBar(bool) {}
    virtual void SetBankCaption(const std::string&) {}
    virtual void ShowOwnerMenu(bool) {}
    virtual void SetMenuItemVisible(MenuItem, bool) {}
    virtual void SetMenuItemChecked(MenuItem, bool) {}
    virtual void Close() {}
    virtual void Minimise() {}
    virtual void BringToFront() {}
    virtual void SetFullScreen(bool /*on*/, bool /*wSwitch*/) {}
    virtual void SetHandCursor(bool) {}
    virtual void Repaint() {}
    virtual void SetMenuItemEnabled(MenuItem, bool) {}
    // The high-score response window on a page; its "&Return to game" calls back with
    // true, its "&Close" with false.
    virtual void ShowRankingResponse(const std::string& /*html*/, std::function<void(bool reinit)> /*closed*/) {}
};

// The main game window's controller: it creates every object of the game in a fixed
// order, runs the first screen and the shutdown, and turns keys, clicks and menu items
// into the game's actions. The Qt window only shows its surfaces and passes input on.
class TFormMainGame final : public CreditHooks {
    // The machine comes first: everything below plays it, so it is destroyed last.
    std::unique_ptr<Machine> machine_;

public:
    struct Environment {
        Host* host = nullptr;
        Dialogs* dialogs = nullptr;
        WindowHooks* window = nullptr;      // null: no window (tests, headless runs)
        AudioLibrary* audio = nullptr;      // null: silent
        WavePlayer* wavePlayer = nullptr;   // null: silent
        LoggingAudio* audioLog = nullptr;   // the sound log, when one is kept
        std::vector<std::string> args;      // command-line arguments after the program
        std::string programPath;
        std::filesystem::path settingsRoot; // empty: the settings store's default root
        ScreenSettings screen;              // the display the game starts on
        uint64_t seed = 0;                  // 0: from the clock
        std::string artManifest;            // empty: the compiled-in artwork
        EntryPolicy entry;                  // tests rethrow what an entry point catches
        // Makes the application title the name the desktop shows for the program.
        std::function<void(const std::string&)> setApplicationName;
    };

    explicit TFormMainGame(Environment env);
    ~TFormMainGame() override;

    // Start-up and shutdown.
    bool FormCreate();        // false when the game cannot run (the program then ends)
    void PlayGreeting();
    void AppOnActivate();
    void AppOnDeActivate();
    void FormClose();
    void EndProgram();
    void AutoRepair();

    // Input.
    void FormKeyDown(int key, bool shift, bool ctrl, bool alt);
    void FormKeyPress(char c);
    void DXDrawMouseDown(int x, int y);
    void DXDrawMouseMove(int x, int y);
    void DXDraw1MouseDown(int x, int y);
    void PressBarButton(int button);
    void ShowMainMenu();
    void MenuPlay();

    // Runs an event entry point of the window (a menu item, the first screen) under the
    // same rule as keys and clicks: closing unwinds to here, other errors are reported.
    template <class F>
    void RunEntry(const char* where, F&& action) {
        GuardedEntry(env_.entry, where, std::forward<F>(action));
    }

    // Menu bar items.
    void MenuStartAutoplay() { ToggleAutoplay(); }
    void MenuPause() { cycle_->PauseGame1Click(); }
    void MenuBankExcess();
    void MenuHideGameMenus();
    void MenuShowPaylines(int first, int last);
    void MenuOpenConsole(const std::string& page);
    void MenuHighScores();
    void MenuUltrafast();
    void MenuWinCounter();
    void MenuSendHighScores();
    void MenuViewOnlineScores();
    void MenuHelp();
    void MenuAbout();
    void MenuBorrow();
    void MenuOwner(MenuItem item);

    // Everything the window shows and the game state, for the window and for tests.
    MachineState& State = machine_->State;
    TImageLocations& Cells = machine_->Cells;
    ImageLists Lists;
    GameScreen& Screen() { return *screen_; }
    GameCycle& Cycle() { return *cycle_; }
    CreditsBank& Credits() { return *credits_; }
    TCommonData& Common() { return *common_; }
    MeterPanelSources& MeterSources() { return sources_; }
    ProfileStore& Profile() { return *profile_; }
    ReelAnimator& Animator() { return *animator_; }
    WinFlasher& Flasher() { return *flasher_; }
    StripGenerator& Strips() { return *strips_; }
    // The free-game series and the scatter feature (null before start-up made them).
    FreeGames* Series() { return freeGames_.get(); }
    TCashDiamondFeature* CashDiamond() { return cashDiamond_.get(); }
    // The vault feature (null before start-up made it).
    TCVFeature* Vault() { return vault_.get(); }
    TJackpotRound* JackpotRound() { return jackpotRound_.get(); }
    const GameDefinition& Definition() const { return definition_; }
    const std::vector<std::string>& StartupLog() const { return startupLog_; }
    const std::string& ApplicationTitle() const { return appTitle_; }
    bool MainMenuShown() const { return modes_.MainMenuShown; }
    bool PlayStarted() const { return modes_.PlayStarted; }
    bool OwnerMenuVisible() const { return ownerMenu_; }
    bool DisplayChanged() const { return displayChanged_; }
    int PressedButton() const { return lastPressed_; }
    std::vector<int> PressedButtons;     // every press picture shown, in order
    bool PaytableShowing() const { return paytable_ && paytable_->PaytableShowing(); }
    bool HelpShowing() const { return paytable_ && paytable_->HelpShowing(); }
    bool HighScoresShowing = false;
    bool SidePanelOpen = false;

    // "Velmora ®: " and the game title.
    static std::string ApplicationTitleFor(const std::string& gameTitle);
    // The owner access code: the switch word, the game type and the title's first letter.
    std::string OwnerAccessCode() const;

    // CreditHooks
    void SaveProfile() override { records_.SaveProfile(); }
    void StopMusic() override;
    void DrawMeterPanel(double shownWin, bool present) override;
    void PlayWave(const std::string& name) override;
    void ShowConversionError(const std::string& text) override;
    void StartCardGamble() override;

    // --- the double-up -------------------------------------------------------------------
    TGamble& Gamble() { return *gamble_; }

    // --- the options, the win history and the console --------------------------------------
    TGameOptions& Options() { return *options_; }
    TGameWH& WinHistory() { return *winHistory_; }
    // The console window, made after the main window (null: none, as in most tests).
    void SetConsole(ManagementConsole* console);
    // What the console works with.
    ConsoleServices ConsoleLinks();

    // --- the high scores ----------------------------------------------------------------
    THighScores& HighScores() { return *highScores_; }
    const TBB* LinkedJackpots() const { return bb_.get(); }
    TBB* LinkedJackpots() { return bb_.get(); }
    LinkedJackpotPanels* LinkedPanels() { return linkedPanels_.get(); }
    JackpotBoard* LinkedBoard() { return linkedBoard_.get(); }
    void CheckHighScore();

private:
    // --- the options, the win history and the console --------------------------------------
    class OptionLinks;
    void CreateOptions();
    // The console window, when there is one.
    void HideConsole();
    void OpenConsole(const std::string& page);
    std::shared_ptr<OptionLinks> optionLinks_;
    std::unique_ptr<TGameOptions> options_;
    std::unique_ptr<TGameWH> winHistory_;
    ManagementConsole* console_ = nullptr;
    int64_t startTicks_ = 0;
    // --- the high scores ----------------------------------------------------------------
    class HighScoreLinks;
    void CreateHighScores();
    void CloseTopTen();
    std::shared_ptr<HighScoreLinks> highScoreLinks_;
    std::unique_ptr<THighScores> highScores_;

    // --- the double-up -------------------------------------------------------------------
    class GambleLinks;
    void CreateGamble();
    std::shared_ptr<GambleLinks> gambleLinks_;   // shared: its type is complete only where it is made
    std::unique_ptr<GambleDrawing> gambleDrawing_;
    std::unique_ptr<CycleWaits> gambleWaits_;
    std::unique_ptr<TGamble> gamble_;

    // What the game cycle's roles call besides the game cycle.
    void HideOptionsPanel();
    void AutoplayChanged(bool on);
    void ApplyMenuBarOption();
    void UpdateMainCap();
    void FlashTaskbar() { window_.BringToFront(); }
    SoundController& Sounds() { return *sounds_; }

    void Log(std::string step) { startupLog_.push_back(std::move(step)); }
    void StartSpin();
    bool SpinAllowed() const;
    void ToggleAutoplay();
    // A whole-window picture (main menu, help, paytable, high scores) is up: keys and
    // timers must not draw the game under it.
    bool OverlayShowing() const;
    void CreateWinHistory();
    void CreateFeatures();
    void CreateGambleAndOptions();
    void CreateJackpotRoundHighScoresAndLinkedJackpots();
    void InitialiseGambleAndPaylineButtons();
    void KeyDown(int key, bool shift, bool alt);
    void KeyPress(char c);
    void ScreenMouseDown(int x, int y);
    // The screens a click on the game screen goes to, in order; each claims it or passes.
    using ClickScreen = std::function<bool(int x, int y)>;
    std::vector<ClickScreen> clickScreens_;
    void MakeClickScreens();
    void HighlightPaylineAt(int x, int y);
    void ScreenMouseMove();
    void ReelMouseDown(int x, int y);
    void ToggleUltrafast();
    void ToggleWinCounter();
    void RefreshMenuChecks();
    std::string FirstArg() const { return env_.args.empty() ? std::string() : env_.args[0]; }
    std::string SecondArg() const { return env_.args.size() < 2 ? std::string() : env_.args[1]; }
    bool BarButtonHit(int button, int x, int y) const;
    void BarButtonAction(int button);
    void DrawMenuScreen();
    DisplayControl Control();
    void ShowPaytable();

    Environment env_;
    Host& host_;
    Dialogs& dialogs_;
    WindowHooks noWindow_;
    WindowHooks& window_;
    // The game cycle's screen and records roles (the sound, features and linked jackpots
    // have theirs beside their objects).
    ScreenModes modes_;
    RecordLinks records_{State};
    std::unique_ptr<PlayScreenLinks> screenLinks_;
    FastRng* rng_ = &machine_->Rng;
    StripGenerator* strips_ = &machine_->Strips;
    WinEvaluator* eval_ = &machine_->Eval;
    CreditsBank* credits_ = &machine_->Credits;
    GameCycle* cycle_ = &machine_->Cycle;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<TCommonData> common_;
    std::unique_ptr<ProfileStore> profile_;
    std::unique_ptr<GameScreen> screen_;
    std::unique_ptr<DrawingHelpers> helpers_;
    MeterPanelSources sources_;
    std::unique_ptr<MeterPanel> panel_;
    std::unique_ptr<ReelAnimator> animator_;
    std::unique_ptr<WinFlasher> flasher_;
    std::unique_ptr<WinDisplay> winDisplay_;
    std::unique_ptr<PaytableScreen> paytable_;
    // The sound of a game without any, where every call does nothing: what the game
    // plays through until its own sound started (and for good if that failed).
    NullAudio quietAudio_;
    TSound quietSound_{quietAudio_};
    TWaveList quietWaves_{quietAudio_};
    SoundController quietController_{State, quietSound_, quietWaves_, *rng_, [](int) {}};
    SoundController* sounds_ = &quietController_;
    std::unique_ptr<TSound> sound_;
    std::unique_ptr<TWaveList> waves_;
    std::unique_ptr<SoundController> soundController_;
    std::unique_ptr<ReelSounds> reelSounds_;
    std::unique_ptr<ReelSoundBridge> reelBridge_;
    std::unique_ptr<CycleSoundBridge> cycleSound_;
    std::unique_ptr<WavePlayer> silentWaves_;
    std::unique_ptr<AudioLibrary> silentAudio_;
    // The features and what connects them to the screen and the sound.
    std::unique_ptr<FeatureLinks> featureLinks_;
    std::unique_ptr<FeatureView> featureView_;
    std::unique_ptr<FeatureSoundBridge> featureSound_;
    std::unique_ptr<FreeGames> freeGames_;
    std::unique_ptr<TCashDiamondFeature> cashDiamond_;
    std::unique_ptr<VaultView> vaultView_;
    std::unique_ptr<TCVFeature> vault_;
    // The jackpot round with its pictures and music.
    std::unique_ptr<JackpotView> jackpotView_;
    std::unique_ptr<JackpotSound> jackpotSound_;
    std::unique_ptr<TJackpotRound> jackpotRound_;
    void StartJackpotRoundKey();
    Display display_;
    ScreenSettings screenMode_;
    GameDefinition definition_;
    std::vector<std::string> startupLog_;
    std::string appTitle_;
    bool created_ = false;
    bool ownerMenu_ = false;
    bool displayChanged_ = false;
    bool menuBarAttached_ = false;
    bool fullScreen_ = false;
    double aspect_ = 4.0 / 3.0;
    int lastPressed_ = 0;
    bool closed_ = false;
    // The linked-jackpot service, created with its switch off (nothing here turns it on).
    // Last, so it goes first: its poll may still be reading the store.
    // Opens the board of a won linked jackpot when the machine is free for it.
    bool OpenLinkedBoard(int jackpot, double amount);
    void GenerateGrandpot();
    std::unique_ptr<LinkedBoardLinks> boardLinks_;
    std::unique_ptr<JackpotBoard> linkedBoard_;
    std::unique_ptr<LinkedJackpotPanels> linkedPanels_;
    std::unique_ptr<LinkedJackpotLinks> linkedLinks_;
    std::unique_ptr<TBB> bb_;
};

}  // namespace tresmont
