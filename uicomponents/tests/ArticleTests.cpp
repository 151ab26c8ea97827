#include "uicomponents/IntermediateMarkdownResult.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ui {
namespace {

using R = IntermediateMarkdownResult;

// Every game ships its three help articles with their image folders, and each converts into a
// document that starts with a heading and names only images that exist.
class GameArticlesTest : public testing::TestWithParam<std::string> {};

void collectImages(const R& node, std::vector<R::image>& images, int& broken) {
    if (auto image = node.as<R::image>())
        images.push_back(*image);
    if (node.as<R::brokenImage>())
        ++broken;
    for (const R& child : node.children())
        collectImages(child, images, broken);
}

TEST_P(GameArticlesTest, AllThreeArticlesLoadAndConvert) {
    auto bundle = host::ResourceBundle::named(GetParam());
    ASSERT_TRUE(bundle) << GetParam();
    const std::pair<const char*, const char*> tabs[] = {
        {"HowTo", "ArticleImages/HowTo"}, {"Rules", "ArticleImages/Rules"}, {"Tips", "ArticleImages/Tips"}};
    for (const auto& [article, folder] : tabs) {
        auto loaded = R::loadArticle(article, folder, *bundle);
        ASSERT_TRUE(loaded) << GetParam() << "/" << article << ": " << loaded.error;
        const auto& blocks = loaded.document->children();
        ASSERT_GE(blocks.size(), 2u) << GetParam() << "/" << article;
        EXPECT_NE(blocks.front().as<R::heading>(), nullptr) << GetParam() << "/" << article;
        std::vector<R::image> images;
        int broken = 0;
        collectImages(*loaded.document, images, broken);
        EXPECT_EQ(broken, 0) << GetParam() << "/" << article;
        for (const auto& image : images)
            EXPECT_TRUE(std::filesystem::is_regular_file(*image.url)) << image.url->string();
    }
}

// A German player reads the German article where one is written, the bundle's own elsewhere.
TEST(GameArticles, TheUsersLanguageIsChosenWhereItsArticleExists) {
    const char* before = std::getenv("PLAYDEN_LOCALE");
    const std::string saved = before ? before : "";
    auto headingOf = [](const char* game) {
        auto bundle = host::ResourceBundle::named(game);
        auto loaded = R::loadArticle("HowTo", "ArticleImages/HowTo", *bundle);
        const R::heading* heading = loaded ? loaded.document->children().front().as<R::heading>() : nullptr;
        const R::text* text =
            heading && !heading->children.empty() ? heading->children.front().as<R::text>() : nullptr;
        return text ? text->string : std::string("?");
    };
    setenv("PLAYDEN_LOCALE", "de_DE", 1);
    EXPECT_EQ(headingOf("hearts"), "So wird gespielt");
    setenv("PLAYDEN_LOCALE", "en_US", 1);
    EXPECT_EQ(headingOf("hearts"), "How to play");
    if (before)
        setenv("PLAYDEN_LOCALE", saved.c_str(), 1);
    else
        unsetenv("PLAYDEN_LOCALE");
}

// Every game's three articles are written in German too: a German player never reads English
// under German tab titles. The German article converts like the English one and is not it.
TEST_P(GameArticlesTest, EachArticleHasItsGermanTranslation) {
    auto bundle = host::ResourceBundle::named(GetParam());
    ASSERT_TRUE(bundle) << GetParam();
    for (const char* article : {"HowTo", "Rules", "Tips"}) {
        const auto german = bundle->url(article, "md", "de.lproj");
        const auto english = bundle->url(article, "md");
        ASSERT_TRUE(german) << GetParam() << "/" << article << " has no German text";
        ASSERT_TRUE(english);
        auto read = [](const std::filesystem::path& file) {
            std::ifstream in(file);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        const std::string germanText = read(*german);
        EXPECT_NE(germanText, read(*english)) << GetParam() << "/" << article;
        EXPECT_EQ(germanText.rfind("# ", 0), 0u)
            << GetParam() << "/" << article << " starts with its heading";
    }
}

INSTANTIATE_TEST_SUITE_P(Games, GameArticlesTest,
                         testing::Values("backgammon", "checkers", "chess", "hearts", "klondike", "reversi",
                                         "seabattle", "wordgame", "yacht"));

} // namespace
} // namespace ui
