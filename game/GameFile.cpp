#include "game/GameFile.h"

#include <algorithm>
#include <type_traits>

#include "game/LevelSchedules.h"
#include "game/Text.h"
#include "game/Transcript.h"

namespace wexel {

namespace {

// Move numbers, record lengths and the schedule's thresholds.
constexpr int MoveLimit = MoveNumberLimit;

enum class Kind {
    // `count` decimal integers separated by blanks, each in low..high.
    Numbers,
    // `count` letters written together, value k being letters[k].
    Letters,
    // One of the words, value k being words[k].
    Word,
    // A playing square by its name, "a1" to "h8", or "none" for 0.
    Square,
};

// Where a field's values live. `entry` is the record entry for the fields
// of an entry block, `i` the value's place on the line.
struct Access {
    int (*get)(const SavedGame&, int entry, int i);
    void (*set)(SavedGame&, int entry, int i, int value);
};

// One function gives the place of a value, for reading and for writing.
template <typename Place> constexpr Access At(Place) {
    return {[](const SavedGame& s, int n, int i) -> int { return Place{}(s, n, i); },
            [](SavedGame& s, int n, int i, int v) {
                auto& place = Place{}(s, n, i);
                place = static_cast<std::remove_cvref_t<decltype(place)>>(v);
            }};
}

struct Field {
    std::string_view name;
    Kind kind;
    int count;
    int low;
    int high;
    std::string_view letters;
    const std::string_view* words;
    Access at;
    // The first version of the format that has the field.
    int since = 1;
};

// Version 2 adds the move numbers past 61, which only board setup exits
// reach; a game that uses none of them is written as version 1, as before.
constexpr int BeyondVersion = 2;
constexpr int BeyondCount = RecordSize - MoveNumberRange;

constexpr std::string_view SideLetters = ".CH";

constexpr std::string_view ResultWords[ResultLabelCount] = {
    "nothing", "blanks11", "blanks12", "wexel-wins", "you-win", "draw",
};

// The fields of the game, in the order they are written. Counts, the
// human's colour and the ring of the board are not written: they follow
// from the board and the computer's colour.
const Field GameFields[] = {
    {"MoveNumber", Kind::Numbers, 1, -MoveLimit, MoveLimit, {}, nullptr, At([
     ](auto& s, int, int) -> auto& { return s.game().MoveNumber; })},
    {"RecordLength", Kind::Numbers, 1, -MoveLimit, MoveLimit, {}, nullptr, At([
     ](auto& s, int, int) -> auto& { return s.game().RecordLength; })},
    {"ComputerImage", Kind::Numbers, 1, 1, 2, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().ComputerImage;
     })},
    {"Board", Kind::Letters, 64, 0, 2, SideLetters, nullptr,
     At([](auto& s, int, int i) -> auto& { return s.game().Board[SquareInRowOrder(i)]; })},
    {"SquareWeights", Kind::Numbers, 64, -10, 30, {}, nullptr, At([](auto& s, int, int i) -> auto& {
         return s.game().SquareWeights[SquareInRowOrder(i)];
     })},
    {"HumanToMove", Kind::Letters, MoveNumberRange, 0, 1, "01", nullptr,
     At([](auto& s, int, int i) -> auto& { return s.game().HumanToMove[i]; })},
    {"HumanToMoveBeyond", Kind::Letters, BeyondCount, 0, 1, "01", nullptr,
     At([](auto& s, int, int i) -> auto& { return s.game().HumanToMove[MoveNumberRange + i]; }),
     BeyondVersion},
    {"HumanToMoveOutside", Kind::Numbers, 1, 0, 1, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().HumanToMoveOutside;
     })},
    {"HumanPassFlag", Kind::Numbers, 1, 0, 1, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().HumanPassFlag;
     })},
    {"ComputerPassFlag", Kind::Numbers, 1, 0, 1, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().ComputerPassFlag;
     })},
    {"HintBlocked", Kind::Numbers, 1, 0, 1, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().HintBlocked;
     })},
    {"HintColumn", Kind::Numbers, 1, 0, 8, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().HintColumn;
     })},
    {"HintRow", Kind::Numbers, 1, -1, 8, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().HintRow;
     })},
    // The reply the search carries from one search to the next.
    {"HintCandidateColumn", Kind::Numbers, 1, 0, 8, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().Search.HintCandidateColumn;
     })},
    {"HintCandidateRow", Kind::Numbers, 1, -1, 8, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().Search.HintCandidateRow;
     })},
    {"ShowMovesOn", Kind::Numbers, 1, 0, 1, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().ShowMovesOn;
     })},
    {"SetupModeOn", Kind::Numbers, 1, 0, 1, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().SetupModeOn;
     })},
    {"SetupPiece", Kind::Numbers, 1, 0, 2, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().SetupPiece;
     })},
    // The move that led to the position, and which side passed where.
    {"LastMove", Kind::Square, 1, 0, 88, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().LastMove;
     })},
    {"SidePassed", Kind::Letters, MoveNumberRange, 0, 2, "012", nullptr,
     At([](auto& s, int, int i) -> auto& { return s.game().SidePassed[i]; })},
    {"SidePassedBeyond", Kind::Letters, BeyondCount, 0, 2, "012", nullptr,
     At([](auto& s, int, int i) -> auto& { return s.game().SidePassed[MoveNumberRange + i]; }),
     BeyondVersion},
    {"LevelNumber", Kind::Numbers, 1, 4, 9, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.game().LevelNumber;
     })},
    {"LevelSchedule", Kind::Numbers, ScheduleSize, 0, MoveLimit, {}, nullptr, At([
     ](auto& s, int, int i) -> auto& { return s.game().LevelSchedule[i]; })},
    // What the window shows of the game.
    {"SwitchAndInvertEnabled", Kind::Numbers, 1, 0, 1, {}, nullptr, At([
     ](auto& s, int, int) -> auto& { return s.window.StartOptions; })},
    {"InvertDiscsChecked", Kind::Numbers, 1, 0, 1, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.window.InvertChecked;
     })},
    {"PassVisible", Kind::Numbers, 1, 0, 1, {}, nullptr, At([](auto& s, int, int) -> auto& {
         return s.window.PassShown;
     })},
    {"ResultShown", Kind::Word, 1, 0, ResultLabelCount - 1, {}, ResultWords, At([
     ](auto& s, int, int) -> auto& { return s.window.Result; })},
};

