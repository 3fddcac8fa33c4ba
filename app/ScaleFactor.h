// The scale factor of the whole window, as the environment gives it to Qt
// (QT_SCALE_FACTOR). One that no window can be drawn at (zero, negative,
// not a number, huge) is replaced by 1 before Qt reads it.
#pragma once

#include <optional>
#include <string>

namespace wexel {

inline constexpr double LeastScaleFactor = 0.25;
inline constexpr double GreatestScaleFactor = 8;

// Sets QT_SCALE_FACTOR to 1 when it holds anything but a number from
// LeastScaleFactor to GreatestScaleFactor, and returns the one-line warning
// to show; nothing when it is unset, empty or good.
std::optional<std::string> KeepScaleFactorDrawable();

} // namespace wexel
