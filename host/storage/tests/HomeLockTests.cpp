#include "host/storage/HomeLock.hpp"

#include "host/log/Log.hpp"
#include "host/storage/AppPaths.hpp"

#include "TemporaryHome.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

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

namespace {

using Reason = host::HomeLock::Refusal::Reason;

// A refusal names its real cause: only a lock held elsewhere is "another Playden".
TEST(HomeLock, ARefusalSaysItsRealCause) {
    TemporaryHome home;
    const auto held = home.path() / "held";
    auto holder = host::HomeLock::acquire(held);
    ASSERT_TRUE(holder);
    const auto file = home.path() / "file";
    std::ofstream(file) << "not a folder";
    const auto lockFolder = home.path() / "lockFolder";
    std::filesystem::create_directories(host::HomeLock::lockFile(lockFolder));

    const struct {
        std::filesystem::path home;
        Reason reason;
        std::string said;
    } cases[] = {
        {held, Reason::heldByAnother, "another Playden is already running"},
        {file, Reason::notAFolder, "is a file, not a folder; move that file away"},
        {file / "inside", Reason::notAFolder, "cannot be made (Not a directory); make it by hand"},
        {lockFolder, Reason::lockIsNotAFile, ".lock of the data folder is a folder"},
    };
    for (const auto& c : cases) {
        host::HomeLock::Refusal refusal;
        EXPECT_FALSE(host::HomeLock::acquire(c.home, &refusal)) << c.home;
        EXPECT_EQ(refusal.reason, c.reason) << c.home;
        EXPECT_NE(refusal.message.find(c.said), std::string::npos) << refusal.message;
        if (c.reason != Reason::heldByAnother) {
            EXPECT_EQ(refusal.message.find("another Playden"), std::string::npos) << refusal.message;
        }
    }
}

TEST(HomeLock, AReadOnlyFolderIsSaidToBeReadOnly) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    TemporaryHome home;
    const auto readOnly = home.path() / "readOnly";
    std::filesystem::create_directories(readOnly);
    std::filesystem::permissions(readOnly,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    host::HomeLock::Refusal refusal;
    EXPECT_FALSE(host::HomeLock::acquire(readOnly, &refusal));
    EXPECT_EQ(refusal.reason, Reason::notWritable);
    EXPECT_NE(refusal.message.find("cannot be written"), std::string::npos) << refusal.message;
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

// A system folder that is there but takes no file (a process's folder under /proc) is said to be
// one that cannot be written, not a missing file.
TEST(HomeLock, AFolderThatTakesNoFileIsSaidToBeUnwritable) {
    const std::filesystem::path processFolder = "/proc/1";
    if (!std::filesystem::is_directory(processFolder))
        GTEST_SKIP() << "no /proc here";
    host::HomeLock::Refusal refusal;
    EXPECT_FALSE(host::HomeLock::acquire(processFolder, &refusal));
    EXPECT_EQ(refusal.reason, Reason::notWritable);
    EXPECT_NE(refusal.message.find("cannot be written"), std::string::npos) << refusal.message;
    EXPECT_EQ(refusal.message.find("No such file"), std::string::npos) << refusal.message;
}

// A folder pasted by mistake, 100,000 characters long, is named in every line of its refusal,
// cut: the making of the folder, the lock's refusal and the line the player reads from it.
TEST(HomeLock, AVeryLongFolderIsNamedCutInItsRefusal) {
    TemporaryHome home;
    const std::filesystem::path folder = home.path() / std::string(100000, 'h');
    ::setenv("PLAYDEN_HOME", folder.c_str(), 1);
    host::ScopedLogCapture capture;
    (void)host::AppPaths::playdenHome();
    host::HomeLock::Refusal refusal;
    EXPECT_FALSE(host::HomeLock::acquire(folder, &refusal));
    EXPECT_EQ(refusal.reason, Reason::notAFolder);
    EXPECT_LT(refusal.message.size(), 400u);
    EXPECT_NE(refusal.message.find(home.path().string()), std::string::npos) << "still named";
    const auto records = capture.sink().records();
    EXPECT_GE(records.size(), 2u);
    for (const auto& record : records)
        EXPECT_LT(record.message.size(), 400u) << record.message.substr(0, 100);
}

} // namespace