// The fields of a record entry; each entry's counts and the human's colour
// follow from its board and the computer's colour.
const Field EntryFields[] = {
    {"Board", Kind::Letters, 64, 0, 2, SideLetters, nullptr, At([](auto& s, int n, int i) -> auto& {
         return s.game().GameRecord[n].Board[SquareInRowOrder(i)];
     })},
    {"SquareWeights", Kind::Numbers, 64, -10, 30, {}, nullptr, At([
     ](auto& s, int n, int i) -> auto& {
         return s.game().GameRecord[n].SquareWeights[SquareInRowOrder(i)];
     })},
    {"ComputerImage", Kind::Numbers, 1, 1, 2, {}, nullptr, At([](auto& s, int n, int) -> auto& {
         return s.game().GameRecord[n].ComputerImage;
     })},
    {"LastMove", Kind::Square, 1, 0, 88, {}, nullptr, At([](auto& s, int n, int) -> auto& {
         return s.game().GameRecord[n].LastMove;
     })},
};

constexpr int GameFieldCount = sizeof GameFields / sizeof GameFields[0];
constexpr int EntryFieldCount = sizeof EntryFields / sizeof EntryFields[0];

std::optional<long long> Integer(std::string_view word) {
    return DecimalInteger(word, PlusSign::Refused);
}

std::string Quoted(std::string_view word) {
    return wexel::Quoted(word, WordQuoting);
}

