/*
 * Serves the wave clips from the Qt resources. InitAssetResources runs once, when the source is
 * built, and each lookup reads a whole file, for example ":/art/waves/Spin.wav" for "Spin".
 */
#include "sound/wave_resources.h"

#include <QFile>
#include <QString>

#include "assets/asset_resources.h"

namespace tresmont {

TWaveList::ClipSource ResourceWaveClips() {
    InitAssetResources();
    return [](std::string_view name) -> std::optional<std::vector<uint8_t>> {
        QFile file(QStringLiteral(":/art/waves/") +
                   QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                   QStringLiteral(".wav"));
        // A clip that cannot be opened yields nothing.
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        const QByteArray bytes = file.readAll();
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    };
}

}  // namespace tresmont
