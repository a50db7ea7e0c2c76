#include "assets/gen/game_definition.h"

#include <QSaveFile>

namespace tresmont {

static void PutLittleEndian(QByteArray& rec, int offset, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) rec[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

QByteArray GameDefinitionRecord(const QString& title, int32_t featureType, int32_t gameType,
                                 int64_t creditValue) {
    QByteArray rec(kGameDefinitionSize, '\0');
    PutLittleEndian(rec, 292, static_cast<uint32_t>(featureType), 4);
    const QByteArray text = title.toLatin1().left(255);
    rec[304] = static_cast<char>(text.size());
    for (int i = 0; i < text.size(); ++i) rec[305 + i] = text[i];
    PutLittleEndian(rec, 608, static_cast<uint32_t>(gameType), 4);
    PutLittleEndian(rec, 616, static_cast<uint64_t>(creditValue), 8);
    return rec;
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
