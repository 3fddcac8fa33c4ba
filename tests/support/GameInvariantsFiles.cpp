// The game-file commands: Copy moves, Paste game, "Save game..." and
// "Open game...".
#include "support/GameInvariantsCommon.h"

namespace wexel::test {

using namespace invariants;

// Copying may change neither the game nor what is painted. The text is read back by
// readCopiedMoves or readCopiedPosition, and only text that passes goes into copied_, which
// checkPaste later compares with the clipboard. After a failure copied_ still holds the earlier
// copy, if there was one.
void GameInvariants::checkCopy() {
    const GameState& g = script_.state();
    expectSame(0);
    expectNothingPainted();
    const std::optional<std::string>& clipboard = script_.window().clipboard;
    if (!clipboard) {
        fail("Copy moves put no text on the clipboard");
        return;
    }
    Copied c;
    c.text = *clipboard;
    const std::string& t = c.text;
    // The first character tells the two forms apart: a list of moves starts with a column letter
    // from a to h, a position with X, O or a dash. An empty text counts as a position and fails
    // there, since 66 characters are expected.
    c.transcript = !t.empty() && t[0] >= 'a' && t[0] <= 'h';
    // A game from the standard start without setup is copied as its moves.
    if (course_.plain && !course_.invertedStart && g.MoveNumber >= 1 && !c.transcript) {
        fail("Copy moves gave \"", t, "\" instead of the moves of the game");
        return;
    }
    if (c.transcript ? !readCopiedMoves(c) : !readCopiedPosition(c)) return;
    copied_ = std::move(c);
}

// The moves, replayed by the plain rules from the standard start with the
// passes where a side has no move, give every entry of the line.
bool GameInvariants::readCopiedMoves(Copied& c) {
    const GameState& g = script_.state();
    const std::string& t = c.text;
    const int length = g.RecordLength;
    if (t.size() % 2 != 0 || static_cast<int>(t.size()) != 2 * length) {
        fail("Copy moves gave \"", t, "\" for a line of ", length, " moves");
        return false;
    }
    Colours board = StandardStart();
    int side = Black;
    // Index 0 stands for the start position, which no move led to, so that index k in all four
    // vectors belongs to entry k of the record.
    c.boards.push_back(board);
    c.movers.push_back(0);
    c.squares.push_back(0);
    c.passed.push_back(0);
    for (int k = 1; k <= length; ++k) {
        const char column = t[2 * (k - 1)];
        const char row = t[2 * (k - 1) + 1];
        if (column < 'a' || column > 'h' || row < '1' || row > '8') {
            fail("Copy moves gave \"", t, "\": move ", k, " is no square");
            return false;
        }
        const int square = SquareOf(column - 'a' + 1, row - '0');
        // A side without a move passes before move k, so the pass is noted at the last index so
        // far, k - 1, the position in which it happened. If the other side has no move either,
        // PlainPlay gives 0 below and the text is rejected.
        if (!HasMove(board, side)) {
            c.passed.back() = side;
            side = 3 - side;
        }
        if (PlainPlay(board.data(), square, side) == 0) {
            fail("Copy moves gave \"", t, "\": move ", k, " is not legal");
            return false;
        }
        // The comparison is by colours, not by the codes for human and computer, so it holds
        // whichever side plays Black.
        if (!InRecord(k) || g.RecordInLine[k] == 0 || ColoursOf(g.GameRecord[k]) != board) {
            fail("Copy moves gave \"", t, "\": move ", k, " does not give entry ", k);
            return false;
        }
        c.boards.push_back(board);
        c.movers.push_back(side);
        c.squares.push_back(square);
        c.passed.push_back(0);
        side = 3 - side;
    }
    // The human gets the colour that did not move last, even if that side must pass next. A
    // transcript is not empty and has two characters a move, so there is at least one mover
    // besides the 0 at the front.
    c.human = 3 - c.movers.back();
    return true;
}

// The board in rows from the top, then the side to move: the human's, but
// for a recorded position in which the computer moves next.
bool GameInvariants::readCopiedPosition(Copied& c) {
    const GameState& g = script_.state();
    const Colours board = ColoursOf(g.Board, g.ComputerImage, g.HumanImage);
    // The text is built row by row, so y is the outer loop. The standard start gives ---OX--- as
    // its fourth row: white on square 44, then black on square 54.
    std::string expected;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int colour = board[SquareOf(x, y)];
            expected += colour == Black ? 'X' : colour == White ? 'O' : '-';
        }
    }
    // A turn mark that is not the human's is not enough, because it also stands where the human
    // must pass. Only if the human has a legal move as well is the computer really next; otherwise
    // the text names the human's colour.
    const bool computerToMove =
        g.MoveNumber > 0 && !HumanTurn(g) && PlainHasMove(g.Board, HumanCode);
    // This is the colour named as next to move, which may be the computer's in the copied game. A
    // paste hands that colour to the human, so checkPastedCopy expects the sides to be exchanged
    // then.
    c.human = computerToMove ? g.ComputerImage : g.HumanImage;
    expected += c.human == Black ? " X" : " O";
    if (c.text != expected) {
        fail("Copy moves gave \"", c.text, "\" instead of \"", expected, "\"");
        return false;
    }
    // Only the board is stored. The movers, squares and passes stay empty for a position, so the
    // paste checks may read them only when transcript is set.
    c.boards.push_back(board);
    return true;
}

