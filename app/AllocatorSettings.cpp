#include "app/AllocatorSettings.hpp"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace app {

namespace {

// Blocks from this size on (a decoded picture, a mesh's vertices) come straight from the
// system and go back to it when freed; a fixed size also stops the allocator raising it.
constexpr int ownMappingFromBytes = 1024 * 1024;
// Heaps shared by all threads: the main loop, the workers and the driver's threads allocate
// little at once, so two heaps cost no measurable waiting.
constexpr int heapCount = 2;

// The allocator's setting for large pages (madvised transparent huge pages).
constexpr const char* largePagesSetting = "glibc.malloc.hugetlb";

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ownAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ownAllocator = true;
#else
constexpr bool ownAllocator = false;
#endif
#else
constexpr bool ownAllocator = false;
#endif

} // namespace

void limitAllocatorRetention() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, ownMappingFromBytes);
    mallopt(M_ARENA_MAX, heapCount);
#endif
}

void restartWithLargePages(char** argv) {
#if defined(__GLIBC__)
    if (ownAllocator || argv == nullptr) return;
    // Set already (by the start before this one, or by whoever started the program): its choice holds.
    const auto tunables = settingsWithLargePages(std::getenv("GLIBC_TUNABLES"));
    if (!tunables || setenv("GLIBC_TUNABLES", tunables->c_str(), 1) != 0) return;
    // By the executable's own path, so that the process keeps its name (not "exe").
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path - 1) return;
    path[length] = '\0';
    execv(path, argv);
    // Not started again: the setting stays in the environment, so that no later start tries.
#else
    (void)argv;
#endif
}

std::optional<std::string> settingsWithLargePages(const char* current) {
    std::string settings = current != nullptr ? current : "";
    // Settings are name=value pairs separated by colons.
    const std::string name = std::string(largePagesSetting) + "=";
    std::size_t from = 0;
    while (from <= settings.size()) {
        if (settings.compare(from, name.size(), name) == 0) return std::nullopt;
        const auto colon = settings.find(':', from);
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    return settings + (settings.empty() ? "" : ":") + name + "1";
}

} // namespace app
