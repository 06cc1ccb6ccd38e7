/*
 * Runs a child with its standard output on a pipe, which the object owns until it kills the child.
 * Reading blocks until a whole line has come, and the memory is read from /proc, where a child
 * that has ended no longer has the figure.
 */
#include "bench/process.hpp"

#include <array>
#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvash {

Process::Process(std::vector<std::string> command) : program{command.front()} {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    // Both ends close in the child when it starts, and only the copy made as its standard output
    // stays open.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error{"cannot make a pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&id, program.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, a child that ended would never give an end of file, and
    // read_line would wait for ever.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw std::runtime_error{"cannot run " + program};
    }
    output = fdopen(ends[0], "r");
}

Process::~Process() {
    kill(id, SIGKILL);
    // Reaps the child, so that none is left as a zombie.
    waitpid(id, nullptr, 0);
    std::fclose(output);
}

std::string Process::read_line() {
    std::string line;
    for (int character = 0; (character = std::fgetc(output)) != '\n'; line += static_cast<char>(character)) {
        // A last line without its newline also counts as ending too soon.
        if (character == EOF) throw std::runtime_error{program + " ended too soon"};
    }
    return line;
}

double Process::peak_mebibytes() const {
    std::ifstream status{"/proc/" + std::to_string(id) + "/status"};
    for (std::string word; status >> word;) {
        // The kernel gives this in kibibytes: 204800 becomes 200.
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error{"cannot read the memory of " + program};
}

}  // namespace quorvash
