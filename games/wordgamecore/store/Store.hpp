#pragma once

// The reducer store: it owns one puzzle's state, applies each action at once through the
// game's reducer and hands the resulting animations, each with the state to show, to one
// animation loop that plays them one after another. Main loop only.
//
// The store's coroutines use `this`: whoever spawns them keeps the store alive for the
// task's life (capture the shared_ptr in the spawned callable).

#include "games/wordgamecore/Effect.hpp"

#include "host/async/Channel.hpp"
#include "host/async/Task.hpp"

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace wordgamecore {

template <class G>
concept ReducerGame = requires(typename G::State& state, const typename G::Action& action,
                               typename G::Dependencies& dependencies) {
    { G::reduce(state, action, dependencies) } -> std::same_as<Effect<typename G::Animation>>;
}
&&std::equality_comparable<typename G::State>;

// Plays one animation showing one state; returns when it has finished.
template <class A, class G>
concept EffectAnimator = requires(A& animator, const typename G::Animation& animation,
                                  const typename G::State& state) {
    { animator.animate(animation, state) } -> std::same_as<host::Task<void>>;
};

template <ReducerGame G, class A>
requires EffectAnimator<A, G>
class Store {
public:
    using State = typename G::State;
    using Action = typename G::Action;
    using Animation = typename G::Animation;
    using Pair = std::pair<Animation, State>;

    Store(std::shared_ptr<A> animator, State state, std::shared_ptr<typename G::Dependencies> dependencies)
        : state_(std::move(state)), animator_(std::move(animator)), dependencies_(std::move(dependencies)) {}

    // A copy of the current state: every action sent so far is in it, played or not.
    State state() const { return state_; }

    // Applies the action now, then waits until the animation loop has taken each of its
    // animations. A pair whose task is cancelled while it waits is dropped.
    host::Task<void> send(Action action) {
        Effect<Animation> effect = G::reduce(state_, action, *dependencies_);
        co_await handleEffect(std::move(effect));
    }

    // Ends the store's animations for good: the loop returns and actions sent from now on (or
    // waiting for the loop) give up their animations. Their tasks hold the store; without
    // this, a loop that is gone would keep them, and the store, waiting for ever.
    void close() { channel_.close(); }

    // The animation loop: plays pairs until its task is cancelled.
    host::Task<void> runAnimations() {
        for (;;) {
            std::optional<Pair> pair = co_await channel_.receive();
            if (!pair)
                co_return;
            co_await animator_->animate(pair->first, pair->second);
        }
    }

private:
    // Each pair carries the state at the moment it is offered.
    host::Task<void> handleEffect(Effect<Animation> effect) {
        std::vector<Animation> animations = effect.animations();
        for (Animation& animation : animations) {
            Pair pair(std::move(animation), state_);
            co_await channel_.send(std::move(pair));
        }
    }

    State state_;
    std::shared_ptr<A> animator_;
    host::Channel<Pair> channel_;
    std::shared_ptr<typename G::Dependencies> dependencies_;
};

} // namespace wordgamecore
