/*
 * Searches depth first for a winning line, knowing every face-down card and the stock's order.
 * solve() packs the table into a State and dfs() does the work: it sends up cards the tableau no
 * longer needs, drops positions seen before, and tries the remaining candidates in priority order
 * on copies of the state. Every applied move adds a Step to one shared path, which is cut back
 * when a branch fails, so after success it holds exactly the winning line. solve() then unrolls
 * those steps into draws, drags and moves that KlondikeReplay can play.
 */
#include "tools/klondikesolver/KlondikeSolver.hpp"

#include "games/cards/CardList.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace klondike::solver {

namespace {

// A card as suit * 13 + (pip - 1); suits in the card model's order (hearts, spades, diamonds,
// clubs), so even suits are red.
using CardId = std::uint8_t;
constexpr int suitOf(CardId card) {
    return card / 13;
}
constexpr int pipOf(CardId card) {
    return card % 13 + 1;
}
constexpr bool isRed(CardId card) {
    return suitOf(card) % 2 == 0;
}

// The ace of hearts is 0 and the king of clubs 3 * 13 + 13 - 1 = 51. Ranks below the ace count
// down from the king, hence 14 minus the index; the ace is the exception.
CardId cardId(cards::Suit suit, cards::Rank rank) {
    const int pip = rank == cards::Rank::ace ? 1 : static_cast<int>(14 - cards::caseIndex(rank));
    return static_cast<CardId>(cards::caseIndex(suit) * 13 + pip - 1);
}

// The inverse of cardId(): 51 gives pip 13, rank index 1 and suit 3, the king of clubs.
cards::RankAndSuit rankAndSuit(CardId card) {
    const int pip = pipOf(card);
    const auto rank = pip == 1 ? cards::Rank::ace : static_cast<cards::Rank>(14 - pip);
    return {rank, static_cast<cards::Suit>(suitOf(card))};
}

KlondikePile foundationOf(int suit) {
    switch (static_cast<cards::Suit>(suit)) {
    case cards::Suit::hearts:
        return KlondikePile::foundationHearts;
    case cards::Suit::spades:
        return KlondikePile::foundationSpades;
    case cards::Suit::diamonds:
        return KlondikePile::foundationDiamonds;
    case cards::Suit::clubs:
        return KlondikePile::foundationClubs;
    }
    // Reached only for a suit outside 0 to 3, which card ids below 52 never give.
    return KlondikePile::foundationClubs;
}

KlondikePile tableauPile(int index) {
    return KlondikePiles::tableauPiles[static_cast<std::size_t>(index)];
}

// A tableau pile, bottom card first; the lowest `down` cards are face down. Six face-down cards
// under a run from king to ace make 19, so 20 places are enough. top() needs a pile that is not
// empty.
struct Pile {
    std::array<CardId, 20> cards{};
    std::uint8_t size = 0;
    std::uint8_t down = 0;

    bool empty() const { return size == 0; }
    CardId top() const { return cards[size - 1u]; }
};

// The talon is the waste (bottom first) followed by the stock (top first): drawing never
// reorders it, deck flips only move the boundary `waste` back to 0, and cards only leave it.
struct State {
    std::array<Pile, 7> piles{};
    // The number of cards on each suit's foundation, which is also the pip of its top card.
    std::array<std::uint8_t, 4> foundation{};
    std::array<CardId, 24> talon{};
    std::uint8_t talonSize = 0;
    // How many talon cards are in the waste, so the playable card is talon[waste - 1] when waste
    // is above 0.
    std::uint8_t waste = 0;

