#pragma once

#include <compare>
#include <functional>

namespace host {

// A point in time: seconds since 2001-01-01 00:00:00 UTC (the reference date), as a double.
// This is also its coded form; the JSON writer can write milliseconds since 1970 instead.
struct Date {
    // Seconds between 1970-01-01 and 2001-01-01.
    static constexpr double referenceDateUnixSeconds = 978307200.0;

    double timeIntervalSinceReferenceDate = 0;

    static constexpr Date fromUnixSeconds(double secondsSince1970) {
        return Date{secondsSince1970 - referenceDateUnixSeconds};
    }
    static constexpr Date fromUnixMilliseconds(double millisecondsSince1970) {
        return fromUnixSeconds(millisecondsSince1970 / 1000.0);
    }
    // The system clock's current time.
    static Date now();

    constexpr double timeIntervalSince1970() const {
        return timeIntervalSinceReferenceDate + referenceDateUnixSeconds;
    }
    constexpr double millisecondsSince1970() const { return timeIntervalSince1970() * 1000.0; }
    constexpr Date addingTimeInterval(double seconds) const {
        return Date{timeIntervalSinceReferenceDate + seconds};
    }
    constexpr double timeIntervalSince(Date other) const {
        return timeIntervalSinceReferenceDate - other.timeIntervalSinceReferenceDate;
    }

    friend constexpr bool operator==(Date, Date) = default;
    friend constexpr auto operator<=>(Date, Date) = default;
};

} // namespace host

template <> struct std::hash<host::Date> {
    std::size_t operator()(host::Date date) const noexcept {
        return std::hash<double>{}(date.timeIntervalSinceReferenceDate);
    }
};
