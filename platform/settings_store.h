#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tresmont {

// The machine-wide settings store, kept as plain files: a key path such as
// "SOFTWARE\MICROSOFT\DIRECTX\" is a chain of folders under the root, and each binary
// value is one file in its key's folder, named after the value. Value names are
// compared exactly (case-sensitive); a name the file system cannot hold as it is
// (a "/", a "%", control characters, a leading ".") is stored percent-encoded.
// Every write is atomic. No operation throws; failures return false or nullopt and
// leave the stored values as they were.
class SettingsStore {
public:
    // Values larger than this are treated as unreadable.
    static constexpr size_t kMaxValueSize = 1 << 20;

    explicit SettingsStore(std::filesystem::path root);
    // $TRESMONT_STORE_ROOT, else $XDG_CONFIG_HOME/tresmont/store, else
    // ~/.config/tresmont/store.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path KeyFolder(std::string_view keyPath) const;

    // Opens the key, creating it (and the root) when missing. False when it neither
    // exists nor can be created.
    bool CreateKey(std::string_view keyPath);
    bool KeyExists(std::string_view keyPath) const;
    // The value names of a key, sorted; nullopt when the key cannot be listed.
    std::optional<std::vector<std::string>> ValueNames(std::string_view keyPath) const;
    bool ValueExists(std::string_view keyPath, std::string_view name) const;
    // Size of a stored value in bytes, nullopt when it does not exist.
    std::optional<size_t> ValueSize(std::string_view keyPath, std::string_view name) const;
    std::optional<std::vector<uint8_t>> ReadValue(std::string_view keyPath, std::string_view name) const;
    // Writes a binary value, creating the key when missing.
    bool WriteValue(std::string_view keyPath, std::string_view name, std::span<const uint8_t> data);
    // True when the value existed and was deleted.
    bool DeleteValue(std::string_view keyPath, std::string_view name);

    // File-name encoding of key and value names (exposed for tests).
    static std::string EncodeName(std::string_view name);
    static std::optional<std::string> DecodeName(std::string_view fileName);

private:
    std::filesystem::path ValueFile(std::string_view keyPath, std::string_view name) const;

    std::filesystem::path root_;
    mutable std::string lastKey_;
    mutable std::filesystem::path lastKeyFolder_;
};

}  // namespace tresmont
