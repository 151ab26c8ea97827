#pragma once

#include "host/log/Log.hpp"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace fuzz {

// Log records cost time and fill the terminal: a harness drops them all.
class SilentLogSink final : public host::LogSink {
public:
    bool isEnabled(std::string_view, host::LogLevel) const override { return false; }
    void write(const host::LogRecord&) override {}
};

inline void silenceLogs() {
    static const bool once = [] {
        host::setLogSink(std::make_shared<SilentLogSink>());
        return true;
    }();
    (void)once;
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::span<const std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

// An input to a harness with several readers: the first byte picks the reader (the byte modulo
// their count) and a variant it may read under (what the byte holds beyond the pick); the rest
// is what the reader reads.
struct PickedInput {
    std::size_t reader;
    std::uint8_t variant;
    std::string_view rest;
};

// The input split as above among `readers` readers; none for an empty input.
inline std::optional<PickedInput> pickReader(const std::uint8_t* data, std::size_t size,
                                             std::size_t readers) {
    if (size < 1)
        return std::nullopt;
    return PickedInput{data[0] % readers, static_cast<std::uint8_t>(data[0] / readers),
                       text(data + 1, size - 1)};
}

// A database file's bytes as a connection can take them in memory (`Database::replaceWithImage`).
// SQLite reads no image whose header asks for write-ahead logging (bytes 18 and 19 are 2), while a
// file with that header and no log beside it reads as any other: such a header is read as the one
// of a file without a log.
inline std::vector<std::uint8_t> databaseImage(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> image(bytes.begin(), bytes.end());
    for (const std::size_t at : {std::size_t{18}, std::size_t{19}}) {
        if (at < image.size() && image[at] == 2)
            image[at] = 1;
    }
    return image;
}

// A private folder for harnesses that read files (in memory-backed /dev/shm when there is one),
// emptied before each input and removed when the process ends (it would otherwise hold memory).
inline std::filesystem::path scratchFolder(std::string_view harness) {
    struct Made {
        std::vector<std::filesystem::path> folders;
        ~Made() {
            std::error_code ignored;
            for (const auto& folder : folders)
                std::filesystem::remove_all(folder, ignored);
        }
    };
    static Made made;
    const std::filesystem::path shm = "/dev/shm";
    const auto root = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    const auto folder = root / ("playden-fuzz-" + std::string(harness) + "-" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    made.folders.push_back(folder);
    return folder;
}

// Replaces what the file holds with the bytes (one open and one write: harnesses that read
// files pay for every system call on each input).
inline void writeFile(const std::filesystem::path& file, std::span<const std::uint8_t> content) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// Removes everything in the folder but `kept` (a file in it). The harnesses that read files call
// this on most inputs, so it lists the folder once and unlinks each name straight away: the
// filesystem library's iterator and recursive removal made paths and asked for each entry's kind
// first, a sixth of the settings search's time.
inline void emptyFolderBut(const std::filesystem::path& folder, const std::filesystem::path& kept = {}) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    const std::string keptName = kept.filename().string();
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || name == keptName)
            continue;
        // Only a folder is refused (EISDIR); the harnesses make none, but empty one all the same.
        if (::unlinkat(::dirfd(listing), entry->d_name, 0) != 0 && errno == EISDIR) {
            std::error_code ignored;
            std::filesystem::remove_all(folder / name, ignored);
        }
    }
    ::closedir(listing);
}

} // namespace fuzz
