#include "app/StopSignals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <ctime>
#include <thread>

namespace Brindlo::App::StopSignals {
namespace {

std::atomic<bool> requested{false};

sigset_t StopSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
    return set;
}

timespec Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now;
}

double SecondsBetween(const timespec& from, const timespec& to) {
    return static_cast<double>(to.tv_sec - from.tv_sec) + static_cast<double>(to.tv_nsec - from.tv_nsec) * 1e-9;
}

// Waits out the grace and answers the signal that ends the process: a second one if it
// comes in time, else `first`. The wait is taken up again when something else wakes it
// (a stop and continue, a debugger or leak checker attaching), so the run gets its full
// grace to end by itself.
int SignalAfterGrace(const sigset_t& set, int first) {
    const timespec start = Now();
    for (;;) {
        const double left = GraceSeconds - SecondsBetween(start, Now());
        if (left <= 0) return first;
        timespec wait{};
        wait.tv_sec = static_cast<time_t>(left);
        wait.tv_nsec = static_cast<long>((left - std::floor(left)) * 1e9);
        siginfo_t second{};
        const int got = sigtimedwait(&set, &second, &wait);
        if (got > 0) return got;
        if (errno != EINTR) return first;
    }
}

[[noreturn]] void Watch(sigset_t set) {
    int signal = 0;
    while (sigwait(&set, &signal) != 0) {
    }
    requested = true;
    _exit(128 + SignalAfterGrace(set, signal));  // the run did not end by itself in time, or the signal came again
}

}  // namespace

void Install() {
    const sigset_t set = StopSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);  // inherited by every thread started later
    std::thread(Watch, set).detach();
}

const std::atomic<bool>& Requested() { return requested; }

}  // namespace Brindlo::App::StopSignals