void GameInvariants::checkPaste() {
    const RecordingFileWindow& w = script_.window();
    if (copied_ && w.clipboard && *w.clipboard == copied_->text) {
        checkPastedCopy(*copied_);
        return;
    }
    // Anything else on the clipboard holds no game: a message, and nothing
    // changes.
    expectSame(0);
    expectNothingPainted();
    if (w.messages.size() != windowBefore_.messages + 1) {
        fail("a paste of no game showed ", w.messages.size() - windowBefore_.messages, " messages");
    }
    ++seen_.pastesRefused;
}

// The pasted game is compared with what the copy was read as, not with the game on the screen
// before the paste. A refusal ends the check at once, as there is then no new game to compare.
void GameInvariants::checkPastedCopy(const Copied& c) {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    const RecordingFileWindow& w = script_.window();
    opened_ = true;
    if (w.messages.size() != windowBefore_.messages) {
        fail("the paste of a copied game was refused: ", w.messages.back());
        return;
    }
    const Colours& last = c.boards.back();
    if (ColoursOf(g.Board, g.ComputerImage, g.HumanImage) != last) {
        fail("the pasted game shows another board than the copied one");
    }
    if (g.HumanImage != c.human || g.ComputerImage != 3 - c.human) {
        fail("the pasted game gives the human colour ", g.HumanImage, ", not ", c.human);
    }
    int discs = 0;
    for (int s = 11; s <= 88; ++s) discs += IsPlayingSquare(s) && last[s] != 0 ? 1 : 0;
    // The boards of a transcript include the start, so three moves give four boards and n = 3. A
    // lone position is numbered by its discs beyond the first four: 20 discs give 16, and three
    // discs give 0 instead of -1.
    const int n = c.transcript ? static_cast<int>(c.boards.size()) - 1 : std::max(discs - 4, 0);
    if (g.MoveNumber != n || g.RecordLength != n) {
        fail("the pasted game is at MoveNumber ", g.MoveNumber, ", RecordLength ", g.RecordLength,
             " instead of ", n);
    }
    checkPastedLine(c, n);
    const int lastMove = c.transcript ? c.squares.back() : 0;
    if (g.LastMove != lastMove) fail("the pasted game's LastMove is ", Name(g.LastMove));
    if (!HasGridWeights(g.SquareWeights, n)) fail("the pasted game has odd weights");

    checkPastedTurn(n);
    if (g.HintBlocked != 1 || g.SetupModeOn != 0) fail("the pasted game left the hint or setup on");
    // What the player chose stays.
    if (g.ShowMovesOn != b.ShowMovesOn || g.SetupPiece != b.SetupPiece ||
        g.LevelNumber != b.LevelNumber || !Same(g.LevelSchedule, b.LevelSchedule)) {
        fail("the paste changed Show moves, the setup piece or the level");
    }
    if (w.isChecked(Control::Invertdiscs1) !=
        windowBefore_.checked[static_cast<int>(Control::Invertdiscs1)]) {
        fail("the paste changed the check mark of Invert discs");
    }
    // Switch colors is expected only before the first move and with the human playing Black. The
    // number 0 arises here only from a copied position of at most four discs, since a transcript
    // has at least one move.
    const bool startOptions = n == 0 && c.human == Black;
    if (w.enabled(Control::Change_side) != startOptions) {
        fail("the pasted game ", startOptions ? "does not offer" : "offers", " Switch colors");
    }
    expectRedrawn(true);
    if (!Differences(b, g).empty()) ++seen_.pastesChanged;
    course_ = Course{};
    course_.plain = c.transcript;
    // A position of fewer than four discs starts above the discs' count.
    course_.setupExits = std::max(4 - discs, 0);
}

