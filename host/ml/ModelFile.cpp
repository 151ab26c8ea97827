/*
 * Reads a whole file into memory as raw bytes, telling a failed open from a failed read in the
 * error text.
 */
#include "host/ml/ModelFile.hpp"

#include <fstream>
#include <iterator>

namespace host {

std::optional<std::vector<std::uint8_t>> readModelFile(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error)
            *error = "cannot open " + path;
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        if (error)
            *error = "cannot read " + path;
        return std::nullopt;
    }
    return bytes;
}

} // namespace host
