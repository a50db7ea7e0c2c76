/*
 * Turns the manifest text into ManifestItem records, one per line that is neither blank nor a
 * comment. It stops at the first malformed line and reports that line's 1-based number in the
 * error.
 */
#include "assets/gen/manifest.h"

#include <QStringList>

namespace tresmont::art {

bool ParseManifest(const QString& text, std::vector<ManifestItem>& items, QString& error) {
    // Cleared first. On failure, items keeps only the lines parsed before the bad one.
    items.clear();
    const QStringList lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        // Strips the carriage return of CRLF line ends, so the last field and the colour check see
        // "#RRGGBB" alone.
        if (line.endsWith('\r')) line.chop(1);
        // Only a '#' in the very first column marks a comment. A line indented before '#' is
        // parsed and fails the field count.
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        const QStringList f = line.split('\t');
        auto fail = [&](const QString& why) {
            error = QString("line %1: %2").arg(n + 1).arg(why);
            return false;
        };
        if (f.size() != 8) return fail("expected 8 tab-separated fields");
        ManifestItem item;
        bool ok1 = false, ok2 = false, ok3 = false;
        item.list = f[0];
        item.index = f[1].toInt(&ok1);
        item.name = f[2];
        // A "-" in the file column means the item has no picture, stored as an empty file.
        item.file = f[3] == "-" ? QString() : f[3];
        item.patternWidth = f[4].toInt(&ok2);
        item.patternHeight = f[5].toInt(&ok3);
        // Zero widths and heights pass, since 0 stands for the whole picture. Only negatives or
        // non-numbers fail.
        if (!ok1 || !ok2 || !ok3 || item.patternWidth < 0 || item.patternHeight < 0)
            return fail("bad number");
        if (item.list != "DXReel1" && item.list != "DXMenu") return fail("unknown list " + item.list);
        if (f[6] != "0" && f[6] != "1") return fail("transparent flag must be 0 or 1");
        item.transparent = f[6] == "1";
        item.key = QColor::fromString(f[7]);
        // QColor accepts more spellings than this, so the extra checks insist on exactly '#' plus
        // six hex digits. A name like "red" or a short "#F00" fails.
        if (!item.key.isValid() || !f[7].startsWith('#') || f[7].size() != 7) return fail("bad colour");
        if (item.name.isEmpty()) return fail("empty name");
        items.push_back(item);
    }
    return true;
}

}  // namespace tresmont::art
