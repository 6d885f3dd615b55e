#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

// What a program run through the shell printed on its standard output, and
// its exit code (-1 when it did not exit normally).
struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

inline ProgramRun RunCommand(const std::string& command) {
    ProgramRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        r.output.append(buffer.data(), n);
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
