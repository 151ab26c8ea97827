#include "games/wordgame/visuals/WordGameTypewriter.hpp"
#include "games/wordgame/visuals/tests/CatalogueManifest.hpp"

#include "games/wordgamecore/database/PuzzleDatabase.hpp"
#include "games/wordgamecore/tests/PuzzleFixtures.hpp"

#include "host/async/TestMainLoop.hpp"
#include "localizations/Localizations.hpp"
#include "platform/pictures/CatalogueModels.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"

#include "uicomponents/Contrast.hpp"
#include "platform/pictures/PixelWalk.hpp"
#include "runner/legibility/DrawnText.hpp"

#include "runner/ShownScales.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace wordgame {
namespace {

using E = wordgamecore::EnglishLetter;
using Anim = wordgamecore::Animation<E>;
using testing::catalogueManifest;

// Pixels of the paper (near white) and of the keys' cream caps.
int lightPixels(const host::RgbaBitmap& image) {
    int count = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4)
        count += image.pixels[i] > 200 && image.pixels[i + 1] > 195 && image.pixels[i + 2] > 180;
    return count;
}

// Pixels of the meter's gold bar and of the stars.
int goldPixels(const host::RgbaBitmap& image) {
    int count = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const int r = image.pixels[i], g = image.pixels[i + 1], b = image.pixels[i + 2];
        count += r > 150 && g > 110 && b < 110 && r - b > 80;
    }
    return count;
}

// The reason on the pop-up box, from a picture with the box and one without: the box is what
// differs, its commonest colour its face; the letters are the pixels that stand out from the face.
struct RefusalText {
    int height = 0;        // rows of the tallest line of letters
    double contrast = 1.0; // of the letters' strongest pixel against the face
};
RefusalText refusalText(const host::RgbaBitmap& with, const host::RgbaBitmap& without) {
    auto colour = [&](int x, int y) {
        const auto* p = &with.pixels[static_cast<std::size_t>((y * with.width + x) * 4)];
        return host::Rgba{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    };
    auto differs = [&](int x, int y) {
        const std::size_t i = static_cast<std::size_t>((y * with.width + x) * 4);
        return std::abs(with.pixels[i] - without.pixels[i]) +
                   std::abs(with.pixels[i + 1] - without.pixels[i + 1]) +
                   std::abs(with.pixels[i + 2] - without.pixels[i + 2]) >
               24;
    };
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            if (differs(x, y)) {
                const auto c = colour(x, y);
                ++counts[{static_cast<int>(c.r * 31), static_cast<int>(c.g * 31),
                          static_cast<int>(c.b * 31)}];
            }
    if (counts.empty())
        return {};
    const auto commonest = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                               return a.second < b.second;
                           })->first;
    const host::Rgba face{(std::get<0>(commonest) + 0.5f) / 31, (std::get<1>(commonest) + 0.5f) / 31,
                          (std::get<2>(commonest) + 0.5f) / 31, 1.0f};
    RefusalText text;
    int run = 0;
    for (int y = 0; y < with.height; ++y) {
        bool letters = false;
        for (int x = 0; x < with.width; ++x) {
            if (!differs(x, y))
                continue;
            const double contrast = ui::contrastRatio(colour(x, y), face);
            text.contrast = std::max(text.contrast, contrast);
            letters = letters || contrast >= 3.0;
        }
        run = letters ? run + 1 : 0;
        text.height = std::max(text.height, run);
    }
    return text;
}

// A label's letters, from a picture with the label and one without: each pixel that differs is
// set against what lies behind it there.
struct PrintedText {
    int height = 0;        // rows of the tallest run of letter rows
    double contrast = 1.0; // of the strongest letter pixel against what is behind it
};
PrintedText printedText(const host::RgbaBitmap& with, const host::RgbaBitmap& without) {
    auto colour = [](const host::RgbaBitmap& image, std::size_t i) {
        return host::Rgba{image.pixels[i] / 255.0f, image.pixels[i + 1] / 255.0f,
                          image.pixels[i + 2] / 255.0f, 1.0f};
    };
    PrintedText text;
    int run = 0;
    for (int y = 0; y < with.height; ++y) {
        bool letters = false;
        for (int x = 0; x < with.width; ++x) {
            const std::size_t i = static_cast<std::size_t>((y * with.width + x) * 4);
            const double contrast = ui::contrastRatio(colour(with, i), colour(without, i));
            text.contrast = std::max(text.contrast, contrast);
            letters = letters || contrast >= 3.0;
        }
        run = letters ? run + 1 : 0;
        text.height = std::max(text.height, run);
    }
    return text;
}

