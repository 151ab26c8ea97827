#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace host {

// A texture read from a file that something still holds, and whether its decoded pixels are
// still in memory (not yet handed to a renderer, or read again since). For measuring memory.
struct LoadedTextureFile {
    std::string path;
    int width = 0;
    int height = 0;
    bool holdsPixels = false;
    std::size_t pixelBytes() const { return holdsPixels ? static_cast<std::size_t>(width) * height * 4 : 0; }
};

// Every texture file loaded and still alive. Safe on any thread.
std::vector<LoadedTextureFile> loadedTextureFiles();

} // namespace host
