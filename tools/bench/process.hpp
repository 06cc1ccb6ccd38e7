#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <sys/types.h>

namespace quorvash {

/// Another program, which is killed when this goes.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    ~Process();

    /// Waits for the next line that it prints. Throws when it ends instead.
    std::string read_line();
    /// The most that it has had resident so far.
    double peak_mebibytes() const;

private:
    std::string program;
    pid_t id = 0;
    std::FILE* output = nullptr;
};

}  // namespace quorvash