// The lines of letters at the top of the sheet (the count, then the level line), in a box of the
// picture the sheet fills: runs of rows where a few pixels stand out from the sheet's commonest
// colour.
std::vector<PrintedText> sheetLines(const host::RgbaBitmap& image, int left, int top, int right, int bottom) {
    auto colour = [&](int x, int y) {
        const auto* p = &image.pixels[static_cast<std::size_t>((y * image.width + x) * 4)];
        return host::Rgba{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    };
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const auto c = colour(x, y);
            ++counts[{static_cast<int>(c.r * 31), static_cast<int>(c.g * 31), static_cast<int>(c.b * 31)}];
        }
    const auto commonest = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                               return a.second < b.second;
                           })->first;
    const host::Rgba sheet{(std::get<0>(commonest) + 0.5f) / 31, (std::get<1>(commonest) + 0.5f) / 31,
                           (std::get<2>(commonest) + 0.5f) / 31, 1.0f};
    std::vector<PrintedText> lines;
    bool inLine = false;
    for (int y = top; y < bottom; ++y) {
        int letters = 0;
        double strongest = 1.0;
        for (int x = left; x < right; ++x) {
            const double contrast = ui::contrastRatio(colour(x, y), sheet);
            strongest = std::max(strongest, contrast);
            letters += contrast >= 3.0;
        }
        if (letters < 3) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lines.push_back({});
        inLine = true;
        ++lines.back().height;
        lines.back().contrast = std::max(lines.back().contrast, strongest);
    }
    // The count's underline is a run of its own, two or three rows thin.
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [](const PrintedText& line) { return line.height < 4; }),
        lines.end());
    return lines;
}

TEST(WordGameTypewriterPictures, TheTypewriterAtTheStartMidPuzzleAndAtTheEnd) {
    host::TestMainLoop loop;
    loc::installLocalizations(); // the refusal's reason in words
    platform::TablePicture picture;
    picture.aim({0.0f, 0.12f, 0.08f}, {0.0f, 0.6f, 0.3f}, 0.62f);
    auto puzzle = wordgamecore::testing::englishPuzzle();
    auto table = WordGameTypewriter<E>::create(catalogueManifest(), picture.gameRoot, puzzle, nullptr);
    // Frames of the table and of the scene's clips together.
    auto frames = [&](double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            table->tick(0.05);
            picture.scene->update(0.05);
        }
        loop.runUntilIdle();
    };
    auto play = [&](const Anim& animation, const wordgamecore::State<E>& state) {
        loop.finish(host::spawn([&]() -> host::Task<void> { co_await table->animate(animation, state); }));
        frames(0.05);
    };
    frames(0.05);
    const auto start = picture.take("wordgame-start");
    if (!start)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    EXPECT_GT(lightPixels(*start), 20000); // the sheet and the key caps show

    auto middle = puzzle;
    middle.foundWords = {wordgamecore::Word<E>::fromText("plane"), wordgamecore::Word<E>::fromText("pane")};
    middle.points = 13;
    middle.updateLevels();
    middle.pendingWord = {E::p, E::l, E::a};
    play({Anim::foundWord{wordgamecore::Word<E>::fromText("pane")}}, middle);
    frames(0.2); // the star is rising
    EXPECT_EQ(table->foundWordEffect().playing(), 1u);
    ASSERT_TRUE(picture.take("wordgame-middle"));

    // A refused word, with the longest of the reasons, on the pop-up box; the box is told apart
    // by drawing the same frame without it.
    play({Anim::invalidWord{"pln", wordgamecore::InvalidWordReason::tooShort}}, middle);
    frames(0.3); // scaled in, holding
    const auto refused = picture.take("wordgame-refused");
    ASSERT_TRUE(refused);
    table->errorPanel().entity()->setEnabled(false);
    const auto without = picture.take("wordgame-refused-without-box");
    table->errorPanel().entity()->setEnabled(true);
    ASSERT_TRUE(without);
    const auto reason = refusalText(*refused, *without);
    EXPECT_GE(reason.height, 11) << "a line of the reason's letters, window pixels";
    EXPECT_GE(reason.contrast, ui::minimumTextContrast) << "the reason against its box";

    auto end = middle;
    end.foundWords.write().assign(puzzle.scoringWords.begin(), puzzle.scoringWords.end());
    end.pendingWord.clear();
    end.endingReason = wordgamecore::EndingReason::foundAllWords;
    end.points = end.levels.back().minimumScore;
    end.updateLevels();
    play({Anim::foundWord{wordgamecore::Word<E>::fromText("planet")}}, end);
    play({Anim::gameOver{wordgamecore::EndingReason::foundAllWords}}, end);
    frames(1.5); // the meter has filled and the stars are gone
    EXPECT_EQ(table->foundWordEffect().playing(), 0u);
    const auto full = picture.take("wordgame-end");
    ASSERT_TRUE(full);
    EXPECT_GT(goldPixels(*full), goldPixels(*start)) << "the full bar shows";
    platform::installQFStringLocalizer(nullptr);
}

