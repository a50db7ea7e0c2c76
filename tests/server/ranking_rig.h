#pragma once
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>

#include "server/ranking_server.h"
#include "tests/support/temp_folder.h"

namespace tresmont::testing {

// The real ranking server on a loopback port of its own, with a fresh database.
struct ServerRig {
    TempFolder dir;
    rankd::RankingStore store{(dir / "ranking.db").string()};
    rankd::RankingServer server{store};
    std::thread thread;

    ServerRig() {
        if (!server.Bind("127.0.0.1", 0)) throw std::runtime_error("no loopback port");
        thread = std::thread([this] { server.Run(); });
    }
    ~ServerRig() {
        server.Stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.Port()); }
};

// A loopback socket that accepts connections into its backlog and never answers: a
// server that hangs.
struct SilentListener {
    int fd = -1;
    int port = 0;
    SilentListener() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd, 4);
        socklen_t n = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        port = ntohs(a.sin_port);
    }
    ~SilentListener() { close(fd); }
};

// A loopback port nobody listens on.
inline int ClosedPort() {
    SilentListener probe;
    return probe.port;   // closed again when the probe goes
}

}  // namespace tresmont::testing
