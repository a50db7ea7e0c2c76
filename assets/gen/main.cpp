// assetgen: draws every picture of the image lists, synthesises every sound and writes
// the game definition file. Run at build time; the same sources give the same files.
//
//   assetgen [--manifest FILE] --art-dir DIR     pictures, wave effects, manifest, art.qrc
//   assetgen --game-dir DIR [--espeak PROGRAM] [--festival PROGRAM] [--sox PROGRAM]
//                                                music, stings, voice, game definition
// The voice is festival's when --festival is given and its voice is installed, else
// espeak-ng's; sox dresses it in a small room (an in-house reverb without it).
//   assetgen --icon-dir DIR                      the program's icon, DIR/hicolor/NxN/apps/tresmont.png
//   assetgen --contact-sheet FILE.png            one review picture of every item
//   assetgen --item NAME --out FILE.png          a single item, for a quick look

#include "assets/gen/art_icon.h"
#include "assets/gen/art_output.h"
#include "assets/gen/audio_files.h"
#include "assets/gen/game_definition.h"
#include "assets/gen/manifest.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

int Fail(const QString& why) {
    std::fprintf(stderr, "assetgen: %s\n", qPrintable(why));
    return 1;
}

bool WriteFile(const QString& path, const QByteArray& data) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(data);
    return f.commit();
}

QByteArray ResourceList(const std::vector<tresmont::art::ManifestItem>& items,
                        const QStringList& otherFiles) {
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/art\">\n";
    qrc += "  <file alias=\"manifest.tsv\">manifest.tsv</file>\n";
    for (const auto& item : items)
        if (!item.file.isEmpty())
            qrc += QString("  <file alias=\"%1\">%1</file>\n").arg(item.file).toUtf8();
    for (const QString& w : otherFiles) qrc += QString("  <file alias=\"%1\">%1</file>\n").arg(w).toUtf8();
    qrc += "</qresource>\n</RCC>\n";
    return qrc;
}

QString WhatItNeeds(const QString& option) {
    if (option == "--item") return "an item name";
    if (option == "--espeak") return "a program";
    if (option.endsWith("-dir")) return "a folder";
    return "a path";
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QString manifestPath = ":/src/manifest.tsv", artDir, gameDir, iconDir, sheetPath, itemName, outPath;
    tresmont::audio::SpeechTools speech;
    speech.espeak = "espeak-ng";
    QString missingValue;
    for (int i = 0; i < args.size() && missingValue.isEmpty(); ++i) {
        const QString& a = args[i];
        // An option at the end, or followed by another option, has no value: say so rather
        // than take the next option as a file name or quietly do nothing.
        auto value = [&]() -> QString {
            if (i + 1 < args.size() && !args[i + 1].startsWith("--")) return args[++i];
            missingValue = a;
            return QString();
        };
        if (a == "--manifest") manifestPath = value();
        else if (a == "--art-dir") artDir = value();
        else if (a == "--game-dir") gameDir = value();
        else if (a == "--icon-dir") iconDir = value();
        else if (a == "--contact-sheet") sheetPath = value();
        else if (a == "--espeak") speech.espeak = value();
        else if (a == "--festival") speech.festival = value();
        else if (a == "--sox") speech.sox = value();
        else if (a == "--item") itemName = value();
        else if (a == "--out") outPath = value();
        else return Fail("unknown argument " + a);
    }
    if (!missingValue.isEmpty()) return Fail(missingValue + " needs " + WhatItNeeds(missingValue));
    if (artDir.isEmpty() && gameDir.isEmpty() && iconDir.isEmpty() && sheetPath.isEmpty() && itemName.isEmpty())
        return Fail("nothing to do: give --art-dir, --game-dir, --icon-dir, --contact-sheet or --item");

    QFile mf(manifestPath);
    if (!mf.open(QIODevice::ReadOnly)) return Fail("cannot read manifest " + manifestPath);
    const QByteArray manifestText = mf.readAll();
    std::vector<tresmont::art::ManifestItem> items;
    QString error;
    if (!tresmont::art::ParseManifest(QString::fromUtf8(manifestText), items, error))
        return Fail("manifest " + error);

    if (!itemName.isEmpty()) {
        for (const auto& item : items) {
            if (item.name.compare(itemName, Qt::CaseInsensitive) != 0) continue;
            QImage img = tresmont::art::PaintItem(item, error);
            if (img.isNull()) return Fail(error.isEmpty() ? "item has no picture" : error);
            if (!tresmont::art::StoredForm(img, item).save(outPath.isEmpty() ? item.name + ".png" : outPath))
                return Fail("cannot write " + outPath);
            return 0;
        }
        return Fail("no item " + itemName);
    }
    if (!artDir.isEmpty()) {
        QDir().mkpath(artDir);
        if (!tresmont::art::WritePictures(items, artDir, error)) return Fail(error);
        QStringList listed;
        if (!tresmont::audio::WriteWaveEffects(artDir, speech, listed, error)) return Fail(error);
        // The window's own icon, so a game run from its build folder wears it too.
        QDir().mkpath(artDir + "/icon");
        if (!tresmont::art::AppIcon(256).save(artDir + "/icon/tresmont.png")) return Fail("cannot write the icon");
        listed << "icon/tresmont.png";
        if (!WriteFile(artDir + "/manifest.tsv", manifestText)) return Fail("cannot write manifest copy");
        if (!WriteFile(artDir + "/art.qrc", ResourceList(items, listed))) return Fail("cannot write art.qrc");
    }
    if (!gameDir.isEmpty()) {
        QDir().mkpath(gameDir);
        if (!tresmont::WriteGameDefinition(gameDir, error)) return Fail(error);
        if (!tresmont::audio::WriteGameSounds(gameDir, speech, error)) return Fail(error);
    }
    if (!iconDir.isEmpty() && !tresmont::art::WriteAppIcons(iconDir, error)) return Fail(error);
    if (!sheetPath.isEmpty()) {
        QImage sheet = tresmont::art::ContactSheet(items);
        if (!sheet.save(sheetPath)) return Fail("cannot write " + sheetPath);
    }
    return 0;
}