    // Does not wait for full foundations: with no stock, no waste and no face-down card,
    // KlondikeReplay completes the table by itself. This test must stay in step with its
    // completeIfPossible().
    bool won() const {
        if (talonSize != 0) {
            return false;
        }
        return std::all_of(piles.begin(), piles.end(), [](const Pile& p) { return p.down == 0; });
    }
    bool fitsFoundation(CardId card) const {
        // A five fits when four cards of its suit are up, an ace when none are.
        return foundation[static_cast<std::size_t>(suitOf(card))] == pipOf(card) - 1;
    }
    bool fitsTableau(CardId card, const Pile& pile) const {
        if (pile.empty()) {
            return pipOf(card) == 13;
        }
        const CardId top = pile.top();
        // Opposite colours and one pip lower: a red 7 goes on a black 8.
        return isRed(top) != isRed(card) && pipOf(card) + 1 == pipOf(top);
    }
    // Nothing outside the foundations can ever want this card back on the tableau.
    bool safeToFoundation(CardId card) const {
        const int pip = pipOf(card);
        if (pip <= 2) {
            return true;
        }
        const int suit = suitOf(card);
        // Suits alternate in colour, so two steps on is the other suit of the same colour and one
        // or three steps on are the opposite ones. A 5 of hearts may go up once spades and clubs
        // have reached 4 and diamonds 3.
        const int otherSame = (suit + 2) % 4;
        const int opposite1 = (suit + 1) % 4;
        const int opposite2 = (suit + 3) % 4;
        return foundation[static_cast<std::size_t>(opposite1)] >= pip - 1 &&
               foundation[static_cast<std::size_t>(opposite2)] >= pip - 1 &&
               foundation[static_cast<std::size_t>(otherSame)] >= pip - 2;
    }
};

// Scrambles the bits so that similar inputs give unrelated keys. Each step can be undone, so
// different inputs never meet here.
std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

// One step of a winning line, kept while searching.
struct Step {
    // Before the move: drags of single stock cards, then draws, then drags again.
    std::uint16_t dragsBefore = 0;
    std::uint16_t draws = 0;
    std::uint16_t dragsAfter = 0;
    std::uint8_t count = 0;
    // Bottom card first; thirteen places hold the longest run, king to ace.
    std::array<CardId, 13> cards{};
    KlondikePile to = KlondikePile::stock;
};

// An open-addressing set of position keys; 0 marks a free slot.
class PositionSet {
public:
    // The capacity must be a power of two, since mask_ replaces the remainder when probing.
    explicit PositionSet(std::size_t capacityPow2) : slots_(capacityPow2, 0), mask_(capacityPow2 - 1) {}
    void clear() {
        std::fill(slots_.begin(), slots_.end(), 0);
        count_ = 0;
    }
    // False when the key was present already. When the table is full every key counts as new.
    bool insert(std::uint64_t key) {
        // Keeps every key off 0, the free mark. Keys that differ only in the lowest bit become
        // one.
        key |= 1;
        // Stopping at three quarters full leaves free slots, and a probe for a missing key needs
        // one to end.
        if (count_ * 4 >= slots_.size() * 3) {
            return true;
        }
        for (std::size_t i = key & mask_;; i = (i + 1) & mask_) {
            if (slots_[i] == key) {
                return false;
            }
            if (slots_[i] == 0) {
                slots_[i] = key;
                ++count_;
                return true;
            }
        }
    }

private:
    std::vector<std::uint64_t> slots_;
    std::size_t mask_;
    std::size_t count_ = 0;
};

// Bounds the recursion. It counts chosen moves; the cards autoPlay() sends up are not counted.
constexpr int maxDepth = 600;

} // namespace

// The settings and working memory of a search. All levels of dfs() share seen, path, routes and
// the counters, while each level has its own State.
struct KlondikeSolver::Search {
    KlondikeGameMode mode;
    std::uint64_t budget;
    bool splitFreely;
    // Set only in three-card draw; one-card draw reaches every talon card by drawing.
    bool drag;
    std::uint64_t nodes = 0;
    bool exhausted = false;
    PositionSet seen;
    std::vector<Step> path;
    std::array<std::uint64_t, 52> talonKeys{};

