#include "ui/qt/StatusLineWidget.h"

#include <QHBoxLayout>
#include <QLabel>

#include "seam/Window.h"
#include "ui/qt/DiscIcon.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Translation.h"

namespace wexel {

namespace {

constexpr int DiscSize = 12;

QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(DesignFont(DesignFace::MsSansSerif, 11));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

StatusLineWidget::StatusLineWidget(const QPixmap& lightDisc, const QPixmap& darkDisc,
                                   QWidget* parent)
    : QWidget(parent), discCells_{lightDisc, darkDisc} {
    setObjectName(QStringLiteral("StatusLine"));
    // The two sides come and go together, with the room they take.
    sides_ = new QWidget(this);
    computerDisc_ = MakeLabel({}, "StatusComputerDisc", sides_);
    computerName_ = MakeLabel(QStringLiteral("wexel"), "StatusComputer", sides_);
    humanDisc_ = MakeLabel({}, "StatusHumanDisc", sides_);
    humanName_ = MakeLabel(QStringLiteral("you"), "StatusHuman", sides_);
    auto* sides = new QHBoxLayout(sides_);
    sides->setContentsMargins(0, 0, 16, 0);
    sides->setSpacing(4);
    sides->addWidget(computerDisc_);
    sides->addWidget(computerName_);
    sides->addSpacing(10);
    sides->addWidget(humanDisc_);
    sides->addWidget(humanName_);

    text_ = MakeLabel({}, "StatusText", this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(0);
    row->addWidget(sides_);
    row->addWidget(text_);
    row->addStretch(1);
    level_ = MakeLabel({}, "StatusLevel", this);
    row->addWidget(level_);
}

void StatusLineWidget::showLine(const StatusLine& line) {
    if (line == shown_) return;
    shown_ = line;
    sides_->setVisible(line.ShowsSides);
    setDisc(computerDisc_, line.ComputerImage);
    setDisc(humanDisc_, line.HumanImage);
    text_->setText(Translated(line.Text));
    // In board setup the line explains the buttons and needs the room.
    level_->setText(Translated(line.Level));
    level_->setVisible(line.ShowsSides);
}

QString StatusLineWidget::text() const {
    return text_->text();
}

void StatusLineWidget::setDisc(QLabel* label, int image) {
    if (image != LightDisc && image != DarkDisc) return;
    label->setPixmap(DiscIcon(discCells_[image - LightDisc], DiscSize, devicePixelRatioF()));
}

} // namespace wexel
