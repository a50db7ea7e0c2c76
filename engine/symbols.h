#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tresmont {

// A symbol is the position of its picture in the reel image list, so the numbers
// below follow from that list's order; code that needs a feature picture looks it up
// by name.
using SymbolId = int32_t;

namespace sym {
constexpr SymbolId LeftBlank = 0;
constexpr SymbolId ArmouredCar = 1;
constexpr SymbolId Ace = 2;
constexpr SymbolId King = 3;
constexpr SymbolId Camera = 4;
constexpr SymbolId Briefcase = 5;
constexpr SymbolId Scatter = 6;
constexpr SymbolId Moneysack = 7;
constexpr SymbolId Jack = 8;
constexpr SymbolId Wildcard = 9;
constexpr SymbolId Ten = 10;
constexpr SymbolId Creditcard = 11;
constexpr SymbolId Queen = 12;
constexpr SymbolId Pig = 13;
constexpr SymbolId Flasher = 14;
constexpr SymbolId GoldenSafe = 15;
constexpr SymbolId WildcardDiamond = 21;
constexpr SymbolId CarAnim = 22;
constexpr SymbolId CVSafe = 23;
constexpr SymbolId CVGrey = 40;
constexpr SymbolId FirstRegular = 1;
constexpr SymbolId LastRegular = 13;
}  // namespace sym

constexpr int kReelImageCount = 47;

// The reel image list's item names in index order.
const std::array<std::string_view, kReelImageCount>& ReelImageNames();

// Index of the reel image whose name matches, ignoring case; -1 when there is none.
SymbolId SymbolByName(std::string_view name);

// Case-insensitive ASCII comparison, as every image look-up uses.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace tresmont
