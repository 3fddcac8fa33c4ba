// The about box: its layout, its links, and its modal use from the main
// window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/Links.h"
#include "tests/qt/FormFixture.h"
#include "tests/qt/UrlRecorder.h"

namespace wexel::test {
namespace {

using AboutBox = FormTest;

// Runs `whileOpen` inside the modal loop of the About command, then returns
// when the box has closed. A box that `whileOpen` fails to close is closed
// after a while, failing the test, so that a fault cannot hang the run.
void RunAbout(FormTest& t, const std::function<void(QWidget* modal)>& whileOpen) {
    bool ran = false;
    QTimer::singleShot(0, t.about, [&] {
        ran = true;
        whileOpen(QApplication::activeModalWidget());
    });
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, t.about, [&] {
        ADD_FAILURE() << "the about box stayed open";
        t.about->reject();
    });
    rescue.start(10000);
    t.action(Control::About1)->trigger();
    EXPECT_TRUE(ran) << "the About command returned before its box was shown";
    EXPECT_FALSE(t.about->isVisible());
}

TEST_F(AboutBox, IsAToolWindowWithPanelLabelsAndOk) {
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Wexel"));
    EXPECT_EQ(about->size(), QSize(184, 250));
    EXPECT_EQ(about->windowType(), Qt::Tool);
    EXPECT_EQ(about->palette().color(QPalette::Window), QColor(222, 231, 222));

    const QWidget* panel = about->findChild<QWidget*>("Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(8, 16, 169, 177));

    struct Case {
        const char* name;
        int top;
        QString text;
        int pixelSize;
        bool bold;
        bool link;
    };
    const Case cases[] = {
        {"ProductName", 16, QStringLiteral("Wexel"), 13, true, false},
        {"Version", 48, QStringLiteral("Version 5.5"), 11, false, false},
        {"Copyright", 80, QString(), 11, false, false},
        {"Comments", 112, QString::fromLatin1(links::MakerEmail), 11, false, true},
        {"Label1", 136, QString::fromLatin1(links::MakerHost), 11, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* label = panel->findChild<QLabel*>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), QPoint(24, c.top));
        if (!c.text.isNull()) {
            EXPECT_EQ(label->text(), c.text);
        }
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(label->font().pixelSize(), c.pixelSize);
        EXPECT_EQ(label->font().bold(), c.bold);
        EXPECT_EQ(label->palette().color(QPalette::WindowText) == QColor(Qt::blue), c.link);
        EXPECT_EQ(label->cursor().shape() == Qt::PointingHandCursor, c.link);
        // Nothing is cut off by the panel's edge.
        EXPECT_TRUE(panel->rect().adjusted(2, 2, -2, -2).contains(label->geometry()));
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    }
    EXPECT_TRUE(panel->findChild<QLabel*>("Comments")->wordWrap());

    const auto* ok = about->findChild<QPushButton*>("dxButton1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(56, 208, 73, 25));
    EXPECT_EQ(ok->text(), QStringLiteral("ok"));
}

TEST_F(AboutBox, OpensModallyAndItsLinksOpenTheMakersAddresses) {
    UrlRecorder::opened().clear();
    RunAbout(*this, [this](QWidget* modal) {
        EXPECT_EQ(modal, about);
        for (const char* name : {"ProductName", "Version", "Copyright"}) {
            QTest::mouseClick(about->findChild<QLabel*>(name), Qt::LeftButton);
        }
        EXPECT_TRUE(UrlRecorder::opened().isEmpty()) << "those labels are no links";
        QTest::mouseClick(about->findChild<QLabel*>("Comments"), Qt::LeftButton);
        QTest::mouseClick(about->findChild<QLabel*>("Label1"), Qt::LeftButton);
        EXPECT_TRUE(about->isVisible()) << "a link leaves the box open";
        QTest::mouseClick(about->findChild<QPushButton*>("dxButton1"), Qt::LeftButton);
    });
    EXPECT_EQ(UrlRecorder::opened(), QStringList({QStringLiteral("mailto:wexel@example.org"),
                                                  QStringLiteral("https://wexel.example.org/")}));
}

TEST_F(AboutBox, IsReusedAndClosesWithItsCloseBoxToo) {
    QWidget* first = nullptr;
    QWidget* second = nullptr;
    RunAbout(*this, [&](QWidget* modal) {
        first = modal;
        about->findChild<QPushButton*>("dxButton1")->click();
    });
    RunAbout(*this, [&](QWidget* modal) {
        second = modal;
        about->close();
    });
    EXPECT_EQ(first, about);
    EXPECT_EQ(second, about);
}

} // namespace
} // namespace wexel::test
