#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tresmont {

// Writes `data` to `target` so that a reader only ever sees the old content or the new
// one, never a mix: the bytes go to a temporary file in the same folder, are flushed
// to the disk, and the temporary file is then renamed over the target. A failure at
// any step (missing or read-only folder, full disk) leaves the target as it was and
// removes the temporary file. Returns whether the new content is in place.
bool WriteFileAtomic(const std::filesystem::path& target, std::span<const uint8_t> data);

// Removes the temporary files that saves killed half-way left in `folder` (only names
// of the form the writes above use, and only files older than `minAgeSeconds`, so a
// save another process is making right now is left alone). Returns how many went.
int RemoveStaleTemporaries(const std::filesystem::path& folder, int minAgeSeconds = 60);

// The same, except that an existing target is never replaced (returns false then).
bool WriteFileAtomicNoReplace(const std::filesystem::path& target, std::span<const uint8_t> data);

// Reads at most `maxBytes` from the start of a file. nullopt when it cannot be opened;
// a read error part-way returns what was read up to it.
std::optional<std::vector<uint8_t>> ReadFilePrefix(const std::filesystem::path& file, size_t maxBytes);

// Whether a record file is there, and removing one: like the reads and writes above,
// they follow the calling thread's records (record_files.h).
bool RecordFileExists(const std::filesystem::path& file);
bool RemoveRecordFile(const std::filesystem::path& file);

// Whether writes wait for the disk (fsync of the file and of its folder). On by default:
// the game's records survive a power cut. For a whole process (a fuzz target); the rename
// still keeps every record whole should the process die.
void SetAtomicWritesDurable(bool durable);

// Writes do not wait for the disk while one of these lives (on any thread): the
// simulator, which writes the profile twice a game for millions of games, holds one for
// as long as it plays, and durability comes back when the last one goes.
class ScopedNonDurableWrites {
public:
    ScopedNonDurableWrites();
    ~ScopedNonDurableWrites();
    ScopedNonDurableWrites(const ScopedNonDurableWrites&) = delete;
    ScopedNonDurableWrites& operator=(const ScopedNonDurableWrites&) = delete;
};

// Test seam for crash tests: called once the temporary file is complete, before the
// rename. Returning false stops the write right there, the way a crash would, leaving
// the temporary file behind. Pass an empty function to remove it.
using AtomicWriteInterrupt = std::function<bool(const std::filesystem::path& target)>;
void SetAtomicWriteInterruptForTesting(AtomicWriteInterrupt interrupt);

// Test seam for a full disk or a folder turned read-only: called before the bytes of a
// write go out; a non-zero errno (ENOSPC, EACCES, ...) fails that write the way the
// system would, through the same clean-up a real failure takes. Empty removes it.
using AtomicWriteFault = std::function<int(const std::filesystem::path& target)>;
void SetAtomicWriteFaultForTesting(AtomicWriteFault fault);

// Whether a file name is one of the temporary names the writes above use (and
// RemoveStaleTemporaries removes).
bool IsAtomicTemporaryName(const std::string& name);

}  // namespace tresmont
