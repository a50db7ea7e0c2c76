#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace tresmont {

// Where the records of the game go. The disk is the default; a thread may send its
// records to another place (the simulator keeps each game stream's records in memory)
// and every record the game reads or writes, through atomic_file.h and the settings
// store, follows it: the bytes stay the ones the game encodes.
class RecordFiles {
public:
    virtual ~RecordFiles() = default;
    // Replaces the file whole (or, with replace false, writes it only when it is absent).
    // Fails when the folder does not exist.
    virtual bool Write(const std::filesystem::path& file, std::span<const uint8_t> data, bool replace) = 0;
    virtual std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file, size_t maxBytes) const = 0;
    virtual bool MakeFolders(const std::filesystem::path& folder) = 0;
    virtual bool IsFolder(const std::filesystem::path& folder) const = 0;
    virtual bool IsFile(const std::filesystem::path& file) const = 0;
    // Names of the files directly in a folder; nullopt when it is no folder.
    virtual std::optional<std::vector<std::string>> FileNames(const std::filesystem::path& folder) const = 0;
    virtual bool Remove(const std::filesystem::path& file) = 0;
};

// The records of the calling thread: nullptr is the disk.
RecordFiles* ThreadRecordFiles();

// Sends the calling thread's records to `files` while it lives.
class ScopedRecordFiles {
public:
    explicit ScopedRecordFiles(RecordFiles* files);
    ~ScopedRecordFiles();
    ScopedRecordFiles(const ScopedRecordFiles&) = delete;
    ScopedRecordFiles& operator=(const ScopedRecordFiles&) = delete;

private:
    RecordFiles* previous_;
};

// Records held in memory, with folders, as the disk would hold them.
class MemoryRecordFiles final : public RecordFiles {
public:
    bool Write(const std::filesystem::path& file, std::span<const uint8_t> data, bool replace) override;
    std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file, size_t maxBytes) const override;
    bool MakeFolders(const std::filesystem::path& folder) override;
    bool IsFolder(const std::filesystem::path& folder) const override;
    bool IsFile(const std::filesystem::path& file) const override;
    std::optional<std::vector<std::string>> FileNames(const std::filesystem::path& folder) const override;
    bool Remove(const std::filesystem::path& file) override;

    // Writes every folder and file to the disk (atomically, file by file). False when
    // one of them could not be written.
    bool WriteToDisk() const;
    size_t Writes() const { return writes_; }
    // Every folder and file held, in their normal form.
    std::vector<std::string> Paths() const;

private:
    static std::string Key(const std::filesystem::path& p);
    std::map<std::string, std::vector<uint8_t>> files_;
    std::set<std::string> folders_;
    size_t writes_ = 0;
};

}  // namespace tresmont
