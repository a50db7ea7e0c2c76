#pragma once

namespace tresmont {

// SIGTERM (logout, shutdown, kill), SIGINT and SIGHUP ask the game to close the way
// Alt+F4 does, so the pending win is credited and everything is saved. The handlers only
// write a byte into a pipe; the event loop watches ReadFd() and closes the game on the
// user-interface thread. One object per process.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool Installed() const { return readFd_ >= 0; }
    int ReadFd() const { return readFd_; }
    // Empties the pipe; returns the number of the last signal read, 0 when none was.
    int Drain();

private:
    int readFd_ = -1;
    int writeFd_ = -1;
};

}  // namespace tresmont
