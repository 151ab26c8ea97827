#pragma once

#include "host/scene/Entity.hpp"

#include <memory>

namespace platform {

// The root under which a game puts all its 3D content; one per match.
class GameRoot : public host::Entity {
public:
    static std::shared_ptr<GameRoot> make() { return std::shared_ptr<GameRoot>(new GameRoot()); }
    const char* typeName() const override { return "GameRoot"; }

private:
    GameRoot() : host::Entity("") {}
};

// The root of a game's 3D interface; one per match.
class UiRoot : public host::Entity {
public:
    static std::shared_ptr<UiRoot> make() { return std::shared_ptr<UiRoot>(new UiRoot()); }
    const char* typeName() const override { return "UiRoot"; }

private:
    UiRoot() : host::Entity("") {}
};

// The root of the seat badges.
class PlayerSlotsRoot : public host::Entity {
public:
    static std::shared_ptr<PlayerSlotsRoot> make() {
        return std::shared_ptr<PlayerSlotsRoot>(new PlayerSlotsRoot());
    }
    const char* typeName() const override { return "PlayerSlotsRoot"; }

private:
    PlayerSlotsRoot() : host::Entity("") {}
};

} // namespace platform