    // The smallest power of two, from 65536 up, that is at least twice the budget. A search stores
    // at most one key more than its budget, so the set stays below its three-quarter limit.
    static std::size_t capacityFor(std::uint64_t budget) {
        std::size_t capacity = std::size_t{1} << 16;
        while (capacity < budget * 2) {
            capacity <<= 1;
        }
        return capacity;
    }

    Search(KlondikeGameMode mode, const KlondikeSolver::Options& options)
        : mode(mode), budget(options.nodeBudget), splitFreely(options.splitRunsFreely),
          drag(options.dragSingleStockCards && mode == KlondikeGameMode::threeCardDraw),
          seen(capacityFor(options.nodeBudget)) {
        for (std::size_t i = 0; i < talonKeys.size(); ++i) {
            talonKeys[i] = mix(0x1234567ULL + i * 0x9e3779b97f4a7c15ULL);
        }
    }

    bool oneCard() const { return mode == KlondikeGameMode::oneCardDraw; }

    // Equal keys stand for positions with the same future, so whatever changes the possible moves
    // must go in. Each pile's hash covers its face-down count and its cards in order.
    std::uint64_t key(const State& s) const {
        std::uint64_t piles = 0;
        for (const Pile& pile : s.piles) {
            std::uint64_t h = 0x9e37ULL + pile.down;
            for (std::size_t i = 0; i < pile.size; ++i) {
                h = mix(h * 131 + pile.cards[i] + 1);
            }
            piles += mix(h); // piles are interchangeable: an order-free sum
        }
        std::uint64_t talon = 0;
        for (std::size_t i = 0; i < s.talonSize; ++i) {
            // A sum without order is enough: the talon is never reordered, so the cards left in it
            // also fix their order.
            talon += talonKeys[s.talon[i]];
        }
        std::uint64_t h = piles ^ mix(talon + 17);
        for (std::uint8_t f : s.foundation) {
            h = mix(h + f + 3);
        }
        // In three-card draw the waste size decides which cards the next draws uncover. In
        // one-card draw every talon card can be reached from any waste size, so positions that
        // differ only there count as one.
        if (!oneCard()) {
            h = mix(h ^ (static_cast<std::uint64_t>(s.waste) << 7));
        }
        return h;
    }

    // How to bring talon position q to the waste's top with drags and at most one draw.
    struct Route {
        int dragsBefore;
        int draws;
        int dragsAfter;
    };
    // Written by reachable() for the position it was last given, and overwritten by deeper levels
    // of the search.
    std::array<Route, 25> routes{};

    // The talon positions (waste sizes) reachable by draws alone, with the draws each takes.
    void reachable(const State& s, std::array<int, 25>& drawsTo) {
        // -1 marks a position that can not be reached; index 0, the empty waste, is never a
        // target.
        drawsTo.fill(-1);
        const int n = s.talonSize;
        if (n == 0) {
            return;
        }
        if (drag) {
            const int p = s.waste;
            const int afterFlip = std::min(3, n);
            for (int q = 1; q <= n; ++q) {
                Route route;
                // A position at or above the waste is reached by drags alone. For a lower one,
                // drag out the rest of the stock, let one draw flip the waste and turn three, then
                // drag on. With 10 cards and a waste of 6, position 8 takes 2 drags; position 4
                // takes 4 drags, 1 draw and 1 drag.
                if (q >= p) {
                    route = {q - p, 0, 0};
                } else if (q >= afterFlip) {
                    route = {n - p, 1, q - afterFlip};
                } else {
                    // After a flip the first draw already turns three cards, so lower positions
                    // are passed over.
                    continue;
                }
                routes[static_cast<std::size_t>(q)] = route;
                drawsTo[static_cast<std::size_t>(q)] = route.dragsBefore + route.draws + route.dragsAfter;
            }
            return;
        }
        routes.fill(Route{0, 0, 0});
        if (oneCard()) {
            const int p = s.waste;
            for (int q = 1; q <= n; ++q) {
                // A lower position needs the rest of the stock drawn first. With 10 cards and a
                // waste of 6, position 4 takes 4 + 4 = 8 draws; the flip costs none, being part of
                // the draw after it.
                drawsTo[static_cast<std::size_t>(q)] = q >= p ? q - p : (n - p) + q;
            }
            return;
        }
        int pos = s.waste;
        int draws = 0;
        if (pos > 0) {
            drawsTo[static_cast<std::size_t>(pos)] = 0;
        }
        // Follows the draws for more than a full pass and keeps the first, smallest count for each
        // position. With 10 cards and a waste of 5, draws lead to 8, 10, 3, 6 and 9, and then to
        // 10 again.
        for (int guard = 0; guard < 2 * n + 4; ++guard) {
            pos = pos < n ? std::min(pos + 3, n) : std::min(3, n);
            ++draws;
            if (drawsTo[static_cast<std::size_t>(pos)] < 0) {
                drawsTo[static_cast<std::size_t>(pos)] = draws;
            }
        }
    }

