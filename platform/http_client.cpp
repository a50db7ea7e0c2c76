/*
 * Builds GET URLs from HttpRequest fields and performs them with libcurl. RequestUrl trims
 * trailing slashes from the base, appends the path and joins the percent-encoded query pairs with
 * the request's joiner. HttpGet runs that URL on a fresh easy handle per call and collects the
 * body through Collect. It turns a transport failure or a non-2xx status into an error text. The
 * global libcurl setup runs once per process, before the first handle is created.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <mutex>

namespace tresmont {

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// libcurl write callback. Returning a count other than size*count makes libcurl abort the transfer
// with a write error, so a body that would pass 4 MB ends the request, and HttpGet then clears the
// partial body.
size_t Collect(char* data, size_t size, size_t count, void* target) {
    auto* body = static_cast<std::string*>(target);
    // A reply past 4 MB is not a ranking page; stop reading it.
    constexpr size_t kMaxBody = 4u << 20;
    if (body->size() + size * count > kMaxBody) return 0;
    body->append(data, size * count);
    return size * count;
}

// curl_global_init must run once before any easy handle exists; call_once keeps that true when
// several threads enter HttpGet at the same time.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            // High nibble, then low nibble: a space (0x20) becomes "%20".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string RequestUrl(const HttpRequest& request) {
    std::string url = request.baseUrl;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += request.path;
    for (size_t i = 0; i < request.query.size(); ++i) {
        // The first pair follows "?", later ones the joiner: pairs (a,1) and (b,2) with joiner
        // "&&" give "?a=1&&b=2".
        url += i == 0 ? "?" : request.joiner;
        url += PercentEncode(request.query[i].first);
        url += '=';
        url += PercentEncode(request.query[i].second);
    }
    return url;
}

HttpReply HttpGet(const HttpRequest& request) {
    GlobalInit();
    HttpReply reply;
    CURL* curl = curl_easy_init();
    if (!curl) {
        reply.error = "the network library could not start";
        return reply;
    }
    const std::string url = RequestUrl(request);
    char errors[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for its time-outs, which matters because requests run on
    // background threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed, so a 3xx comes back as a reply with that status and fails Ok().
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    if (!request.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(curl, CURLOPT_USERNAME, request.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
    }
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        reply.transported = true;
        // Any completed exchange counts as transported, so a 404 leaves transported true, status
        // 404, the body kept and an error text set.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
        if (!reply.Ok()) reply.error = "the server answered " + std::to_string(reply.status);
    } else {
        reply.body.clear();
        // libcurl's detailed message when it wrote one, else the generic text for the code.
        reply.error = errors[0] ? std::string(errors) : std::string(curl_easy_strerror(code));
    }
    curl_easy_cleanup(curl);
    return reply;
}

}  // namespace tresmont
