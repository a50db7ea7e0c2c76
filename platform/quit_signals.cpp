/*
 * Turns SIGTERM, SIGINT and SIGHUP into bytes on a non-blocking pipe that the event loop can
 * watch. The constructor creates the pipe and installs the handler. The destructor restores the
 * default actions before closing both ends. Drain empties the pipe on the loop's thread.
 */
#include "platform/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace tresmont {

namespace {

std::atomic<int> g_writeFd{-1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Only write is called here, which a signal handler may do; errno is restored so the interrupted
// code sees its own value.
void OnQuitSignal(int sig) {
    const int saved = errno;
    const int fd = g_writeFd.load();
    if (fd >= 0) {
        const unsigned char b = static_cast<unsigned char>(sig);
        (void)!write(fd, &b, 1);
    }
    errno = saved;
}

}  // namespace

QuitSignals::QuitSignals() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readFd_ = fds[0];
    writeFd_ = fds[1];
    g_writeFd.store(writeFd_);
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : kSignals) sigaction(sig, &sa, nullptr);
}

QuitSignals::~QuitSignals() {
    if (readFd_ < 0) return;
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals) sigaction(sig, &sa, nullptr);
    g_writeFd.store(-1);
    close(readFd_);
    close(writeFd_);
}

int QuitSignals::Drain() {
    int last = 0;
    unsigned char b;
    while (readFd_ >= 0 && read(readFd_, &b, 1) == 1) last = b;
    return last;
}

}  // namespace tresmont
