#include "ui/qt/RecentGamesMenu.h"

#include <QAction>

#include <string>
#include <vector>

#include "ui/GameController.h"

namespace wexel {

RecentGamesMenu::RecentGamesMenu(QMenu* gameMenu, std::function<GameController*()> controller)
    : QMenu(QStringLiteral("Open recent"), gameMenu), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("OpenRecent1"));
    menuAction()->setObjectName(QStringLiteral("OpenRecent1"));
    setToolTipsVisible(true);
    connect(gameMenu, &QMenu::aboutToShow, this, &RecentGamesMenu::refresh);
    refresh();
}

void RecentGamesMenu::refresh() {
    clear();
    GameController* controller = controller_();
    if (controller == nullptr) {
        menuAction()->setEnabled(false);
        return;
    }
    const RecentGames& recent = controller->recentGames();
    const std::vector<std::string> labels = recent.labels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A "&" in a file name is a letter, not a mnemonic.
        QString text = QString::fromStdString(labels[i]);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = addAction(text);
        item->setObjectName(QStringLiteral("OpenRecent%1").arg(i + 1));
        item->setToolTip(QString::fromStdString(recent.files()[i].string()));
        connect(item, &QAction::triggered, this, [this, i] {
            if (GameController* c = controller_()) c->openRecent(i);
        });
    }
    menuAction()->setEnabled(!labels.empty());
}

} // namespace wexel
