#include "host/session/LoopbackPortReservation.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace host {
namespace {

struct PortRange {
    int first;
    int last;
};

// Ports the kernel never picks for an outgoing connection or an unnamed bind: below its
// local port range, or above it when that leaves too little room below.
PortRange portsOutsideTheEphemeralRange() {
    int low = 32768, high = 60999;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> low >> high;
    if (low - 10000 >= 2000)
        return {10000, low - 1};
    if (65535 - high >= 2000)
        return {high + 1, 65535};
    return {1024, 65535};
}

// Whether a listening server could bind the port now (as nats-server does, with
// SO_REUSEADDR, so connections of a server that ran on it before do not count).
bool bindable(std::uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in address = loopbackAddress(port);
    const bool ok = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

} // namespace

sockaddr_in loopbackAddress(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

LoopbackPortReservation LoopbackPortReservation::take() {
    const auto folder = std::filesystem::temp_directory_path() / "playden-loopback-ports";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const PortRange range = portsOutsideTheEphemeralRange();
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pick(range.first, range.last);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto port = static_cast<std::uint16_t>(pick(random));
        const std::string lockPath = (folder / std::to_string(port)).string();
        const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lock < 0)
            continue;
        if (flock(lock, LOCK_EX | LOCK_NB) != 0 || !bindable(port)) {
            close(lock);
            continue;
        }
        return LoopbackPortReservation(port, lock);
    }
    throw std::runtime_error("no loopback port could be reserved");
}

LoopbackPortReservation::~LoopbackPortReservation() {
    if (lock_ >= 0)
        close(lock_);
}

LoopbackPortReservation::LoopbackPortReservation(LoopbackPortReservation&& other) noexcept
    : port_(std::exchange(other.port_, 0)), lock_(std::exchange(other.lock_, -1)) {}

LoopbackPortReservation& LoopbackPortReservation::operator=(LoopbackPortReservation&& other) noexcept {
    if (this != &other) {
        if (lock_ >= 0)
            close(lock_);
        port_ = std::exchange(other.port_, 0);
        lock_ = std::exchange(other.lock_, -1);
    }
    return *this;
}

} // namespace host
