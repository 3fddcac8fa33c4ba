#include "app/TAboutBox.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

#include <functional>

#include "app/Links.h"
#include "ui/qt/Fonts.h"

namespace wexel {

namespace {

const QColor BoxColor(222, 231, 222);

// A label that reacts to a click like a button: on release of the left
// button over the label that it was pressed on.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        setPalette(p);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click) onClick_();
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

// A panel with a raised inner and a lowered outer bevel, one pixel each.
class BevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor light = Qt::white;
        const QColor shadow(128, 128, 128);
        auto ring = [&p](QRect r, const QColor& topLeft, const QColor& bottomRight) {
            p.setPen(topLeft);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        };
        ring(rect(), shadow, light);
        ring(rect().adjusted(1, 1, -1, -1), light, shadow);
    }
};

QLabel* PlaceLabel(QLabel* label, const char* name, int top) {
    label->setObjectName(QString::fromLatin1(name));
    label->move(24, top);
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    // A title of its own, told apart from the main window's in the task bar.
    setWindowTitle(QStringLiteral("About Wexel"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    resize(184, 250);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, BoxColor);
    setPalette(palette);
    setFont(DesignFont(DesignFace::MsSansSerif, 11));

    auto* panel = new BevelPanel(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 16, 169, 177);

    QLabel* product = PlaceLabel(new QLabel(QStringLiteral("Wexel"), panel), "ProductName", 16);
    product->setFont(DesignFont(DesignFace::MsSansSerif, 13, Bold));
    product->adjustSize();
    PlaceLabel(new QLabel(QStringLiteral("Version 5.5"), panel), "Version", 48);
    PlaceLabel(new QLabel(QStringLiteral("Made by the Wexel team"), panel), "Copyright", 80);

    auto* comments =
        new LinkLabel(QString::fromLatin1(links::MakerEmail), panel, [this] { homepage(); });
    comments->setObjectName(QStringLiteral("Comments"));
    comments->setFont(DesignFont(DesignFace::Tahoma, 11));
    comments->setWordWrap(true);
    comments->move(24, 112);
    // Wraps inside the panel, growing downwards.
    const int wrapWidth = panel->width() - 24 - 8;
    comments->resize(wrapWidth, comments->heightForWidth(wrapWidth));

    auto* web =
        new LinkLabel(QString::fromLatin1(links::MakerHost), panel, [this] { Label1Click(); });
    PlaceLabel(web, "Label1", 136);

    auto* ok = new QPushButton(QStringLiteral("ok"), this);
    ok->setObjectName(QStringLiteral("dxButton1"));
    ok->setFont(DesignFont(DesignFace::Tahoma, 13));
    ok->setGeometry(56, 208, 73, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::homepage() {
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("mailto:") + QString::fromLatin1(links::MakerEmail)));
}

void TAboutBox::Label1Click() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(links::MakerPage)));
}

void TAboutBox::showEvent(QShowEvent* event) {
    // Placed at the centre of the desktop each time it opens.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    }
    QDialog::showEvent(event);
}

} // namespace wexel
