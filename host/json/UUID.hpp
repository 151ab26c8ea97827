#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// A 128-bit universally unique identifier. Its text (and coded) form is the 36-character
// upper-case "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX"; parsing accepts either letter case.
class UUID {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The all-zero identifier.
    constexpr UUID() = default;
    constexpr explicit UUID(const Bytes& bytes) : bytes_(bytes) {}

    // A random (version 4) identifier from the operating system's random source.
    static UUID random();
    // Nothing when the text is not a 36-character UUID.
    static std::optional<UUID> parse(std::string_view text);

    const Bytes& bytes() const { return bytes_; }
    // Upper-case text form.
    std::string uuidString() const;

    friend constexpr bool operator==(const UUID&, const UUID&) = default;
    // Byte order, first byte most significant.
    friend constexpr auto operator<=>(const UUID&, const UUID&) = default;

private:
    Bytes bytes_{};
};

} // namespace host

template <> struct std::hash<host::UUID> { std::size_t operator()(const host::UUID& uuid) const noexcept; };
