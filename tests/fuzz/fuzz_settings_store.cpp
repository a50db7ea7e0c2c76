// The settings store's key paths and value names: whatever a name holds ("..", "/", "\",
// a NUL byte, a leading dot), every file the store makes stays inside its root, a value
// written reads back equal under its name, and deleting it leaves nothing behind.
//
// Input: key path, value name and value, separated by two 0xFF bytes.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/settings_store.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;
namespace fs = std::filesystem;

namespace {

std::vector<std::string_view> Split(std::string_view input) {
    std::vector<std::string_view> parts;
    while (parts.size() < 2) {
        const size_t at = input.find("\xff\xff");
        if (at == std::string_view::npos) break;
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + 2);
    }
    parts.push_back(input);
    while (parts.size() < 3) parts.emplace_back();
    return parts;
}

// Nothing the store made lies outside its root (the scratch folder and the folders
// above it are there from the start).
bool OnlyTheRoot(const fs::path& root) {
    const std::string inside = root.lexically_normal().generic_string();
    for (const std::string& path : fuzz::MemoryRecords()->Paths()) {
        const bool within = path.compare(0, inside.size(), inside) == 0 &&
                            (path.size() == inside.size() || path[inside.size()] == '/');
        const bool above = path == "/" || (inside.compare(0, path.size(), path) == 0 && inside[path.size()] == '/');
        if (!within && !above) return false;
    }
    return true;
}

bool Inside(const fs::path& root, const fs::path& path) {
    const fs::path relative = path.lexically_normal().lexically_relative(root.lexically_normal());
    if (relative.empty() || relative.is_absolute()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetAtomicWritesDurable(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parts = Split({reinterpret_cast<const char*>(data), size});
    const std::string_view key = parts[0], name = parts[1], value = parts[2];
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(value.data()), value.size());

    fuzz::EmptyScratch();
    // The root sits one level down, so a name that climbed out of it would land in the
    // scratch folder and be seen there.
    const fs::path root = fuzz::Scratch() / "root";
    SettingsStore store(root);
    fuzz::Require(Inside(root, store.KeyFolder(key)) || store.KeyFolder(key) == root, "the key stays in the root");

    const bool written = store.WriteValue(key, name, bytes);
    fuzz::Require(OnlyTheRoot(root), "nothing is written outside the root");
    if (written) {
        const auto back = store.ReadValue(key, name);
        fuzz::Require(back.has_value(), "a written value reads back");
        fuzz::RequireSame(*back, bytes, "stored value");
        const auto listed = store.ValueNames(key);
        fuzz::Require(listed.has_value(), "a written key lists");
        fuzz::Require(std::find(listed->begin(), listed->end(), name) != listed->end(), "the name is listed");
        fuzz::Require(store.DeleteValue(key, name), "the value deletes");
        fuzz::Require(!store.ValueExists(key, name), "a deleted value is gone");
    }
    const auto decoded = SettingsStore::DecodeName(SettingsStore::EncodeName(name));
    fuzz::Require(decoded.has_value() && *decoded == name, "a name's file name decodes to the name");
    return 0;
}