// Every text printed on the typewriter, measured one at a time: the keys' letters, the function
// keys both enabled and disabled, the hint key's mark and the meter's level and points.
TEST(WordGameTypewriterPictures, EveryPrintedTextReadsAgainstWhatIsBehindIt) {
    using Button = WordGameTypewriter<E>::Button;
    host::TestMainLoop loop;
    loc::installLocalizations(); // the function keys' words
    const auto idle = wordgamecore::testing::englishPuzzle();
    auto typing = idle;
    typing.foundWords = {wordgamecore::Word<E>::fromText("plane")};
    typing.points = 7;
    typing.updateLevels();
    typing.pendingWord = {E::p, E::l, E::a};
    const std::vector<const wordgamecore::State<E>*> states = {&idle, &typing};
    for (const auto* state : states) {
        // As near as the game's camera: the typewriter as wide as in a 1280 x 800 window.
        platform::TablePicture picture;
        picture.aim({0.0f, 0.12f, 0.08f}, {0.0f, 0.6f, 0.3f}, 0.44f);
        auto table = WordGameTypewriter<E>::create(catalogueManifest(), picture.gameRoot, *state, nullptr);
        for (int i = 0; i < 40; ++i) { // the meter has eased to its points
            table->tick(0.05);
            picture.scene->update(0.05);
        }
        loop.runUntilIdle();
        const bool enabled = !state->pendingWord.empty();
        // The shuffle and hint keys have no words: their marks are their models' own.
        const std::vector<std::pair<std::string, std::shared_ptr<host::Entity>>> labels = {
            {"a letter key", table->keys().back()->label()->entity()},
            {"the must-use key", table->keys().front()->label()->entity()},
            {"ENTER", table->button(Button::submit)->label()->entity()},
            {"DELETE", table->button(Button::erase)->label()->entity()},
            {"the points", table->levelMeter().pointLabel()->entity()},
        };
        const auto with = picture.take("wordgame-printed");
        if (!with)
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        auto measure = [&](const std::string& name, const std::shared_ptr<host::Entity>& entity) {
            entity->setEnabled(false);
            const auto without = picture.take("wordgame-printed-without");
            entity->setEnabled(true);
            ASSERT_TRUE(without);
            const auto text = printedText(*with, *without);
            EXPECT_GE(text.contrast, ui::minimumTextContrast)
                << name << (enabled ? ", while typing" : ", at rest");
            EXPECT_GE(text.height, 11) << name << ", window pixels";
        };
        for (const auto& [name, entity] : labels)
            measure(name, entity);
        // The sheet's count, above its word list (the level and the points are the meter's).
        const auto lines = sheetLines(*with, 500, 20, 780, 60);
        ASSERT_GE(lines.size(), 1u);
        EXPECT_GE(lines[0].height, 11) << "the sheet's count, window pixels";
        EXPECT_GE(lines[0].contrast, ui::minimumTextContrast) << "the sheet's count";
        if (enabled)
            measure("the level's name", table->levelMeter().levelNameLabel()->entity());
    }
    platform::installQFStringLocalizer(nullptr);
}

