#pragma once

#include "uicomponents/LabelData.hpp"
#include "uicomponents/NavigationModels.hpp"

#include <cstdint>
#include <variant>
#include <vector>

namespace klondike {

// What the win page shows: the match's score (shown after a daily challenge) and its lines of
// match statistics.
struct KlondikeWinScreenData {
    std::int64_t score = 0;
    std::vector<ui::LabelDataInstance> gameStatistics;
    friend bool operator==(const KlondikeWinScreenData&, const KlondikeWinScreenData&) = default;
};

// Which statistics the statistics page shows: those of daily challenges or of custom games.
enum class KlondikeStatisticsPath { daily, custom };

// One page of the match's in-game page stack.
struct KlondikeInGamePage {
    struct winscreen {
        KlondikeWinScreenData data;
        friend bool operator==(const winscreen&, const winscreen&) = default;
    };
    struct statistics {
        KlondikeStatisticsPath path = KlondikeStatisticsPath::custom;
        friend bool operator==(const statistics&, const statistics&) = default;
    };
    std::variant<winscreen, statistics> value;
    friend bool operator==(const KlondikeInGamePage&, const KlondikeInGamePage&) = default;
};

using KlondikePageStack = ui::StackNavigation<KlondikeInGamePage>;

} // namespace klondike
