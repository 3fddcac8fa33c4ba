// Comparing a file's bytes in a test, with a short report of the first
// difference.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "support/ScratchFolder.h"

namespace wexel::test {

// Compares file contents without printing megabytes: on a difference, the
// sizes and a few bytes around the first differing one.
inline ::testing::AssertionResult SameBytes(const std::optional<std::string>& actual,
                                            std::string_view expected) {
    if (!actual) return ::testing::AssertionFailure() << "no readable file";
    if (*actual == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual->size() && at < expected.size() && (*actual)[at] == expected[at]) ++at;
    const std::size_t from = at < 20 ? 0 : at - 20;
    const auto excerpt = [&](std::string_view s) {
        return ::testing::PrintToString(std::string(s.substr(std::min(from, s.size()), 60)));
    };
    return ::testing::AssertionFailure()
           << "the file has " << actual->size() << " bytes, expected " << expected.size()
           << "; first difference at byte " << at << "\n  file:     " << excerpt(*actual)
           << "\n  expected: " << excerpt(expected);
}

} // namespace wexel::test
