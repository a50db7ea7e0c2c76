// tresmont-rankd: the ranking server the game sends its best wins to.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "server/jackpot_pool.h"
#include "server/ranking_server.h"

namespace {

constexpr const char* kUsage =
    "usage: tresmont-rankd --listen HOST:PORT --db FILE\n"
    "       tresmont-rankd --db FILE --new-period NAME\n"
    "Serves the online ranking of Tresmont over HTTP, keeping the scores in the SQLite\n"
    "database FILE (made when missing). PORT 0 takes any free port; the address served\n"
    "is printed once listening. --new-period starts a new ranking period: every game that\n"
    "sends afterwards clears its best win and starts again.\n";

// Set only while Run is serving, so a signal that arrives before binding or after Run returns does
// nothing.
tresmont::rankd::RankingServer* g_server = nullptr;

void OnSignal(int) {
    // Stop makes the blocking Run in main return, which lets main clear this pointer and exit
    // normally.
    if (g_server) g_server->Stop();
}

int Fail(const std::string& text) {
    std::fprintf(stderr, "tresmont-rankd: %s\n", text.c_str());
    std::fputs(kUsage, stderr);
    // Usage errors exit with 2, while database and listening failures exit with 1.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string listen, db, period;
    bool newPeriod = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Every accepted option takes a value; an option given twice keeps its last value.
        const bool takesValue = arg == "--listen" || arg == "--db" || arg == "--new-period";
        if (!takesValue) return Fail("unknown argument '" + arg + "'");
        if (i + 1 >= argc) return Fail(arg + " needs a value");
        const std::string value = argv[++i];
        if (arg == "--listen") listen = value;
        else if (arg == "--db") db = value;
        else {
            period = value;
            newPeriod = true;
        }
    }
    if (db.empty()) return Fail("give the database with --db FILE");
    // The two modes are separate runs: one run either starts a period or serves, never both.
    if (newPeriod && !listen.empty()) return Fail("--new-period and --listen are separate runs");
    if (!newPeriod && listen.empty()) return Fail("give --listen HOST:PORT or --new-period NAME");

    try {
        tresmont::rankd::RankingStore store(db);
        if (newPeriod) {
            // Checked after the store is opened, so the database file and its tables exist even
            // when the name is refused.
            if (period.empty() || period.size() > 45) return Fail("a period name has 1 to 45 characters");
            const auto number = store.NewPeriod(period);
            std::printf("period %lld \"%s\" started\n", static_cast<long long>(number), period.c_str());
            return 0;
        }
        // The last ':' splits host from port, so the host part may itself contain colons; a
        // leading ':' means no host was given.
        const size_t colon = listen.rfind(':');
        if (colon == std::string::npos || colon == 0) return Fail("--listen takes HOST:PORT, e.g. 127.0.0.1:8018");
        const std::string host = listen.substr(0, colon), portText = listen.substr(colon + 1);
        // At most five digits keeps std::stoi from overflowing; 0 passes and asks Bind for any
        // free port.
        if (portText.empty() || portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(portText) > 65535)
            return Fail("'" + portText + "' is not a port number");
        tresmont::rankd::RankingServer server(store);
        tresmont::rankd::JackpotPool jackpots;
        // The jackpot page joins the server's table of routes; the generic lambda ignores the
        // request and passes only the query.
        server.AddRoute("/highscores/jquest5.php",
                        [&jackpots](const tresmont::rankd::Query& q, const auto&) { return jackpots.Report(q); });
        if (!server.Bind(host, std::stoi(portText))) {
            std::fprintf(stderr, "tresmont-rankd: cannot listen on %s\n", listen.c_str());
            return 1;
        }
        // Published only after binding has succeeded and before the signal handlers are installed.
        g_server = &server;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        // Port() gives the port actually bound, which differs from the one given when 0 was asked
        // for.
        std::printf("tresmont-rankd: serving http://%s:%d (database %s)\n", host.c_str(), server.Port(), db.c_str());
        std::fflush(stdout);
        server.Run();
        // Cleared before server is destroyed at the end of the block, so a late signal finds no
        // pointer.
        g_server = nullptr;
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tresmont-rankd: %s\n", e.what());
        return 1;
    }
}
