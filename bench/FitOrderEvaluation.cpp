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
//   wexel_fit_order_evaluation fit [--ridge R] [--clip C] LABELS...
//       fits, for each number of empty squares in the labels, the weights of
//       the features of engine/solver/OrderFeatures.h by least squares with
//       a small ridge, on the positions with that many empty squares and one
//       more or one fewer, and writes OrderWeights.h to standard output (the
//       fit's error, in discs, to standard error). Lines of label-moves are
//       fitted within their position: features and values less their mean
//       over the moves of that position, so the weights are those that best
//       tell its moves apart (what ordering needs), and the constant is the
//       mean of what they leave; with --clip, values more than C discs
//       below the position's best move count as C below it.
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
                 "       wexel_fit_order_evaluation fit [--ridge R] LABELS...\n");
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
    // The position the sample is a move of (label-moves), or -1.
    long group = -1;
    int features[OrderFeatureCount] = {};
    int value = 0;
    // What the fit sees: the constant and the features, and the value; for
    // the moves of one position, less their mean over those moves (the
    // order of moves depends only on the differences between them).
    double x[OrderFeatureCount + 1] = {};
    double y = 0;
    // Which fold of five the sample is left out of the fit in, to measure.
    long fold = 0;
};

// Solves (A + ridge I) x = b in place by Gaussian elimination with pivoting.
std::vector<double> SolveLinear(std::vector<std::vector<double>> a, std::vector<double> b) {
    const int n = static_cast<int>(b.size());
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r) {
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        }
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (int r = c + 1; r < n; ++r) {
            const double k = a[r][c] / a[c][c];
            for (int j = c; j < n; ++j) a[r][j] -= k * a[c][j];
            b[r] -= k * b[c];
        }
    }
    std::vector<double> x(n);
    for (int r = n - 1; r >= 0; --r) {
        double s = b[r];
        for (int j = r + 1; j < n; ++j) s -= a[r][j] * x[j];
        x[r] = s / a[r][r];
    }
    return x;
}

constexpr int Terms = OrderFeatureCount + 1; // the features and a constant

// The weights (constant first) fitted on the samples `use` picks.
template <typename Pick>
std::vector<double> FitOn(const std::vector<Labelled>& data, Pick use, double ridge, int& n) {
    std::vector<std::vector<double>> a(Terms, std::vector<double>(Terms, 0.0));
    std::vector<double> b(Terms, 0.0);
    n = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!use(i)) continue;
        ++n;
        const double* x = data[i].x;
        for (int r = 0; r < Terms; ++r) {
            for (int c = 0; c < Terms; ++c) a[r][c] += x[r] * x[c];
            b[r] += x[r] * data[i].y;
        }
    }
    // The ridge keeps weights of features that hardly vary near zero; the
    // constant is not held back.
    for (int r = 1; r < Terms; ++r) a[r][r] += ridge * std::max(n, 1);
    a[0][0] += 1e-9;
    std::vector<double> w = SolveLinear(a, b);
    // Moves of positions tell nothing of the constant: it is then the mean
    // of what the weights leave of the values.
    double rest = 0;
    int grouped = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!use(i) || data[i].group < 0) continue;
        ++grouped;
        double v = data[i].value;
        for (int k = 0; k < OrderFeatureCount; ++k) v -= w[k + 1] * data[i].features[k];
        rest += v;
    }
    if (grouped == n && n > 0) w[0] = rest / n;
    return w;
}

// The error of the weights on a sample, as the fit sees it.
double Error(const std::vector<double>& w, const Labelled& s) {
    double v = -s.y;
    for (int k = 0; k < Terms; ++k) v += w[k] * s.x[k];
    if (s.group >= 0) v -= w[0] * s.x[0];
    return v;
}

constexpr int Units = 16; // units of the weights per disc

