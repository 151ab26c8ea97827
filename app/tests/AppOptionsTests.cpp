/*
 * Checks how the command line becomes options, a request for help or a usage error, and how a link
 * is read from standard input. The parser answers with one of three types, so a test first asserts
 * which one it holds and then looks inside. Errors are judged by their kind and by a few
 * properties of the message, not by its full wording.
 */
#include "app/AppOptions.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace app {
namespace {

TEST(AppOptions, DefaultsWithoutArguments) {
    auto parsed = parseCommandLine({});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    // Compared as a whole, so an option that parsing sets without being asked fails here too.
    EXPECT_EQ(std::get<AppOptions>(parsed), AppOptions{});
}

TEST(AppOptions, ReadsEveryOption) {
    auto parsed = parseCommandLine({"--home", "/tmp/h", "--locale", "de", "--window", "390x844",
                                    "--fullscreen", "--screenshot", "out.png", "--skip-intro",
                                    "--frame-stats", "playden://launch?target=resumewordgame&language=de"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    const auto& options = std::get<AppOptions>(parsed);
    EXPECT_EQ(options.home, "/tmp/h");
    EXPECT_EQ(options.locale, "de");
    EXPECT_EQ(options.windowWidth, 390);
    EXPECT_EQ(options.windowHeight, 844);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.screenshotPath, "out.png");
    EXPECT_TRUE(options.skipIntro);
    EXPECT_TRUE(options.frameStatistics);
    EXPECT_EQ(options.openedUrl, "playden://launch?target=resumewordgame&language=de");
}

// A join link carries the session's key: it may come on standard input instead of the command
// line, where every user of the machine could list it.
TEST(AppOptions, TakesTheLinkFromStandardInput) {
    auto parsed = parseCommandLine({"--link-stdin"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    EXPECT_TRUE(std::get<AppOptions>(parsed).linkFromStandardInput);
    // Parsing only notes that the link is still to come; readLinkLine reads it separately.
    EXPECT_FALSE(std::get<AppOptions>(parsed).openedUrl);
    // The two sources of a link exclude each other, whichever comes first on the command line.
    EXPECT_TRUE(std::holds_alternative<UsageError>(
        parseCommandLine({"--link-stdin", "playden://join?game=reversi&code=A"})));
    EXPECT_TRUE(std::holds_alternative<UsageError>(
        parseCommandLine({"playden://join?game=reversi&code=A", "--link-stdin"})));

    // Only the first line is taken, without its carriage return, so input with Windows line ends
    // gives the same link.
    std::istringstream link("playden://join?game=reversi&code=ABCD\r\nmore\n");
    EXPECT_EQ(readLinkLine(link), "playden://join?game=reversi&code=ABCD");
    // A line that is no link gives nothing, just as empty input does.
    std::istringstream other("rm -rf /\n"), nothing("");
    EXPECT_FALSE(readLinkLine(other));
    EXPECT_FALSE(readLinkLine(nothing));
}

// A link's scheme is the same in any case, on the command line and on standard input.
TEST(AppOptions, TakesALinkWhateverTheCaseOfItsScheme) {
    for (const std::string link : {"playden://join?game=reversi&code=A", "PLAYDEN://join?game=reversi&code=A",
                                   "Playden://launch?target=resumewordgame&language=de"}) {
        SCOPED_TRACE(link);
        const auto parsed = parseCommandLine({link});
        ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
        // The scheme is matched in any case, but the link is kept as it was typed.
        EXPECT_EQ(std::get<AppOptions>(parsed).openedUrl, link);
        std::istringstream line(link + "\n");
        EXPECT_EQ(readLinkLine(line), link);
    }
}

// An argument of any length is named in its error, but never whole when it is long.
TEST(AppOptions, ALongArgumentIsCutInItsError) {
    const std::string longArgument(100000, 'x');
    // The two dashes and 57 letters fill 59 bytes, so the two bytes of the accented letter are the
    // 60th and 61st: a cut after 60 bytes would split it.
    const std::string longAccented = "--" + std::string(57, 'a') + "\xC3\xA9" + std::string(1000, 'b');
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {longArgument}, {"--locale", longArgument}, {"--window", longArgument}, {longAccented}}) {
        const auto parsed = parseCommandLine(arguments);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
        const std::string& message = std::get<UsageError>(parsed).message;
        EXPECT_LT(message.size(), 200u);
        // The last argument is the long one in every case, whether it stands alone or is an
        // option's value; its first 20 bytes must survive the cut.
        EXPECT_NE(message.find(arguments.back().substr(0, 20)), std::string::npos) << "still named";
        // Cut between characters, never inside one.
        EXPECT_EQ(message.find("\xC3."), std::string::npos);
    }
}

TEST(AppOptions, HelpWinsOverEverythingBeforeIt) {
    EXPECT_TRUE(std::holds_alternative<HelpRequested>(parseCommandLine({"--skip-intro", "--help"})));
}

TEST(AppOptions, RefusesWhatItCannotUnderstand) {
    // Options missing their value, unknown words and a second link are refused. The window sizes
    // fail in two ways: some are not two plain numbers around one x, such as 1280x800x3, while
    // others, such as 10x10 or 1280x7681, are well formed but out of range.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--home"},
        {"--locale"},
        {"--locale", "fr"},
        {"--window", "wide"},
        {"--window", "1280x"},
        {"--window", "1280x800x3"},
        {"--window", "10x10"},
        {"--window", "-1280x800"},
        {"--window", "99999x800"},
        {"--window", "16384x16384"},
        {"--window", "1280x7681"},
        {"--screenshot"},
        {"playden://a", "playden://b"},
        {"stray"},
    };
    for (const auto& arguments : cases) {
        auto parsed = parseCommandLine(arguments);
        // This has to be an ASSERT, since std::get on the next line would throw for any other
        // result; the case's first argument tells which one failed.
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << arguments.front();
        EXPECT_FALSE(std::get<UsageError>(parsed).message.empty());
    }
}

} // namespace
} // namespace app