    void push(std::uint16_t draws, const CardId* cardsMoved, int count, KlondikePile to,
              Route route = Route{0, 0, 0}) {
        Step step;
        step.draws = draws;
        // With drags on, the draws argument is the total number of requests, so the route's own
        // parts replace it. Moves from elsewhere pass the empty route and get zeros.
        if (drag) {
            step.dragsBefore = static_cast<std::uint16_t>(route.dragsBefore);
            step.draws = static_cast<std::uint16_t>(route.draws);
            step.dragsAfter = static_cast<std::uint16_t>(route.dragsAfter);
        }
        step.count = static_cast<std::uint8_t>(count);
        std::copy(cardsMoved, cardsMoved + count, step.cards.begin());
        step.to = to;
        path.push_back(step);
    }

    // Turns up the top card when no face-up card is left above it; does nothing on an empty pile.
    static void reveal(Pile& pile) {
        if (pile.size > 0 && pile.down == pile.size) {
            --pile.down;
        }
    }

    // Takes out the card at a position counted from 1 and leaves the waste ending just below it,
    // which also carries out the draws that led there. Taking position 8 of 10 leaves 9 cards and
    // a waste of 7.
    static void takeFromTalon(State& s, int position) {
        const auto index = static_cast<std::size_t>(position - 1);
        std::copy(s.talon.begin() + static_cast<std::ptrdiff_t>(index) + 1, s.talon.begin() + s.talonSize,
                  s.talon.begin() + static_cast<std::ptrdiff_t>(index));
        --s.talonSize;
        s.waste = static_cast<std::uint8_t>(position - 1);
    }

    // Plays up the cards that can never be needed on the tableau again.
    void autoPlay(State& s) {
        // Repeats until a full round moves nothing, since each card sent up may free another. It
        // looks at pile tops and the waste's top but never draws, so its steps need no draws.
        for (bool moved = true; moved && !s.won();) {
            moved = false;
            for (int i = 0; i < 7; ++i) {
                Pile& pile = s.piles[static_cast<std::size_t>(i)];
                if (pile.size > pile.down && s.fitsFoundation(pile.top()) && s.safeToFoundation(pile.top())) {
                    const CardId card = pile.top();
                    push(0, &card, 1, foundationOf(suitOf(card)));
                    ++s.foundation[static_cast<std::size_t>(suitOf(card))];
                    --pile.size;
                    reveal(pile);
                    moved = true;
                    if (s.won()) {
                        return;
                    }
                }
            }
            if (s.waste > 0) {
                const CardId card = s.talon[s.waste - 1u];
                if (s.fitsFoundation(card) && s.safeToFoundation(card)) {
                    push(0, &card, 1, foundationOf(suitOf(card)));
                    ++s.foundation[static_cast<std::size_t>(suitOf(card))];
                    takeFromTalon(s, s.waste);
                    moved = true;
                }
            }
        }
    }

