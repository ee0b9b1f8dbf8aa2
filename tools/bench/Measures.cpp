/*
 * Reads clocks and the kernel's memory counts for processes, and converts them to milliseconds and
 * MiB for the rest of the bench.
 */
#include "bench/Measures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

// The kernel gives these values in kB. From "VmRSS:   204800 kB", stod skips the blanks, stops at
// the unit and yields 204800, which makes 200 MiB.
double StatusMebibytes(pid_t process, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024;
    throw std::runtime_error("the process that was being measured has ended");
}

} // namespace

double Milliseconds(Time::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double ProcessorTime(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return Milliseconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
}

double Resident(pid_t process) {
    return StatusMebibytes(process, "VmRSS:");
}

double PeakResident(pid_t process) {
    return StatusMebibytes(process, "VmHWM:");
}

double Quantile(std::vector<double> values, double share) {
    if (values.empty())
        throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
    // Rounds the position up: for 200 values and a share of 0.99, 197.01 becomes index 198, the
    // second largest.
    return values[static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size() - 1)))];
}

} // namespace bench