// The line of play: each position of the copied moves, or the one position
// copied, at move number n.
void GameInvariants::checkPastedLine(const Copied& c, int n) {
    const GameState& g = script_.state();
    // The loop runs over the whole record, not just up to n, so that entries left in the line by
    // the game before the paste are found too.
    for (int k = 0; k < RecordSize; ++k) {
        // The line of a transcript starts at 1, without the start position: three moves expect
        // entries 1, 2 and 3. A lone position expects entry n and no other.
        const bool inLine = c.transcript ? k >= 1 && k <= n : k == n;
        if ((g.RecordInLine[k] != 0) != inLine) {
            fail("the pasted game has entry ", k, inLine ? " missing from" : " in", " the line");
            continue;
        }
        // The vectors of a transcript end at index n, so the test k < n also keeps the reads of
        // passed[k] here and movers[k + 1] below inside them.
        const int passer = c.transcript && k < n ? c.passed[k] : 0;
        const int passCode = passer == 0 ? 0 : passer == c.human ? HumanCode : ComputerCode;
        if (g.SidePassed[k] != passCode) {
            fail("the pasted game has SidePassed[", k, "] ", int(g.SidePassed[k]), ", not ",
                 passCode);
        }
        // The mark at k says who moves from that position, so it is compared with the mover of k +
        // 1. Entry 0 is checked too, although it is not in the line; the mark at n is left to
        // checkPastedTurn.
        if (c.transcript && k < n && g.HumanToMove[k] != (c.movers[k + 1] == c.human ? 1 : 0)) {
            fail("the pasted game has HumanToMove[", k, "] ", int(g.HumanToMove[k]));
        }
        if (!inLine) continue;
        const RecordEntry& e = g.GameRecord[k];
        const Colours& expected = c.transcript ? c.boards[k] : c.boards.back();
        if (ColoursOf(e) != expected)
            fail("the pasted game's entry ", k, " is not the copied position");
        const int move = c.transcript ? c.squares[k] : 0;
        if (e.LastMove != move)
            fail("the pasted game's entry ", k, " names the move ", Name(e.LastMove));
        // Each entry is judged by its own number, not by that of the position shown: entry 39
        // needs the opening weights and entry 40 the endgame weights, even within one pasted game.
        if (!HasGridWeights(e.SquareWeights, k))
            fail("the pasted game's entry ", k, " has odd weights");
    }
}