    struct Candidate {
        // Lower is tried first. Tableau tops to the foundation get 0 when they uncover a face-down
        // card and 3 otherwise; whole runs over face-down cards come just under 100; talon cards
        // get 200 plus their draws for the foundation and 400 plus for the tableau; then come
        // other whole runs at 500, split runs up to 600 and foundation cards at 700.
        int priority;
        int kind;  // 0 talon, 1 tableau run, 2 foundation card
        int from;  // talon position, pile index or suit
        int index; // run start within the pile
        int to;    // 0 ... 6 tableau, 7 foundation
        int draws;
        // A copy, because the search below this move refills routes before the next candidate is
        // tried.
        Route route{};
    };

    void candidates(const State& s, std::vector<Candidate>& out) {
        out.clear();
        // Tableau runs and tops.
        for (int i = 0; i < 7; ++i) {
            const Pile& src = s.piles[static_cast<std::size_t>(i)];
            if (src.size == src.down) {
                continue;
            }
            const CardId top = src.top();
            if (s.fitsFoundation(top)) {
                // True when the top is the only face-up card and covers a face-down one.
                const bool reveals = src.size - 1 == src.down && src.down > 0;
                out.push_back({reveals ? 0 : 3, 1, i, src.size - 1, 7, 0});
            }
            // Each face-up card may start a moved run, which takes along everything above it.
            for (int start = src.down; start < src.size; ++start) {
                const CardId first = src.cards[static_cast<std::size_t>(start)];
                const bool wholeRun = start == src.down;
                if (!wholeRun && !splitFreely) {
                    // Split a run only to free the card beneath for its foundation.
                    const CardId beneath = src.cards[static_cast<std::size_t>(start - 1)];
                    if (!s.fitsFoundation(beneath)) {
                        continue;
                    }
                }
                for (int j = 0; j < 7; ++j) {
                    if (j == i) {
                        continue;
                    }
                    const Pile& dst = s.piles[static_cast<std::size_t>(j)];
                    if (!s.fitsTableau(first, dst)) {
                        continue;
                    }
                    if (dst.empty() && start == 0) {
                        continue; // a king from the bottom of a pile to another empty pile
                    }
                    int priority = 6;
                    if (wholeRun && src.down > 0) {
                        priority = 1;
                    } else if (wholeRun) {
                        priority = 5;
                    }
                    // Among like moves, the pile with more face-down cards goes first: 4 of them
                    // give 96, 2 give 98.
                    out.push_back({priority * 100 - src.down, 1, i, start, j, 0});
                    if (dst.empty()) {
                        break; // empty piles are alike
                    }
                }
            }
        }
        // Talon cards within reach.
        std::array<int, 25> drawsTo{};
        reachable(s, drawsTo);
        for (int q = 1; q <= s.talonSize; ++q) {
            const int draws = drawsTo[static_cast<std::size_t>(q)];
            if (draws < 0) {
                continue;
            }
            const CardId card = s.talon[static_cast<std::size_t>(q - 1)];
            // The route is used only past the check above; for unreachable positions it may be
            // left from an earlier call.
            const Route route = routes[static_cast<std::size_t>(q)];
            if (s.fitsFoundation(card)) {
                out.push_back({200 + draws, 0, q, 0, 7, draws, route});
            }
            for (int j = 0; j < 7; ++j) {
                const Pile& dst = s.piles[static_cast<std::size_t>(j)];
                if (s.fitsTableau(card, dst)) {
                    out.push_back({400 + draws, 0, q, 0, j, draws, route});
                    if (dst.empty()) {
                        // Only a king fits an empty pile, and it fits nowhere else, so one such
                        // target is enough.
                        break;
                    }
                }
            }
        }
        // Foundation cards back down, to hold a card of the other colour.
        for (int suit = 0; suit < 4; ++suit) {
            const int level = s.foundation[static_cast<std::size_t>(suit)];
            // Aces and twos stay up: autoPlay() would send them straight back.
            if (level < 3) {
                continue;
            }
            const auto card = static_cast<CardId>(suit * 13 + level - 1);
            for (int j = 0; j < 7; ++j) {
                const Pile& dst = s.piles[static_cast<std::size_t>(j)];
                if (!dst.empty() && s.fitsTableau(card, dst)) {
                    out.push_back({700, 2, suit, 0, j, 0});
                }
            }
        }
        // Being stable, the sort keeps equal priorities in the order they were generated, so a
        // search runs the same way each time.
        std::stable_sort(out.begin(), out.end(),
                         [](const Candidate& a, const Candidate& b) { return a.priority < b.priority; });
    }

