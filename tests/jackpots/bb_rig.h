#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "jackpots/bb.h"
#include "tests/jackpots/bb_test_seam.h"
#include "platform/settings_store.h"
#include "platform/virtual_host.h"
#include "server/jackpot_pool.h"
#include "server/ranking_server.h"
#include "tests/support/temp_folder.h"

namespace tresmont {

namespace testing {

// The reference server on a loopback port with its jackpot page, recording every
// report it receives. `errorReply` answers the next reports with a server error page.
struct JackpotServerRig {
    TempFolder dir;
    rankd::RankingStore store{(dir / "ranking.db").string()};
    rankd::RankingServer server{store};
    rankd::JackpotPool pool;
    std::mutex mutex;
    std::vector<rankd::Query> reports;
    std::string errorReply;
    std::thread thread;

    JackpotServerRig() {
        server.AddRoute(std::string(kJackpotPath), [this](const rankd::Query& q, const auto&) {
            std::lock_guard<std::mutex> lock(mutex);
            reports.push_back(q);
            if (!errorReply.empty()) return rankd::Reply{200, errorReply, "text/plain"};
            return pool.Report(q);
        });
        if (!server.Bind("127.0.0.1", 0)) throw std::runtime_error("no loopback port");
        thread = std::thread([this] { server.Run(); });
        server.WaitUntilRunning();
    }
    ~JackpotServerRig() {
        server.Stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.Port()); }
    std::vector<rankd::Query> Reports() {
        std::lock_guard<std::mutex> lock(mutex);
        return reports;
    }
    void AnswerWithError(std::string body) {
        std::lock_guard<std::mutex> lock(mutex);
        errorReply = std::move(body);
    }
};

struct RecordingHooks : BBHooks {
    bool play = true, feature = false;
    std::vector<int64_t> pollStarts;   // virtual times the activity lamp came on
    std::vector<bool> metersShown;
    const VirtualHost* host = nullptr;
    bool PlayLinkedJackpots() const override { return play; }
    bool FeatureInProgress() const override { return feature; }
    BBReportIdentity Identity() const override { return {"P&Q 1", "18.071108", 42, "12345678"}; }
    void ShowMeters(bool shown) override { metersShown.push_back(shown); }
    void ShowActivityLamp(bool lit) override {
        if (lit && host) pollStarts.push_back(host->Ticks());
    }
};

// A TBB on virtual time whose poll thread talks to a real server.
struct BBRig {
    TempFolder storeDir;
    SettingsStore store{storeDir.Path()};
    VirtualHost host;
    RecordingHooks hooks;
    double systemNow = 5'000'000.0;
    std::unique_ptr<TBB> bb;

    explicit BBRig(const std::string& url) {
        hooks.host = &host;
        bb = std::make_unique<TBB>(host, store, hooks, url, [this] { return systemNow; });
    }
    // Virtual time runs on while no poll is out; a poll in flight is waited for in real
    // time (its reply reaches the game through the host's posted work).
    void RunFor(int64_t ms) {
        const int64_t end = host.Ticks() + ms;
        while (host.Ticks() < end) {
            AwaitPoll();
            host.AdvanceMs(10);
            host.Pump();
        }
        AwaitPoll();
    }
    void AwaitPoll() {
        while (bb->PollRunning) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            host.Pump();
        }
    }
};

}  // namespace testing
}  // namespace tresmont
