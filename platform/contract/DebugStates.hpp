#pragma once

// Prepared states a game can offer a testing menu: named entries in named categories.
// No game supplies any yet; NoDebugStates offers none.

#include "host/json/Date.hpp"
#include "host/json/UUID.hpp"

#include <any>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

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
};

template <typename Game> struct DebugState {
    host::UUID id = host::UUID::random();
    std::string name;
    DebugAction<Game> action;

    DebugState(std::string name, DebugAction<Game> action)
        : name(std::move(name)), action(std::move(action)) {}
    DebugState(std::string name, typename Game::GameCreationDataType state)
        : name(std::move(name)), action{typename DebugAction<Game>::GoToState{std::move(state)}} {}
};

template <typename Game> struct DebugStateCategory {
    host::UUID id = host::UUID::random();
    std::string name;
    std::vector<DebugState<Game>> debugStates;

    DebugStateCategory(std::string name, std::vector<DebugState<Game>> states)
        : name(std::move(name)), debugStates(std::move(states)) {}
};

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

    template <typename Game> explicit AnyDebugAction(const DebugAction<Game>& action) {
        if (auto go = std::get_if<typename DebugAction<Game>::GoToState>(&action.value)) {
            value = GoToState{go->state};
        } else if (auto binding = std::get_if<typename DebugAction<Game>::BoolBinding>(&action.value)) {
            value = BoolBinding{binding->get, binding->set};
        } else {
            auto make = std::get<typename DebugAction<Game>::DatePicker>(action.value).make;
            value = DatePicker{[make](host::Date date) {
                return std::any(make(date));
            }};
        }
    }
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

template <typename Game> AnyDebugState erased(const DebugState<Game>& state) {
    return {state.id, state.name, AnyDebugAction(state.action)};
}

template <typename Game> AnyDebugStateCategory erased(const DebugStateCategory<Game>& category) {
    AnyDebugStateCategory result{category.id, category.name, {}};
    for (const auto& state : category.debugStates)
        result.debugStates.push_back(erased(state));
    return result;
}

// A game's set of debug states.
template <typename Game> struct DebugStates { std::vector<DebugStateCategory<Game>> debugStates; };

template <typename Game> struct NoDebugStates { std::vector<DebugStateCategory<Game>> debugStates; };

} // namespace platform
