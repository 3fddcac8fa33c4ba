#include "ui/qt/MoveListWidget.h"

#include "seam/Window.h"
#include "ui/qt/DiscIcon.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Translation.h"

namespace wexel {

namespace {

constexpr int DiscSize = 12;

} // namespace

MoveListWidget::MoveListWidget(const QPixmap& lightDisc, const QPixmap& darkDisc, QWidget* parent)
    : QListWidget(parent), discCells_{lightDisc, darkDisc} {
    setObjectName(QStringLiteral("MoveList"));
    setFont(DesignFont(DesignFace::MsSansSerif, 11));
    setIconSize(QSize(DiscSize, DiscSize));
    // The list shows the game; it takes neither the keyboard, which belongs
    // to the board and the buttons, nor a selection of its own: the row
    // highlighted is always the position on the board.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = this->row(item);
        if (row < 0 || row >= int(list_.size())) return;
        const MoveListItem& shown = list_[row];
        if (shown.Entry >= 0 && shown.Reachable && onEntryClicked) onEntryClicked(shown.Entry);
    });
}

void MoveListWidget::showList(const MoveList& list) {
    if (list == list_) return;
    list_ = list;
    clear();
    QListWidgetItem* current = nullptr;
    for (const MoveListItem& entry : list_) {
        auto* item = new QListWidgetItem(Translated(entry.Text), this);
        if (entry.Image == LightDisc || entry.Image == DarkDisc) {
            item->setIcon(
                DiscIcon(discCells_[entry.Image - LightDisc], DiscSize, devicePixelRatioF()));
        }
        // Rows navigation cannot reach look disabled; passes are no
        // positions of their own and take no click.
        const bool enabled = entry.Entry < 0 || entry.Reachable || entry.Shown;
        item->setFlags(enabled ? Qt::ItemIsEnabled : Qt::NoItemFlags);
        if (entry.Shown) {
            item->setBackground(palette().brush(QPalette::Highlight));
            item->setForeground(palette().brush(QPalette::HighlightedText));
            current = item;
        }
    }
    if (current)
        scrollToItem(current);
    else
        scrollToBottom();
}

} // namespace wexel
