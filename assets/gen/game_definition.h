#pragma once
// The game definition file of the game folder (the record's layout is the game's own,
// in records/game_definition.h).

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tresmont {

inline constexpr const char* kGameDefinitionFileName = "58CE280F-AA03-1126-9D4D-1092BC9C921B-gres.txt";
inline constexpr int kGameDefinitionSize = 904;
inline constexpr int32_t kTresmontFeatureType = 3;  // free games with a picked bonus
inline constexpr int32_t kTresmontGameType = 38;
inline constexpr int64_t kTresmontCreditValue = 200;  // 0.02 per credit

QByteArray GameDefinitionRecord(const QString& title, int32_t featureType, int32_t gameType,
                                 int64_t creditValue);
bool WriteGameDefinition(const QString& gameDir, QString& error);

}  // namespace tresmont
