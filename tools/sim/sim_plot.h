#pragma once
#include <string>

#include "tools/sim/sim_output.h"
#include "tools/sim/sim_report.h"

namespace tresmont {

// Draws the report as a picture: the win distribution, and the running return with its
// 95% band. Needs a Qt application of the offscreen platform. False (with why) when the
// file cannot be written.
bool DrawReportPlot(const RunHeader& h, const SimReport& r, const std::string& file, std::string& why);

}  // namespace tresmont