const Field* FindField(const Field* fields, int count, std::string_view name,
                       int version = BeyondVersion) {
    for (int i = 0; i < count; ++i) {
        if (fields[i].name == name && fields[i].since <= version) return &fields[i];
    }
    return nullptr;
}

// The version a game needs: 2 when its line or its marks use a move number
// past 61.
int VersionOf(const GameState& g) {
    bool beyond = g.RecordLength >= MoveNumberRange || g.MoveNumber >= MoveNumberRange;
    for (int n = MoveNumberRange; n < RecordSize && !beyond; ++n) {
        beyond = g.RecordInLine[n] != 0 || g.HumanToMove[n] != 0 || g.SidePassed[n] != 0;
    }
    return beyond ? BeyondVersion : 1;
}

// The highest entry a file of `version` can hold.
int LastEntryOf(int version) {
    return version >= BeyondVersion ? RecordSize - 1 : MoveNumberRange - 1;
}

// Reads the values of one field into `game`; a fault when they are not
// what the field holds.
std::optional<ReadResult> ReadValues(const Field& f, const std::vector<std::string_view>& values,
                                     int line, SavedGame& game, int entry) {
    const std::string name(f.name);
    switch (f.kind) {
    case Kind::Numbers: {
        if (int(values.size()) != f.count) {
            return ReadResult::Fault(line, name + " needs " + std::to_string(f.count) +
                                               (f.count == 1 ? " value, not " : " values, not ") +
                                               std::to_string(values.size()));
        }
        for (int i = 0; i < f.count; ++i) {
            const std::optional<long long> v = Integer(values[i]);
            if (!v)
                return ReadResult::Fault(line,
                                         name + ": " + Quoted(values[i]) + " is not a number");
            if (*v < f.low || *v > f.high) {
                return ReadResult::Fault(line, name + ": " + Quoted(values[i]) + " is outside " +
                                                   std::to_string(f.low) + ".." +
                                                   std::to_string(f.high));
            }
            f.at.set(game, entry, i, int(*v));
        }
        return std::nullopt;
    }
    case Kind::Letters: {
        if (values.size() != 1 || int(values[0].size()) != f.count) {
            const std::size_t given = values.size() == 1 ? values[0].size() : values.size();
            return ReadResult::Fault(line, name + " needs " + std::to_string(f.count) +
                                               " letters written together, not " +
                                               std::to_string(given) +
                                               (values.size() == 1 ? "" : " words"));
        }
        for (int i = 0; i < f.count; ++i) {
            const std::size_t v = f.letters.find(values[0][i]);
            if (v == std::string_view::npos) {
                return ReadResult::Fault(line, name + ": letter " + std::to_string(i + 1) + ", " +
                                                   Shown(values[0][i]) + ", is not one of \"" +
                                                   std::string(f.letters) + "\"");
            }
            f.at.set(game, entry, i, int(v));
        }
        return std::nullopt;
    }
    case Kind::Square: {
        if (values.size() == 1) {
            const std::string_view word = values[0];
            if (word == "none") {
                f.at.set(game, entry, 0, 0);
                return std::nullopt;
            }
            if (word.size() == 2 && word[0] >= 'a' && word[0] <= 'h' && word[1] >= '1' &&
                word[1] <= '8') {
                f.at.set(game, entry, 0, SquareOf(word[0] - 'a' + 1, word[1] - '0'));
                return std::nullopt;
            }
        }
        return ReadResult::Fault(line, name + " is a square from a1 to h8, or none");
    }
    case Kind::Word: {
        if (values.size() == 1) {
            for (int v = f.low; v <= f.high; ++v) {
                if (f.words[v] == values[0]) {
                    f.at.set(game, entry, 0, v);
                    return std::nullopt;
                }
            }
        }
        std::string list;
        for (int v = f.low; v <= f.high; ++v)
            list += (v > f.low ? ", " : "") + std::string(f.words[v]);
        return ReadResult::Fault(line, name + " is one of " + list);
    }
    }
    return ReadResult::Fault(line, name + " cannot be read");
}

