#include "platform/machine_identity.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace tresmont {

namespace {

std::string ReadFirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string HostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

}  // namespace

std::string MachineNumber(std::string_view machineId) {
    std::string id(machineId);
    if (id.empty()) id = ReadFirstLine("/etc/machine-id");
    if (id.empty()) id = ReadFirstLine("/var/lib/dbus/machine-id");
    if (id.empty()) id = HostName();
    // FNV-1a: the same id gives the same number on every run and every build.
    uint64_t h = 14695981039346656037ull;
    for (const char c : id) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    // At least six digits, so every machine sends an identifier of the same length.
    h = 100000 + h % (UINT64_MAX - 100000);
    return std::to_string(h).substr(0, 6);
}

std::string NetworkName() {
    std::string name = HostName();
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name.empty() ? std::string("(Unknown)") : name;
}

}  // namespace tresmont
