#pragma once
// What the game and the ranking server share: the account of the submission, the three
// salts of the check values, the paths, and the check values themselves. The server in
// server/ includes this file, so both sides change together.
#include <QByteArray>
#include <QCryptographicHash>
#include <string>
#include <string_view>

namespace tresmont::ranking {

inline constexpr std::string_view kUserId = "trmr";
inline constexpr std::string_view kPassword = "vault-ledger-7Q4m-kd93-xz";

// Appended to the best win (99 characters), to the player's code and score (98) and to
// the player's code alone (75) before hashing.
inline constexpr std::string_view kBestWinSalt =
    "Tresmont/best-win/9f27c1d4e8b35a60/the vault keeps what the reels pay/7d3e18a4c6b9f05217e4d93a6c81b";
inline constexpr std::string_view kSubmissionSalt =
    "Tresmont/submission/5b8e2f91a7c04d36/scores travel sealed to the ranking/c42a7e9d13f680b5e2d7a4c91";
inline constexpr std::string_view kViewSalt =
    "Tresmont/view/81d4f6a2c39e07b5/a ranking seen by its own player/3f9b2e7d412";
static_assert(kUserId.size() == 4);
static_assert(kPassword.size() == 25);
static_assert(kBestWinSalt.size() == 99);
static_assert(kSubmissionSalt.size() == 98);
static_assert(kViewSalt.size() == 75);

inline constexpr std::string_view kSubmitPath = "/vudezuz/raddhighscore4.php";
inline constexpr std::string_view kRankingPath = "/highscores/highscores.php";
// Where the game looks when the player has set nothing: a ranking server on this computer.
inline constexpr std::string_view kDefaultServer = "http://127.0.0.1:8018";
inline constexpr std::string_view kTokenKeyword = "TOKENUPDATE";

// 32 lowercase hexadecimal digits of the MD5 digest of a text.
inline std::string Md5Hex(std::string_view text) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray(text.data(), static_cast<qsizetype>(text.size())), QCryptographicHash::Md5);
    return digest.toHex().toStdString();
}

inline std::string BestWinCheck(std::string_view scoreText) {
    return Md5Hex(std::string(scoreText) + std::string(kBestWinSalt));
}
inline std::string SubmissionCheck(std::string_view playerCode, std::string_view scoreText) {
    return Md5Hex(std::string(playerCode) + std::string(scoreText) + std::string(kSubmissionSalt));
}
inline std::string ViewCheck(std::string_view playerCode) {
    return Md5Hex(std::string(playerCode) + std::string(kViewSalt));
}

}  // namespace tresmont::ranking