    void apply(State& s, const Candidate& c) {
        // For the foundation this value is not used; the branches below take the pile from the
        // card's suit.
        const KlondikePile target = c.to == 7 ? KlondikePile::stock : tableauPile(c.to);
        if (c.kind == 0) {
            // Read before takeFromTalon() shifts the later cards over its place.
            const CardId card = s.talon[static_cast<std::size_t>(c.from - 1)];
            const Route route = c.route;
            takeFromTalon(s, c.from);
            if (c.to == 7) {
                ++s.foundation[static_cast<std::size_t>(suitOf(card))];
                push(static_cast<std::uint16_t>(c.draws), &card, 1, foundationOf(suitOf(card)), route);
            } else {
                Pile& dst = s.piles[static_cast<std::size_t>(c.to)];
                dst.cards[dst.size++] = card;
                push(static_cast<std::uint16_t>(c.draws), &card, 1, target, route);
            }
        } else if (c.kind == 1) {
            Pile& src = s.piles[static_cast<std::size_t>(c.from)];
            const int count = src.size - c.index;
            // Points into the source pile, so the cards are copied out before its size is cut.
            // Source and target are never the same pile.
            const CardId* run = &src.cards[static_cast<std::size_t>(c.index)];
            if (c.to == 7) {
                ++s.foundation[static_cast<std::size_t>(suitOf(*run))];
                push(0, run, 1, foundationOf(suitOf(*run)));
            } else {
                Pile& dst = s.piles[static_cast<std::size_t>(c.to)];
                std::copy(run, run + count, dst.cards.begin() + dst.size);
                dst.size = static_cast<std::uint8_t>(dst.size + count);
                push(0, run, count, target);
            }
            src.size = static_cast<std::uint8_t>(c.index);
            reveal(src);
        } else {
            const int level = s.foundation[static_cast<std::size_t>(c.from)];
            const auto card = static_cast<CardId>(c.from * 13 + level - 1);
            --s.foundation[static_cast<std::size_t>(c.from)];
            Pile& dst = s.piles[static_cast<std::size_t>(c.to)];
            dst.cards[dst.size++] = card;
            push(0, &card, 1, target);
        }
    }

    // Takes the state by value, since autoPlay() changes it. On success the path is left as it
    // stands for solve() to read; on failure it is back at the length it had on entry.
    bool dfs(State s, int depth) {
        const std::size_t mark = path.size();
        if (s.won()) {
            return true;
        }
        autoPlay(s);
        if (s.won()) {
            return true;
        }
        // The key is taken after autoPlay(), so positions that differ only in those pending cards
        // meet. The depth test comes first, so a position cut off by depth is not marked as seen.
        if (depth > maxDepth || !seen.insert(key(s))) {
            path.resize(mark);
            return false;
        }
        // Once the budget is spent, the flag makes every level above stop trying candidates.
        if (++nodes > budget) {
            exhausted = true;
            path.resize(mark);
            return false;
        }
        std::vector<Candidate> moves;
        candidates(s, moves);
        for (const Candidate& c : moves) {
            State next = s;
            const std::size_t before = path.size();
            apply(next, c);
            if (dfs(next, depth + 1)) {
                return true;
            }
            // Removes this candidate's steps but keeps those of autoPlay(), which the next
            // candidate builds on as well.
            path.resize(before);
            if (exhausted) {
                break;
            }
        }
        path.resize(mark);
        return false;
    }
};

