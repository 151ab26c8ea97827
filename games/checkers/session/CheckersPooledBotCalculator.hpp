#pragma once

#include "games/checkers/rules/CheckersBotCalculator.hpp"

#include "host/async/ParallelFor.hpp"

#include <cstddef>
#include <functional>

namespace checkers {

// The checkers bot of a match: it rates the children of every node it expands at once on the
// worker pool, the thread that expands the node taking its share.
class CheckersPooledBotCalculator final : public CheckersBotCalculator {
public:
    explicit CheckersPooledBotCalculator(const CheckersGameConfiguration& configuration)
        : CheckersBotCalculator(configuration,
                                [](std::size_t count, const std::function<void(std::size_t)>& body) {
                                    host::parallelFor(count, body);
                                }) {}
};

} // namespace checkers
