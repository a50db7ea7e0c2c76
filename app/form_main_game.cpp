/*
 * Builds and runs the main window's controller, which every game object shares through the
 * machine's State. The constructor wires the record hooks and the click screens. FormCreate then
 * makes everything else in numbered steps: surfaces, settings, display mode, game definition,
 * profile, window mode, features, artwork, sound, jackpot round and high scores, owner menu. It
 * returns false when the definition cannot be read or sound start-up reports a fatal error.
 * PlayGreeting shows the first screen only after a successful FormCreate. FormClose stops sound
 * and timers, books the pending win and saves, but leaves every object alive until destruction;
 * the remaining methods turn menu items and toggles into calls on credits, paytable, options and
 * high scores.
 */
#include "app/form_main_game.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "app/feature_links.h"
#include "app/linked_jackpot_links.h"
#include "app/null_audio.h"
#include "engine/number_format.h"
#include "features/cash_diamond_feature.h"
#include "features/vault_feature.h"
#include "features/jackpot_round.h"
#include "gamble/gamble.h"
#include "gamble/gamble_drawing.h"
#include "jackpots/bb.h"
#include "platform/atomic_file.h"
#include "platform/clock_seed.h"
#include "platform/logging_audio.h"
#include "platform/settings_store.h"
#include "presentation/feature_view.h"
#include "presentation/fonts.h"
#include "presentation/vault_view.h"
#include "presentation/jackpot_view.h"
#include "records/common_data.h"
#include "records/file_names.h"
#include "records/game_options.h"
#include "records/game_wh.h"
#include "records/high_scores.h"
#include "records/profile_store.h"
#include "records/store_folder.h"
#include "sound/cycle_sound_bridge.h"
#include "sound/feature_sound_bridge.h"
#include "sound/jackpot_sound_bridge.h"
#include "sound/reel_sound_bridge.h"
#include "sound/reel_sounds.h"
#include "sound/sound.h"
#include "sound/sound_controller.h"
#include "sound/wave_list.h"
#include "sound/wave_resources.h"

#ifdef TRESMONT_HAVE_ASSETS
#include "assets/asset_resources.h"
#endif

