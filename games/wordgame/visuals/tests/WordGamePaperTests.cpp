#include "games/wordgame/visuals/WordGameLevelMarker.hpp"
#include "games/wordgame/visuals/WordGamePaperPage.hpp"
#include "games/wordgame/visuals/WordGameTypewriter.hpp"

#include "games/wordgame/assets/tests/StandInModels.hpp"
#include "games/wordgamecore/tests/PuzzleFixtures.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/text/TextTransforms.hpp"
#include "platform/entities/ShownScale.hpp"
#include "platform/input/PressableInputSessions.hpp"
#include "games/wordgamecore/database/PuzzleDatabase.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

namespace wordgame {
namespace {

using E = wordgamecore::EnglishLetter;
using Anim = wordgamecore::Animation<E>;

const std::string hidden = "\u2011";

std::string hyphens(int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += hidden;
    return out;
}

TEST(WordGamePaperPage, TheListHoldsEveryWordFoundOnesInFullTheOthersAsTheirHints) {
    struct Case {
        const char* name;
        std::vector<std::string> found;
        std::int64_t revealed;
        std::vector<WordGamePaperEntry> expected;
    };
    const std::vector<Case> cases{
        {"nothing found, no hint",
         {},
         0,
         {{hyphens(4), false, false}, {hyphens(5), false, false}, {hyphens(6), false, false}}},
        {"one found",
         {"plane"},
         0,
         {{hyphens(4), false, false}, {"plane", true, true}, {hyphens(6), false, false}}},
        {"the newest is underlined and each keeps its place",
         {"plane", "pane"},
         0,
         {{"pane", true, true}, {"plane", true, false}, {hyphens(6), false, false}}},
        {"two hints",
         {},
         2,
         {{"pa" + hyphens(2), false, false},
          {"pl" + hyphens(3), false, false},
          {"pl" + hyphens(4), false, false}}},
        {"a hint as long as the word shows it whole",
         {},
         4,
         {{"pane", false, false}, {"plan" + hyphens(1), false, false}, {"plan" + hyphens(2), false, false}}},
    };
    for (const auto& c : cases) {
        WordGamePaperPage page;
        page.words = {"pane", "plane", "planet"};
        page.foundWords = c.found;
        page.revealedLetters = c.revealed;
        EXPECT_EQ(paperEntries(page), c.expected) << c.name;
    }
}

TEST(WordGamePaperPage, RequiredLettersAreColouredWhereverTheyStandAndHyphensNever) {
    struct Case {
        std::string text, required;
        std::vector<std::pair<std::string, bool>> runs; // text, in the accent colour
    };
    const std::vector<Case> cases{
        {"banana", "a", {{"B", false}, {"A", true}, {"N", false}, {"A", true}, {"N", false}, {"A", true}}},
        {"pa" + hyphens(3), "a" + hidden, {{"P", false}, {"A", true}, {hyphens(3), false}}},
        {"\u00e4rger", "\u00e4", {{"\u00c4", true}, {"RGER", false}}},
        {"plan", "", {{"PLAN", false}}},
    };
    for (const auto& c : cases) {
        const auto text = highlightedRequiredLetters(c.text, c.required, {});
        ASSERT_EQ(text.runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(text.runs[i].text, c.runs[i].first) << c.text;
            EXPECT_EQ(text.runs[i].attributes.paint.has_value(), c.runs[i].second) << c.text << " run " << i;
        }
    }
}

// The sheet's page is readable: dark ink on light paper in the list, and a typed word.
TEST(WordGamePaperPage, ThePageIsDarkInkOnLightPaper) {
    WordGamePaperPage page;
    page.words = {"pane", "plane", "planet", "panel", "plant"};
    page.foundWords = {"plane"};
    page.requiredLetters = "a";
    page.header = "Find 5 words";
    page.activeLine = "pla";
    const host::RgbaBitmap bitmap = drawPaperPage(page);
    ASSERT_TRUE(bitmap.isValid());
    ASSERT_EQ(bitmap.width, static_cast<int>(WordGamePaperPage::width * WordGamePaperPage::pixelsPerPoint));
    auto darkRows = [&](double fromPoint, double toPoint) {
        int rows = 0;
        const double scale = WordGamePaperPage::pixelsPerPoint;
        for (int y = static_cast<int>(fromPoint * scale); y < static_cast<int>(toPoint * scale); ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const auto* p = &bitmap.pixels[static_cast<std::size_t>((y * bitmap.width + x) * 4)];
                if (p[0] < 90 && p[1] < 90 && p[2] < 90) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    const auto* corner = &bitmap.pixels[0];
    EXPECT_GT(corner[0], 240);
    EXPECT_GT(darkRows(0, 30), 10) << "the header and the level";
    EXPECT_GT(darkRows(30, WordGamePaperPage::height - 46), 10) << "the word list";
    EXPECT_GT(darkRows(WordGamePaperPage::height - 46, WordGamePaperPage::height), 10) << "the typed word";
}

// A day's long list (31 words, six found): the found words are written large enough to read
// from the seat, where the sheet is shown at about half the page's pixels. Measured on the page
// by regions: the tallest run of inked rows in the list is a line of found capitals (the hints
// are hyphens).
TEST(WordGamePaperPage, FoundWordsInALongListAreWrittenLarge) {
    WordGamePaperPage page;
    // As a real day's list: seven words of four letters, six of five and of six, five of seven,
    // four of eight and three of nine.
    const std::vector<std::pair<std::size_t, int>> lengths{{4, 7}, {5, 6}, {6, 6}, {7, 5}, {8, 4}, {9, 3}};
    const std::string letters = "planetsplanetsplanets";
    for (const auto& [length, count] : lengths)
        for (int i = 0; i < count; ++i)
            page.words.push_back(letters.substr(static_cast<std::size_t>(i), length));
    page.foundWords = {page.words[3],  page.words[9],  page.words[12],
                       page.words[20], page.words[25], page.words[30]};
    page.header = "Find 31 words";
    const host::RgbaBitmap bitmap = drawPaperPage(page);
    ASSERT_TRUE(bitmap.isValid());
    if (const char* folder = std::getenv("PLAYDEN_PICTURES"))
        host::ImageSurface::fromRgba(bitmap).writePng(std::string(folder) + "/wordgame-paper-long-list.png");
    const double scale = WordGamePaperPage::pixelsPerPoint;
    int run = 0, tallest = 0;
    for (int y = static_cast<int>(36 * scale); y < static_cast<int>((WordGamePaperPage::height - 46) * scale);
         ++y) {
        bool inked = false;
        for (int x = 0; x < bitmap.width && !inked; ++x) {
            const auto* p = &bitmap.pixels[static_cast<std::size_t>((y * bitmap.width + x) * 4)];
            inked = p[0] < 90 && p[1] < 90 && p[2] < 90;
        }
        run = inked ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    // Capitals of 12 points at the least (a Courier capital is about 0.57 of its size) with the
    // tails of the commas after them: about 11 window pixels on the sheet in a 1280 x 800 window.
    // The list fitted in one size wrote them at about 8.5 points.
    EXPECT_GE(tallest, static_cast<int>((0.57 * 12 + 1) * scale)) << "found words' capitals, page pixels";
}

// The shipped puzzle of the language whose list is longest to write (its letters and the commas
// between its words).
std::vector<std::string> longestDaysWords(wordgamecore::LetterLanguage language) {
    const auto database = wordgamecore::PuzzleDatabase::open(wordgamecore::PuzzleDatabase::databaseFile());
    std::vector<std::string> longest;
    std::size_t longestLength = 0;
    const auto days = wordgamecore::PuzzleDatabase::puzzleCount(language, *database);
    for (std::int64_t day = 0; day < days; ++day) {
        auto words = wordgamecore::PuzzleDatabase::loadStoredPuzzle(language, day, *database).words;
        std::size_t length = 0;
        for (const auto& word : words)
            length += host::graphemeClusters(word).size() + 2;
        if (length > longestLength) {
            longestLength = length;
            longest = std::move(words);
        }
    }
    // As the page lists them: shorter first, then by text.
    std::sort(longest.begin(), longest.end(), [](const std::string& a, const std::string& b) {
        const auto la = host::graphemeClusters(a).size(), lb = host::graphemeClusters(b).size();
        return la != lb ? la < lb : a < b;
    });
    return longest;
}

// The lines of the list on a drawn page: runs of rows between the header and the typed word
// that hold ink (dark pixels), each as many page pixels high as it runs.
std::vector<int> listLineHeights(const host::RgbaBitmap& bitmap, double fromPoint, double toPoint) {
    const double scale = WordGamePaperPage::pixelsPerPoint;
    std::vector<int> lines;
    int run = 0;
    for (int y = static_cast<int>(fromPoint * scale); y < static_cast<int>(toPoint * scale); ++y) {
        bool inked = false;
        // The right margin holds the sheets' dots, not text.
        for (int x = 0; x < bitmap.width - static_cast<int>(8 * scale) && !inked; ++x) {
            const auto* p = &bitmap.pixels[static_cast<std::size_t>((y * bitmap.width + x) * 4)];
            inked = p[0] < 90 && p[1] < 90 && p[2] < 90;
        }
        if (inked) {
            ++run;
        } else if (run > 0) {
            lines.push_back(run);
            run = 0;
        }
    }
    if (run > 0)
        lines.push_back(run);
    return lines;
}

// The longest day's list of each language, every word found or every word hinted by its first
// letter, reads from the seat on every sheet it runs over: no line's capitals are smaller than
// 14 points (11 window pixels on the sheet in a 1280 x 800 window), where the list fitted
// to one page wrote them at 8 and its hints at 4. Every word is on exactly one sheet.
TEST(WordGamePaperPage, TheLongestDaysListReadsOnEverySheetInBothLanguages) {
    for (const auto language :
         {wordgamecore::LetterLanguage::english, wordgamecore::LetterLanguage::german}) {
        const auto words = longestDaysWords(language);
        ASSERT_GE(words.size(), 50u);
        for (const bool found : {true, false}) {
            SCOPED_TRACE(
                std::string(language == wordgamecore::LetterLanguage::german ? "german" : "english") +
                (found ? ", every word found" : ", one letter of each revealed"));
            WordGamePaperPage page;
            page.words = words;
            if (found)
                page.foundWords = words;
            page.revealedLetters = found ? 0 : 1;
            page.header = "Find 60 words";
            const auto starts = paperSheetStarts(page);
            ASSERT_FALSE(starts.empty());
            EXPECT_EQ(starts.front(), 0u);
            EXPECT_TRUE(std::is_sorted(starts.begin(), starts.end()));
            EXPECT_EQ(std::adjacent_find(starts.begin(), starts.end()), starts.end()) << "no empty sheet";
            EXPECT_LT(starts.back(), words.size());
            for (std::size_t sheet = 0; sheet < starts.size(); ++sheet) {
                page.sheet = sheet;
                const host::RgbaBitmap bitmap = drawPaperPage(page);
                ASSERT_TRUE(bitmap.isValid());
                if (const char* folder = std::getenv("PLAYDEN_PICTURES"))
                    host::ImageSurface::fromRgba(bitmap).writePng(
                        std::string(folder) + "/wordgame-paper-longest-" +
                        (language == wordgamecore::LetterLanguage::german ? "de" : "en") +
                        (found ? "-found-" : "-hinted-") + std::to_string(sheet) + ".png");
                const auto lines = listLineHeights(bitmap, 47, WordGamePaperPage::height - 40);
                ASSERT_FALSE(lines.empty()) << "sheet " << sheet;
                for (const int height : lines) {
                    if (height < 4) // a comma's tail below its line, or the newest word's underline
                        continue;
                    EXPECT_GE(height, static_cast<int>(0.57 * 14 * WordGamePaperPage::pixelsPerPoint))
                        << "sheet " << sheet << " of " << starts.size() << ", page pixels";
                }
            }
        }
    }
}

// Nine levels ten points apart, the one of index `reached` reached.
WordGameProgress progressAt(int reached) {
    WordGameProgress progress;
    for (std::size_t i = 0; i < wordgamecore::allLevelTypes.size(); ++i)
        progress.levels.push_back({wordgamecore::allLevelTypes[i], static_cast<std::int64_t>(10 * i)});
    progress.highestLevel = progress.levels.at(static_cast<std::size_t>(reached));
    progress.points = progress.highestLevel.minimumScore;
    return progress;
}

TEST(WordGameLevelMarker, ANewLevelShrinksTheCircleWhereItIsAndGrowsItAtTheNewPlace) {
    std::vector<host::Transform> places(9);
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i].translation = {0.01f * static_cast<float>(i), 0, 0};
        places[i].scale = host::Vec3(2.0f); // counts only when the marker is made
    }
    const auto asset = host::Entity::make("circle");
    WordGameLevelMarker marker(progressAt(3), asset, places);
    const auto& circle = marker.levelCircle();
    ASSERT_NE(circle, asset) << "a clone of the asset";
    EXPECT_EQ(circle->parent(), marker.entity().get()) << "held by the marker's own entity";
    EXPECT_FLOAT_EQ(circle->position().x, 0.03f);
    EXPECT_FLOAT_EQ(circle->scale().x, 2.0f);

    marker.setState(progressAt(3));
    EXPECT_TRUE(std::holds_alternative<WordGameLevelMarker::Idle>(marker.state()))
        << "the same level: no jump";
    auto elsewhere = progressAt(5);
    elsewhere.highestLevel.minimumScore = 7; // none of the levels
    marker.setState(elsewhere);
    EXPECT_TRUE(std::holds_alternative<WordGameLevelMarker::Idle>(marker.state()));

    marker.setState(progressAt(4));
    const auto& started = std::get<WordGameLevelMarker::Jumping>(marker.state());
    EXPECT_EQ(started.maxLevel, 9);
    EXPECT_DOUBLE_EQ(started.duration, 0.4);
    struct Step {
        double before; // elapsed seconds when the frame is drawn
        float x, scale;
    };
    const std::vector<Step> steps{
        {0.0, 0.03f, 1.0f},
        {0.1, 0.03f, 0.5f},
        {0.2, 0.04f, 0.0f},
        {0.3, 0.04f, 0.5f},
    };
    for (const auto& step : steps) {
        marker.update(0.1);
        EXPECT_NEAR(circle->position().x, step.x, 1e-6) << step.before;
        EXPECT_NEAR(circle->scale().x, step.scale, 1e-5) << step.before;
    }
    marker.update(0.1); // the jump ends at 0.4 s, at the latest on the frame after
    marker.update(0.1);
    ASSERT_TRUE(std::holds_alternative<WordGameLevelMarker::Idle>(marker.state()));
    EXPECT_EQ(std::get<WordGameLevelMarker::Idle>(marker.state()).level, 4);
    EXPECT_FLOAT_EQ(circle->scale().x, 1.0f);

    // Two levels within one jump: the second starts from the first's target.
    marker.setState(progressAt(5));
    marker.update(0.1);
    marker.setState(progressAt(6));
    const auto& jump = std::get<WordGameLevelMarker::Jumping>(marker.state());
    EXPECT_EQ(jump.from, 5);
    EXPECT_EQ(jump.to, 6);
}

struct PaperFixture : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    WordGameAssetManifest assets =
        WordGameAssetManifest::fromModels(testing::standInModels(), Configuration{});
};

TEST_F(PaperFixture, TheCaretBlinksInFrontOfThePageAndShowsAtOnceAfterTheTypedLetter) {
    auto puzzle = wordgamecore::testing::englishPuzzle();
    auto table = WordGameTypewriter<E>::create(assets, root, puzzle, nullptr);
    const auto& paper = table->paper();
    const auto pageGeneration = paper.pageTexture()->generation();
    EXPECT_FALSE(paper.showingCaret());
    table->tick(WordGamePaper::caretPeriod);
    EXPECT_FALSE(paper.showingCaret()) << "a frame reaching the period exactly does not toggle";
    table->tick(0.01);
    EXPECT_TRUE(paper.showingCaret());
    table->tick(WordGamePaper::caretPeriod + 0.01);
    EXPECT_FALSE(paper.showingCaret());
    EXPECT_EQ(paper.pageTexture()->generation(), pageGeneration)
        << "a blink leaves the page's pixels as they are";
    const float emptyRowX = paper.caret()->position().x;

    auto typed = puzzle;
    typed.pendingWord = {E::p};
    loop.finish(
        host::spawn([&]() -> host::Task<void> { co_await table->animate({Anim::addLetter{E::p}}, typed); }));
    EXPECT_TRUE(paper.showingCaret());
    EXPECT_GT(paper.caret()->position().x, emptyRowX) << "the caret stands after the typed letter";
    EXPECT_EQ(paper.page().activeLine, "p");
    EXPECT_EQ(paper.page().words, (std::vector<std::string>{"pane", "panel", "plane", "plant", "planet"}));
    EXPECT_EQ(paper.page().requiredLetters, "a");
}

// A list longer than a sheet stays on the sheet shown until the player presses the page, which
// turns it to the next (after the last, the first); finding a word shows the sheet it is on.
TEST_F(PaperFixture, TheSheetsTurnWhenThePageIsPressedAndToShowTheWordFound) {
    auto puzzle = wordgamecore::testing::englishPuzzle();
    puzzle.scoringWords.clear();
    for (const auto& text : longestDaysWords(wordgamecore::LetterLanguage::english))
        puzzle.scoringWords.insert(wordgamecore::Word<E>::fromText(text));
    auto table = WordGameTypewriter<E>::create(assets, root, puzzle, nullptr);
    std::vector<wordgamecore::Action<E>> sent;
    table->setActionSink([&](wordgamecore::Action<E> action) { sent.push_back(action); });
    const auto& paper = table->paper();
    const std::size_t sheets = paper.sheetCount();
    ASSERT_GE(sheets, 2u);
    const auto generation = paper.pageTexture()->generation();
    for (int second = 0; second < 60; ++second)
        table->tick(1.0);
    EXPECT_EQ(paper.page().sheet, 0u) << "a still table keeps its sheet";
    EXPECT_EQ(paper.pageTexture()->generation(), generation);

    WordGameKeyInput input;
    input.setTarget(table);
    const platform::EntityList page{paper.pagePlane()};
    EXPECT_EQ(input.pressDownResult(paper.pagePlane()).kind, platform::InputPressDownResult::Kind::press);
    for (std::size_t turn = 1; turn <= sheets; ++turn) {
        input.pressedDownPressable(page);
        input.pressCancelled(platform::PressablePressedSession::make(page, nullptr, nullptr, nullptr));
        EXPECT_EQ(paper.page().sheet, turn % sheets) << "after " << turn << " presses";
    }
    EXPECT_TRUE(sent.empty()) << "turning sends nothing to the rules";

    // The last word of the list is on the last sheet.
    const auto last = paper.page().words.back();
    auto found = puzzle;
    found.foundWords.push_back(wordgamecore::Word<E>::fromText(last));
    const Anim animation{Anim::foundWord{found.foundWords.back()}};
    loop.finish(host::spawn([&]() -> host::Task<void> { co_await table->animate(animation, found); }));
    EXPECT_EQ(paper.page().sheet, paper.sheetCount() - 1);
}

// The wheel over the page turns the sheets, a sheet a whole notch: towards the player forward,
// away back (before the first, the last); the small steps of a touchpad add up to a notch. The
// wheel over the page never reaches the camera; anywhere else it does.
TEST_F(PaperFixture, TheWheelOverThePageTurnsItsSheetsBothWays) {
    auto puzzle = wordgamecore::testing::englishPuzzle();
    puzzle.scoringWords.clear();
    for (const auto& text : longestDaysWords(wordgamecore::LetterLanguage::english))
        puzzle.scoringWords.insert(wordgamecore::Word<E>::fromText(text));
    auto table = WordGameTypewriter<E>::create(assets, root, puzzle, nullptr);
    const auto& paper = table->paper();
    const std::size_t sheets = paper.sheetCount();
    ASSERT_GE(sheets, 2u);
    const auto sheetAfter = [sheets](std::int64_t turns) {
        const auto count = static_cast<std::int64_t>(sheets);
        return static_cast<std::size_t>((turns % count + count) % count);
    };
    struct Case {
        const char* name;
        std::vector<float> steps;
        std::int64_t turns;
    };
    const Case cases[] = {
        {"one notch towards the player", {1}, 1},
        {"one notch away", {-1}, -1},
        {"three notches at once", {3}, 3},
        {"a touchpad's small steps adding up to one notch", {0.3f, 0.3f, 0.3f, 0.3f}, 1},
        {"small steps that never make a notch", {0.4f, -0.3f, 0.4f}, 0},
        {"as many notches as sheets come round", {static_cast<float>(sheets)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WordGameKeyInput input;
        input.setTarget(table);
        const std::size_t before = paper.page().sheet;
        for (const float step : c.steps)
            EXPECT_TRUE(input.scrolled(paper.pagePlane(), step));
        EXPECT_EQ(paper.page().sheet, sheetAfter(static_cast<std::int64_t>(before) + c.turns));
    }
    WordGameKeyInput input;
    input.setTarget(table);
    EXPECT_FALSE(input.scrolled(root, 1)) << "the wheel off the page is the camera's";
}

} // namespace
} // namespace wordgame

namespace wordgame {
namespace {

// A window that shows the sheet smaller gets the list's words larger, in proportion, so that
// they read as they do in a 1280 x 800 window (16 points at about 1.26 view points a page point):
// the list then runs over more sheets. Never smaller than 16 points, never so large that a word
// no longer fits a line; the sheet in view keeps the entry it began with; a view that keeps its
// scale redraws nothing.
// The heights of the lines of ink at the top of a drawn page, in page pixels: runs of rows with
// dark pixels, the count's thin underline left out.
std::vector<int> inkLineHeights(const host::RgbaBitmap& page) {
    std::vector<int> lines;
    bool inLine = false;
    for (int y = 0; y < page.height; ++y) {
        int dark = 0;
        for (int x = 0; x < page.width; ++x) {
            const auto* p = &page.pixels[static_cast<std::size_t>((y * page.width + x) * 4)];
            dark += p[0] + p[1] + p[2] < 3 * 128;
        }
        if (dark == 0) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lines.push_back(0);
        inLine = true;
        ++lines.back();
    }
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](int rows) { return rows < 6; }), lines.end());
    return lines;
}

// The count grows with the view's scale as the words do, so that where a smaller window shows the
// sheet smaller it still reads at 11 window pixels, as far as the page leaves the list room for its
// words; it is never smaller than in a 1280 x 800 window.
TEST_F(PaperFixture, TheCountReadsAtElevenPixelsWhereTheWindowLeavesItRoom) {
    auto puzzle = wordgamecore::testing::englishPuzzle();
    auto table = WordGameTypewriter<E>::create(assets, root, puzzle, nullptr);
    const auto& paper = table->paper();
    auto* shown = paper.pagePlane()->get<platform::ShownPointsPerMetre>();
    ASSERT_TRUE(shown);
    const double metresPerPagePoint = 0.145 / WordGamePaperPage::height;
    struct Case {
        double viewPointsPerPagePoint; // 1.26 in a 1280 x 800 window
        bool readsAtEleven;
    };
    // Below about 0.6 the page cannot hold the count at 11 pixels over a line of the list's words
    // at theirs: there the count is as large as the page leaves room for.
    const Case cases[] = {{1.26, true}, {0.9, true}, {0.63, true}, {0.55, false}, {0.3, false}};
    int lastCount = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewPointsPerPagePoint);
        shown->points = static_cast<float>(c.viewPointsPerPagePoint / metresPerPagePoint);
        table->tick(0.01);
        // The header alone, in German, the longer of the two languages.
        WordGamePaperPage page = paper.page();
        page.words.clear();
        page.foundWords.clear();
        page.activeLine.clear();
        page.header = "Finde 36 Wörter";
        const auto drawn = drawPaperPage(page);
        ASSERT_TRUE(drawn.isValid());
        const auto lines = inkLineHeights(drawn);
        ASSERT_GE(lines.size(), 1u) << "the count, on one line or two";
        const auto windowPixels = [&](int rows) {
            return rows / WordGamePaperPage::pixelsPerPoint * c.viewPointsPerPagePoint;
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::cout << c.viewPointsPerPagePoint << " line " << i << ": " << windowPixels(lines[i])
                      << " px\n";
            if (c.readsAtEleven) {
                EXPECT_GE(windowPixels(lines[i]), 11) << "line " << i;
            }
        }
        if (lastCount == 0)
            lastCount = lines[0];
        EXPECT_GE(lines[0], lastCount) << "never smaller than in a 1280 x 800 window";
    }
}

