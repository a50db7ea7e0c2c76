#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace tresmont {

// Every item of the window's menu bar the game reaches by name. The captions are the
// game's own words, trailing spaces and accelerators included: the bar is built from
// this table and nothing else spells them.
enum class MenuItem {
    StartAutoplay,
    PauseGame,
    BankExcessCredits,
    Exit,
    ViewPaytable,
    ShowPaylines1To5,
    ShowPaylines6To10,
    ShowPaylines11To15,
    ShowPaylines16To20,
    ShowPaylines21To25,
    ShowAllPaylines,
    GameHistoryAndSettings,
    RouletteStatistics,
    ViewTopTen,
    Ultrafast,
    WinCounter,
    HideGameMenus,
    SendHighScores,
    ViewOnlineScores,
    GameHelp,
    About,
    Bank,
    BorrowTop,
    PauseTop,
    MinimiseTop,
    SendHighScoresTop,
    DisallowFeatures,
    ShowGameType,
    ShowFeatureType,
    ShowFeatureStatus,
    ShowLastWin,
    GenerateGrandpot,
    // Kept in step with their options although the bar never shows them.
    PlayLinkedJackpots,
    StealthMode,
    Count
};

struct MenuCaption {
    MenuItem item;
    std::string_view caption;
};

inline constexpr std::array<MenuCaption, static_cast<std::size_t>(MenuItem::Count)> kMenuCaptions{{
    {MenuItem::StartAutoplay, "Start Autoplay          "},
    {MenuItem::PauseGame, "Pause &Game"},
    {MenuItem::BankExcessCredits, "&Bank Excess Credits"},
    {MenuItem::Exit, "E&xit"},
    {MenuItem::ViewPaytable, "&View Paytable"},
    {MenuItem::ShowPaylines1To5, "&Show Paylines 1 - 5 "},
    {MenuItem::ShowPaylines6To10, "S&how Paylines 6 - 10           "},
    {MenuItem::ShowPaylines11To15, "Sho&w Paylines 11 - 15     "},
    {MenuItem::ShowPaylines16To20, "Show &Paylines 16 - 20"},
    {MenuItem::ShowPaylines21To25, "Show &Paylines 21-25"},
    {MenuItem::ShowAllPaylines, "Show All Paylin&es"},
    {MenuItem::GameHistoryAndSettings, "&Game History and Settings"},
    {MenuItem::RouletteStatistics, "Roulette Statistics"},
    {MenuItem::ViewTopTen, "View my top 10 highscores"},
    {MenuItem::Ultrafast, "Play in Ultrafast Plus Mode"},
    {MenuItem::WinCounter, "Wincounter On"},
    {MenuItem::HideGameMenus, "&Hide Game Menus"},
    {MenuItem::SendHighScores, "&Send my high scores to online rankings     "},
    {MenuItem::ViewOnlineScores, "&View my online high scores"},
    {MenuItem::GameHelp, "Game Help"},
    {MenuItem::About, "About &Velmora"},
    {MenuItem::Bank, "Bank"},
    {MenuItem::BorrowTop, "$"},
    {MenuItem::PauseTop, "||"},
    {MenuItem::MinimiseTop, "\u00B1"},
    {MenuItem::SendHighScoresTop, "H"},
    {MenuItem::DisallowFeatures, "Disallow Features"},
    {MenuItem::ShowGameType, "Show GameT&ype"},
    {MenuItem::ShowFeatureType, "Sho&w FeatureType"},
    {MenuItem::ShowFeatureStatus, "Sh&ow Feature Status"},
    {MenuItem::ShowLastWin, "Show &Last Win"},
    {MenuItem::GenerateGrandpot, "Generate Grandpot"},
    {MenuItem::PlayLinkedJackpots, "Play the Linked Jackpots"},
    {MenuItem::StealthMode, "Play in Stealth Mode"},
}};

constexpr std::size_t MenuIndex(MenuItem item) { return static_cast<std::size_t>(item); }

// The table is indexed by the enum: a row out of place is a compile error, not a wrong caption.
constexpr bool MenuTableInOrder() {
    for (std::size_t i = 0; i < kMenuCaptions.size(); ++i)
        if (MenuIndex(kMenuCaptions[i].item) != i) return false;
    return true;
}
static_assert(MenuTableInOrder());

constexpr std::string_view Caption(MenuItem item) { return kMenuCaptions[MenuIndex(item)].caption; }

}  // namespace tresmont
