/*
 * Checks bundle lookup against a small resources tree that is written afresh for each test. SetUp
 * builds the tree in the temporary home and points PLAYDEN_RESOURCES at it, the tests enter by
 * bundle name, and TearDown restores the variable before the members delete the folder.
 */
#include "host/storage/ResourceBundle.hpp"

#include "TemporaryHome.hpp"
#include "host/storage/AtomicFile.hpp"

#include <gtest/gtest.h>

namespace {

// A resources folder with one bundle, installed as PLAYDEN_RESOURCES for the test.
class ResourceBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = home_.path() / "resources";
        host::writeFileAtomically(root_ / "Articles" / "rules" / "chess.md", std::string("# Chess"));
        host::writeFileAtomically(root_ / "Articles" / "rules" / "reversi.md", std::string("# Reversi"));
        host::writeFileAtomically(root_ / "Sounds.bundle" / "click.wav", std::string("RIFF"));
        host::writeFileAtomically(root_ / "Info.json",
                                  std::string(R"({"CFBundleShortVersionString":"1.2"})"));
        // Lies two levels above the Articles bundle, so "../../secret" would reach a real file if
        // names were not checked.
        host::writeFileAtomically(home_.path() / "secret.txt", std::string("outside"));
        const char* previous = std::getenv("PLAYDEN_RESOURCES");
        // An empty optional means the variable was not set, which TearDown must tell from an empty
        // value.
        previous_ = previous ? std::optional<std::string>(previous) : std::nullopt;
        ::setenv("PLAYDEN_RESOURCES", root_.c_str(), 1);
    }
    void TearDown() override {
        if (previous_) {
            ::setenv("PLAYDEN_RESOURCES", previous_->c_str(), 1);
        } else {
            ::unsetenv("PLAYDEN_RESOURCES");
        }
    }

    TemporaryHome home_;
    std::filesystem::path root_;
    std::optional<std::string> previous_;
};

TEST_F(ResourceBundleTest, FindsBundlesByNameAndFilesInThem) {
    const auto articles = host::ResourceBundle::named("Articles");
    ASSERT_TRUE(articles);
    EXPECT_EQ(articles->text("chess", "md", "rules"), "# Chess");
    // The extension may come with or without its dot: ".md" and "md" name the same file.
    EXPECT_EQ(articles->url("chess", ".md", "rules"), root_ / "Articles" / "rules" / "chess.md");
    EXPECT_EQ(articles->urls("md", "rules"),
              (std::vector<std::filesystem::path>{root_ / "Articles/rules/chess.md",
                                                  root_ / "Articles/rules/reversi.md"}));

    // Found through the folder "Sounds.bundle", as no plain "Sounds" exists.
    const auto sounds = host::ResourceBundle::named("Sounds");
    ASSERT_TRUE(sounds);
    EXPECT_EQ(sounds->data("click", "wav"), (host::Bytes{'R', 'I', 'F', 'F'}));
    EXPECT_EQ(host::ResourceBundle::main().infoDictionary()["CFBundleShortVersionString"], "1.2");
}

TEST_F(ResourceBundleTest, MissingOrEscapingNamesGiveNothing) {
    EXPECT_EQ(host::ResourceBundle::named("NoSuchBundle"), std::nullopt);
    // Seen from the search root this is the temporary home, a folder that exists, so the refusal
    // comes from the name.
    EXPECT_EQ(host::ResourceBundle::named("../"), std::nullopt);
    const auto articles = host::ResourceBundle::named("Articles");
    ASSERT_TRUE(articles);
    EXPECT_EQ(articles->text("checkers", "md", "rules"), std::nullopt);
    EXPECT_EQ(articles->text("../../secret", "txt"), std::nullopt);
    EXPECT_EQ(articles->text("secret", "txt", "../.."), std::nullopt);
    // Joining an absolute path to a folder with operator/ would discard the folder altogether.
    EXPECT_EQ(articles->text("/etc/passwd"), std::nullopt);
    EXPECT_TRUE(articles->urls("md", "..").empty());
    // Info.json exists only at the resources root, so this bundle gives the empty object.
    EXPECT_TRUE(host::ResourceBundle(root_ / "Articles").infoDictionary().empty());
}

} // namespace
