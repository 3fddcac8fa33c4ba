// The fitting of the endgame solver's ordering evaluation
// (engine/solver/OrderWeights.h) on exactly solved positions.
//
//   wexel_fit_order_evaluation label --seed S --empties A-B --count N [--threads T]
//       plays N seeded games, each to a position with A to B empty squares
//       (spread evenly), and writes each position with its exact value from
//       the solver, one a line: the common one-line form, then "; value".
//   wexel_fit_order_evaluation label-moves --seed S --empties A-B --count N [--threads T]
//       the same games, but every legal move of each position solved: one
//       line for each position after a move, "; value ; number", the value
//       for the side then to move and the number of the position it came
//       from (the lines of one position are consecutive).
//   wexel_fit_order_evaluation positions --seed S --empties A-B --count N
//       the positions of `label` without their values (for wexel-solve).
//   wexel_fit_order_evaluation fit [--ridge R] [--pattern-ridge P] [--clip C] [--no-patterns] LABELS...
//       fits, on lines of label-moves, the weights of the features of
//       engine/solver/OrderFeatures.h (for each number of empty squares in
//       the labels, on the moves with that many) and the tables of the
//       patterns of engine/solver/OrderPatterns.h (one for all numbers) by
//       ridge least squares, and writes OrderWeights.h to standard output
//       (the fit's error, in discs, to standard error). The moves are fitted
//       within their position: features and values less their mean over
//       the moves of that position, so the weights are those that best tell
//       its moves apart (what ordering needs), and each row's constant is
//       the mean of what they leave; with --clip, values more than C discs
//       below the position's best move count as C below it; with
//       --no-patterns, the tables are left at zero.
//
// Games: from the starting position, each move is random one time in eight
// and otherwise the best of a one-ply look with a rough hand evaluation and
// some noise, so that positions look like those of play. Everything is
// seeded: the same arguments give the same lines on any number of threads.
// The benchmark's positions (bench/endgame-positions.txt), in any of their
// eight mirror images, are never written.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/movegen/MoveGen.h"
#include "engine/solver/OrderFeatures.h"
#include "engine/solver/OrderPatterns.h"
#include "engine/solver/PositionLine.h"
#include "engine/solver/Solver.h"

