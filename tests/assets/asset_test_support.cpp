/*
 * Helpers for the asset tests. A gtest global environment creates one offscreen QGuiApplication
 * before any test runs, so that JPEG decoding works. The compiled manifest is parsed from the
 * resources once and cached. FindItem searches that cache. LoadPicture loads an item's image in
 * ARGB32, and Pattern and PatternCount cut it into a grid of equal cells, numbered row by row.
 */
#include "tests/assets/asset_test_support.h"

#include "assets/asset_resources.h"

#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace tresmont::testing {

namespace {

// Image decoding plugins (JPEG) need an application object.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // If an application object already exists, it is reused and no second one is made.
        if (QCoreApplication::instance()) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The arguments are static because QGuiApplication keeps references to argc and argv for
        // as long as it lives.
        static int argc = 1;
        static char name[] = "assets_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }

private:
    QGuiApplication* app_ = nullptr;
};

// Registration runs during static initialisation, before main, and gtest takes ownership of the
// environment.
[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

const std::vector<art::ManifestItem>& CompiledManifest() {
    // The function-local static runs this lambda once, on the first call. On a failure ADD_FAILURE
    // marks the current test, and whatever was parsed, possibly nothing, stays cached for every
    // later call.
    static const std::vector<art::ManifestItem> items = [] {
        InitAssetResources();
        QFile f(":/art/manifest.tsv");
        std::vector<art::ManifestItem> parsed;
        QString error;
        if (!f.open(QIODevice::ReadOnly) || !art::ParseManifest(QString::fromUtf8(f.readAll()), parsed, error))
            ADD_FAILURE() << "compiled manifest unreadable: " << error.toStdString();
        return parsed;
    }();
    return items;
}

const art::ManifestItem* FindItem(const QString& list, const QString& name) {
    for (const auto& item : CompiledManifest())
        if (item.list == list && item.name.compare(name, Qt::CaseInsensitive) == 0) return &item;
    return nullptr;
}

QImage LoadPicture(const art::ManifestItem& item) {
    InitAssetResources();
    return QImage(":/art/" + item.file).convertToFormat(QImage::Format_ARGB32);
}

int PatternCount(const art::ManifestItem& item, const QImage& picture) {
    const int pw = item.patternWidth > 0 ? item.patternWidth : picture.width();
    const int ph = item.patternHeight > 0 ? item.patternHeight : picture.height();
    // A pattern size of 0 or less means the whole picture. Integer division drops partial cells: a
    // 300 x 200 picture with 100 x 100 patterns has 3 x 2 = 6.
    return (picture.width() / pw) * (picture.height() / ph);
}

QImage Pattern(const art::ManifestItem& item, const QImage& picture, int k) {
    const int pw = item.patternWidth > 0 ? item.patternWidth : picture.width();
    const int ph = item.patternHeight > 0 ? item.patternHeight : picture.height();
    const int cols = picture.width() / pw;
    // Cells are numbered row by row: with 3 columns, k = 4 is column 1, row 1, at (pw, ph).
    return picture.copy((k % cols) * pw, (k / cols) * ph, pw, ph);
}

}  // namespace tresmont::testing
