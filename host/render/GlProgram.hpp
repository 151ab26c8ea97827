#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace host {

// One linked GLSL program. Uniform locations are looked up once and remembered.
// Must be used and destroyed with its GL context current.
class GlProgram {
public:
    // Compiles and links; on failure the program is invalid and `error` holds the driver's log.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string* error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool isValid() const { return program_ != 0; }
    std::uint32_t id() const { return program_; }
    void use() const;
    // -1 when the program has no such active uniform (setting it is then a no-op in GL).
    int location(const char* name);

private:
    std::uint32_t program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

} // namespace host
