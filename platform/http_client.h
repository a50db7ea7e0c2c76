#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tresmont {

// One GET request. The query is built from its fields: every value percent-encoded, so
// a "&", "=" or space inside one never changes the query's shape, and the fields joined
// by `joiner` exactly as given ("&&" for the ranking submission, "&" elsewhere).
struct HttpRequest {
    std::string baseUrl;   // scheme, host and port, e.g. "http://127.0.0.1:8018"
    std::string path;      // "/vudezuz/raddhighscore4.php"
    std::vector<std::pair<std::string, std::string>> query;
    std::string joiner = "&";
    std::string user, password;   // basic authentication when the user is not empty
    // Give up connecting after this, and the whole request after the second: a dead or
    // hanging server never keeps the game waiting longer.
    int connectTimeoutMs = 2000;
    int totalTimeoutMs = 5000;
};

struct HttpReply {
    bool transported = false;   // a reply came back (whatever its status)
    long status = 0;            // the HTTP status, 0 without a reply
    std::string body;
    std::string error;          // why nothing came back, for the player and the log
    bool Ok() const { return transported && status >= 200 && status < 300; }
};

// "%XX" for every byte outside the unreserved characters of RFC 3986.
std::string PercentEncode(std::string_view value);
// The request's URL: base, path, "?" and the encoded fields.
std::string RequestUrl(const HttpRequest& request);

// Blocking GET through libcurl, within the request's time-outs. Thread-safe.
HttpReply HttpGet(const HttpRequest& request);

}  // namespace tresmont
