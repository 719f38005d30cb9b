/*
 * Starts a program with its output and errors sent to files, and follows it by polling. HasEnded
 * reaps the child and keeps its status; Signal, ExitCode and the destructor go through it, so none
 * of them needs a certain order of calls. Eventually is the shared wait: it repeats a condition
 * until it holds or the patience runs out.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/ScratchFolder.h"
#include "platform/base/Files.h"

namespace vellmora {

/// The default patience is for a sanitized build that draws in software on a busy machine.
inline bool Eventually(const std::function<bool()>& holds,
                       std::chrono::milliseconds patience = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!holds()) {
        // Checked only after the condition failed, so even a patience of zero tries it once. A
        // slow condition is not cut short.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

/// A child process that sees only the environment it is given, and does not outlive this object.
class Process {
public:
    using Words = std::vector<std::string>;

    Process(Words command, Words environment) {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (_streams / "out").c_str(),
                                         O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (_streams / "err").c_str(),
                                         O_WRONLY | O_CREAT, 0600);
        // The pointer arrays are temporaries that live until this call returns. The error is the
        // returned number, not errno.
        const int error = posix_spawnp(&_id, command[0].c_str(), &files, nullptr, Pointers(command).data(),
                                       Pointers(environment).data());
        posix_spawn_file_actions_destroy(&files);
        // The destructor does not run after this throw, so no signal goes to id 0, which would
        // mean the caller's own process group.
        if (error != 0) throw std::runtime_error("Cannot start " + command[0]);
    }
    ~Process() {
        Signal(SIGTERM);
        if (Eventually([this] { return HasEnded(); }, std::chrono::seconds(5))) return;
        Signal(SIGKILL);
        waitpid(_id, nullptr, 0);
    }

    void Signal(int signal) {
        // Once reaped, the id may belong to another process, so it gets no signal.
        if (!HasEnded()) kill(_id, signal);
    }

    bool HasEnded() {
        // waitpid gives 0 while the child runs and its id just once, so the first status is kept
        // and never asked for again.
        if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) _status = status;
        return _status.has_value();
    }

    /// Waits for the end. None when a signal ended it, or it does not end.
    std::optional<int> ExitCode() {
        if (!Eventually([this] { return HasEnded(); }) || !WIFEXITED(*_status)) return std::nullopt;
        return WEXITSTATUS(*_status);
    }

    pid_t Id() const { return _id; }
    std::string Output() const { return ReadFile(_streams / "out").value_or(""); }
    std::string Errors() const { return ReadFile(_streams / "err").value_or(""); }

    /// Of all its threads, so far.
    double ProcessorSeconds() const {
        clockid_t clock{};
        timespec used{};
        if (clock_getcpuclockid(_id, &clock) != 0 || clock_gettime(clock, &used) != 0) {
            throw std::runtime_error("The process is gone");
        }
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }

private:
    static std::vector<char*> Pointers(Words& words) {
        std::vector<char*> pointers;
        for (auto& word : words) pointers.push_back(word.data());
        // The null ends the list, as posix_spawnp expects.
        pointers.push_back(nullptr);
        return pointers;
    }

    ScratchFolder _streams;
    pid_t _id = 0;
    std::optional<int> _status;
};

}  // namespace vellmora
