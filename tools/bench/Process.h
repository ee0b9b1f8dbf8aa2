#pragma once

#include "bench/Conditions.h"
#include "bench/Measures.h"

#include <optional>

namespace bench {

/// A program that the bench has started. It is ended when this object goes.
class Process {
public:
    /// `settings` are NAME=VALUE, and take precedence over our own environment.
    explicit Process(std::vector<std::string> command, std::vector<std::string> settings = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t Id() const { return id; }
    /// Of all its threads, in milliseconds.
    double ProcessorTime() const;

    /// The next line of its standard output, passing over what its probe sees meanwhile. Raises if it ends first.
    std::string ReadLine();
    /// What its probe sees next, unless `deadline` comes first. Raises if it ends first.
    std::optional<Sighting> Watch(Time::time_point deadline);
    /// Milliseconds from its start until its probe sees that.
    double TimeTo(Sighting::Kind kind);

private:
    void Read(int descriptor, void* bytes, std::size_t count) const;

    std::string name;
    Time::time_point started;
    pid_t id = 0;
    int output = -1;
    int probe = -1;
};

} // namespace bench