namespace {

using namespace wexel::solver;
using Bits = std::uint64_t;
using wexel::movegen::Count;
using wexel::movegen::FlipsOf;
using wexel::movegen::LegalMoves;

// The sets here are in the caller's square order (a1 = 0, b1 = 1, ...);
// the move generation works on them too, since a mirror of the board keeps
// its lines (and the features do not depend on the layout).
Bits Legal(Bits own, Bits opp) { return LegalMoves(own, opp, ~(own | opp)); }

struct Random {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

// A rough value for the side to move, to choose the games' moves.
int RoughValue(Bits mover, Bits other) {
    int f[OrderFeatureCount];
    OrderFeaturesOf(mover, other, Legal(mover, other), Legal(other, mover), f);
    return 8 * f[MobilityFeature] + 8 * f[CornerMoveFeature] + 2 * (f[OtherFrontierFeature] - f[OwnFrontierFeature]) +
           40 * f[CornerFeature] - 16 * f[XSquareFeature] - 4 * f[CSquareFeature] + 8 * f[EdgeAnchoredFeature];
}

// Square-by-square image of a set under one of the eight symmetries.
Bits Transformed(Bits b, int symmetry) {
    Bits r = 0;
    for (int s = 0; s < 64; ++s) {
        if (!(b >> s & 1)) continue;
        int x = s % 8;
        int y = s / 8;
        if (symmetry & 1) x = 7 - x;
        if (symmetry & 2) y = 7 - y;
        if (symmetry & 4) std::swap(x, y);
        r |= Bits{1} << (8 * y + x);
    }
    return r;
}

std::set<std::pair<Bits, Bits>> BenchmarkPositions() {
    std::set<std::pair<Bits, Bits>> positions;
    std::ifstream in(WEXEL_ENDGAME_POSITIONS);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", WEXEL_ENDGAME_POSITIONS);
        std::exit(3);
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::string error;
        const std::optional<SolvePosition> p = ReadPosition(line, error);
        if (!p) continue;
        for (int s = 0; s < 8; ++s) positions.insert({Transformed(p->mover, s), Transformed(p->other, s)});
    }
    return positions;
}

struct Sample {
    Bits mover = 0;
    Bits other = 0;
    int value = 0;
};

// Game `index` played to its target number of empty squares, or nothing
// when the game ends before it or the side to move has no move there.
std::optional<Sample> PlayGame(std::uint64_t seed, int index, int target) {
    Random random{seed * 0x100000001b3ULL + static_cast<std::uint64_t>(index)};
    Bits mover = (Bits{1} << 28) | (Bits{1} << 35); // black: e4, d5
    Bits other = (Bits{1} << 27) | (Bits{1} << 36); // white: d4, e5
    while (64 - Count(mover | other) > target) {
        Bits legal = Legal(mover, other);
        if (legal == 0) {
            if (Legal(other, mover) == 0) return std::nullopt;
            std::swap(mover, other);
            continue;
        }
        int squares[32];
        int n = 0;
        for (Bits l = legal; l != 0; l &= l - 1) squares[n++] = __builtin_ctzll(l);
        int chosen = squares[random.below(n)];
        if (random.below(8) != 0) {
            int best = -1000000;
            for (int i = 0; i < n; ++i) {
                const Bits f = FlipsOf(squares[i], mover, other);
                const int v = -RoughValue(other & ~f, mover | f | (Bits{1} << squares[i])) + random.below(24);
                if (v > best) {
                    best = v;
                    chosen = squares[i];
                }
            }
        }
        const Bits f = FlipsOf(chosen, mover, other);
        const Bits next = mover | f | (Bits{1} << chosen);
        mover = other & ~f;
        other = next;
    }
    if (Legal(mover, other) == 0) return std::nullopt;
    return Sample{mover, other, 0};
}

std::vector<Sample> Positions(std::uint64_t seed, int from, int to, int count) {
    const std::set<std::pair<Bits, Bits>> excluded = BenchmarkPositions();
    std::vector<Sample> samples;
    for (int index = 0; static_cast<int>(samples.size()) < count; ++index) {
        const int target = from + static_cast<int>(samples.size()) % (to - from + 1);
        const std::optional<Sample> s = PlayGame(seed, index, target);
        if (s && excluded.count({s->mover, s->other}) == 0) samples.push_back(*s);
    }
    return samples;
}

// The position in the common one-line form, the side to move as X.
std::string LineOf(Bits mover, Bits other) {
    std::string line(64, '-');
    for (int s = 0; s < 64; ++s) {
        if (mover >> s & 1) line[s] = 'X';
        if (other >> s & 1) line[s] = 'O';
    }
    return line + " X";
}

bool ParseRange(const char* text, int& from, int& to) {
    if (std::sscanf(text, "%d-%d", &from, &to) == 2) return from >= 1 && from <= to && to <= 60;
    if (std::sscanf(text, "%d", &from) == 1) {
        to = from;
        return from >= 1 && from <= 60;
    }
    return false;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: wexel_fit_order_evaluation label|positions --seed S --empties A-B --count N "
                 "[--threads T]\n"
                 "       wexel_fit_order_evaluation fit [--ridge R] [--pattern-ridge P] [--clip C] [--no-patterns] "
                 "LABELS...\n");
    return 2;
}

// With `moves`, every legal move of each position is solved and written:
// the position after the move, its value for the side then to move, and the
// number of the position it came from.
int Label(std::uint64_t seed, int from, int to, int count, int threads, bool solve, bool moves) {
    std::vector<Sample> samples = Positions(seed, from, to, count);
    std::vector<std::vector<MoveValue>> values(samples.size());
    if (solve) {
        std::atomic<int> next{0};
        std::atomic<int> done{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                Solver solver(20);
                SolveOptions options;
                options.threads = 1;
                options.allMoves = moves;
                for (int i = next++; i < static_cast<int>(samples.size()); i = next++) {
                    const SolveResult r = solver.solve({samples[i].mover, samples[i].other}, options);
                    samples[i].value = r.value;
                    values[i] = r.moves;
                    const int d = ++done;
                    if (d % 500 == 0) std::fprintf(stderr, "%d of %zu solved\n", d, samples.size());
                }
            });
        }
        for (std::thread& w : workers) w.join();
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        if (moves) {
            for (const MoveValue& m : values[i]) {
                const Bits f = FlipsOf(m.square, s.mover, s.other);
                std::printf("%s ; %d ; %zu\n", LineOf(s.other & ~f, s.mover | f | (Bits{1} << m.square)).c_str(),
                            -m.value, i);
            }
        } else if (solve) {
            std::printf("%s ; %d\n", LineOf(s.mover, s.other).c_str(), s.value);
        } else {
            std::printf("%s\n", LineOf(s.mover, s.other).c_str());
        }
    }
    return 0;
}

