#include "app/StopSignals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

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

[[noreturn]] void Watch(sigset_t set) {
    int signal = 0;
    while (sigwait(&set, &signal) != 0) {
    }
    requested = true;
    timespec grace{};
    grace.tv_sec = static_cast<time_t>(GraceSeconds);
    grace.tv_nsec = static_cast<long>((GraceSeconds - std::floor(GraceSeconds)) * 1e9);
    siginfo_t second{};
    if (sigtimedwait(&set, &second, &grace) > 0) signal = second.si_signo;
    _exit(128 + signal);  // the run did not end by itself in time, or the signal came again
}

}  // namespace

void Install() {
    const sigset_t set = StopSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);  // inherited by every thread started later
    std::thread(Watch, set).detach();
}

const std::atomic<bool>& Requested() { return requested; }

}  // namespace Brindlo::App::StopSignals
