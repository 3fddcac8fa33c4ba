// wexel_find_deep_setups: looks for the positions a player can compose in
// board setup mode and hand to the computer at Grand Master that make its
// search slowest.
//
// A position with E empty squares handed over once gets the move number
// (64 - E) - 4 + 1; with 16 empty squares that is the deepest schedule's 16
// plies, with 18 to 26 the ten- or nine-ply positional search. The finder
// plays random legal games up to 64 - E discs (the side to move becomes the
// computer) and searches each such sample, then hill-climbs from the
// slowest ones: one disc turned to the other side or moved to an empty
// square, kept when the search takes more nodes. Setup mode lets a player
// put any disc anywhere, centre squares included, so a position counts
// whenever both sides have discs and the computer has a move.
//
// The sixteen-ply search of a slow position takes a minute, so with 16
// empty squares the samples and the climbs are measured by a shallower
// search of the same kind (--proxy plies, 12 by default: the same schedule
// with its last ply earlier, disc counting still), whose node count grows
// with the full search's (loosely); the last three positions of each climb,
// and the one reached every 100 steps, are searched in full, and only full
// searches are kept and written. Every
// search runs on one thread, so its node count (collector calls) is exact
// and the same on every run: the same seed and counts give the same
// positions. Times are given beside the nodes, as measured.
//
// Usage: wexel_find_deep_setups [--empties E] [--seed S] [--samples N]
//            [--from FILE] [--climbs K] [--steps M] [--proxy P] [--keep T]
//            [--out FILE]
//   --empties  empty squares, 16 to 26 (default 16)
//   --seed     seed of the random games and changes (default 1)
//   --samples  random games searched (default 40)
//   --from     a file of wexel-search lines with E empty squares, searched
//              beside the samples (climbed from when among the slowest)
//   --climbs   slowest samples climbed from (default 2)
//   --steps    changes tried per climb (default 100)
//   --proxy    plies of the climbing search with 16 empty squares: 12 or
//              14, or 0 to climb on the full search (default 12)
//   --keep     slowest positions kept (default 10)
//   --out      file rewritten with the kept positions whenever they change
//              (wexel-search lines, each after a comment with its nodes and
//              time); they are also printed at the end
// Progress goes to standard error.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DeepSetups.h"
#include "game/Rules.h"

namespace wexel::bench {
namespace {

struct Options {
    int empties = 16;
    unsigned seed = 1;
    int samples = 40;
    int climbs = 2;
    int steps = 100;
    int proxy = 12;
    int keep = 10;
    std::string out;
    std::string from;
};

struct Found {
    std::string Board;
    SearchOutcome Outcome;
};

bool Slower(const Found& a, const Found& b) {
    return a.Outcome.Nodes > b.Outcome.Nodes;
}

// The full searches of the last positions of each climb, and of the
// position reached every so many steps.
constexpr int SearchedInFullPerClimb = 3;
constexpr int SearchedInFullEvery = 100;

class Finder {
public:
    explicit Finder(const Options& o)
        : options_(o), rng_(o.seed), useProxy_(o.proxy != 0 && o.empties == 16) {}

    void Run() {
        std::vector<Found> samples;
        if (!options_.from.empty()) {
            std::ifstream in(options_.from);
            if (!in) {
                std::fprintf(stderr, "wexel_find_deep_setups: cannot read %s\n",
                             options_.from.c_str());
                std::exit(2);
            }
            for (std::string line; std::getline(in, line);) {
                if (line.empty() || line[0] == '#') continue;
                const std::optional<test::SearchCase> p = test::ParseCase(line);
                if (!p || EmptiesOf(*p) != options_.empties || !Playable(p->Board)) {
                    std::fprintf(stderr, "wexel_find_deep_setups: %s: not a position with %d "
                                 "empty squares the computer can move in: %s\n",
                                 options_.from.c_str(), options_.empties, line.c_str());
                    std::exit(2);
                }
                if (seen_.count(p->Board) != 0) continue;
                samples.push_back(Measure(p->Board));
                Progress("given", samples.back());
            }
        }
        for (int i = 0; i < options_.samples; ++i) {
            const std::string board = RandomGame();
            if (board.empty() || seen_.count(board) != 0) continue;
            samples.push_back(Measure(board));
            Progress("sample", samples.back());
        }
        std::stable_sort(samples.begin(), samples.end(), Slower);
        for (int c = 0; c < options_.climbs && c < static_cast<int>(samples.size()); ++c) {
            Climb(samples[static_cast<std::size_t>(c)]);
        }
        std::fputs(Listing().c_str(), stdout);
    }

private:
    unsigned Random(unsigned n) { return static_cast<unsigned>(rng_() % n); }

