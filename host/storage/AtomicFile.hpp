#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace host {

// Replaces the file's contents all at once: writes a temporary file beside it, flushes it to
// disk, then renames it over the target, so a crash leaves either the old or the new file.
// Returns false (and logs) when the file could not be written; the old file is then untouched.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
bool writeFileAtomically(const std::filesystem::path& path, std::string_view text);

// The temporary file of a write of "<name>" is "<name>.tmp-<process id>-<counter>".
inline constexpr const char* temporaryFileInfix = ".tmp-";

} // namespace host
