// The maker's addresses shown in the about box. They are fixed here and
// nowhere else; the about box opens exactly these and nothing a user types.
// Both lie in a domain reserved for examples, so no real mailbox or site is
// ever contacted by mistake.
#pragma once

namespace wexel::links {

inline constexpr const char* MakerEmail = "wexel@example.org";
// Shown as a host name without a scheme, opened as a web page.
inline constexpr const char* MakerHost = "wexel.example.org";
inline constexpr const char* MakerPage = "https://wexel.example.org/";

} // namespace wexel::links
