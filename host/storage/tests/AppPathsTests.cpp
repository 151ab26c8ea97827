/*
 * Checks where AppPaths puts its folders, first with PLAYDEN_HOME set, then with only
 * XDG_DATA_HOME to go by.
 */
#include "host/storage/AppPaths.hpp"

#include "TemporaryHome.hpp"

#include <gtest/gtest.h>

TEST(AppPaths, FoldersLiveInPlaydenHomeAndAreCreatedOnDemand) {
    TemporaryHome home;
    EXPECT_EQ(host::AppPaths::playdenHome(), home.path());
    const auto support = host::AppPaths::applicationSupportDirectory();
    const auto documents = host::AppPaths::documentsDirectory();
    EXPECT_EQ(support, home.path() / "ApplicationSupport");
    EXPECT_EQ(documents, home.path() / "Documents");
    EXPECT_TRUE(std::filesystem::is_directory(support));
    EXPECT_TRUE(std::filesystem::is_directory(documents));
}

TEST(AppPaths, WithoutPlaydenHomeTheXdgDataFolderIsUsed) {
    // Still needed here: its destructor puts PLAYDEN_HOME back after the unsetenv below.
    TemporaryHome home;
    ::unsetenv("PLAYDEN_HOME");
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied, because a later setenv may invalidate the pointer from getenv.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    // PLAYDEN_HOME is used as it is, but "playden" is appended to XDG_DATA_HOME.
    EXPECT_EQ(host::AppPaths::playdenHome(), home.path() / "playden");
    if (previous) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}
