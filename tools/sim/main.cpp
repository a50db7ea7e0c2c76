// Headless simulator: plays paid games and reports the machine's return.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include <QGuiApplication>

#include <chrono>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/atomic_file.h"
#include "records/locale_format.h"
#include "tools/sim/sim_arguments.h"
#include "tools/sim/sim_books.h"
#include "tools/sim/sim_output.h"
#include "tools/sim/sim_plot.h"
#include "tools/sim/sim_run.h"
#include "tools/sim/simulator.h"

namespace {

namespace fs = std::filesystem;

int Fail(const std::string& why) {
    std::fprintf(stderr, "tresmont-sim: %s\n", why.c_str());
    return 1;
}

// A store folder the player named must be usable before the first game: the game
// swallows every failed save, so a folder it cannot write would give a report whose
// records silently do not exist.
bool PrepareStore(const fs::path& folder, std::string& why) {
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
        why = "--store '" + folder.string() + "' is not a folder";
        return false;
    }
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            why = "--store '" + folder.string() + "': cannot make the folder (" + ec.message() + ")";
            return false;
        }
    }
    // Permission bits do not tell (root, read-only mounts): try a file. It is named like
    // the temporaries of a save, so one left by a run killed right here is removed by
    // the next start-up like theirs.
    std::string probe = (folder / ".tresmont-sim-probe.tmp.XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    bool writable = false;
    if (fd >= 0) {
        writable = ::write(fd, "x", 1) == 1;
        writable = ::close(fd) == 0 && writable;
        ::unlink(probe.c_str());
    }
    if (!writable) {
        why = "--store '" + folder.string() + "': cannot write in the folder";
        return false;
    }
    return true;
}

fs::path ScratchFolder() {
    std::error_code ec;
    // A memory-backed folder where there is one: the game saves twice a game.
    auto base = fs::temp_directory_path(ec);
    if (ec) base = ".";
    if (fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) base = "/dev/shm";
    return base / ("tresmont-sim-" + std::to_string(std::random_device{}()));
}

// A bar on standard error that redraws itself in place, for runs over a second.
class ProgressBar {
public:
    void Show(int64_t played, int64_t total) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        if (seconds < 1.0 || total <= 0) return;
        const double done = static_cast<double>(played) / static_cast<double>(total);
        const int width = 30;
        const int full = static_cast<int>(done * width);
        std::string bar(static_cast<size_t>(full), '#');
        bar.resize(width, '.');
        const double left = played > 0 ? seconds * (1 - done) / done : 0;
        std::fprintf(stderr, "\r[%s] %3.0f%%  %lld of %lld games  %.0f s left ", bar.c_str(), 100 * done,
                     static_cast<long long>(played), static_cast<long long>(total), left);
        shown_ = true;
    }
    ~ProgressBar() {
        if (shown_) std::fprintf(stderr, "\r%*s\r", 78, "");
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool shown_ = false;
};

std::optional<std::string> ReadWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The plot needs Qt's painting and fonts, without a screen.
bool Plot(const tresmont::RunHeader& h, const tresmont::SimReport& r, const std::string& file, int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's remarks about the missing desktop session are no news here; the plot says
    // itself when it fails.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    QGuiApplication app(argc, argv);
    std::string why;
    if (!tresmont::DrawReportPlot(h, r, file, why)) {
        Fail(why);
        return false;
    }
    return true;
}

