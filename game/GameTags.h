// The players, date, place and result of a game as optional lines of the
// Wexel game file, written just before its End line:
//   BlackPlayer <text>, WhitePlayer <text>, Date <text>, Place <text>,
//   Result <text>
// A file without them is the file of a game that names none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/GameText.h"
#include "game/SavedGame.h"

namespace wexel {

// The longest text a tag keeps, in bytes.
inline constexpr std::size_t MaxTagSize = 200;

// Whether `line` is a tag line; if it is, its value is put into `tags`, or
// `fault` says why it cannot be.
bool TakeTagLine(const TextLine& line, GameTags& tags, std::optional<ReadResult>& fault);

// The tag lines of the tags that are given, each ending with a line break.
std::string TagLines(const GameTags& tags);

// A text from outside made fit for a tag: control characters become blanks,
// blanks at either end go, and it is cut to MaxTagSize bytes on a character
// boundary.
std::string TagText(std::string_view text);

} // namespace wexel
