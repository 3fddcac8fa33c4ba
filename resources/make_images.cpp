// Writes the game's pictures into the folder given as the first argument:
// the board cells (cell0.png, cell1.png, ...), the three 40 x 40 pictures of
// the setup buttons and the application icon in every size (wexel-32.png,
// ...), all at ratio 1, which the program carries; and, in hicolor/ below it, the icon in every
// size and as SVG under the name given as the second argument, for the desktop,
// and the icon of a saved game under the name given as the third.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdio>

#include "resources/IconDesign.h"
#include "resources/PictureDesigns.h"

namespace {

using namespace wexel::pictures;

bool Report(bool ok, const QString& path) {
    if (!ok) std::fprintf(stderr, "make_images: cannot write %s\n", qPrintable(path));
    return ok;
}

bool Save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    return Report(dir.mkpath(QFileInfo(path).path()) && image.save(path, "PNG"), path);
}

bool SaveText(const QByteArray& text, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    return Report(dir.mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
                      file.write(text) == text.size(),
                  path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: make_images <output folder> <icon name> <game file icon name>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QString iconName = QString::fromLocal8Bit(argv[2]);
    bool ok = true;
    for (int i = 0; i < int(CellDesigns().size()); ++i) {
        ok &= Save(DrawCell(i), dir, QStringLiteral("cell%1.png").arg(i));
    }
    ok &= Save(DrawButtonPicture(ButtonPicture::PutWhite), dir, QStringLiteral("putwhite.png"));
    ok &= Save(DrawButtonPicture(ButtonPicture::PutBlack), dir, QStringLiteral("putblack.png"));
    ok &= Save(DrawButtonPicture(ButtonPicture::PutNothing), dir, QStringLiteral("putnothing.png"));
    for (int size : IconSizes) {
        const QImage icon = DrawIcon(size);
        ok &= Save(icon, dir, QStringLiteral("wexel-%1.png").arg(size));
        ok &= Save(icon, dir, QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(iconName));
    }
    ok &= SaveText(IconSvg(), dir, QStringLiteral("hicolor/scalable/apps/%1.svg").arg(iconName));
    const QString fileIcon = QString::fromLocal8Bit(argv[3]);
    for (int size : IconSizes) {
        ok &= Save(DrawGameFileIcon(size), dir,
                   QStringLiteral("hicolor/%1x%1/mimetypes/%2.png").arg(size).arg(fileIcon));
    }
    ok &= SaveText(GameFileIconSvg(), dir,
                   QStringLiteral("hicolor/scalable/mimetypes/%1.svg").arg(fileIcon));
    return ok ? 0 : 1;
}
