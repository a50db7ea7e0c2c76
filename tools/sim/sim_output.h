#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "tools/sim/sim_report.h"

namespace tresmont {

// What a report says about how it was made: enough to reproduce it, and to check that
// reports being merged are parts of one run.
struct RunHeader {
    uint64_t seed = 1;
    int payoutMode = 4;
    int betPerLine = 8;
    bool noFeatures = false;
    bool autoGamble = false;
    std::string store;         // empty: records in memory
    int64_t gamesBefore = 0;
    int threads = 1;           // game streams of the whole run
    int shardIndex = 0;
    int shardCount = 1;
    int parts = 1;             // parts merged into this report
    int64_t sessionGames = 1000;
    bool recordsWritten = true;

    // Reads the header members of a JSON report.
    static std::optional<RunHeader> FromJson(const std::string& json, std::string& why);
};

std::string ReportJson(const RunHeader& h, const SimReport& r);
std::string ReportText(const RunHeader& h, const SimReport& r);

}  // namespace tresmont
