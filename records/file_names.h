#pragma once
#include <string_view>

namespace tresmont {

// Fixed names of the stored data, letter for letter. File names are written the way
// the store folder notation has them: appended to the store folder, with "\" as the
// path separator (DataFileName maps it to this system's separator).
namespace names {
inline constexpr std::string_view kProfileFile = "\\58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt";
inline constexpr std::string_view kGameDefinitionFile = "\\58CE280F-AA03-1126-9D4D-1092BC9C921B-gres.txt";
inline constexpr std::string_view kHighScoreFile = "\\58CE280F-AA03-1126-9D4D-1092BC9C921B-h3.txt";
inline constexpr std::string_view kWinHistoryFile = "\\58CE280F-AA03-1126-9D4D-1092BC9C921B-ghs.txt";
inline constexpr std::string_view kGambleHistoryFile = "\\58CE280F-AA03-1126-9D4D-1092BC9C921B-ggh-v4.txt";

// The key every stored value of the game lives under, and its value names.
inline constexpr std::string_view kStoreKey = "SOFTWARE\\MICROSOFT\\DIRECTX\\";
inline constexpr std::string_view kProfileValue = "{078BCD1E-2DEB-56F2-921C-213F0FB6EFB6}";
inline constexpr std::string_view kCommonDataValue = "{2CB61E94-330E-4EB7-245D-1C0050AD79DE}";
inline constexpr std::string_view kHighScoreTokenValue = "{681DA11E-9B5F-4E9B-ACB1-672508CC5800}";
inline constexpr std::string_view kJackpotPollClockValue = "{669FDBE9-226D-46B1-949F-2EC90948E2C4}";
}  // namespace names

}  // namespace tresmont