void WriteValues(const Field& f, const SavedGame& game, int entry, std::string& out) {
    out += f.name;
    out += ' ';
    for (int i = 0; i < f.count; ++i) {
        const int v = f.at.get(game, entry, i);
        switch (f.kind) {
        case Kind::Numbers:
            if (i > 0) out += ' ';
            out += std::to_string(v);
            break;
        case Kind::Letters:
            out += f.letters[v];
            break;
        case Kind::Word:
            out += f.words[v];
            break;
        case Kind::Square:
            out += IsPlayingSquare(v) ? SquareName(v) : "none";
            break;
        }
    }
    out += '\n';
}

// What follows from the fields: the ring, the counts and the human's
// colour, of the position and of every entry of the line.
void Complete(GameState& g) {
    const auto complete = [](std::int32_t* board, std::int32_t& computer, std::int32_t& human) {
        computer = human = 0;
        for (int s = 0; s < BoardSize; ++s) {
            if (!IsPlayingSquare(s)) board[s] = Border;
            computer += board[s] == ComputerCode ? 1 : 0;
            human += board[s] == HumanCode ? 1 : 0;
        }
    };
    complete(g.Board, g.ComputerDiscs, g.HumanDiscs);
    g.HumanImage = 3 - g.ComputerImage;
    for (int n = 0; n < RecordSize; ++n) {
        if (g.RecordInLine[n] == 0) continue;
        RecordEntry& e = g.GameRecord[n];
        complete(e.Board, e.ComputerDiscs, e.HumanDiscs);
        e.HumanImage = 3 - e.ComputerImage;
    }
}

} // namespace

bool StartsGameFile(std::string_view firstLine) {
    return firstLine.substr(0, GameFileName.size()) == GameFileName;
}

std::string WriteGameFile(const SavedGame& game) {
    const GameState& g = game.game();
    const int version = VersionOf(g);
    std::string out(GameFileName);
    out += ' ' + std::to_string(version) + '\n';
    for (const Field& f : GameFields) {
        if (f.since <= version) WriteValues(f, game, 0, out);
    }
    for (int n = 0; n <= LastEntryOf(version); ++n) {
        if (g.RecordInLine[n] == 0) continue;
        out += "Entry " + std::to_string(n) + '\n';
        for (const Field& f : EntryFields) WriteValues(f, game, n, out);
    }
    out += "End\n";
    return out;
}