struct Labelled {
    int empties = 0;
    // The position the sample is a move of.
    long group = -1;
    int features[OrderFeatureCount] = {};
    int patterns[PatternIndexCount] = {};
    // The exact value, and the same less its mean over the moves of the
    // position (the order of moves depends only on the differences).
    int value = 0;
    double y = 0;
    // Which fold of five the sample is left out of the fit in, to measure.
    long fold = 0;
};

// The unknowns of the fit: for each row (number of empty squares), one
// weight per feature; then one weight per class of edge configurations and
// per class of corner configurations, a class being a configuration and
// its mirror image (both readings get one weight, see OrderPatterns.h).
struct Unknowns {
    int first = 0;
    int rows = 0;
    bool patterns = true;
    std::vector<int> edgeClass;   // configuration -> class
    std::vector<int> cornerClass; // configuration -> class
    int edgeClasses = 0;
    int cornerClasses = 0;
    int countOf(int row, int k) const { return row * OrderFeatureCount + k; }
    int edgeOf(int index) const { return rows * OrderFeatureCount + edgeClass[index]; }
    int cornerOf(int index) const { return rows * OrderFeatureCount + edgeClasses + cornerClass[index]; }
    int size() const { return rows * OrderFeatureCount + (patterns ? edgeClasses + cornerClasses : 0); }
};

Unknowns MakeUnknowns(int first, int last, bool patterns) {
    Unknowns u;
    u.first = first;
    u.rows = last - first + 1;
    u.patterns = patterns;
    u.edgeClass.assign(EdgePatternConfigs, -1);
    u.cornerClass.assign(CornerPatternConfigs, -1);
    for (int i = 0; i < EdgePatternConfigs; ++i) {
        if (u.edgeClass[i] < 0) u.edgeClass[i] = u.edgeClass[MirroredEdge(i)] = u.edgeClasses++;
    }
    for (int i = 0; i < CornerPatternConfigs; ++i) {
        if (u.cornerClass[i] < 0) u.cornerClass[i] = u.cornerClass[MirroredCorner(i)] = u.cornerClasses++;
    }
    return u;
}

// One sample as a sparse row of the fit: (unknown, value) pairs.
struct Term {
    int unknown;
    double x;
};
int TermsOf(const Unknowns& u, const Labelled& s, Term* t) {
    int n = 0;
    const int row = s.empties - u.first;
    for (int k = 0; k < OrderFeatureCount; ++k) {
        if (s.features[k] != 0) t[n++] = {u.countOf(row, k), static_cast<double>(s.features[k])};
    }
    if (u.patterns) {
        // Places in the same class make one term (an empty board's edges).
        const int counts = n;
        for (int k = 0; k < PatternIndexCount; ++k) {
            const int unknown = k < PatternPlaces ? u.edgeOf(s.patterns[k]) : u.cornerOf(s.patterns[k]);
            int j = counts;
            while (j < n && t[j].unknown != unknown) ++j;
            if (j < n) {
                t[j].x += 1;
            } else {
                t[n++] = {unknown, 1.0};
            }
        }
    }
    return n;
}
constexpr int MaxTerms = OrderFeatureCount + PatternIndexCount;

// The moves of one position are consecutive samples: [begin, end).
struct Group {
    std::size_t begin;
    std::size_t end;
};

