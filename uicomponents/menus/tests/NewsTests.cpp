/*
 * These tests write small article files into a bundle folder, load them through a news registry
 * and click through the news page built on it. What has been seen is kept in the settings, which
 * the fixture's registries share, so a test can prepare that state or read it back there. Tests
 * that need unseen articles first end the first session, in which everything counts as seen. The
 * last two tests use the articles the program ships instead.
 */
#include "uicomponents/menus/NewsView.hpp"

#include "MenuTestSupport.hpp"

#include <fstream>

namespace ui {
namespace {

struct NewsFixture : testing::MenuFixture {
    std::filesystem::path bundleDir = dir / "News.bundle";
    // The folder is made on demand. The stream is a temporary, so the file is closed and complete
    // when this returns.
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(bundleDir);
        std::ofstream(bundleDir / name) << text;
    }
    // The pieces are joined without JSON escaping, so an id or image name must hold no quotes or
    // backslashes.
    static std::string article(const std::string& id, const std::string& image = "img") {
        return R"({"id":")" + id + R"(","titleImgPath":")" + image + R"(","title":"Title )" + id +
               R"(","paragraphs":[{"title":"","textItems":["one","two"]}]})";
    }
    std::shared_ptr<platform::NewsRegistry> registry() {
        return std::make_shared<platform::NewsRegistry>(settings, host::ResourceBundle(bundleDir));
    }
};

TEST_F(NewsFixture, BadFilesAreSkippedAndTheRestLoadInFileNameOrder) {
    // Written before a.json, so the order checked below can't come from the order of writing.
    write("c.json", article("c"));
    write("a.json", article("a"));
    write("b.json",
          R"({"id":"b","titleImgPath":"x","title":"t","paragraphs":[{"title":""}]})"); // no textItems
    write("d.json", "[" + article("d") + "]");                                         // an array
    write("e.json", R"({"id":7,"titleImgPath":"x","title":"t","paragraphs":[]})");     // a number id
    write("f.json", article("f", "../../secret"));                                     // a path as image
    write("g.json", article("g", ""));                                                 // no title image
    auto loaded = platform::NewsRegistry::loadNews(host::ResourceBundle(bundleDir));
    // Of the seven files a, c and g remain. An empty image name is allowed, while a name that
    // climbs out of the folder drops its article.
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0].id, "a");
    EXPECT_EQ(loaded[1].id, "c");
    EXPECT_EQ(loaded[2].id, "g");
    EXPECT_FALSE(registry()->titleImageURL(""));
    // A folder that does not exist and no bundle at all both give an empty list, not an error.
    EXPECT_TRUE(platform::NewsRegistry::loadNews(host::ResourceBundle(dir / "Missing.bundle")).empty());
    EXPECT_TRUE(platform::NewsRegistry::loadNews(std::nullopt).empty());
}

TEST_F(NewsFixture, SeenArticlesAreRememberedAndTheFirstSessionSeesNone) {
    write("a.json", article("a"));
    write("b.json", article("b"));
    EXPECT_FALSE(registry()->hasUnseenNews()); // first session: everything counts as seen
    settings->set(false, platform::AppSettings::firstSessionEver());
    // The stored "A" matches no article, and "a" hides only a.json, which leaves b as the one
    // unseen.
    settings->set(std::vector<std::string>{"a", "A"}, platform::AppSettings::shownNews());
    auto news = registry();
    ASSERT_EQ(news->unseenNews().size(), 1u);
    EXPECT_EQ(news->unseenNews()[0].id, "b");
    news->markAsShown(news->loadedNews());
    // Marked a second time to show that an id already stored is not added again.
    news->markAsShown(news->loadedNews());
    auto shown = settings->value(platform::AppSettings::shownNews());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "b"), 1);
    EXPECT_FALSE(news->hasUnseenNews());
}

TEST_F(NewsFixture, PagesStepForwardAndTheLastMarksEverythingSeen) {
    for (auto id : {"a", "b", "c"})
        write(std::string(id) + ".json", article(id));
    // Without this the articles would count as seen from the start, and the check before the last
    // press would fail.
    settings->set(false, platform::AppSettings::firstSessionEver());
    auto news = registry();
    int continued = 0;
    auto host = show(NewsView(news, [&] { ++continued; }));
    // Three articles need two steps; only the third page offers the continue button in place of
    // the next one.
    for (int page = 0; page < 2; ++page) {
        EXPECT_FALSE(host->frameOf("news.continue"));
        ASSERT_TRUE(tap(*host, "news.next"));
    }
    EXPECT_TRUE(news->hasUnseenNews()); // nothing is marked before the last press
    ASSERT_TRUE(tap(*host, "news.continue"));
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(news->hasUnseenNews());
}

// The title picture is read off the main loop and shows once read; an article whose picture is
// missing keeps the progress indicator in its place and the page works as usual.
TEST_F(NewsFixture, TheTitlePictureShowsOnceReadAndAMissingOneLeavesTheIndicator) {
    settings->set(false, platform::AppSettings::firstSessionEver());
    auto shipped = std::make_shared<platform::NewsRegistry>(settings);
    ASSERT_FALSE(shipped->loadedNews().empty());
    auto host = show(NewsView(shipped, [] {}));
    host::ui::testing::settle(*host, loop, host::ui::testing::Workers::awaited);
    EXPECT_TRUE(host->frameOf("news.picture"));

    write("a.json", article("a", "missing"));
    auto missing = show(NewsView(registry(), [] {}));
    // Waiting for the workers gives the next check its meaning: without it the picture could be
    // absent merely because reading had not finished.
    host::ui::testing::settle(*missing, loop, host::ui::testing::Workers::awaited);
    EXPECT_FALSE(missing->frameOf("news.picture"));
    EXPECT_TRUE(missing->frameOf("news.title"));
    // The only article is also the last, so its page offers to continue at once.
    EXPECT_TRUE(missing->frameOf("news.continue"));
}

TEST_F(NewsFixture, PicturesOfTheShippedArticlesInEnglishAndGerman) {
    settings->set(false, platform::AppSettings::firstSessionEver());
    auto news = std::make_shared<platform::NewsRegistry>(settings);
    // Two are needed because the loop below presses next once, and a single article would have no
    // such button.
    ASSERT_GE(news->loadedNews().size(), 2u) << "the shipped articles load";
    for (const auto& article : news->loadedNews())
        EXPECT_TRUE(news->titleImageURL(article.titleImgPath)) << article.id;
    for (const char* language : {"en", "de"}) {
        // Chosen before the page is built, so that its texts come out in this language.
        platform::AppLanguage::choose(language, *settings);
        auto host = show(NewsView(news, [] {}));
        host::ui::testing::settle(*host, loop, host::ui::testing::Workers::awaited);
        // An image is written only when the environment names a folder for it; otherwise this just
        // renders the page.
        picture(*host, std::string("news-first-") + language);
        ASSERT_TRUE(tap(*host, "news.next"));
        host::ui::testing::settle(*host, loop, host::ui::testing::Workers::awaited);
        picture(*host, std::string("news-last-") + language);
    }
}

} // namespace
} // namespace ui
