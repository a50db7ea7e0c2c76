/*
 * Builds the game definition record and writes it into a game folder. GameDefinitionRecord fills a
 * GameDefinition and hands it to EncodeGameDefinition for the bytes. WriteGameDefinition stores
 * the fixed Tresmont record through QSaveFile, so the file appears only once commit succeeds.
 */
#include "assets/gen/game_definition.h"

#include <QSaveFile>

#include "records/game_definition.h"

namespace tresmont {

// The record's layout lives with the reader the game uses; the generator only fills it.
QByteArray GameDefinitionRecord(const QString& title, int32_t featureType, int32_t gameType,
                                 int64_t creditValue) {
    GameDefinition d;
    d.FeatureType = featureType;
    // The title is converted to Latin-1 and cut to its first 255 bytes before encoding, so a
    // longer or non-Latin-1 title is not stored as given.
    d.Title = title.toLatin1().left(255).toStdString();
    d.GameType = gameType;
    d.CreditValue = creditValue;
    const std::vector<uint8_t> bytes = EncodeGameDefinition(d);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

bool WriteGameDefinition(const QString& gameDir, QString& error) {
    QSaveFile f(gameDir + "/" + kGameDefinitionFileName);
    if (!f.open(QIODevice::WriteOnly)) {
        error = "cannot write the game definition in " + gameDir;
        return false;
    }
    f.write(GameDefinitionRecord("Tresmont", kTresmontFeatureType, kTresmontGameType, kTresmontCreditValue));
    if (!f.commit()) {
        error = "cannot write the game definition in " + gameDir;
        return false;
    }
    return true;
}

}  // namespace tresmont
