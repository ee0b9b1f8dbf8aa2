/*
 * Runs a child program with two pipes leading back from it, one for its standard output and one
 * for the probe's sightings. The constructor spawns it and notes the time, from which TimeTo
 * reckons. ReadLine and Watch both consume the probe's pipe, so a sighting that one has taken is
 * gone for the other. The destructor ends the child and waits for it.
 */
#include "bench/Process.h"

#include "headless/Arguments.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace bench {
namespace {

/// Answers with our end of a pipe whose other end the child gets as `descriptor`, and adds that end to `theirs`.
int PipeFrom(int descriptor, posix_spawn_file_actions_t& actions, std::vector<int>& theirs) {
    int ends[2];
    // The copy that dup2 makes in the child lacks the close-on-exec flag, so the child keeps just
    // that one. Programs started later inherit neither end.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    posix_spawn_file_actions_adddup2(&actions, ends[1], descriptor);
    theirs.push_back(ends[1]);
    return ends[0];
}

} // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> settings) : name(command.front()) {
    // Our environment goes behind the given settings because getenv finds the first entry of a
    // name.
    for (char** setting = environ; *setting; ++setting)
        settings.emplace_back(*setting);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::vector<int> theirs;
    output = PipeFrom(STDOUT_FILENO, actions, theirs);
    probe = PipeFrom(PROBE_DESCRIPTOR, actions, theirs);

    // Taken before the spawn, so that loading the program counts towards its start.
    started = Time::now();
    const int error = posix_spawnp(&id, name.c_str(), &actions, nullptr, headless::ArgumentPointers(command).data(),
                                   headless::ArgumentPointers(settings).data());
    posix_spawn_file_actions_destroy(&actions);
    // While we held a writing end open, the child's death would never show as the end of the pipe,
    // and ReadLine would wait forever.
    for (const int end : theirs)
        close(end);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + name);
}

Process::~Process() {
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
    close(output);
    close(probe);
}

double Process::ProcessorTime() const {
    clockid_t clock{};
    clock_getcpuclockid(id, &clock);
    return bench::ProcessorTime(clock);
}

std::string Process::ReadLine() {
    std::string line;
    while (!line.ends_with('\n')) {
        pollfd pipes[] = {{output, POLLIN, 0}, {probe, POLLIN, 0}};
        poll(pipes, std::size(pipes), -1);
        // Also set when the child has closed its end. Read then gets no byte and raises. Going
        // byte by byte leaves whatever follows the line in the pipe.
        if (pipes[0].revents)
            Read(output, &line.append(1, ' ').back(), 1);
        else
            Watch(Time::now()); // A full pipe would stop it.
    }
    line.pop_back();
    return line;
}

std::optional<Sighting> Process::Watch(Time::time_point deadline) {
    pollfd readable{probe, POLLIN, 0};
    // A deadline that has passed gives a timeout of 0, which still takes a sighting that is
    // already waiting.
    if (poll(&readable, 1, std::max(0, static_cast<int>(Milliseconds(deadline - Time::now())))) <= 0)
        return std::nullopt;
    Sighting sighting{};
    Read(probe, &sighting, sizeof sighting);
    return sighting;
}

double Process::TimeTo(Sighting::Kind kind) {
    // The 30 seconds run from the program's start and not from this call. Sightings of another
    // kind are dropped.
    while (const auto sighting = Watch(started + std::chrono::seconds(30)))
        if (sighting->kind == kind)
            return Milliseconds(sighting->time - started);
    throw std::runtime_error(name + " shows nothing");
}

void Process::Read(int descriptor, void* bytes, std::size_t count) const {
    if (read(descriptor, bytes, count) != static_cast<ssize_t>(count))
        throw std::runtime_error(name + " has ended early");
}

} // namespace bench
