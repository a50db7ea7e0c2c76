#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <string>

#include "server/ranking_store.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace tresmont::rankd {

// A request's query fields, percent-decoded.
using Query = std::map<std::string, std::string>;

// What a route answers: the status and a body (text or HTML).
struct Reply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "text/html; charset=utf-8";
};

// Splits a raw query ("a=1&&b=x%20y"): empty parts between "&"s are skipped, every key
// and value percent-decoded. nullopt for a malformed query (a part without "=", a bad
// escape, a key given twice).
std::optional<Query> ParseQuery(std::string_view raw);
// The text with &, <, >, " and ' written as entities.
std::string EscapeHtml(std::string_view text);

// The ranking server: one HTTP route per page, answered from the store. Routes are a
// table of exact paths, so another page is one AddRoute.
class RankingServer {
public:
    using Route = std::function<Reply(const Query& query, const httplib::Request& request)>;
    // Longest query accepted; longer requests get 414 and change nothing.
    static constexpr size_t kMaxQuery = 2048;

    explicit RankingServer(RankingStore& store);
    ~RankingServer();

    void AddRoute(const std::string& path, Route route);

    // Binds to host:port (port 0: any free port); false when it cannot.
    bool Bind(const std::string& host, int port);
    int Port() const { return port_; }
    // Serves until Stop (blocking).
    void Run();
    // Waits until Run serves: a Stop before that would be lost and Run would never end.
    void WaitUntilRunning() const;
    void Stop();

    // The two pages of the game's ranking.
    Reply SubmitScore(const Query& query, const httplib::Request& request);
    Reply RankingPage(const Query& query);

private:
    RankingStore& store_;
    std::unique_ptr<httplib::Server> http_;
    std::map<std::string, Route> routes_;
    int port_ = 0;
};

}  // namespace tresmont::rankd