TEST_F(PaperFixture, TheWordsGrowAsTheWindowShowsTheSheetSmaller) {
    auto puzzle = wordgamecore::testing::englishPuzzle();
    puzzle.scoringWords.clear();
    for (const auto& text : longestDaysWords(wordgamecore::LetterLanguage::english))
        puzzle.scoringWords.insert(wordgamecore::Word<E>::fromText(text));
    auto table = WordGameTypewriter<E>::create(assets, root, puzzle, nullptr);
    const auto& paper = table->paper();
    auto* shown = paper.pagePlane()->get<platform::ShownPointsPerMetre>();
    ASSERT_TRUE(shown) << "the page asks the view for its scale";
    // View points a metre of the sheet spans for view points a page point spans.
    const double metresPerPagePoint = 0.145 / WordGamePaperPage::height;
    const auto showAt = [&](double viewPointsPerPagePoint) {
        shown->points = static_cast<float>(viewPointsPerPagePoint / metresPerPagePoint);
        table->tick(0.01);
    };
    std::size_t sheetsBefore = paper.sheetCount();
    for (const double scale : {2.5, 1.26, 0.9, 0.63, 0.5, 0.42, 0.1}) {
        SCOPED_TRACE(scale);
        showAt(scale);
        const double largest = largestWordPoints(paper.page());
        // In proportion to how much smaller the sheet shows than in 1280 x 800, to whole points.
        const double wanted = std::max(16.0, std::ceil(16 * 1.26 / scale - 1e-9));
        EXPECT_DOUBLE_EQ(paper.page().wordPoints, std::min(wanted, largest));
        EXPECT_GE(paper.page().wordPoints, 16);
        EXPECT_GE(paper.sheetCount(), sheetsBefore) << "smaller views, more sheets";
        sheetsBefore = paper.sheetCount();
    }
    EXPECT_GT(largestWordPoints(paper.page()), 16 * 1.26 / 0.63) << "a narrow window's words fit";

    // The sheet in view keeps its first entry when the size changes.
    showAt(0.63);
    table->turnSheet(3);
    const auto firstEntry = [&] {
        const auto starts = paperSheetStarts(paper.page());
        return starts[paper.page().sheet % starts.size()];
    };
    const std::size_t before = firstEntry();
    showAt(0.42);
    const auto starts = paperSheetStarts(paper.page());
    const std::size_t sheet = paper.page().sheet;
    EXPECT_LE(starts[sheet], before);
    EXPECT_TRUE(sheet + 1 == starts.size() || starts[sheet + 1] > before);

    const auto generation = paper.pageTexture()->generation();
    for (int frame = 0; frame < 10; ++frame)
        showAt(0.42);
    EXPECT_EQ(paper.pageTexture()->generation(), generation) << "an unchanged view redraws nothing";
}

} // namespace
} // namespace wordgame