    // A random legal game from the start up to 64 - empties discs, the side
    // to move then the computer's ('C'); empty when the game ends before.
    std::string RandomGame() {
        auto g = std::make_unique<GameState>();
        ClearGameState(*g);
        SetUpStartPosition(*g, false);
        int mover = Random(2) == 0 ? ComputerCode : HumanCode;
        int passes = 0;
        while (g->ComputerDiscs + g->HumanDiscs < 64 - options_.empties) {
            int moves[64];
            int n = 0;
            for (int s = 11; s <= 88; ++s) {
                if (!IsPlayingSquare(s) || g->Board[s] != Empty) continue;
                g->CurrentSquare = s;
                if (mover == ComputerCode) {
                    CollectFlipsComputer(*g);
                } else {
                    CollectFlipsHuman(*g);
                }
                if (g->FlipCount > 1) moves[n++] = s;
            }
            if (n == 0) {
                if (++passes == 2) return {};
            } else {
                passes = 0;
                g->CurrentSquare = moves[Random(static_cast<unsigned>(n))];
                if (mover == ComputerCode) {
                    CollectFlipsComputer(*g);
                } else {
                    CollectFlipsHuman(*g);
                }
                for (int f = 1; f < g->FlipCount; ++f) g->Board[g->FlipList[f]] = mover;
                g->Board[g->CurrentSquare] = mover;
                const int gained = g->FlipCount;
                (mover == ComputerCode ? g->ComputerDiscs : g->HumanDiscs) += gained;
                (mover == ComputerCode ? g->HumanDiscs : g->ComputerDiscs) -= gained - 1;
            }
            mover = 3 - mover;
        }
        std::string board(64, '.');
        for (int i = 0; i < 64; ++i) {
            const int code = g->Board[SquareOf(i / 8 + 1, i % 8 + 1)];
            if (code != Empty) board[static_cast<std::size_t>(i)] = code == mover ? 'C' : 'H';
        }
        return Playable(board) ? board : std::string();
    }

    static bool Playable(const std::string& board) {
        if (board.find('C') == std::string::npos || board.find('H') == std::string::npos)
            return false;
        auto g = test::StateOf(HandedOver(board));
        return HasLegalMove(*g, ComputerCode);
    }

    // One disc turned to the other side, or moved to an empty square.
    std::string Changed(const std::string& board) {
        for (;;) {
            std::string b = board;
            std::size_t from = Random(64);
            while (b[from] == '.') from = Random(64);
            if (Random(2) == 0) {
                b[from] = b[from] == 'C' ? 'H' : 'C';
            } else {
                std::size_t to = Random(64);
                while (b[to] != '.') to = Random(64);
                std::swap(b[from], b[to]);
            }
            if (Playable(b)) return b;
        }
    }

    // The search that the samples and climbs are measured by: the full one
    // or the proxy, its last ply earlier.
    test::SearchCase Climbing(const std::string& board) const {
        test::SearchCase p = HandedOver(board);
        if (useProxy_) p.Schedule[options_.proxy - 5] = p.MoveNumber;
        return p;
    }

    Found Measure(const std::string& board) {
        seen_.insert(board);
        ++searches_;
        Found f{board, SearchOnce(Climbing(board), 1)};
        if (!useProxy_) Keep(f);
        return f;
    }

    void SearchInFull(const std::string& board) {
        if (!useProxy_ || !searchedInFull_.insert(board).second) return;
        Found f{board, SearchOnce(HandedOver(board), 1)};
        Progress("full", f);
        Keep(f);
    }

