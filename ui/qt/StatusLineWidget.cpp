#include "ui/qt/StatusLineWidget.h"

#include <QHBoxLayout>
#include <QLabel>

#include "seam/Window.h"
#include "ui/qt/DiscIcon.h"
#include "ui/qt/Fonts.h"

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
    computerDisc_ = MakeLabel({}, "StatusComputerDisc", this);
    computerName_ = MakeLabel(QStringLiteral("wexel"), "StatusComputer", this);
    humanDisc_ = MakeLabel({}, "StatusHumanDisc", this);
    humanName_ = MakeLabel(QStringLiteral("you"), "StatusHuman", this);
    text_ = MakeLabel({}, "StatusText", this);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(4);
    row->addWidget(computerDisc_);
    row->addWidget(computerName_);
    row->addSpacing(10);
    row->addWidget(humanDisc_);
    row->addWidget(humanName_);
    row->addSpacing(16);
    row->addWidget(text_);
    row->addStretch(1);
}

void StatusLineWidget::showLine(const StatusLine& line) {
    if (line == shown_) return;
    shown_ = line;
    for (QWidget* side : {computerDisc_, computerName_, humanDisc_, humanName_}) {
        side->setVisible(line.ShowsSides);
    }
    setDisc(computerDisc_, line.ComputerImage);
    setDisc(humanDisc_, line.HumanImage);
    text_->setText(QString::fromStdString(line.Text));
}

QString StatusLineWidget::text() const {
    return text_->text();
}

void StatusLineWidget::setDisc(QLabel* label, int image) {
    if (image != LightDisc && image != DarkDisc) return;
    label->setPixmap(DiscIcon(discCells_[image - LightDisc], DiscSize, devicePixelRatioF()));
}

} // namespace wexel
