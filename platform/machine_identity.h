#pragma once
#include <string>
#include <string_view>

namespace tresmont {

// The machine identifier the ranking receives: the first six decimal digits of a number
// derived from the system's machine id (stable across runs and reboots). `machineId`
// empty: read /etc/machine-id (or D-Bus's copy), else the host name.
std::string MachineNumber(std::string_view machineId = {});
// The computer's network name without spaces; "(Unknown)" when it cannot be read.
std::string NetworkName();

}  // namespace tresmont
