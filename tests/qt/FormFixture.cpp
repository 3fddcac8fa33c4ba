/*
 * Brings up a real window for each test and gives the tests their ways to click it and read it.
 * SetUp builds the form through makeForm, with settings in a temporary folder, and returns once
 * the window is exposed and active. Pictures come by two routes: OnScreen cuts a widget out of
 * what was last painted, while ClientRendered paints it anew, so only the first can reveal a
 * missing repaint.
 */
#include "tests/qt/FormFixture.h"

#include <QAction>
#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "seam/ControlTable.h"

namespace wexel::test {

QImage OnScreen(TForm1& form, QWidget* widget) {
    // On the offscreen platform the window's backing store is its screen.
    // (Grabbing it through QScreen loses half the picture at a scale factor
    // of 2 in Qt 6.4.)
    QPaintDevice* device = form.backingStore() ? form.backingStore()->paintDevice() : nullptr;
    // The cast below holds only for an image device; otherwise the caller gets a null image.
    if (!device || device->devType() != QInternal::Image) return {};
    const QImage window = *static_cast<QImage*>(device);
    // A 396-wide form with a 792-pixel picture gives ratio 2, so a widget at y 24 is cut from
    // pixel row 48.
    const double ratio = double(window.width()) / form.width();
    const QRect area(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    return window
        .copy(qRound(area.x() * ratio), qRound(area.y() * ratio), int(area.width() * ratio),
              int(area.height() * ratio))
        .convertToFormat(QImage::Format_RGB32);
}

QWidget* ClientArea(const TForm1& form) {
    return form.findChild<QWidget*>(QStringLiteral("client"));
}

QImage ClientOnScreen(TForm1& form) {
    return OnScreen(form, ClientArea(form));
}

QImage ClientRendered(TForm1& form) {
    return ClientArea(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void FormTest::SetUp() {
    ASSERT_TRUE(config.isValid());
    form = makeForm(SettingsFile(settingsPath()));
    about = new TAboutBox(form.get());
    form->setAboutBox(about);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void FormTest::TearDown() {
    // Ends the window while a subclass's own members still exist; left to the destructors, it
    // would outlive them.
    form.reset();
}

std::unique_ptr<TForm1> FormTest::makeForm(SettingsFile settings) {
    return std::make_unique<TForm1>(std::move(settings));
}

std::string FormTest::settingsPath() const {
    return (config.path() + QStringLiteral("/Rizuze.ini")).toStdString();
}

QAction* FormTest::action(Control item) const {
    return form->findChild<QAction*>(QString::fromLatin1(RowOf(item).name));
}

void FormTest::clickCell(int column, int row) {
    // The cell's centre at the size the window gives the board.
    const QPointF at = QPointF(CellCentre(column, row)) * form->scale();
    QTest::mouseClick(client(), Qt::LeftButton, {}, at.toPoint());
}

void FormTest::playFirstMove() {
    // Expecting 2 straight after the click relies on the reply being played before the click
    // returns.
    clickCell(4, 3);
    ASSERT_EQ(state().MoveNumber, 2) << "the move on 43 and the computer's reply";
}

BoardText FormTest::shown() const {
    return ShownBoard(ClientRendered(*form));
}

} // namespace wexel::test