// Whose turn the pasted game at move number n gives, its PASS and its result.
void GameInvariants::checkPastedTurn(int n) {
    const GameState& g = script_.state();
    const RecordingFileWindow& w = script_.window();
    const bool humanMoves = PlainHasMove(g.Board, HumanCode);
    const bool finished = !humanMoves && !PlainHasMove(g.Board, ComputerCode);
    // The human's pass flag is set wherever the human has no move, in a finished game too. PASS
    // itself shows only if the computer can still move, so the two conditions differ.
    if (g.HumanPassFlag != (humanMoves ? 0 : 1) || g.ComputerPassFlag != 0) {
        fail("the pasted game has pass flags ", g.HumanPassFlag, "/", g.ComputerPassFlag);
    }
    if (TurnMarkAt(g, n) != (humanMoves ? 1 : 0)) fail("the pasted game's turn mark is wrong");
    if (w.visible(Control::btnpass) != (!humanMoves && !finished)) {
        fail("the pasted game ", w.visible(Control::btnpass) ? "shows" : "hides", " PASS");
    }
    const std::string result = finished ? ResultText(g.ComputerDiscs, g.HumanDiscs) : "           ";
    if (w.textOf(Control::lblover) != result) {
        fail("the pasted game's result reads \"", w.textOf(Control::lblover), "\"");
    }
}

void GameInvariants::checkSave(const Action& a) {
    const RecordingFileWindow& w = script_.window();
    expectSame(0);
    expectNothingPainted();
    // A cancelled save leaves the earlier snapshot in place, and a later open is still compared
    // with that one.
    if (a.cancelled) return;
    if (w.messages.size() != windowBefore_.messages) {
        fail("the game could not be saved: ", w.messages.back());
        return;
    }
    // With the error code passed in, a file that is not there makes the test false instead of
    // throwing, so it is reported like the other failures.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(script_.gameFile(), ec))
        fail("Save game... wrote no file");
    // The snapshot is allocated at the first save and overwritten by later ones. While it is null,
    // checkOpen expects the command to find no file.
    if (!saved_) saved_ = std::make_unique<GameState>();
    *saved_ = script_.state();
    // The legal-move map is worked out afresh by every drawing of the
    // markers, the one that shows an opened game too.
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            saved_->LegalMap[x][y] = PlainLegal(saved_->Board, SquareOf(x, y), HumanCode) ? 1 : 0;
        }
    }
    // The window from before the command serves as the saved one, because a save is expected to
    // leave the controls as they were.
    savedWindow_ = windowBefore_;
    savedCourse_ = course_;
}

// An open that is cancelled or has no save behind it must change nothing. Otherwise the whole
// state and the game's controls are compared with what checkSave kept, whatever was played in
// between.
void GameInvariants::checkOpen(const Action& a) {
    const RecordingFileWindow& w = script_.window();
    if (a.cancelled || !saved_) {
        expectSame(0);
        expectNothingPainted();
        // Without a save the file is not there.
        const std::size_t messages = a.cancelled ? 0 : 1;
        if (w.messages.size() != windowBefore_.messages + messages) {
            fail("Open game... showed ", w.messages.size() - windowBefore_.messages, " messages");
        }
        return;
    }
    opened_ = true;
    if (w.messages.size() != windowBefore_.messages) {
        fail("the saved game does not open: ", w.messages.back());
        return;
    }
    if (const std::string d = Differences(*saved_, script_.state()); !d.empty()) {
        fail("the opened game differs from the saved one: ", d);
    }
    // The controls that belong to the game are as they were at the save.
    const WindowShot now = Shoot(w);
    for (const Control c :
         {Control::btnpass, Control::Hint1, Control::Hintb, Control::Change_side,
          Control::Invertdiscs1, Control::Showmoves1, Control::Setupboard, Control::putwhite,
          Control::putblack, Control::putnothing, Control::white, Control::black, Control::lblover,
          Control::Fun11, Control::Fun21, Control::Candidatemaster1, Control::Master1,
          Control::Gmaster1, Control::Wexel1}) {
        const int i = static_cast<int>(c);
        if (now.visible[i] != savedWindow_.visible[i] ||
            now.enabled[i] != savedWindow_.enabled[i] ||
            now.checked[i] != savedWindow_.checked[i] || now.text[i] != savedWindow_.text[i]) {
            fail("the opened game shows ", NameOf(c), " otherwise than when it was saved");
        }
    }
    expectRedrawn(true);
    // The opened game goes on from its own past, so the notes on setup and navigation return to
    // those of the save and drop those of the game just left.
    course_ = savedCourse_;
    ++seen_.opened;
}

} // namespace wexel::test
