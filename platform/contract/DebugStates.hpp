#pragma once

// Prepared states a game can offer a testing menu: named entries in named categories. An entry
// starts the game from a full state, switches a Boolean setting, or starts from a state made
// for a chosen date. A game writes them with its own creation data; a menu that knows no game
// lists the erased forms. No game supplies any yet; NoDebugStates offers none.

#include "host/json/Date.hpp"
#include "host/json/UUID.hpp"

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The game-independent forms: creation data is held type-erased.
struct AnyDebugAction {
    struct GoToState {
        std::any state;
    };
    struct BoolBinding {
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    struct DatePicker {
        std::function<std::any(host::Date)> make;
    };
    std::variant<GoToState, BoolBinding, DatePicker> value;
};

struct AnyDebugState {
    host::UUID id;
    std::string name;
    AnyDebugAction action;
};

struct AnyDebugStateCategory {
    host::UUID id;
    std::string name;
    std::vector<AnyDebugState> debugStates;
};

template <typename Game> struct DebugAction {
    using Data = typename Game::GameCreationDataType;
    struct GoToState {
        Data state;
    };
    struct BoolBinding {
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    struct DatePicker {
        std::function<Data(host::Date)> make;
    };
    std::variant<GoToState, BoolBinding, DatePicker> value;

    // The same action with the creation data seen through no particular game.
    AnyDebugAction erased() const {
        if (auto go = std::get_if<GoToState>(&value))
            return {AnyDebugAction::GoToState{go->state}};
        if (auto binding = std::get_if<BoolBinding>(&value))
            return {AnyDebugAction::BoolBinding{binding->get, binding->set}};
        auto make = std::get<DatePicker>(value).make;
        return {AnyDebugAction::DatePicker{[make](host::Date date) {
            return std::any(make(date));
        }}};
    }
};

// One entry; every constructed entry draws a new identity, even under a name already used.
template <typename Game> struct DebugState {
    host::UUID id = host::UUID::random();
    std::string name;
    DebugAction<Game> action;

    DebugState(std::string name, DebugAction<Game> action)
        : name(std::move(name)), action(std::move(action)) {}
    DebugState(std::string name, typename Game::GameCreationDataType state)
        : name(std::move(name)), action{typename DebugAction<Game>::GoToState{std::move(state)}} {}

    AnyDebugState erased() const { return {id, name, action.erased()}; }
};

// Lists written one element after another keep the order they are written in.
template <typename Element> struct OrderedListBuilder {
    template <std::convertible_to<Element>... Elements>
    static std::vector<Element> build(Elements&&... elements) {
        std::vector<Element> list;
        list.reserve(sizeof...(elements));
        (list.push_back(Element(std::forward<Elements>(elements))), ...);
        return list;
    }
};
template <typename Game> using DebugStateBuilder = OrderedListBuilder<DebugState<Game>>;

template <typename Game> struct DebugStateCategory {
    host::UUID id = host::UUID::random();
    std::string name;
    std::vector<DebugState<Game>> debugStates;

    DebugStateCategory(std::string name, std::vector<DebugState<Game>> states)
        : name(std::move(name)), debugStates(std::move(states)) {}

    // Keeps the identities, so a menu built from two erasures shows the same entries.
    AnyDebugStateCategory erased() const {
        AnyDebugStateCategory result{id, name, {}};
        result.debugStates.reserve(debugStates.size());
        for (const auto& state : debugStates)
            result.debugStates.push_back(state.erased());
        return result;
    }
};
template <typename Game> using DebugStateCategoryBuilder = OrderedListBuilder<DebugStateCategory<Game>>;

// A game's set of debug states: the game it belongs to and its categories in display order.
template <typename S>
concept EmberwickGameDebugStates = requires(const S& set) {
    typename S::Game;
    { set.debugStates } -> std::convertible_to<std::vector<DebugStateCategory<typename S::Game>>>;
};

template <typename G> struct DebugStates {
    using Game = G;
    std::vector<DebugStateCategory<Game>> debugStates;
};

template <typename G> struct NoDebugStates {
    using Game = G;
    std::vector<DebugStateCategory<Game>> debugStates;
};

// What a game-independent menu lists: every category of the set, erased, in order.
template <EmberwickGameDebugStates Set> std::vector<AnyDebugStateCategory> erasedCategories(const Set& set) {
    std::vector<AnyDebugStateCategory> result;
    for (const auto& category : set.debugStates)
        result.push_back(category.erased());
    return result;
}

} // namespace platform