int Fit(const std::vector<std::string>& files, double ridge, double clip) {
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
            if (second != std::string::npos && std::sscanf(line.c_str() + second + 1, "%ld", &s.group) == 1) {
                s.group += groupBase;
            }
            s.empties = 64 - Count(p->mover | p->other);
            OrderFeaturesOf(p->mover, p->other, Legal(p->mover, p->other), Legal(p->other, p->mover), s.features);
            s.x[0] = 1;
            for (int k = 0; k < OrderFeatureCount; ++k) s.x[k + 1] = s.features[k];
            s.y = s.value;
            s.fold = (s.group >= 0 ? s.group : static_cast<long>(data.size())) % 5;
            data.push_back(s);
        }
    }
    // The moves of one position are on consecutive lines.
    for (std::size_t i = 0; i < data.size();) {
        std::size_t j = i + 1;
        if (data[i].group >= 0) {
            while (j < data.size() && data[j].group == data[i].group) ++j;
            double mean[Terms] = {};
            double meanY = 0;
            double top = -64;
            for (std::size_t k = i; k < j; ++k) top = std::max(top, data[k].y);
            for (std::size_t k = i; k < j; ++k) data[k].y = std::max(data[k].y, top - clip);
            for (std::size_t k = i; k < j; ++k) {
                for (int t = 0; t < Terms; ++t) mean[t] += data[k].x[t] / static_cast<double>(j - i);
                meanY += data[k].y / static_cast<double>(j - i);
            }
            for (std::size_t k = i; k < j; ++k) {
                for (int t = 0; t < Terms; ++t) data[k].x[t] -= mean[t];
                data[k].y -= meanY;
            }
        }
        i = j;
    }
    if (data.empty()) return Usage();
    int first = 64;
    int last = 0;
    for (const Labelled& s : data) {
        first = std::min(first, s.empties);
        last = std::max(last, s.empties);
    }
    std::printf("// The weights of the endgame solver's ordering evaluation, by the\n"
                "// number of empty squares: a constant, then one weight for each feature\n"
                "// of OrderFeatures.h in its order, in sixteenths of a disc. Fitted by\n"
                "// least squares (ridge %g, clip %g) on the exact values of the moves of\n"
                "// positions of seeded games (each position's moves against their mean),\n"
                "// solved with the solver; each row on the positions with that many empty\n"
                "// squares and one more or one fewer (a wider band where those are under\n"
                "// 200); beyond the rows the nearest one serves.\n"
                "// Generated by bench/FitOrderEvaluation.cpp; to remake it (deterministic;\n"
                "// some 30 minutes on 4 threads):\n"
                "//   F=build/default/bench/wexel_fit_order_evaluation\n"
                "//   $F label-moves --seed 5 --empties 12-20 --count 4500 --threads 4 > moves-a.txt\n"
                "//   $F label-moves --seed 6 --empties 21-23 --count 600 --threads 4 > moves-b.txt\n"
                "//   $F fit moves-a.txt moves-b.txt > engine/solver/OrderWeights.h\n"
                "#pragma once\n\n#include <cstdint>\n\nnamespace wexel::solver {\n\n",
                ridge, clip);
    std::printf("inline constexpr int OrderWeightsFirst = %d; // empty squares of the first row\n", first);
    std::printf("inline constexpr int OrderWeightsRows = %d;\n", last - first + 1);
    std::printf("inline constexpr int OrderWeightTerms = %d;\n", Terms);
    std::printf("inline constexpr std::int16_t OrderWeights[OrderWeightsRows][OrderWeightTerms] = {\n");
    std::fprintf(stderr, "empties  samples  rms(disc) fit  rms held out (1 in 5)  rms without features\n");
    for (int e = first; e <= last; ++e) {
        // The positions with e empty squares and one more or fewer; where
        // they are too few, a wider band.
        int band = 1;
        const auto near = [&](std::size_t i) { return std::abs(data[i].empties - e) <= band; };
        int n = 0;
        std::vector<double> w = FitOn(data, near, ridge, n);
        while (n < 200 && band < last - first) {
            ++band;
            w = FitOn(data, near, ridge, n);
        }
        // The error on this row's own positions, and on one in five of them
        // when the fit leaves them out.
        int heldN = 0;
        const std::vector<double> trained =
            FitOn(data, [&](std::size_t i) { return near(i) && data[i].fold != 0; }, ridge, heldN);
        double fitError = 0;
        double heldError = 0;
        int own = 0;
        int held = 0;
        // The error of the mean alone (for moves of one position, of their
        // mean): what the features must do better than.
        double meanY = 0;
        double spread = 0;
        int rowCount = 0;
        for (const Labelled& s : data) {
            if (s.empties != e) continue;
            meanY += s.y;
            ++rowCount;
        }
        meanY /= std::max(1, rowCount);
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (data[i].empties != e) continue;
            ++own;
            spread += std::pow(data[i].y - meanY, 2);
            fitError += std::pow(Error(w, data[i]), 2);
            if (data[i].fold == 0) {
                ++held;
                heldError += std::pow(Error(trained, data[i]), 2);
            }
        }
        std::fprintf(stderr, "%7d  %7d  %13.2f  %21.2f  %20.2f\n", e, own, std::sqrt(fitError / std::max(own, 1)),
                     std::sqrt(heldError / std::max(held, 1)), std::sqrt(spread / std::max(own, 1)));
        std::printf("    {");
        for (int k = 0; k < Terms; ++k) {
            std::printf("%s%ld", k == 0 ? "" : ", ", std::lround(w[k] * Units));
        }
        std::printf("}, // %d empty squares, fitted on %d positions (%d to %d)\n", e, n, e - band, e + band);
    }
    std::printf("};\n\n} // namespace wexel::solver\n");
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
    double clip = 128;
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
        } else if (a.size() > 1 && a[0] == '-') {
            return Usage();
        } else {
            files.push_back(a);
        }
    }
    if (mode == "fit") return Fit(files, ridge, clip);
    if ((mode != "label" && mode != "label-moves" && mode != "positions") || from == 0 || count <= 0 || !files.empty()) return Usage();
    return Label(seed, from, to, count, threads, mode != "positions", mode == "label-moves");
}