namespace tresmont {

namespace {
// The switch word of the owner access code: a slash and ten lower-case letters.
constexpr std::string_view kOwnerSwitchWord = "/vaultkeyed";
// FormCreate shows these start-up messages, and AutoRepair shows kRepairDone.
constexpr std::string_view kCriticalFileMessage = "A critical game file is damaged. Please reinstall this game.";
constexpr std::string_view kScreenSizeWarning = "This game requires a screen resolution of 800 x 600 or greater.";
constexpr std::string_view kRepairDone = "Repair complete. Please restart this game for repairs to take effect.";
// Shown through the profile's save-failed callback that FormCreate installs.
constexpr std::string_view kSaveFailedMessage =
    "Your progress cannot be saved: the game could not write its records. Check that the game folder "
    "and the settings folder can be written; until then this session may be lost when the game closes.";
}  // namespace

// Members are initialised in declaration order. machine_ is made first from the parameter env,
// before env_ takes it over. host_ and dialogs_ then dereference env_'s pointers, so both must be
// non-null. A zero seed falls back to ClockSeed.
TFormMainGame::TFormMainGame(Environment env)
    : machine_(std::make_unique<Machine>(*env.host, *this, env.seed ? env.seed : ClockSeed())),
      env_(std::move(env)),
      host_(*env_.host),
      dialogs_(*env_.dialogs),
      window_(env_.window ? *env_.window : noWindow_) {
    // The record links refresh the main caption through this form.
    records_.Caption = [this]() { UpdateMainCap(); };
    cycle_->Hooks().Records = records_;
    // Only as the first argument, as the count-up reads it.
    cycle_->SetNoWinCounter(FirstArg() == "/nowincounter");
    // Fills clickScreens_ in the order clicks are offered to them.
    MakeClickScreens();
}

TFormMainGame::~TFormMainGame() = default;

// Built by appending the decimal game type and, only if the title is non-empty, its first
// character. For example, game type 12 with a title starting with 'V' appends "12V". It reads
// State.GameType, so it is meaningful only after the definition is loaded.
std::string TFormMainGame::OwnerAccessCode() const {
    std::string code(kOwnerSwitchWord);
    code += std::to_string(State.GameType);
    if (!definition_.Title.empty()) code += definition_.Title[0];
    return code;
}

// The steps depend on one another's objects, so their order matters. On a failed definition read
// or a fatal sound start it closes the window and returns false. created_ is set only at the very
// end, which keeps PlayGreeting inert after a failed start.
bool TFormMainGame::FormCreate() {
    // 1. Surfaces, the display preferences, the display mode.
    screen_ = std::make_unique<GameScreen>(State, Cells, Lists);
    helpers_ = std::make_unique<DrawingHelpers>(*screen_, State, &host_);
    panel_ = std::make_unique<MeterPanel>(*screen_, State, sources_, *helpers_);
    // The screen draws the meter bar through this hook, which uses panel_ made on the line before.
    screen_->DrawMeterPanelHook = [this](bool present, double win) { panel_->DrawMeterPanel(present, win); };
    animator_ = std::make_unique<ReelAnimator>(State, *screen_, host_, *rng_);
    flasher_ = std::make_unique<WinFlasher>(State, *screen_, nullptr);
    winDisplay_ = std::make_unique<WinDisplay>(State, *screen_, *helpers_, Control());
    screenLinks_ = std::make_unique<PlayScreenLinks>(modes_, *screen_, *winDisplay_, *flasher_, *animator_, window_,
                                                     dialogs_);
    screenLinks_->OnHideOptionsPanel = [this]() { HideOptionsPanel(); };
    screenLinks_->OnApplyMenuBarOption = [this]() { ApplyMenuBarOption(); };
    screenLinks_->OnAutoplayChanged = [this](bool on) { AutoplayChanged(on); };
    cycle_->Hooks().Screen = *screenLinks_;
    paytable_ = std::make_unique<PaytableScreen>(State, *screen_, *helpers_, &host_, Control());
    paytable_->MainMenuShowing = [this]() { return modes_.MainMenuShown; };
    // Leaving the paytable goes either back to the main menu or straight to a ready game with the
    // credits redrawn.
    paytable_->ReturnTo = [this](ScreenReturn to) {
        if (to == ScreenReturn::MainMenu) {
            ShowMainMenu();
        } else {
            State.GameReady = true;
            credits_->UpdateCredits(true);
        }
    };
    Log("surfaces");
    // An empty settings root selects the store's default root.
    store_ = std::make_unique<SettingsStore>(env_.settingsRoot.empty() ? SettingsStore::DefaultRoot() : env_.settingsRoot);
    common_ = std::make_unique<TCommonData>(*store_);
    Log("TCommonData");
    screenMode_ = env_.screen;

    // 2-3. Full screen or a window.
    const bool noSwitch = FirstArg() == "/w" || SecondArg() == "/W";
    // The switch to 800x600 happens when full screen is forced or the display is exactly 800 wide,
    // unless "/w" (first) or "/W" (second) was given.
    if (!noSwitch && (common_->ForceFullScreen || screenMode_.Width == 800)) {
        const bool deep = FirstArg() == "/32" || SecondArg() == "/32";
        // The first try uses 75 Hz, with 32 bits only for "/32". A nonzero result retries at 60 Hz
        // and 16 bits. displayChanged_ is set whatever the retry returns, so FormClose still
        // restores the desktop.
        if (display_.ChangeRes(800, 600, 75, deep ? 32 : 16) != 0) display_.ChangeRes(800, 600, 60, 16);
        displayChanged_ = true;
        fullScreen_ = true;
    }

    // 4-5. Menu bar on wide displays; the rows; a warning on small screens.
    menuBarAttached_ = screenMode_.Width >= 1024;
    State.RowCount = 3;
    if (screenMode_.Height < 600) dialogs_.ShowMessage(std::string(kScreenSizeWarning));

    // 6-7. Engine defaults, the store folder.
    aspect_ = screenMode_.Height > 0 ? static_cast<double>(screenMode_.Width) / screenMode_.Height : 4.0 / 3.0;
    // Engine state restarts from defaults here, before the definition and the profile fill it in.
    State = MachineState{};
    State.WildSymbol = sym::Wildcard;
    State.ShuttingDown = false;
    const std::filesystem::path folder = StoreFolder();
    Log("StoreFolder");
    // Saves killed half-way (a crash, a power cut) leave their temporary files behind.
    RemoveStaleTemporaries(folder);
    // Stale temporaries are also cleared under the settings key, not just in the store folder.
    RemoveStaleTemporaries(store_->KeyFolder(names::kStoreKey));

    // 8. The game definition.
    const auto definition = ReadGameDefinition(DataFileName(folder, names::kGameDefinitionFile));
    // A missing or unreadable definition ends start-up: a message, the window closed, false
    // returned.
    if (!definition) {
        dialogs_.ShowMessage(std::string(kCriticalFileMessage));
        window_.Close();
        return false;
    }
    definition_ = *definition;
    // OwnerAccessCode and the profile read these values later, so they must be set before step 9.
    State.GameType = definition_.GameType;
    State.CreditValue = definition_.CreditValue;
    Log("game definition");

    // 9. The win history, the stored profile.
    CreateWinHistory();
    profile_ = std::make_unique<ProfileStore>(State, *rng_, *store_, folder);
    records_.Profile = profile_.get();
    // credits_ points into the machine, so this callback is valid for the form's whole life.
    profile_->SetCreditsRefresh([this]() { credits_->UpdateCredits(true); });
    profile_->SetSaveFailed([this]() { dialogs_.ShowMessage(std::string(kSaveFailedMessage)); });
    profile_->LoadPlayerProfile();
    // The machine is told only after the profile has filled State.
    machine_->ProfileLoaded();
    Log("LoadPlayerProfile");

    // 10. Window mode. Only a wide desktop or "/w" choose a window here; a RunInWindow
    // saved on another desktop does not (it only sizes the window below).
    const bool wide = aspect_ > 1.65;
    // Wide means an aspect above 1.65. For example, a 16:9 desktop at 1.78 qualifies, but 16:10 at
    // 1.6 does not.
    if (wide) State.RunInWindow = 1;
    const bool wSwitch = FirstArg() == "/w" || FirstArg() == "/W";
    if (wSwitch) {
        State.RunInWindow = 1;
        common_->ForceFullScreen = false;
        // The switch clears ForceFullScreen and saves it, so later starts without "/w" no longer
        // force full screen.
        common_->Save();
    }
    // A desktop wider than 4:3 plays in a window, where the scaled picture is not
    // stretched out of shape; nothing of the desktop was changed to get there.
    if ((wide || wSwitch) && fullScreen_) {
        // This undoes the resolution change made in steps 2-3.
        display_.RestoreDesktop();
        displayChanged_ = false;
        fullScreen_ = false;
    }
    // Full screen always draws at 800x600; a window uses the desktop's size.
    screen_->DisplayWidth = fullScreen_ ? 800 : screenMode_.Width;
    screen_->DisplayHeight = fullScreen_ ? 600 : screenMode_.Height;
    screen_->FullScreen = fullScreen_;
    // The larger, resizable window of "/w" is also the one a windowed RunInWindow gets.
    const bool largeWindow =
        wSwitch || (!common_->ForceFullScreen && screenMode_.Width != 800 && State.RunInWindow != 0);
    window_.SetFullScreen(fullScreen_, largeWindow);
    window_.AttachMenuBar(menuBarAttached_);

    // 11. Features, then a first regeneration.
    CreateFeatures();
    strips_->RAR();
    Log("RAR");

    // 12-13. Meters and a regeneration.
    credits_->UpdateCredits(true);
    credits_->UpdatePayout(0);
    strips_->RandomizeReel(1);

    // 14. Paylines, the drawing system, titles, timers.
    InstallFontSubstitutes();
    QString manifest = QString::fromStdString(env_.artManifest);
    // With no manifest given, the compiled-in artwork is used; its resources are registered only
    // in builds with assets.
    if (manifest.isEmpty()) {
#ifdef TRESMONT_HAVE_ASSETS
        InitAssetResources();
#endif
        manifest = ":/art/manifest.tsv";
    }
    LoadImageLists(manifest, Lists);
    screen_->InitDirectX();
    appTitle_ = ApplicationTitleFor(definition_.Title);
    // The callback is optional; without it the desktop keeps its own name for the program.
    if (env_.setApplicationName) env_.setApplicationName(appTitle_);
    window_.SetTitle(definition_.Title);
    UpdateMainCap();
    cycle_->PayTimer().Stop();
    cycle_->FlashTimer().Stop();
    window_.SetMenuItemVisible(MenuItem::ShowPaylines21To25, true);

    // 15. Reel positions.
    machine_->PlaceReels();

    // 16. The gamble and the options, the program path, the feature timer.
    CreateGambleAndOptions();
    // The path is cut to at most 250 characters; shorter paths are kept whole.
    State.ProgramPath = env_.programPath.substr(0, 250);
    // The feature timer is kept at one second or more; a stored 0 becomes 1.
    State.FeatureTimerSeconds = std::max(1, State.FeatureTimerSeconds);

    // 17. Sound, then the drawing position table.
    try {
        // If either audio part is missing, one NullAudio replaces both. silentAudio_ owns it, so
        // it lives as long as the form.
        if (!env_.audio || !env_.wavePlayer) {
            auto silent = std::make_unique<NullAudio>();
            env_.audio = silent.get();
            env_.wavePlayer = silent.get();
            silentAudio_ = std::move(silent);
        }
        sound_ = std::make_unique<TSound>(*env_.audio);
        bool fatal = false;
        // Start reports fatal problems through this callback. The flag then ends start-up the same
        // way a missing definition does.
        sound_->Start([&](const std::string& message) {
            dialogs_.ShowMessage(message);
            fatal = true;
        });
        if (fatal) {
            window_.Close();
            return false;
        }
        waves_ = std::make_unique<TWaveList>(*env_.wavePlayer);
        TWaveList::ClipSource clips = ResourceWaveClips();
        // With a sound log present, each clip name is logged before the original source, captured
        // by copy, fetches the clip.
        if (LoggingAudio* log = env_.audioLog) {
            clips = [clips, log](std::string_view name) {
                log->NextWaveName(std::string(name));
                return clips(name);
            };
        }
        waves_->Load(clips);
        // Waits inside the sound controller go through the game cycle's Wait.
        soundController_ = std::make_unique<SoundController>(State, *sound_, *waves_, *rng_,
                                                              [this](int ms) { cycle_->Wait(ms); });
        reelSounds_ = std::make_unique<ReelSounds>(State, *soundController_);
        reelBridge_ = std::make_unique<ReelSoundBridge>(*reelSounds_);
        animator_->SetSounds(reelBridge_.get());
        // Only here does sounds_ leave the quiet controller. An exception thrown earlier in this
        // block leaves every Sounds() call going to the quiet one.
        sounds_ = soundController_.get();
        cycleSound_ = std::make_unique<CycleSoundBridge>(*sound_, *soundController_, *reelSounds_);
        cycle_->Hooks().Sound = *cycleSound_;
        featureSound_ = std::make_unique<FeatureSoundBridge>(*soundController_);
        featureLinks_->Sound = featureSound_.get();
        helpers_->SetSounds(reelBridge_.get());
        Log("TSound");
    } catch (...) {
        // The game plays on with the quiet sound it started with.
    }
    CreateJackpotRoundHighScoresAndLinkedJackpots();
    // The image locations are reset after the jackpot round and high scores are created.
    Cells = TImageLocations{};
    Log("TImageLocations");

    // 18. The owner menu.
    ownerMenu_ = FirstArg() == OwnerAccessCode();
    window_.ShowOwnerMenu(ownerMenu_);

    // 19. Pay data, options, the profile saved.
    eval_->TPLReset();
    Log("TPLReset");
    State.ReelStepPixels = 18;
    options_->RefreshAllOptions();
    RefreshMenuChecks();
    InitialiseGambleAndPaylineButtons();
    // Both wild counts start at zero for the first game.
    State.ExtraWildCount = 0;
    State.DiamondWildCount = 0;
    // Marks start-up complete; PlayGreeting checks this flag.
    created_ = true;
    return true;
}

// Puts a fixed prefix, ending in a registered sign and a colon, before the game title.
std::string TFormMainGame::ApplicationTitleFor(const std::string& gameTitle) {
    return "Velmora \u00AE: " + gameTitle;
}

void TFormMainGame::InitialiseGambleAndPaylineButtons() {
    gamble_->LoadGambleFile();
    Log("gamble initialised, payline buttons");
}

// Does nothing unless FormCreate succeeded. A failure while preparing the screen is ignored so the
// greeting still continues. The game then opens either on the main menu or straight into play.
void TFormMainGame::PlayGreeting() {
    if (!created_) return;
    try {
        screen_->PrepScreen();
    } catch (...) {
    }
    strips_->RAR();
    host_.Pump();
    if (common_->ShowMainMenu) {
        ShowMainMenu();
    } else {
        State.GameReady = true;
        modes_.PlayStarted = true;
        screen_->PlayStarted = true;
        screen_->ReelSurfaceVisible = true;
        screen_->InitScreen(true);
        credits_->UpdateCredits(true);
    }
    strips_->CreditCheckRegeneration();
    if (common_->ShowMainMenu) ShowMainMenu();
}

// Losing the focus hides the console and stops the music, except during shutdown.
void TFormMainGame::AppOnDeActivate() {
    if (State.ShuttingDown) return;
    HideConsole();
    host_.Pump();
    StopMusic();
}

void TFormMainGame::AppOnActivate() {
    // Our full screen is a scaled window over the desktop, so no other program can change
    // its display mode behind our back: regaining the focus only needs a repaint.
    if (State.ShuttingDown) return;
    window_.Repaint();
}

// closed_ makes a second close return at once.
void TFormMainGame::FormClose() {
    if (closed_) return;
    closed_ = true;
    State.FreeGamesLeft = 0;
    // ShuttingDown is set early, so activation handlers and the response-window callback return
    // without drawing.
    State.ShuttingDown = true;
    // Closing only stops things: the sound, the timers and every object stay alive until
    // the controller is destroyed, since a game still unwinding may hold any of them.
    StopMusic();
    Sounds().Sound().StopAll();
    host_.Pump();
    State.FreeGamesActive = false;
    // jackpotRound_ exists only after start-up created it.
    if (jackpotRound_) jackpotRound_->Stop();
    State.JackpotRoundActive = false;
    host_.Pump();
    cycle_->PayTimer().Stop();
    cycle_->FlashTimer().Stop();
    cycle_->WaitTimer().Stop();
    cycle_->AutoTimer().Stop();
    State.GameInProgress = false;
    State.FreeGamesLeft = 0;
    State.AutoplayOn = false;
    // The pending win goes into the credits and the statistics before the last save.
    credits_->BookPendingWin();
    // The win is booked before the save, so the saved profile includes it.
    if (profile_) profile_->SPP();
    // A series cut short by the close keeps its feature jackpot.
    if (cashDiamond_) cashDiamond_->SaveFeatureState();
    host_.Pump();
    // The desktop is restored only if step 2-3 changed its mode.
    if (displayChanged_) display_.RestoreDesktop();
}

// The flag is set before closing, so handlers reached during the close see the shutdown.
void TFormMainGame::EndProgram() {
    State.ShuttingDown = true;
    window_.Close();
}

void TFormMainGame::AutoRepair() {
    try {
        // The repair message appears only when the common-data value was actually deleted. store_
        // is null before FormCreate, and any exception is swallowed.
        if (store_ && store_->DeleteValue(names::kStoreKey, names::kCommonDataValue))
            dialogs_.ShowMessage(std::string(kRepairDone));
    } catch (...) {
    }
}

// --- what the game cycle's roles call here ----------------------------------------------

DisplayControl TFormMainGame::Control() {
    // Each callback captures this, so a DisplayControl must not outlive the form. FormCreate hands
    // one to the win display and the paytable.
    DisplayControl c;
    c.StopFlashTimer = [this]() { cycle_->FlashTimer().Stop(); };
    c.StopPayTimer = [this]() { cycle_->PayTimer().Stop(); };
    c.StopMusic = [this]() { StopMusic(); };
    c.PlayWave = [this](std::string_view name) { PlayWave(std::string(name)); };
    return c;
}

void TFormMainGame::ShowPaytable() {
    if (State.JackpotRoundActive) return;  // the round's dials would draw over it
    // The main-menu flag is cleared only when the paytable actually opened.
    if (paytable_->NewShowPayTable()) modes_.MainMenuShown = false;
}

void TFormMainGame::AutoplayChanged(bool on) {
    window_.SetMenuItemChecked(MenuItem::StartAutoplay, on);
    // The bar shows its autoplay picture while autoplay runs.
    if (modes_.PlayStarted && !modes_.MainMenuShown && !PaytableShowing()) DrawMeterPanel(State.DisplayedWin, true);
}

void TFormMainGame::StopMusic() { Sounds().StopMusicNew(); }

void TFormMainGame::DrawMeterPanel(double shownWin, bool present) {
    // Nothing is drawn before the panel exists or while a whole-window picture is up. The two
    // common-data switches are copied into the panel sources as 0 or 1.
    if (!panel_ || OverlayShowing()) return;
    if (common_) {
        sources_.ShowWinsInDollars = common_->ShowWinsInDollars ? 1 : 0;
        sources_.HighScorePending = common_->HighScorePending ? 1 : 0;
    }
    panel_->DrawMeterPanel(present, shownWin);
}

// Before sound start-up, this and every other Sounds() call reach the quiet controller.
void TFormMainGame::PlayWave(const std::string& name) { Sounds().PlaySoundByName(name, 0); }

void TFormMainGame::ShowConversionError(const std::string& text) { dialogs_.ShowMessage(text); }

// --- options reached from keys and menus -----------------------------------------------

void TFormMainGame::ToggleUltrafast() { options_->SetUltrafast(State.UltrafastMode == 1 ? 0 : 1); }

// The win counter toggles only when it is exactly 1; any other stored value turns it on.
void TFormMainGame::ToggleWinCounter() { options_->SetWinCounter(State.WinCounterOn == 1 ? 0 : 1); }

// The menu checks are taken from State, so they match whatever the options last applied.
void TFormMainGame::RefreshMenuChecks() {
    window_.SetMenuItemChecked(MenuItem::Ultrafast, State.UltrafastMode == 1);
    window_.SetMenuItemChecked(MenuItem::WinCounter, State.WinCounterOn == 1);
    window_.SetMenuItemChecked(MenuItem::StartAutoplay, State.AutoplayOn);
}

void TFormMainGame::MenuBankExcess() { credits_->FastBankexcesscredits1Click(); }

// Hiding the game menus only detaches the menu bar; nothing here attaches it again.
void TFormMainGame::MenuHideGameMenus() {
    menuBarAttached_ = false;
    window_.AttachMenuBar(false);
}

void TFormMainGame::MenuShowPaylines(int first, int last) {
    // The music stops only when the paylines were actually drawn.
    if (winDisplay_->DrawAlphaPayLines(first, last)) StopMusic();
}

void TFormMainGame::MenuOpenConsole(const std::string& page) { OpenConsole(page); }

void TFormMainGame::MenuHighScores() {
    // Refused during a game or free games. HighScoresShowing copies whether the screen really came
    // up.
    if (State.GameInProgress || State.FreeGamesActive || !highScores_) return;
    highScores_->ShowTopTen();
    HighScoresShowing = highScores_->ScreenShown;
}

void TFormMainGame::MenuUltrafast() { ToggleUltrafast(); }

void TFormMainGame::MenuWinCounter() { ToggleWinCounter(); }

void TFormMainGame::MenuSendHighScores() {
    // Submitting is ignored while sending is disabled.
    if (highScores_ && highScores_->SendEnabled()) highScores_->SSW();
}

void TFormMainGame::MenuViewOnlineScores() {
    if (highScores_) highScores_->ViewOnlineScores();
}

void TFormMainGame::MenuHelp() {
    // Help is not opened twice, nor over the jackpot round or the linked board.
    if (paytable_->HelpShowing() || State.JackpotRoundActive || State.LinkedBoardActive) return;
    paytable_->Help1Click();
}

void TFormMainGame::MenuAbout() {
    dialogs_.ShowMessage(appTitle_ + "\nVersion 18.071108\nA bank-vault video slot machine.");
}

void TFormMainGame::MenuBorrow() { credits_->FastCash2Click(); }

// Owner items do nothing without the owner menu, and the two free-game items do nothing before the
// series exists. The last win is shown as a whole number; for example, 12.75 shows as "12".
void TFormMainGame::MenuOwner(MenuItem item) {
    if (!ownerMenu_) return;
    if (item == MenuItem::ShowLastWin) dialogs_.ShowMessage(std::to_string(static_cast<long long>(State.Win)));
    else if (item == MenuItem::ShowGameType) dialogs_.ShowMessage(std::to_string(State.GameType));
    else if (item == MenuItem::ShowFeatureType) dialogs_.ShowMessage(std::to_string(definition_.FeatureType));
    else if (item == MenuItem::ShowFeatureStatus && freeGames_) dialogs_.ShowMessage(freeGames_->FeatureStatus());
    else if (item == MenuItem::DisallowFeatures && freeGames_) window_.SetMenuItemChecked(item, freeGames_->ToggleDisallowFeatures());
    else if (item == MenuItem::GenerateGrandpot) GenerateGrandpot();
}

}  // namespace tresmont
