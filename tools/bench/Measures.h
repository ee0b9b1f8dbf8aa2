#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

using Time = std::chrono::steady_clock;

double Milliseconds(Time::duration duration);

/// The processor time, in milliseconds, on a clock such as CLOCK_THREAD_CPUTIME_ID.
double ProcessorTime(clockid_t clock);

/// A process's resident memory now and at its highest so far, in MiB.
double Resident(pid_t process);
double PeakResident(pid_t process);

/// The value that this share of the values, from 0 to 1, does not exceed. Raises if there are none.
double Quantile(std::vector<double> values, double share);

} // namespace bench