    void Climb(Found current) {
        std::vector<std::string> path{current.Board};
        for (int step = 0; step < options_.steps; ++step) {
            const std::string b = Changed(current.Board);
            if (seen_.count(b) != 0) continue;
            const Found next = Measure(b);
            if (next.Outcome.Nodes > current.Outcome.Nodes) {
                current = next;
                path.push_back(b);
                Progress("climb", current);
            }
            if ((step + 1) % SearchedInFullEvery == 0) SearchInFull(current.Board);
        }
        for (int i = 0; i < SearchedInFullPerClimb && !path.empty(); ++i) {
            SearchInFull(path.back());
            path.pop_back();
        }
    }

    void Keep(const Found& f) {
        kept_.push_back(f);
        std::stable_sort(kept_.begin(), kept_.end(), Slower);
        if (static_cast<int>(kept_.size()) > options_.keep) {
            const bool dropped = kept_.back().Board == f.Board;
            kept_.pop_back();
            if (dropped) return;
        }
        if (!options_.out.empty()) {
            const std::string temporary = options_.out + ".new";
            std::ofstream file(temporary);
            file << Listing();
            file.close();
            if (!file || std::rename(temporary.c_str(), options_.out.c_str()) != 0) {
                std::fprintf(stderr, "cannot write %s\n", options_.out.c_str());
            }
        }
    }

    std::string Listing() const {
        std::string text;
        for (const Found& f : kept_) {
            char note[160];
            std::snprintf(note, sizeof note,
                          "# %lld nodes, %.3f s on one thread, %d empty, seed %u, "
                          "move %d\n",
                          f.Outcome.Nodes, f.Outcome.Seconds, options_.empties, options_.seed,
                          f.Outcome.Answer.MoveSquare);
            text += note + test::CaseText(HandedOver(f.Board)) + '\n';
        }
        return text;
    }

    void Progress(const char* what, const Found& f) const {
        std::fprintf(stderr, "%s %d: %lld nodes %.3f s %s\n", what, searches_, f.Outcome.Nodes,
                     f.Outcome.Seconds, f.Board.c_str());
        std::fflush(stderr);
    }

    Options options_;
    std::mt19937 rng_;
    bool useProxy_;
    std::set<std::string> seen_;
    std::set<std::string> searchedInFull_;
    std::vector<Found> kept_;
    int searches_ = 0;
};

int Number(const char* text, int low, int high, const char* what) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || v < low || v > high) {
        std::fprintf(stderr, "wexel_find_deep_setups: %s %s is not an integer in %d..%d\n", what,
                     text, low, high);
        std::exit(2);
    }
    return static_cast<int>(v);
}

} // namespace
} // namespace wexel::bench

int main(int argc, char** argv) {
    using namespace wexel::bench;
    Options o;
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "wexel_find_deep_setups: %s needs a value (see the head of "
                                 "bench/FindDeepSetups.cpp)\n",
                         name);
            return 2;
        }
        const char* value = argv[++i];
        if (std::strcmp(name, "--empties") == 0) {
            o.empties = Number(value, 16, 26, name);
        } else if (std::strcmp(name, "--seed") == 0) {
            o.seed = static_cast<unsigned>(Number(value, 0, 1 << 30, name));
        } else if (std::strcmp(name, "--samples") == 0) {
            o.samples = Number(value, 0, 1000000, name);
        } else if (std::strcmp(name, "--climbs") == 0) {
            o.climbs = Number(value, 0, 1000000, name);
        } else if (std::strcmp(name, "--steps") == 0) {
            o.steps = Number(value, 0, 1000000, name);
        } else if (std::strcmp(name, "--proxy") == 0) {
            o.proxy = Number(value, 0, 14, name);
            if (o.proxy != 0 && o.proxy != 12 && o.proxy != 14) {
                std::fprintf(stderr, "wexel_find_deep_setups: --proxy is 12, 14 or 0\n");
                return 2;
            }
        } else if (std::strcmp(name, "--keep") == 0) {
            o.keep = Number(value, 1, 1000, name);
        } else if (std::strcmp(name, "--from") == 0) {
            o.from = value;
        } else if (std::strcmp(name, "--out") == 0) {
            o.out = value;
        } else {
            std::fprintf(stderr, "wexel_find_deep_setups: unknown option %s (see the head of "
                                 "bench/FindDeepSetups.cpp)\n",
                         name);
            return 2;
        }
    }
    Finder(o).Run();
    return 0;
}
