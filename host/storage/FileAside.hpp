#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

namespace host {

// Moves a damaged store file aside as "<name>.<reason>-<UTC time>" (with "-2", "-3"... when that
// name is taken), so that a fresh file can take its place and every earlier copy is kept.
// Each companion ("<name><suffix>", such as a database's "-journal", "-wal" and "-shm") that
// exists moves with it under the same new name plus its suffix. Returns the new path of the
// main file, or an empty path when it could not be moved (nothing is moved then).
std::filesystem::path moveFileAside(const std::filesystem::path& file, const std::string& reason,
                                    std::initializer_list<const char*> companionSuffixes = {});

// Removes the temporary files that interrupted atomic writes of `file` left beside it: those
// of processes no longer running. Answers how many were removed.
int removeStaleTemporaryFiles(const std::filesystem::path& file);

} // namespace host
