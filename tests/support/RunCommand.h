#pragma once
// Runs a shell command the way a player or a script would, capturing what it
// prints (stdout and stderr) and its exit code.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace Brindlo::Testing {

struct CommandOutcome {
    int exitCode = -1;
    std::string output;
};

inline CommandOutcome RunCommand(const std::string& command) {
    CommandOutcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace Brindlo::Testing
