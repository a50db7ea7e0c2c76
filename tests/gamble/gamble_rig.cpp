/*
 * Builds the gamble tests' world: a temporary folder for each test, sound calls logged with host
 * ticks, scripted draws, and a TGamble linked to a fake screen, game and waits. Tests set suit and
 * pocket before a draw and call Restart to reload the gamble file.
 */
#include "tests/gamble/gamble_rig.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tresmont::testing {

StreamHandle FakeAudio::CreateFileStream(const std::string& path, bool) {
    // Paths listed in missing open as stream 0; any other path gets the next handle.
    for (const auto& m : missing)
        if (path == m) return 0;
    return next++;
}

void GambleRig::SetUp() {
    // The process id plus a counter keep the folders of parallel processes and successive tests
    // apart.
    static int counter = 0;
    folder = std::filesystem::temp_directory_path() /
             ("tresmont-gamble-tests-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(folder);
    logFile = folder / "sound.log";
    log = std::make_unique<LoggingAudio>(audio, audio, logFile.string(), [this] { return static_cast<uint64_t>(host.Ticks()); });
    sound = std::make_unique<TSound>(*log);
    sound->Start(nullptr);
    waves = std::make_unique<TWaveList>(*log);
    // Each wave's data is its own name, and the log is told that name first.
    waves->Load([this](std::string_view name) -> std::optional<std::vector<uint8_t>> {
        log->NextWaveName(std::string(name));
        return std::vector<uint8_t>(name.begin(), name.end());
    });
    controller = std::make_unique<SoundController>(s, *sound, *waves, rng, [this](int ms) { cycle.Wait(ms); });
    sounds = std::make_unique<ControllerGambleSounds>(*controller);
    // Answers draws by range: 38 gives pocket - 1, 4 gives suit, 2 and 3 give 1, and anything else
    // gives 0.
    rng.SetFallback([this](int32_t n) -> int32_t {
        if (n == 38) return pocket - 1;
        if (n == 4) return suit;
        if (n == 2 || n == 3) return 1;
        return 0;
    });
    s.Win = 100;
    s.DisplayedWin = 100;
    s.BestWin = 1000000;
    Restart();
    // The start-up lines are not what the tests look at.
    MarkSoundLog();
}

void GambleRig::Restart() {
    gamble = std::make_unique<TGamble>(s, rng, GambleFile(),
                                       TGamble::Links{&screen, sounds.get(), &game, &waits});
    gamble->LoadGambleFile();
}

void GambleRig::TearDown() {
    // The gamble and the log are released before their folder is removed; errors while removing it
    // are ignored.
    gamble.reset();
    log.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

std::vector<std::pair<int64_t, std::string>> GambleRig::TimedSoundLog() const {
    auto all = TimedSoundLogAll();
    // min keeps a mark past the log's end from erasing beyond it.
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(logMark_, all.size())));
    return all;
}

std::vector<std::pair<int64_t, std::string>> GambleRig::TimedSoundLogAll() const {
    std::vector<std::pair<int64_t, std::string>> out;
    std::ifstream in(logFile);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        int64_t t = 0;
        ls >> t;
        std::string rest;
        std::getline(ls, rest);
        // Each line is ticks, one space, then the text; the space is dropped.
        out.emplace_back(t, rest.empty() ? rest : rest.substr(1));
    }
    return out;
}

std::vector<std::string> GambleRig::SoundLog() const {
    std::vector<std::string> out;
    for (auto& [t, text] : TimedSoundLog()) out.push_back(text);
    return out;
}

}  // namespace tresmont::testing
