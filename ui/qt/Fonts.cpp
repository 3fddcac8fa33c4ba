#include "ui/qt/Fonts.h"

#include <QStringList>

namespace wexel {

namespace {

// DejaVu Sans comes with the game's dependencies (fonts-dejavu-core) and is
// the closest of the installed faces to all three sans-serif designs: a
// bitmap face without a metric twin would otherwise be guessed by
// fontconfig, and a wider guess cuts captions off.
QStringList StandInFamilies(DesignFace face) {
    switch (face) {
    case DesignFace::MsSansSerif:
    case DesignFace::Arial:
    case DesignFace::Tahoma:
        return {QStringLiteral("DejaVu Sans")};
    }
    return {};
}

} // namespace

QFont DesignFont(DesignFace face, int pixelSize, int style) {
    QFont font;
    font.setFamilies(StandInFamilies(face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold((style & Bold) != 0);
    font.setItalic((style & Italic) != 0);
    return font;
}

} // namespace wexel
