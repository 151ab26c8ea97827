// The text drawing of a board and the reader of such drawings (debug games, logs).
#include "games/backgammon/rules/BackgammonBoardState.hpp"
#include "games/backgammon/rules/BackgammonLog.hpp"

#include <string>
#include <utility>
#include <vector>

namespace backgammon {

namespace {

// Keeps only the low four bits, so the result is one character. A place with fifteen pieces asks
// for 15 - 4 = 11 and shows 'B'.
char hexDigit(int value) {
    return "0123456789ABCDEF"[value & 15];
}

// The value is padded to two digits, which keeps the cell four characters wide: a cube at 2 gives
// "|02|", one at 64 gives "|64|".
std::string cubeCell(const BackgammonDoublingCube& cube) {
    const int n = number(cube.value);
    return std::string("|") + static_cast<char>('0' + n / 10) + static_cast<char>('0' + n % 10) + "|";
}

// The cell of one point in one row; `index` is the stack index the row shows.
std::string pointCell(const BackgammonStack& stack, int index, bool nearestBarLine, int width) {
    std::string cell(static_cast<std::size_t>(width), ' ');
    // A point has five rows. A taller stack gives up its fifth letter for a count, so the digit
    // stands for size - 4: seven pieces show as four letters and a '3'. readPoints relies on this
    // sum.
    if (stack.size() > 5 && nearestBarLine) {
        cell[0] = hexDigit(stack.size() - 4);
    } else if (index < stack.size()) {
        cell[0] = stack[index].color == BackgammonColor::light ? 'L' : 'D';
    }
    return cell;
}

// Takes uppercase digits only; -1 stands for everything else, the blank of an empty place
// included. 'D' is a digit here too (13), so readPoints and readBar must test for the letters
// first.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the places of a board drawn by asciiBoard back into stacks. The first problem met is
// kept and ends the reading; the reads after it change nothing.
class BoardTextReader {
public:
    explicit BoardTextReader(std::string_view text) {
        std::size_t start = 0;
        while (true) {
            const auto end = text.find('\n', start);
            lines_.push_back(
                text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
            if (end == std::string_view::npos) {
                break;
            }
            start = end + 1;
        }
    }

    // An empty problem_ is the mark of success, so a reason given to fail must never be empty.
    bool fine() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

    // The 24 points: a letter is a piece of that colour, a hex digit the count of the pieces
    // beyond the row (of the colour last read).
    void readPoints(std::array<BackgammonStack, 24>& points) {
        // The first column of each point's cell in asciiBoard: two characters open the row, five
        // cells are three wide and the sixth two, then the bar takes columns 19 to 22 and the
        // right half begins at 25.
        static constexpr std::array<int, 6> leftColumns{2, 5, 8, 11, 14, 17};
        static constexpr std::array<int, 6> rightColumns{25, 28, 31, 34, 37, 40};
        for (int p = 0; p < 24 && fine(); ++p) {
            int column = 0;
            if (p < 6)
                column = rightColumns[static_cast<std::size_t>(5 - p)];
            else if (p < 12)
                column = leftColumns[static_cast<std::size_t>(11 - p)];
            else if (p < 18)
                column = leftColumns[static_cast<std::size_t>(p - 12)];
            else
                column = rightColumns[static_cast<std::size_t>(p - 18)];
            BackgammonColor last = BackgammonColor::light;
            for (int k = 0; k <= 4 && fine(); ++k) {
                const std::size_t line =
                    p < 12 ? static_cast<std::size_t>(14 - k) : static_cast<std::size_t>(4 + k);
                const char c = at(line, static_cast<std::size_t>(column));
                auto& stack = points[static_cast<std::size_t>(p)];
                if (c == 'L' || c == 'D') {
                    last = c == 'L' ? BackgammonColor::light : BackgammonColor::dark;
                    add(stack, last, 1);
                } else if (hexValue(c) >= 0) {
                    add(stack, last, hexValue(c));
                }
            }
        }
    }

    // One line of a colour's bar: its letter, or a hex digit for a tall stack.
    void readBar(BackgammonStack& bar, BackgammonColor color, std::size_t line) {
        const char own = color == BackgammonColor::light ? 'L' : 'D';
        // Column 21 is the middle of the bar. With more than five pieces the outermost row holds
        // the count, and the letters in the other four rows complete it.
        const char c = at(line, 21);
        if (c == own)
            add(bar, color, 1);
        else if (c == (own == 'L' ? 'D' : 'L')) {
            fail("Should not happen");
        } else if (hexValue(c) >= 0)
            add(bar, color, hexValue(c));
    }

    // One line of a colour's nest: a letter per piece in its three columns.
    void readNest(BackgammonStack& nest, BackgammonColor color, std::size_t line) {
        const char own = color == BackgammonColor::light ? 'L' : 'D';
        // These columns follow the frame at column 42. Dashes add nothing, but they must be there:
        // a row shorter than 46 characters fails even when the nest is empty.
        for (std::size_t column = 43; column <= 45; ++column) {
            const char c = at(line, column);
            if (c == own)
                add(nest, color, 1);
            else if (c == (own == 'L' ? 'D' : 'L')) {
                fail("Should not happen");
            }
        }
    }

private:
    void fail(std::string why) {
        if (problem_.empty())
            problem_ = std::move(why);
    }

    char at(std::size_t line, std::size_t column) {
        // A place outside the text is a failure, not an empty place. The blank only lets the
        // caller finish its step without adding a piece.
        if (line >= lines_.size() || column >= lines_[line].size()) {
            fail("board text too short at line " + std::to_string(line) + ", column " +
                 std::to_string(column));
            return ' ';
        }
        return lines_[line][column];
    }

    std::optional<BackgammonPiece> makePiece(BackgammonColor color) {
        // Each colour owns fifteen identities; more pieces of one colour cannot be a real board.
        const int index = color == BackgammonColor::light ? nextLight_++ : nextDark_++;
        // Light takes indices 0 to 14 and dark 15 to 29, so a sixteenth light piece gets index 15
        // and fails here, before its identity is looked up and dereferenced.
        const int limit = color == BackgammonColor::light ? 15 : 30;
        if (index >= limit) {
            fail("Piece Index out of range");
            return std::nullopt;
        }
        return BackgammonPiece{*pieceIdFromIndex(index), color};
    }

    void add(BackgammonStack& stack, BackgammonColor color, int count) {
        // A failure stops the loop partway. Pieces already pushed stay in the stack, but
        // initFromDebugString then returns no board.
        for (int i = 0; i < count && fine(); ++i) {
            if (stack.size() >= BackgammonStack::capacity) {
                fail("too many pieces on one place");
            } else if (auto piece = makePiece(color)) {
                stack.push(*piece);
            }
        }
    }

    std::vector<std::string_view> lines_;
    std::string problem_;
    int nextLight_ = 0;
    int nextDark_ = 15;
};

} // namespace

// Each row must keep its exact line and columns, because BoardTextReader finds pieces by position
// alone. The cube is drawn at the end of lines the reader skips: top for dark, middle for no
// owner, bottom for light. A board read back therefore tells nothing about the cube.
std::string BackgammonBoardState::asciiBoard(bool printToConsole, bool numberFromOne,
                                             const BackgammonDoublingCube& cube) const {
    std::string text = "\n" + std::string(43, '_') + "\n|                  |   |                  |";
    if (cube.owner == BackgammonCubeOwner::dark) {
        text += cubeCell(cube);
    }
    text += "\n";
    text += numberFromOne ? "|13 14 15 16 17 18 |   |19 20 21 22 23 24 |"
                          : "|12 13 14 15 16 17 |   |18 19 20 21 22 23 |";
    text += "\n";
    const int d = darkBar_.size();
    const int m = darkNest_.size();
    for (int r = 0; r <= 4; ++r) {
        std::string row = "| ";
        for (int p = 12; p <= 17; ++p) {
            row += pointCell(point(p), r, r == 4, p == 17 ? 2 : 3);
        }
        // The dark bar grows outwards from the bar line: two pieces fill rows 3 and 4. From six
        // pieces on, row 0 shows the count less the four letters of the other rows, so seven give
        // '3'.
        if (r + d < 5) {
            row += "|   ";
        } else if (d >= 6 && r == 0) {
            row += std::string("| ") + hexDigit(d - 4) + " ";
        } else {
            row += "| D ";
        }
        row += "| ";
        for (int p = 18; p <= 23; ++p) {
            row += pointCell(point(p), r, r == 4, p == 23 ? 2 : 3);
        }
        row += "|";
        // Each nest column holds five pieces. Seven give "DD-" in rows 0 and 1 and "D--" in rows 2
        // to 4: 2 + 2 + 1 + 1 + 1 = 7.
        row += m > r + 10 ? "DDD" : m > r + 5 ? "DD-" : m > r ? "D--" : "---";
        text += row;
        text += "\n";
    }
    text += "|                  |BAR|                  |";
    if (cube.owner == BackgammonCubeOwner::none) {
        text += cubeCell(cube);
    }
    text += "\n";
    const int n = lightBar_.size();
    const int k = lightNest_.size();
    // The lower half is drawn from the bar line down, so l - 1 is the stack index: l == 5 is the
    // row next to the bar line, and l == 1 the outer edge, where a tall light bar shows its count.
    for (int l = 5; l >= 1; --l) {
        std::string row = "| ";
        for (int p = 11; p >= 6; --p) {
            row += pointCell(point(p), l - 1, l == 5, p == 6 ? 2 : 3);
        }
        if (n + l - 1 < 5) {
            row += "|   ";
        } else if (l == 1 && n >= 6) {
            row += std::string("| ") + hexDigit(n - 4) + " ";
        } else {
            row += "| L ";
        }
        row += "| ";
        for (int p = 5; p >= 0; --p) {
            row += pointCell(point(p), l - 1, l == 5, p == 0 ? 2 : 3);
        }
        row += "|";
        // The same split as for the dark nest, with l one higher than r there: seven pieces give
        // "LL-" at l = 1 and 2.
        row += k > l + 9 ? "LLL" : k > l + 4 ? "LL-" : k < l ? "---" : "L--";
        text += row;
        text += "\n";
    }
    text += numberFromOne ? "|12 11 10  9  8  7 |   | 6  5  4  3  2  1 |"
                          : "|11 10  9  8  7  6 |   | 5  4  3  2  1  0 |";
    text += "\n|__________________|___|__________________|";
    if (cube.owner == BackgammonCubeOwner::light) {
        text += cubeCell(cube);
    }
    if (printToConsole) {
        logGameMessage(text);
    }
    return text;
}

std::optional<BackgammonBoardState> BackgammonBoardState::initFromDebugString(std::string_view text,
                                                                              std::string* error) {
    // The drawing holds no identities, so pieces get them in the order of reading: points, bars,
    // then nests. Reordering these loops would number the pieces differently. Fewer than fifteen
    // pieces of a colour are accepted.
    BoardTextReader reader(text);
    auto points = emptyPoints();
    reader.readPoints(points);
    BackgammonStack lightBar, darkBar, lightNest, darkNest;
    for (std::size_t line = 14; line >= 10 && reader.fine(); --line)
        reader.readBar(lightBar, BackgammonColor::light, line);
    for (std::size_t line = 4; line <= 8 && reader.fine(); ++line)
        reader.readBar(darkBar, BackgammonColor::dark, line);
    for (std::size_t line = 14; line >= 10 && reader.fine(); --line)
        reader.readNest(lightNest, BackgammonColor::light, line);
    for (std::size_t line = 4; line <= 8 && reader.fine(); ++line)
        reader.readNest(darkNest, BackgammonColor::dark, line);

    if (!reader.fine()) {
        if (error)
            *error = reader.problem();
        return std::nullopt;
    }
    // This constructor takes the nests before the bars. All four have the same type, so a swap
    // would still compile.
    return BackgammonBoardState(points, lightNest, darkNest, lightBar, darkBar);
}

} // namespace backgammon
