#pragma once

#include "platform/foundation/SessionType.hpp"

#include "host/json/Date.hpp"
#include "host/scene/SceneMath.hpp"

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace runner {

// A region of the table the camera must frame: world points that must all be visible, with a
// priority, a preferred viewing direction, a minimum distance, a perspective and a focus.
struct PointOfInterest {
    // Smaller is more important: ui wins over everything.
    enum class Priority { ui, mainMenu, game, other };
    enum class Perspective { normal, narrow };
    // The point the camera aims at: a given point, or the mean of `points`.
    struct Focus {
        struct Point {
            host::Vec3 point;
            bool operator==(const Point&) const = default;
        };
        struct Average {
            bool operator==(const Average&) const = default;
        };
        std::variant<Point, Average> value;
        static Focus point(host::Vec3 p) { return {Point{p}}; }
        static Focus average() { return {Average{}}; }
        bool operator==(const Focus&) const = default;
    };

    // `added` is always the moment of creation.
    PointOfInterest(std::vector<host::Vec3> points, Priority priority, host::Vec3 preferredDirection,
                    float minimumDistance, Perspective perspective, Focus focus);

    std::vector<host::Vec3> points;
    Priority priority;
    // From the focus towards where the camera should stand; used unnormalised.
    host::Vec3 preferredDirection;
    float minimumDistance;
    Perspective perspective;
    Focus focus;
    host::Date added;

    // All seven fields.
    bool operator==(const PointOfInterest& other) const {
        return points == other.points && priority == other.priority &&
               preferredDirection == other.preferredDirection && minimumDistance == other.minimumDistance &&
               perspective == other.perspective && focus == other.focus && added == other.added;
    }
    // Breaks ties between points of equal priority created within one clock tick: the one
    // made first wins, as the creation dates would say with a finer clock.
    std::uint64_t creationOrder() const { return creationOrder_; }

private:
    std::uint64_t creationOrder_;
};

// The key of a point of interest in the registry.
struct PointOfInterestIdentifier {
    struct LoadingSphere {
        bool operator==(const LoadingSphere&) const = default;
    };
    struct MainMenu {
        bool operator==(const MainMenu&) const = default;
    };
    struct Menu {
        std::uint64_t id;
        bool operator==(const Menu&) const = default;
    };
    struct Game {
        platform::SessionType sessionType;
        bool operator==(const Game&) const = default;
    };
    std::variant<LoadingSphere, MainMenu, Menu, Game> value;

    static PointOfInterestIdentifier loadingSphere() { return {LoadingSphere{}}; }
    static PointOfInterestIdentifier mainMenu() { return {MainMenu{}}; }
    static PointOfInterestIdentifier menu(std::uint64_t id) { return {Menu{id}}; }
    static PointOfInterestIdentifier game(platform::SessionType type) { return {Game{type}}; }
    bool operator==(const PointOfInterestIdentifier&) const = default;
};

} // namespace runner

template <> struct std::hash<runner::PointOfInterestIdentifier> {
    // The case's position, then its payload.
    std::size_t operator()(const runner::PointOfInterestIdentifier& id) const noexcept {
        std::size_t h = id.value.index();
        std::size_t payload = 0;
        if (const auto* menu = std::get_if<runner::PointOfInterestIdentifier::Menu>(&id.value)) {
            payload = std::hash<std::uint64_t>{}(menu->id);
        } else if (const auto* game = std::get_if<runner::PointOfInterestIdentifier::Game>(&id.value)) {
            payload = std::hash<std::int64_t>{}(static_cast<std::int64_t>(game->sessionType));
        }
        return h * 1000003u ^ payload;
    }
};
