/*
 * Pins down when MadeLater runs its maker: at make() or at the first get(), once for all copies,
 * and again after a throw. The makers count their runs in variables of the tests.
 */
#include "app/MadeLater.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace app {
namespace {

TEST(MadeLater, IsMadeOnceByWhicheverComesFirstAndCopiesShareIt) {
    const struct {
        const char* name;
        bool askFirst; // a use before its time makes it at once
    } cases[] = {{"made when its time comes, then used", false}, {"used before its time", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = std::make_shared<int>(0);
        MadeLater<std::shared_ptr<int>> later([made] { return std::make_shared<int>(++*made); });
        // Copied before anything is made, so the later checks hold only if copies share the
        // making.
        const auto copy = later;
        EXPECT_FALSE(later.isMade());
        EXPECT_EQ(*made, 0);
        if (c.askFirst) {
            EXPECT_EQ(*copy.get(), 1);
        }
        later.make();
        later.make();
        EXPECT_TRUE(copy.isMade());
        // Compares pointers: a second run of the maker would give another object, holding 2.
        EXPECT_EQ(copy.get(), later.get());
        EXPECT_EQ(*made, 1);
    }
}

TEST(MadeLater, AMakerThatThrowsIsTriedAgainAtTheNextAsk) {
    int tries = 0;
    MadeLater<int> later([&tries] {
        if (++tries == 1)
            throw std::runtime_error("database or disk is full");
        return 7;
    });
    EXPECT_THROW(later.make(), std::runtime_error);
    EXPECT_FALSE(later.isMade());
    // The first try threw and left nothing made, so this get() runs the maker a second time.
    EXPECT_EQ(later.get(), 7);
    EXPECT_EQ(tries, 2);
}

TEST(MadeLater, MadeFromNothingGivesTheDefaultValue) {
    const MadeLater<std::shared_ptr<int>> nothing;
    EXPECT_EQ(nothing.get(), nullptr);
    // Asked after get(), so this does not tell what isMade() answers before it.
    EXPECT_TRUE(nothing.isMade());
}

} // namespace
} // namespace app
