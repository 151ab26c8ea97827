#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Moves a database file that cannot be used (with its -wal and -shm companions) aside as
// "<name>.<reason>-<UTC time>", so that a fresh file can take its place and nothing is lost.
// Returns the new path of the main file, or an empty path when it could not be moved.
std::filesystem::path moveDatabaseAside(const std::filesystem::path& file, const std::string& reason);

} // namespace platform