// Ridge least squares on the moves of each position against their mean:
// minimises the sum over samples of (C X w - y)^2 + sum of ridge_j w_j^2,
// where C takes from each sample the mean over its position's moves, by
// conjugate gradients on the normal equations with the diagonal as the
// preconditioner. The ridge of a feature weight is `ridge` times the
// samples of its row; that of a pattern class is `patternRidge`, so a class
// seen a few times stays near zero. Only the groups `use` picks take part.
template <typename Pick>
std::vector<double> FitWeights(const Unknowns& u, const std::vector<Labelled>& data, const std::vector<Group>& groups,
                               Pick use, double ridge, double patternRidge) {
    const int n = u.size();
    std::vector<double> diagonal(n, 0.0);
    std::vector<double> rhs(n, 0.0);
    std::vector<double> penalty(n, patternRidge);
    std::vector<int> rowSamples(u.rows, 0);
    Term t[MaxTerms];
    std::vector<std::pair<int, double>> centred;
    for (const Group& g : groups) {
        if (!use(g)) continue;
        const double size = static_cast<double>(g.end - g.begin);
        rowSamples[data[g.begin].empties - u.first] += static_cast<int>(g.end - g.begin);
        // Each unknown's mean over the group, then its centred squares and
        // its products with the (already centred) values.
        centred.clear();
        for (std::size_t i = g.begin; i < g.end; ++i) {
            const int m = TermsOf(u, data[i], t);
            for (int k = 0; k < m; ++k) centred.push_back({t[k].unknown, t[k].x});
        }
        std::sort(centred.begin(), centred.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t a = 0; a < centred.size();) {
            std::size_t b = a;
            double sum = 0;
            double squares = 0;
            while (b < centred.size() && centred[b].first == centred[a].first) {
                sum += centred[b].second;
                squares += centred[b].second * centred[b].second;
                ++b;
            }
            diagonal[centred[a].first] += squares - sum * sum / size;
            a = b;
        }
        for (std::size_t i = g.begin; i < g.end; ++i) {
            const int m = TermsOf(u, data[i], t);
            for (int k = 0; k < m; ++k) rhs[t[k].unknown] += t[k].x * data[i].y;
        }
    }
    for (int r = 0; r < u.rows; ++r) {
        for (int k = 0; k < OrderFeatureCount; ++k) penalty[u.countOf(r, k)] = ridge * std::max(rowSamples[r], 1);
    }
    // A v = X^T C X v + penalty v (C X v: the rows' values less their
    // group's mean; C y = y, and X^T C = (C X)^T since C is symmetric).
    std::vector<double> rowValue(data.size(), 0.0);
    const auto apply = [&](const std::vector<double>& v, std::vector<double>& out) {
        for (int j = 0; j < n; ++j) out[j] = penalty[j] * v[j];
        for (const Group& g : groups) {
            if (!use(g)) continue;
            double mean = 0;
            for (std::size_t i = g.begin; i < g.end; ++i) {
                const int m = TermsOf(u, data[i], t);
                double s = 0;
                for (int k = 0; k < m; ++k) s += t[k].x * v[t[k].unknown];
                rowValue[i] = s;
                mean += s;
            }
            mean /= static_cast<double>(g.end - g.begin);
            for (std::size_t i = g.begin; i < g.end; ++i) {
                const int m = TermsOf(u, data[i], t);
                const double r = rowValue[i] - mean;
                for (int k = 0; k < m; ++k) out[t[k].unknown] += t[k].x * r;
            }
        }
    };
    std::vector<double> w(n, 0.0);
    std::vector<double> r = rhs;
    std::vector<double> z(n);
    std::vector<double> p(n);
    std::vector<double> q(n);
    const auto precondition = [&] {
        for (int j = 0; j < n; ++j) z[j] = r[j] / (diagonal[j] + penalty[j]);
    };
    precondition();
    p = z;
    double rz = 0;
    double norm0 = 0;
    for (int j = 0; j < n; ++j) {
        rz += r[j] * z[j];
        norm0 += r[j] * r[j];
    }
    for (int iteration = 0; iteration < 2000 && rz > 0; ++iteration) {
        apply(p, q);
        double pq = 0;
        for (int j = 0; j < n; ++j) pq += p[j] * q[j];
        const double alpha = rz / pq;
        double norm = 0;
        for (int j = 0; j < n; ++j) {
            w[j] += alpha * p[j];
            r[j] -= alpha * q[j];
            norm += r[j] * r[j];
        }
        if (norm <= 1e-14 * norm0) break;
        precondition();
        double rzNext = 0;
        for (int j = 0; j < n; ++j) rzNext += r[j] * z[j];
        const double beta = rzNext / rz;
        rz = rzNext;
        for (int j = 0; j < n; ++j) p[j] = z[j] + beta * p[j];
    }
    return w;
}

// The weights' value of a sample, less the constant.
double Predicted(const Unknowns& u, const std::vector<double>& w, const Labelled& s) {
    Term t[MaxTerms];
    const int m = TermsOf(u, s, t);
    double v = 0;
    for (int k = 0; k < m; ++k) v += t[k].x * w[t[k].unknown];
    return v;
}

constexpr int Units = 16; // units of the weights per disc

long Rounded(double v) {
    return std::clamp(std::lround(v * Units), -32000L, 32000L);
}

