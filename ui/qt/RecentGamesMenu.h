// "Open recent" in the Game menu, under "Open game...": one item per game
// of the recent list, filled afresh each time the Game menu opens (another
// window of the game may have added to the list), greyed while the list is
// empty. Choosing an item opens the game as "Open game..." would.
#pragma once

#include <QMenu>

#include <functional>

namespace wexel {

class GameController;

class RecentGamesMenu : public QMenu {
    Q_OBJECT
public:
    // `controller` gives the window's logic, or null before it exists.
    RecentGamesMenu(QMenu* gameMenu, std::function<GameController*()> controller);

    // Reads the list and makes the items.
    void refresh();

private:
    std::function<GameController*()> controller_;
};

} // namespace wexel
