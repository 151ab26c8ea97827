/*
 * Takes twenty port reservations at once and probes the lock file behind each port to see whether
 * it is held, then checks that destroying a reservation frees its port and moving one does not.
 */
#include "host/session/LoopbackPortReservation.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace host {
namespace {

bool lockedByAnother(std::uint16_t port) {
    const auto path =
        std::filesystem::temp_directory_path() / "playden-loopback-ports" / std::to_string(port);
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    // flock ties a lock to the open file description, so this fresh open conflicts even with a
    // reservation in the same process. If the probe does get the lock, the close below gives it up
    // again.
    const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return locked;
}

// Reserved ports are distinct, never ones the kernel hands to outgoing connections, and held
// against every other reservation until released.
TEST(LoopbackPortReservation, APortIsHeldUntilItsReservationGoes) {
    int ephemeralLow = 0, ephemeralHigh = 0;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> ephemeralLow >> ephemeralHigh;
    std::vector<LoopbackPortReservation> held;
    std::set<std::uint16_t> ports;
    for (int i = 0; i < 20; ++i) {
        held.push_back(LoopbackPortReservation::take());
        const auto port = held.back().port();
        ports.insert(port);
        EXPECT_TRUE(port < ephemeralLow || port > ephemeralHigh) << port;
        EXPECT_TRUE(lockedByAnother(port)) << port;
    }
    EXPECT_EQ(ports.size(), 20u);

    const auto released = held.front().port();
    // Erasing the first element shifts the others down by move assignment.
    held.erase(held.begin());
    EXPECT_FALSE(lockedByAnother(released));
    auto moved = std::move(held.back());
    EXPECT_TRUE(lockedByAnother(moved.port()));
}

} // namespace
} // namespace host
