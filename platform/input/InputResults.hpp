#pragma once

#include "host/scene/Entity.hpp"

#include <memory>
#include <vector>

namespace platform {

using EntityPtr = std::shared_ptr<host::Entity>;
// The entities an interaction concerns, in the order the listener chose.
using EntityList = std::vector<EntityPtr>;

class DiceAssetManifest;
class Dice;
class HoverSession;
class PickupSession;
class SelectionSession;
class PressedSession;

// What acts on an entity: the mouse or a finger. The pointer platform's source carries no data;
// the type exists so that sessions and handler calls keep the shape other platforms need.
struct InputSource {
    bool operator==(const InputSource&) const = default;
};

// What a listener answers to a query about a touched entity. `pass` never opens a session.
struct InputHoverResult {
    enum class Kind { hover, pass };
    Kind kind = Kind::pass;
    EntityList entities;
    static InputHoverResult hover(EntityList entities) { return {Kind::hover, std::move(entities)}; }
    static InputHoverResult pass() { return {}; }
};

struct InputPressUpResult {
    enum class Kind { press, select, pass };
    Kind kind = Kind::pass;
    EntityList entities;
    static InputPressUpResult press(EntityList entities) { return {Kind::press, std::move(entities)}; }
    static InputPressUpResult select(EntityList entities) { return {Kind::select, std::move(entities)}; }
    static InputPressUpResult pass() { return {}; }
};

struct InputPressDownResult {
    enum class Kind { press, pass };
    Kind kind = Kind::pass;
    EntityList entities;
    static InputPressDownResult press(EntityList entities) { return {Kind::press, std::move(entities)}; }
    static InputPressDownResult pass() { return {}; }
};

struct InputDoublePressResult {
    enum class Kind { doublePress, pass };
    Kind kind = Kind::pass;
    EntityList entities;
    static InputDoublePressResult doublePress(EntityList entities) {
        return {Kind::doublePress, std::move(entities)};
    }
    static InputDoublePressResult pass() { return {}; }
};

struct InputPickupResult {
    enum class Kind { pickup, pass };
    Kind kind = Kind::pass;
    EntityList entities;
    static InputPickupResult pickup(EntityList entities) { return {Kind::pickup, std::move(entities)}; }
    static InputPickupResult pass() { return {}; }
};

// A card pick-up also names the height of the surface the picked cards rest on.
struct CardInputPickupResult {
    enum class Kind { pickup, pass };
    Kind kind = Kind::pass;
    EntityList entities;
    float groundY = 0.0f;
    static CardInputPickupResult pickup(EntityList entities, float groundY) {
        return {Kind::pickup, std::move(entities), groundY};
    }
    static CardInputPickupResult pass() { return {}; }
};

// How held dice are carried (see GenericDiceMover).
enum class DicePickUpMode { floatAboveTable, holdAtPoint, holdAtPointAboveTable };

struct InputDicePickupResult {
    enum class Kind { pickup, pass };
    Kind kind = Kind::pass;
    std::shared_ptr<Dice> leader;
    std::vector<std::shared_ptr<Dice>> dice;
    std::shared_ptr<const DiceAssetManifest> assets;
    DicePickUpMode pickUpMode = DicePickUpMode::floatAboveTable;
    static InputDicePickupResult pickup(std::shared_ptr<Dice> leader, std::vector<std::shared_ptr<Dice>> dice,
                                        std::shared_ptr<const DiceAssetManifest> assets,
                                        DicePickUpMode mode) {
        return {Kind::pickup, std::move(leader), std::move(dice), std::move(assets), mode};
    }
    static InputDicePickupResult pass() { return {}; }
};

// What a handler answers the coordinator: the session it opened, or pass.
struct HoverResult {
    std::shared_ptr<HoverSession> session; // null: pass
    bool isPass() const { return session == nullptr; }
};

struct PickupResult {
    std::shared_ptr<PickupSession> session; // null: pass
    bool isPass() const { return session == nullptr; }
};

struct PressDownResult {
    std::shared_ptr<PressedSession> session; // null: pass
    bool isPass() const { return session == nullptr; }
};

// `press` carries no session: the handler has already told the listener.
struct PressUpResult {
    enum class Kind { select, pass, press };
    Kind kind = Kind::pass;
    std::shared_ptr<SelectionSession> session; // set for select only
    static PressUpResult select(std::shared_ptr<SelectionSession> session) {
        return {Kind::select, std::move(session)};
    }
    static PressUpResult pass() { return {}; }
    static PressUpResult press() { return {Kind::press, nullptr}; }
};

enum class DoublePressResult { pass, doublePress };

} // namespace platform
