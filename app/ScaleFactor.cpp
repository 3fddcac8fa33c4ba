#include "app/ScaleFactor.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace wexel {

namespace {

constexpr const char* Variable = "QT_SCALE_FACTOR";

bool Drawable(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    double factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(factor) &&
           factor >= LeastScaleFactor && factor <= GreatestScaleFactor;
}

std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, 24)) {
        out += static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127 ? c : '?';
    }
    return text.size() > 24 ? out + "..." : out;
}

} // namespace

std::optional<std::string> KeepScaleFactorDrawable() {
    const char* value = std::getenv(Variable);
    if (value == nullptr || *value == '\0' || Drawable(value)) return std::nullopt;
    std::string warning = "wexel: " + std::string(Variable) + " \"" + Printable(value) +
                          "\" is not a scale factor from 0.25 to 8; the window is drawn at 1";
    setenv(Variable, "1", 1);
    return warning;
}

} // namespace wexel
