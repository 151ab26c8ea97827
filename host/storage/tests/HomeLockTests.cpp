#include "host/storage/HomeLock.hpp"

#include "TemporaryHome.hpp"

#include <gtest/gtest.h>

namespace {

TEST(HomeLock, OneHolderPerHomeUntilItLetsGo) {
    TemporaryHome home;
    const auto other = home.path() / "other";
    {
        auto first = host::HomeLock::acquire(home.path());
        ASSERT_TRUE(first);
        // A second claim (as a second application would make) fails while the first holds it;
        // another home is free.
        EXPECT_FALSE(host::HomeLock::acquire(home.path()));
        EXPECT_TRUE(host::HomeLock::acquire(other));
        // Moving the claim keeps it held.
        host::HomeLock moved = std::move(*first);
        first.reset();
        EXPECT_FALSE(host::HomeLock::acquire(home.path()));
    }
    EXPECT_TRUE(host::HomeLock::acquire(home.path()));
}

} // namespace