ReadResult ReadGameFile(const std::vector<TextLine>& lines) {
    const TextLine& head = lines.front();
    if (head.text.find('\r') != std::string_view::npos) {
        return ReadResult::Fault(head.number, "the lines end in a carriage return alone; line "
                                              "ends are a line feed, with or without one");
    }
    const std::string_view rest = head.text.substr(GameFileName.size());
    const std::vector<std::string_view> version = Words(rest);
    const std::optional<long long> number =
        version.size() == 1 && IsBlank(rest[0]) ? Integer(version[0]) : std::nullopt;
    if (!number || *number < 1) {
        return ReadResult::Fault(head.number, "the first line names no version of the format");
    }
    if (*number > GameFileVersion) {
        return ReadResult::Fault(head.number, "the file is of version " + std::to_string(*number) +
                                                  "; this Wexel reads versions up to " +
                                                  std::to_string(GameFileVersion));
    }

    SavedGame game;
    GameState& g = game.game();
    bool seen[GameFieldCount] = {};
    int fieldLines[GameFieldCount] = {};
    bool entrySeen[EntryFieldCount] = {};
    int entry = -1;
    int entryLine = 0;
    int entryLines[RecordSize] = {};
    bool ended = false;
    // A fault when the entry block just read lacks a field.
    const auto closeEntry = [&]() -> std::optional<ReadResult> {
        if (entry < 0) return std::nullopt;
        for (int i = 0; i < EntryFieldCount; ++i) {
            if (!entrySeen[i]) {
                return ReadResult::Fault(entryLine, "entry " + std::to_string(entry) + " has no " +
                                                        std::string(EntryFields[i].name));
            }
        }
        return std::nullopt;
    };

    for (std::size_t k = 1; k < lines.size(); ++k) {
        const TextLine& line = lines[k];
        if (ended) return ReadResult::Fault(line.number, "text after End");
        std::vector<std::string_view> words = Words(line.text);
        const std::string_view name = words.front();
        words.erase(words.begin());
        if (name == "End") {
            if (!words.empty())
                return ReadResult::Fault(line.number, "End stands alone on its line");
            if (auto fault = closeEntry()) return std::move(*fault);
            ended = true;
        } else if (name == "Entry") {
            if (auto fault = closeEntry()) return std::move(*fault);
            const std::optional<long long> n = words.size() == 1 ? Integer(words[0]) : std::nullopt;
            if (!n || *n < 0 || *n > LastEntryOf(int(*number))) {
                return ReadResult::Fault(line.number, "Entry needs a move number from 0 to " +
                                                          std::to_string(LastEntryOf(int(*number))));
            }
            if (*n == entry) {
                return ReadResult::Fault(line.number,
                                         "entry " + std::to_string(*n) + " is given twice");
            }
            if (*n < entry) {
                return ReadResult::Fault(
                    line.number, "entry " + std::to_string(*n) + " comes after entry " +
                                     std::to_string(entry) + "; entries go by rising move number");
            }
            entry = int(*n);
            entryLine = line.number;
            entryLines[entry] = line.number;
            g.RecordInLine[entry] = 1;
            for (bool& s : entrySeen) s = false;
        } else {
            const Field* fields = entry < 0 ? GameFields : EntryFields;
            const int count = entry < 0 ? GameFieldCount : EntryFieldCount;
            const Field* f = FindField(fields, count, name, int(*number));
            if (!f) {
                if (entry >= 0 && FindField(GameFields, GameFieldCount, name)) {
                    return ReadResult::Fault(line.number,
                                             std::string(name) + " belongs before the first Entry");
                }
                return ReadResult::Fault(line.number, "unknown field " + Quoted(name));
            }
            bool& given = entry < 0 ? seen[f - GameFields] : entrySeen[f - EntryFields];
            if (given) return ReadResult::Fault(line.number, std::string(name) + " is given twice");
            given = true;
            if (entry < 0) fieldLines[f - GameFields] = line.number;
            if (auto fault = ReadValues(*f, words, line.number, game, std::max(entry, 0))) {
                return std::move(*fault);
            }
        }
    }
    const int lastLine = lines.back().number;
    if (!ended)
        return ReadResult::Fault(lastLine, "the file ends before its End line: it is cut short");
    for (int i = 0; i < GameFieldCount; ++i) {
        if (!seen[i] && GameFields[i].since <= *number)
            return ReadResult::Fault(lastLine, std::string(GameFields[i].name) + " is missing");
    }
    // The search's depth follows the schedule: only the level commands'
    // schedules keep every reply as bounded as the deepest level's.
    if (!IsScheduleOfLevel(g.LevelNumber, g.LevelSchedule)) {
        const int at = int(FindField(GameFields, GameFieldCount, "LevelSchedule") - GameFields);
        return ReadResult::Fault(fieldLines[at], "LevelSchedule is not the schedule of LevelNumber " +
                                                     std::to_string(g.LevelNumber));
    }
    for (int n = 0; n < RecordSize; ++n) {
        if (g.RecordInLine[n] != 0 && n > g.RecordLength) {
            return ReadResult::Fault(entryLines[n],
                                     "entry " + std::to_string(n) +
                                         " lies beyond the end of the record, RecordLength " +
                                         std::to_string(g.RecordLength));
        }
    }
    Complete(g);
    ReadResult r;
    r.game = std::move(game);
    return r;
}

} // namespace wexel
