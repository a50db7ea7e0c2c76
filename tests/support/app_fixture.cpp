/*
 * Provides the shared setup for app tests. A global gtest environment creates the Qt application
 * once on the offscreen platform, makes a per-process temporary folder the working directory, then
 * calls StoreFolder. AppFixture::FreshStore empties that folder before each test and writes a new
 * game definition into it. Env fills the controller's environment with the fixture's recording
 * fakes and a fixed seed; Create builds TFormMainGame from it and returns what FormCreate says.
 */
#include "tests/support/app_fixture.h"

#include <QGuiApplication>
#ifdef TRESMONT_TEST_WIDGETS
#include <QApplication>
#endif
#include <cstring>
#include <fstream>
#include <unistd.h>

#include "records/file_names.h"
#include "records/game_definition.h"
#include "records/store_folder.h"

namespace tresmont::testing {

namespace {

// The offscreen application and the store folder, set up once for the whole program
// before any test reads the store folder.
class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static, because the Qt application keeps referring to argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
#ifdef TRESMONT_TEST_WIDGETS
        // Programs that test windows of their own need the widget application.
        app_ = std::make_unique<QApplication>(argc, argv);
#else
        app_ = std::make_unique<QGuiApplication>(argc, argv);
#endif
        // The process id in the name keeps test programs that run at the same time out of each
        // other's folders.
        folder_ = std::filesystem::temp_directory_path() / ("tresmont-app-tests-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
        // Called once here, after the working directory has moved into the new folder.
        StoreFolder();
    }
    void TearDown() override {
        std::error_code ec;
        // Leaves the folder before deleting it; the error_code overloads keep teardown from
        // throwing.
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(folder_, ec);
        // The settings folder and the "Z" sibling next to the store folder are removed as well.
        std::filesystem::remove_all(folder_.string() + "-settings", ec);
        std::filesystem::remove_all(folder_.string() + "Z", ec);
        app_.reset();
    }
    std::filesystem::path folder_;

private:
    std::unique_ptr<QGuiApplication> app_;
};

// gtest owns the environment object; the cast gives TestStoreFolder access to folder_.
AppEnvironment* g_env = static_cast<AppEnvironment*>(::testing::AddGlobalTestEnvironment(new AppEnvironment));

}  // namespace

std::filesystem::path TestStoreFolder() { return g_env->folder_; }

void WriteGameDefinition(const std::filesystem::path& file, const std::string& title, int64_t creditValue,
                         size_t size) {
    GameDefinition d;
    d.FeatureType = 3;
    d.Title = title;
    d.CreditValue = creditValue;
    const auto bytes = EncodeGameDefinition(d);
    // Only the first size bytes are written, so a size below the encoded length leaves a shortened
    // file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(std::min(size, bytes.size())));
}

void AppFixture::FreshStore(bool keepSettings) {
    // The controller goes first, before its store files are deleted.
    form.reset();
    const auto folder = TestStoreFolder();
    // Only the contents are removed, because the folder itself is the working directory.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    std::filesystem::remove_all(folder.string() + "Z");
    WriteGameDefinition(DataFileName(folder, names::kGameDefinitionFile));
    settingsRoot = folder.string() + "-settings";
    if (!keepSettings) std::filesystem::remove_all(settingsRoot);
    deferred.clear();
    window = RecordingWindow{};
    dialogs.shown.clear();
}

void AppFixture::TearDown() { form.reset(); }

TFormMainGame::Environment AppFixture::Env(std::vector<std::string> args, int width, int height) {
    TFormMainGame::Environment env;
    env.host = &host;
    env.dialogs = &dialogs;
    env.window = &window;
    env.args = std::move(args);
    env.programPath = "/opt/games/tresmont/tresmont";
    env.settingsRoot = settingsRoot;
    env.screen.Width = width;
    env.screen.Height = height;
    env.seed = 1234;
    env.artManifest = "no-art-in-this-test.tsv";
    env.entry.Rethrow = true;   // an error an entry point would log fails the test instead
    return env;
}

bool AppFixture::Create(std::vector<std::string> args, int width, int height, bool withArt) {
    auto env = Env(std::move(args), width, height);
    // Clears the manifest name Env sets, so the controller is created with its art.
    if (withArt) env.artManifest.clear();
    form = std::make_unique<TFormMainGame>(env);
    // The console is attached before FormCreate, so anything deferred during creation is recorded.
    form->SetConsole(&console);
    return form->FormCreate();
}

void AppFixture::StartPlaying() {
    ASSERT_TRUE(Create());
    form->PlayGreeting();
    ASSERT_TRUE(form->MainMenuShown());
    form->DXDrawMouseDown(640, 250);  // PLAY
    ASSERT_TRUE(form->PlayStarted());
    // Credits are set only once play has started.
    S().Credits = 100000;
}

}  // namespace tresmont::testing