std::string describe(const KlondikeAction& action) {
    if (action.kind == KlondikeAction::Kind::draw) {
        return "draw";
    }
    if (action.kind == KlondikeAction::Kind::dragStockTop) {
        return "drag the stock's top card to W";
    }
    return "move " + cards::description(action.cards) + " to " + description(action.to);
}

KlondikeSolver::KlondikeSolver(KlondikeGameMode gameMode, std::uint64_t nodeBudget)
    : KlondikeSolver(gameMode, Options{nodeBudget, false, false}) {}

KlondikeSolver::KlondikeSolver(KlondikeGameMode gameMode, Options options)
    : gameMode_(gameMode), options_(options), search_(std::make_unique<Search>(gameMode, options)) {}

// Defined here because the unique_ptr needs the complete Search type to delete it.
KlondikeSolver::~KlondikeSolver() = default;

// Foundations are taken to be empty, as on a fresh deal; cards lying there are not read. The
// search object is kept between calls, so its counters, set and path are reset before each run.
SolverResult KlondikeSolver::solve(const std::vector<KlondikeCodableCard>& dealtTable) {
    State start;
    for (int i = 0; i < 7; ++i) {
        Pile& pile = start.piles[static_cast<std::size_t>(i)];
        for (const KlondikeCodableCard& card : cards::cardsInPile(dealtTable, tableauPile(i))) {
            pile.cards[pile.size++] = cardId(card.suit, card.rank);
            if (card.face == cards::Face::down) {
                ++pile.down;
            }
        }
    }
    for (const KlondikeCodableCard& card : cards::cardsInPile(dealtTable, KlondikePile::waste)) {
        start.talon[start.talonSize++] = cardId(card.suit, card.rank);
    }
    start.waste = start.talonSize;
    const std::vector<KlondikeCodableCard> stock = cards::cardsInPile(dealtTable, KlondikePile::stock);
    // The stock goes in from its top down, behind the waste, to give the talon its drawing order.
    for (auto it = stock.rbegin(); it != stock.rend(); ++it) {
        start.talon[start.talonSize++] = cardId(it->suit, it->rank);
    }

    Search& search = *search_;
    search.nodes = 0;
    search.exhausted = false;
    search.seen.clear();
    search.path.clear();

    SolverResult result;
    result.solved = search.dfs(start, 0);
    // Tells a search cut short by the budget from one that ended without finding a line.
    result.budgetExhausted = !result.solved && search.exhausted;
    result.nodes = search.nodes;
    if (result.solved) {
        // The order within a step must stay: drags that empty the stock, the draw that flips it,
        // drags up to the card, then the move. Cards sent up by autoPlay() are steps too and
        // become plain moves.
        for (const Step& step : search.path) {
            for (int d = 0; d < step.dragsBefore; ++d) {
                result.actions.push_back(KlondikeAction::dragStockTop());
            }
            for (int d = 0; d < step.draws; ++d) {
                result.actions.push_back(KlondikeAction::draw());
            }
            for (int d = 0; d < step.dragsAfter; ++d) {
                result.actions.push_back(KlondikeAction::dragStockTop());
            }
            std::vector<cards::RankAndSuit> moved;
            for (int i = 0; i < step.count; ++i) {
                moved.push_back(rankAndSuit(step.cards[static_cast<std::size_t>(i)]));
            }
            result.actions.push_back(KlondikeAction::move(std::move(moved), step.to));
        }
    }
    return result;
}

} // namespace klondike::solver
