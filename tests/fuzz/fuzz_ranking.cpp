// The ranking identity in the settings store (the player's code, the installation number
// and the server's address), the submission of a best win built from it, and the
// server's reply: whatever the store and the reply hold, the identity is made sound and
// kept (a second start reads the same one), every query value travels encoded, and the
// ranking token the reply leaves is saved and read back equal.
//
// Input: three parts, each a little-endian 16-bit length and its bytes (the player's
// code, the installation number, the server's address; an empty part is no value), then
// 8 bytes of the best win, then the reply.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/machine_state.h"
#include "platform/settings_store.h"
#include "records/common_data.h"
#include "records/file_names.h"
#include "records/high_scores.h"
#include "records/ranking_identity.h"
#include "records/ranking_protocol.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

namespace {

bool Unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// The query of a URL: names, "=", the joiner, and values of unreserved characters and
// "%XX" only.
bool QueryEncoded(const std::string& url, size_t from) {
    for (size_t i = from; i < url.size(); ++i) {
        const char c = url[i];
        if (Unreserved(c) || c == '=' || c == '&') continue;
        if (c == '%' && i + 2 < url.size() && std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(url[i + 2]))) {
            i += 2;
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto code = fuzz::TakePart(data, size);
    const auto installation = fuzz::TakePart(data, size);
    const auto server = fuzz::TakePart(data, size);
    uint64_t bits = 0;
    if (size >= 8) {
        std::memcpy(&bits, data, 8);
        data += 8;
        size -= 8;
    }
    const std::string reply(reinterpret_cast<const char*>(data), size);

    fuzz::EmptyScratch();
    SettingsStore store(fuzz::Scratch() / "store");
    if (!code.empty()) fuzz::Require(store.WriteValue(names::kStoreKey, names::kPlayerCodeValue, code), "code input");
    if (!installation.empty())
        fuzz::Require(store.WriteValue(names::kStoreKey, names::kInstallationValue, installation), "number input");
    if (!server.empty())
        fuzz::Require(store.WriteValue(names::kStoreKey, names::kRankingServerValue, server), "server input");

    const RankingIdentity id = RankingIdentity::Load(store);
    fuzz::Require(!id.PlayerCode.empty() && id.PlayerCode.size() <= 50, "the player's code is there and fits");
    fuzz::Require(id.Installation >= 1000 && id.Installation <= 9999, "the installation number has four digits");
    fuzz::Require(!id.ServerUrl.empty(), "there is a server to send to");
    const RankingIdentity again = RankingIdentity::Load(store);
    fuzz::Require(again.PlayerCode == id.PlayerCode && again.Installation == id.Installation &&
                      again.ServerUrl == id.ServerUrl,
                  "a second start reads the same identity");

    // A best win as a loaded profile holds it: whole credits below 2^53.
    MachineState state;
    state.BestWin = static_cast<double>(bits % 9007199254740992ull);
    TCommonData common(store);
    HighScoreHooks hooks;
    const auto tableFile = fuzz::Scratch() / "h3.txt";
    THighScores scores(state, store, common, tableFile, hooks);
    scores.Identity = id;
    std::string sentUrl;
    size_t queryAt = 0;
    scores.Send = [&](const HttpRequest& request) {
        sentUrl = RequestUrl(request);
        // Where the query starts: after the address and path as RequestUrl joins them
        // (it drops the slashes that end an address).
        HttpRequest bare = request;
        bare.query.clear();
        queryAt = RequestUrl(bare).size();
        for (const auto& [name, value] : request.query)
            if (name == "GRC") fuzz::Require(value == id.PlayerCode, "the code sent is the player's");
        HttpReply r;
        r.transported = true;
        r.status = 200;
        r.body = reply;
        return r;
    };
    scores.SSW();
    if (state.BestWin > 0) {
        fuzz::Require(!sentUrl.empty(), "a best win is sent");
        fuzz::Require(sentUrl.size() > queryAt && sentUrl[queryAt] == '?', "the query follows the path");
        fuzz::Require(QueryEncoded(sentUrl, queryAt + 1), "every query value is encoded");
    }

    THighScores reloaded(state, store, common, tableFile, hooks);
    fuzz::RequireSame(reloaded.EncodeToken(), scores.EncodeToken(), "ranking token");
    return 0;
}
