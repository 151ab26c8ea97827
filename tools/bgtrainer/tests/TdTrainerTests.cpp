#include "tools/bgtrainer/TdTrainer.hpp"

#include <gtest/gtest.h>

namespace bgtrainer {
namespace {

TEST(TdTrainer, SameSeedGivesTheSameWeights)
{
    TdTrainerSettings settings;
    settings.seed = 77;
    settings.hiddenUnits = 8;
    TdTrainer a(settings), b(settings);
    for (int i = 0; i < 3; ++i) {
        a.playGame();
        b.playGame();
    }
    EXPECT_EQ(a.network().serialize(), b.network().serialize());
    settings.seed = 78;
    TdTrainer c(settings);
    EXPECT_NE(c.network().serialize(), a.network().serialize());
}

} // namespace
} // namespace bgtrainer
