/*
 * Parses short Markdown strings and compares the resulting tree by value with one built by hand
 * from `doc`, `para` and `text`. Later tests go beyond tree equality: they compare node addresses,
 * walk very deep input to see where it is cut, and load an article from a temporary folder.
 * Refusals and failed loads are checked through the captured log or the error text of the result.
 */
#include "uicomponents/IntermediateMarkdownResult.hpp"
#include "uicomponents/IntermediateConverter.hpp"

#include "host/log/Log.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ui {
namespace {

using R = IntermediateMarkdownResult;
// No test creates this folder, so the image nodes expected under it come from joining paths, not
// from finding files.
const std::filesystem::path base = "/bundle/ArticleImages/Rules";

R parse(std::string_view markdown) {
    return R::parseText(markdown, base);
}
R doc(R::Children children) {
    return R::document{std::move(children)};
}
R para(R::Children children) {
    return R::paragraph{std::move(children)};
}
R text(std::string s) {
    return R::text{std::move(s)};
}

TEST(MarkdownConversionTest, ParagraphsBreaksAndHeadings) {
    EXPECT_EQ(parse("Hello table"), doc({para({text("Hello table")})}));
    // A lone newline stays in the paragraph as a softbreak, while two spaces before it make a
    // linebreak.
    EXPECT_EQ(parse("one\ntwo"), doc({para({text("one"), R::softbreak{}, text("two")})}));
    EXPECT_EQ(parse("one  \ntwo"), doc({para({text("one"), R::linebreak{}, text("two")})}));
    EXPECT_EQ(parse("Title\n====="), doc({R::heading{1, {text("Title")}}}));
    EXPECT_EQ(parse("### Dice"), doc({R::heading{3, {text("Dice")}}}));
    EXPECT_EQ(parse(""), doc({}));
}

TEST(MarkdownConversionTest, EmphasisKeepsSourceOrder) {
    EXPECT_EQ(
        parse("a *b* **c** d"),
        doc({para({text("a "), R::emphasis{{text("b")}}, text(" "), R::strong{{text("c")}}, text(" d")})}));
}

TEST(MarkdownConversionTest, SmartPunctuation) {
    // The whole line is expected as one text node, so a converter that left a separate node for
    // each replaced mark would fail here.
    EXPECT_EQ(parse("\"Go\" -- now --- or... 'then'"),
              doc({para({text("\u201CGo\u201D \u2013 now \u2014 or\u2026 \u2018then\u2019")})}));
}

TEST(MarkdownConversionTest, ListsNumberItemsFromZeroAndDropStartAndCheckState) {
    R::Children items;
    // The source counts 3, 4, 5 but the items are numbered 0, 1, 2.
    EXPECT_EQ(parse("3. a\n4. b\n5. c"),
              doc({R::orderedList{{R::listItem{0, {para({text("a")})}}, R::listItem{1, {para({text("b")})}},
                                   R::listItem{2, {para({text("c")})}}}}}));
    EXPECT_EQ(parse("- [x] done\n- open"), doc({R::unorderedList{{R::listItem{0, {para({text("done")})}},
                                                                  R::listItem{1, {para({text("open")})}}}}}));
    // The second paragraph is indented to the item's content, so it joins item 0 instead of ending
    // the list.
    EXPECT_EQ(parse("- one\n\n  two"),
              doc({R::unorderedList{{R::listItem{0, {para({text("one")}), para({text("two")})}}}}}));
}

TEST(MarkdownConversionTest, LinksCodeAndQuotesKeepOnlyTheirText) {
    EXPECT_EQ(parse("see [the rules](https://example.org) or https://example.org"),
              doc({para({text("see "), R::unknown{{text("the rules")}}, text(" or https://example.org")})}));
    // Code spans, code blocks and rules leave a childless node, whereas links, quotes and
    // strikethrough keep their children inside theirs.
    EXPECT_EQ(parse("use `code` here"), doc({para({text("use "), R::unknown{}, text(" here")})}));
    EXPECT_EQ(parse("```\nint x;\n```"), doc({R::unknown{}}));
    EXPECT_EQ(parse("***"), doc({R::unknown{}}));
    EXPECT_EQ(parse("> quoted"), doc({R::unknown{{para({text("quoted")})}}}));
    EXPECT_EQ(parse("~~gone~~"), doc({para({R::unknown{{text("gone")}}})}));
}

TEST(MarkdownConversionTest, TablesKeepTheirRowsAndCellsWithTheHeaderFirst) {
    EXPECT_EQ(
        parse("| a | **b** |\n|---|---|\n| c | d |\n| e |"),
        doc({R::table{{R::tableRow{true, {R::tableCell{{text("a")}}, R::tableCell{{R::strong{{text("b")}}}}}},
                       R::tableRow{false, {R::tableCell{{text("c")}}, R::tableCell{{text("d")}}}},
                       // A short row is filled with empty cells.
                       R::tableRow{false, {R::tableCell{{text("e")}}, R::tableCell{}}}}}}));
}

TEST(MarkdownConversionTest, ImagesResolveInTheImageFolderAndDropTheirAltText) {
    EXPECT_EQ(parse("![a board](board.png \"The board\")"),
              doc({para({R::image{base / "board.png", "The board"}})}));
    EXPECT_EQ(parse("![x](a/b.png)"), doc({para({R::image{base / "a/b.png", ""}})}));
    // An empty source is not refused. `base / ""` ends in a separator and so does not compare
    // equal to `base` itself.
    EXPECT_EQ(parse("![x]()"), doc({para({R::image{base / "", ""}})}));
}

TEST(MarkdownConversionTest, ImageSourcesThatCouldLeaveTheFolderAreRefused) {
    // The last source has no parent step, yet it is refused too: two dots anywhere in the name are
    // enough.
    for (const char* source : {"../secret.png", "a/../../b.png", "/etc/passwd", "..", "x..png"}) {
        // A new capture for each source keeps an earlier refusal from satisfying the check below.
        host::ScopedLogCapture capture;
        EXPECT_EQ(parse(std::string("![x](") + source + ")"), doc({para({R::brokenImage{}})})) << source;
        EXPECT_TRUE(capture.contains("refused the image source")) << source;
    }
}

TEST(MarkdownConversionTest, CopiesShareTheirNode) {
    R tree = parse("# Title\n\nBody");
    R copy = tree;
    // Comparing addresses is the point: a deep copy would still pass an equality check.
    EXPECT_EQ(&copy.value(), &tree.value());
}

// How deep the converted tree goes, counting the document.
std::size_t treeDepth(const R& node) {
    std::size_t deepest = 0;
    for (const R& child : node.children())
        deepest = std::max(deepest, treeDepth(child));
    return deepest + 1;
}

TEST(MarkdownConversionTest, DeepNestingIsCutToPlainTextInsteadOfOverflowingTheStack) {
    const struct {
        std::string markdown;
        std::string deepestText;
    } cases[] = {
        {std::string(7000, '>') + " deep quote", "deep quote"},
        {std::string(15600, '*') + "stars" + std::string(15600, '*'), "stars"},
        {std::string(15600, '_') + "under" + std::string(15600, '_'), "under"},
        {[] {
             // Each line is indented two spaces more than the one before, which is where that
             // item's content starts, so all 3000 items nest. The indentation makes this input
             // about nine million characters long.
             std::string list;
             for (int level = 0; level < 3000; ++level)
                 list += std::string(static_cast<std::size_t>(level) * 2, ' ') + "- item\n";
             return list;
         }(),
         "item"},
    };
    for (const auto& c : cases) {
        const R result = parse(c.markdown);
        // `treeDepth` counts the document and the text leaf as levels too, and it recurses once
        // per level, so it relies on the cut itself.
        EXPECT_LE(treeDepth(result), static_cast<std::size_t>(IntermediateConverter::maxDepth) + 2);
        // The text below the cut is kept, flattened.
        const R* node = &result;
        // Following the last child leads to the deepest node, because a nested list comes after
        // its item's own text.
        while (!node->children().empty())
            node = &node->children().back();
        const auto* leaf = std::get_if<R::text>(&node->value());
        ASSERT_NE(leaf, nullptr);
        EXPECT_NE(leaf->string.find(c.deepestText), std::string::npos);
    }
}

TEST(MarkdownLoadingTest, LoadsAnArticleWithItsImageFolderOrReportsWhatIsMissing) {
    host::testing::TemporaryFolder folder("playden-md");
    host::ResourceBundle bundle(folder.path());
    host::ScopedLogCapture capture;
    // The bundle is filled step by step, so each call fails on the next missing piece. Here both
    // the article and its image folder are absent, and the article is the one reported.
    EXPECT_EQ(R::loadArticle("Rules", "ArticleImages/Rules", bundle).error, "failed to get markdown url");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next load.
    std::ofstream(folder.path() / "Rules.md") << "# Rules\n\n![board](board.png)\n";
    EXPECT_EQ(R::loadArticle("Rules", "ArticleImages/Rules", bundle).error, "failed to get image base url");
    EXPECT_EQ(R::loadArticle("Rules", "../Rules", bundle).error, "failed to get image base url");
    std::filesystem::create_directories(folder.path() / "ArticleImages/Rules");
    auto loaded = R::loadArticle("Rules", "ArticleImages/Rules", bundle);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(*loaded.document, doc({R::heading{1, {text("Rules")}},
                                     para({R::image{folder.path() / "ArticleImages/Rules/board.png", ""}})}));
    EXPECT_EQ(R::loadResource("Missing.md", bundle).error, "Failed to open markdown file: Missing.md");
    auto beside = R::loadResource("Rules.md", bundle);
    ASSERT_TRUE(beside);
    // The capture spans the whole test, so this finds the message of the first failed load.
    EXPECT_TRUE(capture.contains("failed to get markdown url"));
}

} // namespace
} // namespace ui
