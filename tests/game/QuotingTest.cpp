// Text quoted in a message, in the three forms the messages use: a file
// name whole, a word of a game file cut to 24 bytes with '?' for control
// codes, a tool's input cut to 80 bytes with \xHH.
#include <gtest/gtest.h>

#include <string>

#include "game/Text.h"

namespace wexel {
namespace {

using namespace std::string_literals;

struct QuotingCase {
    const char* name;
    const Quoting& how;
    std::string text;
    std::string quoted;
};

TEST(Quoting, WritesEachFormByteForByte) {
    const std::string a24(24, 'a');
    const std::string b80(80, 'b');
    const QuotingCase cases[] = {
        {"path, empty", PathQuoting, "", "\"\""},
        {"path, as it is", PathQuoting, "/tmp/my game.wexel", "\"/tmp/my game.wexel\""},
        {"path, any byte kept", PathQuoting, "a\"\\\n\x7f\xc3\xa9", "\"a\"\\\n\x7f\xc3\xa9\""},
        {"path, long, not cut", PathQuoting, std::string(300, 'p'), "\"" + std::string(300, 'p') + "\""},
        {"word, empty", WordQuoting, "", "\"\""},
        {"word, 24 bytes", WordQuoting, a24, "\"" + a24 + "\""},
        {"word, 25 bytes", WordQuoting, a24 + "z", "\"" + a24 + "...\""},
        {"word, control codes, DEL, 128 and above", WordQuoting, "a\tb\x01\x7f\x80\xff~ ",
         "\"a?b????~ \""},
        {"word, NUL", WordQuoting, "x\0y"s, "\"x?y\""},
        {"word, backslash and quote kept", WordQuoting, "\\\"", "\"\\\"\""},
        {"word, cut after the bytes are replaced", WordQuoting, std::string(30, '\n'),
         "\"" + std::string(24, '?') + "...\""},
        {"input, empty", InputQuoting, "", "''"},
        {"input, printable", InputQuoting, "e4 f5 ~", "'e4 f5 ~'"},
        {"input, control codes, DEL, 128 and above", InputQuoting, "\x1b[2J\x7f\xc3\xa9",
         "'\\x1b[2J\\x7f\\xc3\\xa9'"},
        {"input, NUL", InputQuoting, "\0"s, "'\\x00'"},
        {"input, backslash as hex", InputQuoting, "a\\b", "'a\\x5cb'"},
        {"input, 80 bytes", InputQuoting, b80, "'" + b80 + "'"},
        {"input, 81 bytes", InputQuoting, b80 + "c", "'" + b80 + "'..."},
        {"other mark, cut at 2", Quoting{'|', 2, Quoting::Ellipsis::Outside, Quoting::Bytes::Kept},
         "abc", "|ab|..."},
    };
    for (const QuotingCase& c : cases) {
        EXPECT_EQ(Quoted(c.text, c.how), c.quoted) << c.name;
    }
}

} // namespace
} // namespace wexel
