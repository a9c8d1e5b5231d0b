#pragma once

#include <chrono>

namespace morvask::test {

/// The calling thread's own time: the steady clock less the time that the thread, ready to run, has waited for a
/// processor that other work held. Another program on a loaded machine does not stretch it, while the thread's waits
/// for the disk, a sleep or a reply still count. Where the system does not say how long the thread has waited, it is
/// the steady clock itself (`isOwnTimeKnown`).
std::chrono::nanoseconds ownTime();

/// Whether `ownTime` leaves the waits for a processor out.
bool isOwnTimeKnown();

}  // namespace morvask::test