int Fit(const std::vector<std::string>& files, double ridge, double patternRidge, double clip, bool patterns) {
    std::vector<Labelled> data;
    long groupBase = 0;
    for (const std::string& file : files) {
        groupBase += 1000000000L;
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 3;
        }
        std::string line;
        while (std::getline(in, line)) {
            std::string error;
            const std::optional<SolvePosition> p = ReadPosition(line, error);
            const std::size_t semicolon = line.find(';');
            Labelled s;
            if (!p || semicolon == std::string::npos || std::sscanf(line.c_str() + semicolon + 1, "%d", &s.value) != 1) {
                std::fprintf(stderr, "%s: bad line: %s\n", file.c_str(), line.c_str());
                return 2;
            }
            const std::size_t second = line.find(';', semicolon + 1);
            if (second == std::string::npos || std::sscanf(line.c_str() + second + 1, "%ld", &s.group) != 1) {
                std::fprintf(stderr, "%s: no position number (lines of label-moves are fitted): %s\n", file.c_str(),
                             line.c_str());
                return 2;
            }
            s.group += groupBase;
            s.empties = 64 - Count(p->mover | p->other);
            OrderFeaturesOf(p->mover, p->other, Legal(p->mover, p->other), Legal(p->other, p->mover), s.features);
            PatternIndicesOf(p->mover, p->other, s.patterns);
            s.y = s.value;
            // (Mixed: the positions' numbers cycle through the empties.)
            s.fold = static_cast<long>((static_cast<std::uint64_t>(s.group) * 0x9e3779b97f4a7c15ULL) >> 61) % 5;
            data.push_back(s);
        }
    }
    if (data.empty()) return Usage();
    // The moves of one position are on consecutive lines.
    std::vector<Group> groups;
    for (std::size_t i = 0; i < data.size();) {
        std::size_t j = i + 1;
        while (j < data.size() && data[j].group == data[i].group) ++j;
        double top = -64;
        for (std::size_t k = i; k < j; ++k) top = std::max(top, data[k].y);
        double meanY = 0;
        for (std::size_t k = i; k < j; ++k) {
            data[k].y = std::max(data[k].y, top - clip);
            meanY += data[k].y / static_cast<double>(j - i);
        }
        for (std::size_t k = i; k < j; ++k) data[k].y -= meanY;
        groups.push_back({i, j});
        i = j;
    }
    int first = 64;
    int last = 0;
    for (const Labelled& s : data) {
        first = std::min(first, s.empties);
        last = std::max(last, s.empties);
    }
    const Unknowns u = MakeUnknowns(first, last, patterns);
    const std::vector<double> w = FitWeights(u, data, groups, [](const Group&) { return true; }, ridge, patternRidge);
    const std::vector<double> trained =
        FitWeights(u, data, groups, [&](const Group& g) { return data[g.begin].fold != 0; }, ridge, patternRidge);

    std::printf("// The weights of the endgame solver's ordering evaluation, in sixteenths\n"
                "// of a disc: by the number of empty squares, a constant and one weight\n"
                "// for each feature of OrderFeatures.h in its order; then one table for\n"
                "// all places of each pattern of OrderPatterns.h%s. Fitted by ridge least\n"
                "// squares (ridge %g on the features, %g on each pattern class, clip %g)\n"
                "// on the exact values of the moves of positions of seeded games, each\n"
                "// position's moves against their mean, solved with the solver; the\n"
                "// feature weights of a row on the moves with that many empty squares,\n"
                "// the patterns on all; beyond the rows the nearest one serves.\n"
                "// Generated by bench/FitOrderEvaluation.cpp; to remake it (deterministic;\n"
                "// some 20 minutes on 4 threads):\n"
                "//   F=build/default/bench/wexel_fit_order_evaluation\n"
                "//   $F label-moves --seed 7 --empties 12-20 --count 24000 --threads 4 > moves-a.txt\n"
                "//   $F fit --ridge %g --pattern-ridge %g --clip %g%s",
                patterns ? "" : " (all zero here)", ridge, patternRidge, clip, ridge, patternRidge, clip,
                patterns ? "" : " --no-patterns");
    for (const std::string& file : files) std::printf(" %s", file.substr(file.find_last_of('/') + 1).c_str());
    std::printf(" > engine/solver/OrderWeights.h\n"
                "#pragma once\n\n#include <cstdint>\n\nnamespace wexel::solver {\n\n");
    std::printf("inline constexpr int OrderWeightsFirst = %d; // empty squares of the first row\n", first);
    std::printf("inline constexpr int OrderWeightsRows = %d;\n", u.rows);
    std::printf("inline constexpr int OrderWeightTerms = %d;\n", OrderFeatureCount + 1);
    std::printf("inline constexpr std::int16_t OrderWeights[OrderWeightsRows][OrderWeightTerms] = {\n");
    std::fprintf(stderr, "empties  samples  rms(disc) fit  rms held out (1 in 5)  rms without features\n");
    for (int e = first; e <= last; ++e) {
        const int row = e - first;
        // The constant: the mean of what the weights leave of the values.
        double rest = 0;
        int own = 0;
        double fitError = 0;
        double heldError = 0;
        double spread = 0;
        int held = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Group& group = groups[g];
            if (data[group.begin].empties != e) continue;
            // The errors within the position: predictions less their mean
            // over its moves, against the centred values.
            double meanFit = 0;
            double meanHeld = 0;
            const double size = static_cast<double>(group.end - group.begin);
            for (std::size_t i = group.begin; i < group.end; ++i) {
                meanFit += Predicted(u, w, data[i]) / size;
                meanHeld += Predicted(u, trained, data[i]) / size;
            }
            for (std::size_t i = group.begin; i < group.end; ++i) {
                const double p = Predicted(u, w, data[i]);
                rest += data[i].value - p;
                ++own;
                fitError += std::pow(p - meanFit - data[i].y, 2);
                spread += std::pow(data[i].y, 2);
                if (data[i].fold == 0) {
                    ++held;
                    heldError += std::pow(Predicted(u, trained, data[i]) - meanHeld - data[i].y, 2);
                }
            }
        }
        std::fprintf(stderr, "%7d  %7d  %13.2f  %21.2f  %20.2f\n", e, own, std::sqrt(fitError / std::max(own, 1)),
                     std::sqrt(heldError / std::max(held, 1)), std::sqrt(spread / std::max(own, 1)));
        std::printf("    {%ld", Rounded(rest / std::max(own, 1)));
        for (int k = 0; k < OrderFeatureCount; ++k) std::printf(", %ld", Rounded(w[u.countOf(row, k)]));
        std::printf("}, // %d empty squares, fitted on %d moves\n", e, own);
    }
    std::printf("};\n\n");
    const auto table = [&](const char* name, int configs, auto unknownOf) {
        std::printf("inline constexpr std::int16_t %s[%d] = {", name, configs);
        for (int i = 0; i < configs; ++i) {
            std::printf("%s%ld,", i % 16 == 0 ? "\n   " : "", u.patterns ? Rounded(w[unknownOf(i)]) : 0L);
        }
        std::printf("\n};\n\n");
    };
    table("EdgePatternWeights", EdgePatternConfigs, [&](int i) { return u.edgeOf(i); });
    table("CornerPatternWeights", CornerPatternConfigs, [&](int i) { return u.cornerOf(i); });
    std::printf("} // namespace wexel::solver\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    std::uint64_t seed = 1;
    int from = 0;
    int to = 0;
    int count = 0;
    int threads = 1;
    double ridge = 0.001;
    double patternRidge = 8;
    double clip = 128;
    bool patterns = true;
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--seed" && more) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--empties" && more) {
            if (!ParseRange(argv[++i], from, to)) return Usage();
        } else if (a == "--count" && more) {
            count = std::atoi(argv[++i]);
        } else if (a == "--threads" && more) {
            threads = std::clamp(std::atoi(argv[++i]), 1, 64);
        } else if (a == "--clip" && more) {
            clip = std::atof(argv[++i]);
        } else if (a == "--ridge" && more) {
            ridge = std::atof(argv[++i]);
        } else if (a == "--pattern-ridge" && more) {
            patternRidge = std::atof(argv[++i]);
        } else if (a == "--no-patterns") {
            patterns = false;
        } else if (a.size() > 1 && a[0] == '-') {
            return Usage();
        } else {
            files.push_back(a);
        }
    }
    if (mode == "fit") return Fit(files, ridge, patternRidge, clip, patterns);
    if ((mode != "label" && mode != "label-moves" && mode != "positions") || from == 0 || count <= 0 || !files.empty()) return Usage();
    return Label(seed, from, to, count, threads, mode != "positions", mode == "label-moves");
}
