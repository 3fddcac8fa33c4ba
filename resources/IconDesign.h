// The application icon: the program's name in small italic letters above
// the four centre discs of the start position (white top left and bottom
// right, black top right and bottom left).
#pragma once

#include <QByteArray>
#include <QImage>

#include <array>

namespace wexel::pictures {

// The sizes the icon is drawn in, in pixels. 32 is the program's own icon
// of sixteen colours; the others are drawn from the scalable design, the
// three smallest without the lettering, which would be a blur there.
inline constexpr std::array<int, 8> IconSizes = {16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr int ClassicIconSize = 32;

QImage DrawIcon(int size);

// The scalable design as an SVG document.
QByteArray IconSvg();

// The icon of a saved game in a file manager: a sheet of paper with the
// four centre discs on it, in the same sizes and as SVG.
QImage DrawGameFileIcon(int size);
QByteArray GameFileIconSvg();

} // namespace wexel::pictures