// The shipped English puzzle whose list is longest to write (its letters and the commas).
wordgamecore::WordConfiguration<E> longestEnglishDay() {
    using wordgamecore::PuzzleDatabase;
    const auto database = PuzzleDatabase::open(PuzzleDatabase::databaseFile());
    std::int64_t longestDay = 0;
    std::size_t longest = 0;
    const auto days = PuzzleDatabase::puzzleCount(wordgamecore::LetterLanguage::english, *database);
    for (std::int64_t day = 0; day < days; ++day) {
        std::size_t length = 0;
        for (const auto& word :
             PuzzleDatabase::loadStoredPuzzle(wordgamecore::LetterLanguage::english, day, *database).words)
            length += word.size() + 2;
        if (length > longest)
            longest = length, longestDay = day;
    }
    return PuzzleDatabase::loadPuzzle<E>(longestDay, *database);
}

// The longest day's list with a letter of every word revealed, on the sheet as the game's camera
// shows it in a 1280 x 800 window: every line of it reads, its letters 11 window pixels high and
// at 4.5 to 1 against the sheet (they once stood 5 pixels high; the lowest line, where the sheet
// leans furthest from the seat, stood 10).
TEST(WordGameTypewriterPictures, TheLongestDaysListReadsOnTheSheet) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    const auto day = longestEnglishDay();
    auto state = wordgamecore::freshState(day, {});
    state.usedHints = 1;
    platform::TablePicture picture;
    picture.aim({0.0f, 0.12f, 0.08f}, {0.0f, 0.6f, 0.3f}, 0.44f);
    auto table = WordGameTypewriter<E>::create(catalogueManifest(), picture.gameRoot, state, nullptr);
    for (int i = 0; i < 40; ++i) {
        table->tick(0.05);
        picture.scene->update(0.05);
    }
    loop.runUntilIdle();
    picture.background.lighting = runner::legibility::tableLighting();
    // The view scale the paper's words are sized by: 16 points at this scale (see WordGamePaper).
    EXPECT_NEAR(runner::shownPointsPerMetre(*table->paper().pagePlane(), *picture.camera, {1280, 720}) *
                    (0.145 / WordGamePaperPage::height),
                1.26, 0.02);
    const auto image = picture.take("wordgame-longest-list");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    const auto lines = sheetLines(*image, 490, 62, 790, 175);
    ASSERT_GE(lines.size(), 3u) << "the list's lines under the header";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_GE(lines[i].height, 11) << "line " << i << ", window pixels";
        EXPECT_GE(lines[i].contrast, ui::minimumTextContrast) << "line " << i;
    }
    // The puzzle's required letter stands out in its hue, yet reads as well as the black ones:
    // the cores of its strokes (the darker half of its teal pixels) against the sheet, as the
    // room's light shows both (the lighter accent stood at 4.2 : 1 by this count).
    std::vector<double> teal;
    std::map<int, int> sheet;
    platform::forEachPixel(
        *image,
        [&](platform::PixelColor p) {
            const host::Rgba colour{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1.0f};
            if (p.g > p.r + 25 && p.b > p.r + 25)
                teal.push_back(ui::relativeLuminance(colour));
            else
                ++sheet[static_cast<int>(ui::relativeLuminance(colour) * 200)];
        },
        platform::PixelRegion{62, 175, 490, 790});
    ASSERT_GE(teal.size(), 20u) << "the required letter is written in the list";
    std::sort(teal.begin(), teal.end());
    const double core = teal[teal.size() / 4];
    const double paper =
        (std::max_element(sheet.begin(), sheet.end(), [](auto& a, auto& b) { return a.second < b.second; })
             ->first +
         0.5) /
        200;
    EXPECT_GE((paper + 0.05) / (core + 0.05), ui::minimumTextContrast);
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace wordgame
