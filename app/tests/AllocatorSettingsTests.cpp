#include "app/AllocatorSettings.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(AllocatorSettings, LargePagesAreAddedToWhatIsSetAndAChoiceAlreadyMadeIsKept) {
    struct Case {
        const char* current;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        // The player's own choice, first or later in the list, wins: no start over.
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.check=3:glibc.malloc.hugetlb=2", std::nullopt},
        // A longer name that merely starts alike is another setting.
        {"glibc.malloc.hugetlbfs=1", "glibc.malloc.hugetlbfs=1:glibc.malloc.hugetlb=1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settingsWithLargePages(c.current), c.expected) << (c.current ? c.current : "(unset)");
    }
}

} // namespace
} // namespace app
