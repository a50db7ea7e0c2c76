#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tresmont {

// Only one copy of the game runs at a time. The running copy keeps an 8-byte record in
// named shared memory (offset 0: the owner's process id, standing for its window;
// offset 4: the count of running copies), named after the program's path. A second copy
// finds the count at 1, asks the first to come to the front and ends.
//
// Unlike the operating system this was first written for, shared memory here outlives
// a process that crashed, and process ids are reused. The running copy therefore holds
// an advisory lock on the record for its whole life: the kernel drops it when the copy
// dies, however it dies, so a free lock means nobody runs (the record is taken over) and
// a held lock proves the owner is the game, the only process that takes it. The record
// is per user: other users of the machine run copies of their own.
class SingleInstanceGuard {
public:
    // `programPath`: the full path of the program file.
    explicit SingleInstanceGuard(std::string programPath);
    ~SingleInstanceGuard();

    // True when another copy runs (or the check failed): the caller ends at once. The
    // other copy is asked to come to the front first.
    bool AnotherInstanceRuns();

    // In the running copy: called on the user-interface thread when a second copy asks
    // this one to come to the front. Call PollFrontRequests() from a timer.
    void SetFrontRequestHandler(std::function<void()> handler) { onFront_ = std::move(handler); }
    bool PollFrontRequests();

    // At program end: when this process counted itself, the count goes down by one.
    void Release();

    bool CountedInstance() const { return counted_; }
    const std::string& Name() const { return name_; }
    // The count stored in the record now (for tests); -1 when there is no record.
    int32_t StoredCount() const;

    // The record's name for a program path and user: the path with its separators
    // removed, and the user's id.
    static std::string NameForPath(const std::string& programPath, unsigned uid);

private:
    std::string name_;
    bool checked_ = false;
    bool counted_ = true;
    int lockFd_ = -1;   // open, and locked, for the life of the copy that counted itself
    std::function<void()> onFront_;
};

}  // namespace tresmont