int Merge(const tresmont::SimArguments& args, int argc, char** argv) {
    tresmont::SimReport total;
    tresmont::RunHeader header;
    std::vector<bool> seen;
    for (size_t k = 0; k < args.mergeFiles.size(); ++k) {
        const std::string& file = args.mergeFiles[k];
        const auto text = ReadWhole(file);
        if (!text) return Fail("merge: cannot read '" + file + "'");
        std::string why;
        const auto h = tresmont::RunHeader::FromJson(*text, why);
        const auto r = h ? tresmont::SimReport::FromTotalsJson(*text, why) : std::nullopt;
        if (!h || !r) return Fail("merge: '" + file + "': " + why);
        if (k == 0) {
            header = *h;
            seen.assign(static_cast<size_t>(std::max(1, h->shardCount)), false);
        } else if (h->seed != header.seed || h->threads != header.threads || h->shardCount != header.shardCount ||
                   h->payoutMode != header.payoutMode || h->betPerLine != header.betPerLine ||
                   h->sessionGames != header.sessionGames || h->noFeatures != header.noFeatures ||
                   h->autoGamble != header.autoGamble) {
            return Fail("merge: '" + file + "' is a part of another run (seed, streams, parts or game options differ)");
        }
        if (h->shardIndex < 0 || h->shardIndex >= static_cast<int>(seen.size()) || seen[static_cast<size_t>(h->shardIndex)])
            return Fail("merge: '" + file + "' repeats part " + std::to_string(h->shardIndex) + " of the run");
        seen[static_cast<size_t>(h->shardIndex)] = true;
        total.Merge(*r);
    }
    header.parts = static_cast<int>(args.mergeFiles.size());
    header.shardIndex = 0;
    std::fputs(args.json ? tresmont::ReportJson(header, total).c_str() : tresmont::ReportText(header, total).c_str(),
               stdout);
    if (!args.plot.empty() && !Plot(header, total, args.plot, argc, argv)) return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const tresmont::SimArguments args = tresmont::ParseSimArguments({argv + 1, argv + argc});
    if (args.action == tresmont::SimArguments::Action::Help) {
        std::fputs(tresmont::SimUsageText().c_str(), stdout);
        return 0;
    }
    if (args.action == tresmont::SimArguments::Action::Error) {
        std::fprintf(stderr, "tresmont-sim: %s (see tresmont-sim --help)\n", args.error.c_str());
        return 2;
    }

    if (args.action == tresmont::SimArguments::Action::Merge) return Merge(args, argc, argv);
    // The engine reads no locale; the simulator's games show money as the user's locale does.
    tresmont::SetCurrentFormatSettings(tresmont::FormatSettingsFromLocale(""));

    // Without --store the records stay in memory and reach a fresh folder of their own
    // once at the end, so a simulation never touches a player's profile.
    const bool ownFolder = args.store.empty();
    const fs::path folder = ownFolder ? ScratchFolder() : fs::path(args.store);
    if (!ownFolder) {
        std::string why;
        if (!PrepareStore(folder, why)) return Fail(why);
    }
    tresmont::RunPlan plan;
    plan.game.seed = args.seed;
    plan.game.payoutMode = args.payoutMode;
    plan.game.betPerLine = args.betPerLine;
    plan.game.noFeatures = args.noFeatures;
    plan.game.autoDouble = args.autoDouble;
    plan.game.autoRoulette = args.autoRoulette;
    plan.games = args.games;
    // A store of the player's choosing keeps the layout of one game's records unless
    // streams are asked for.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    plan.streams = args.threads > 0 ? args.threads : ownFolder ? cores : 1;
    plan.workers = cores;
    plan.shardIndex = args.shardIndex;
    plan.shardCount = args.shardCount;
    if (plan.shardCount > plan.streams)
        return Fail("--shard: a run of " + std::to_string(plan.streams) + " streams has at most that many parts; give --threads");
    plan.sessionGames = args.sessionGames;
    plan.folder = folder;
    plan.inMemory = ownFolder;
    plan.checkBooks = args.checkBooks;
    plan.game.randomOptions = args.randomOptions;
    // Millions of saves need no protection against a power cut.
    tresmont::ScopedNonDurableWrites nonDurable;
    std::optional<ProgressBar> bar;
    if (args.progress && isatty(STDERR_FILENO)) {
        bar.emplace();
        plan.progress = [&bar](int64_t played, int64_t total) { bar->Show(played, total); };
    }

    tresmont::RunResult run;
    try {
        run = tresmont::PlayRun(plan);
    } catch (const tresmont::BooksError& e) {
        bar.reset();
        std::fprintf(stderr, "tresmont-sim: %s\n", e.what());
        return 3;
    } catch (const std::exception& e) {
        return Fail(std::string("cannot play: ") + e.what());
    }
    bar.reset();
    tresmont::RunHeader header;
    header.seed = args.seed;
    header.payoutMode = args.payoutMode;
    header.betPerLine = args.betPerLine;
    header.noFeatures = args.noFeatures;
    header.autoGamble = plan.game.AutoGambleSet();
    header.store = ownFolder ? std::string() : folder.string();
    header.gamesBefore = run.gamesBefore;
    header.threads = plan.streams;
    header.shardIndex = plan.shardIndex;
    header.shardCount = plan.shardCount;
    header.sessionGames = plan.sessionGames;
    header.recordsWritten = run.recordsWritten;
    const std::string out = args.json ? tresmont::ReportJson(header, run.report) : tresmont::ReportText(header, run.report);
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
    if (args.randomOptions)
        std::fprintf(stderr, "tresmont-sim: %lld random option and bank changes\n",
                     static_cast<long long>(run.optionChanges));
    if (args.checkBooks)
        std::fprintf(stderr, "tresmont-sim: the books were exact after each of %lld games\n",
                     static_cast<long long>(run.gamesChecked));
    int status = 0;
    if (!args.plot.empty() && !Plot(header, run.report, args.plot, argc, argv)) status = 1;
    // A folder of our own making is only scaffolding: the report is the result.
    if (ownFolder) {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    return status;
}
