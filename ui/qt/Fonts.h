// The fonts the window was designed with, and the fonts that stand in for
// them. The design names three Windows faces; every one is drawn with a face
// that each installation of the game has, at the design's pixel height and
// style, so that the fixed layout holds wherever the game runs.
#pragma once

#include <QFont>

namespace wexel {

enum class DesignFace { MsSansSerif, Arial, Tahoma };

enum DesignStyle : int { Regular = 0, Bold = 1, Italic = 2 };

// `pixelSize` is the height of the characters in logical pixels.
QFont DesignFont(DesignFace face, int pixelSize, int style = Regular);

} // namespace wexel
