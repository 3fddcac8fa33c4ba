// An exception that escapes an event handler is shown with its message, and
// the program then ends with exit status 1.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "app/WexelApplication.h"

namespace wexel::test {
namespace {

// The throw leaves a handler that Qt's event dispatch called, the first of the two ways out tested
// here. Other event types go on to QObject, so only a posted User event breaks the object.
class ThrowingObject : public QObject {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error("the game broke");
        return QObject::event(event);
    }
};

struct Failure {
    const char* name;
    const char* message;
    // Arranges for the exception to be thrown once the event loop runs.
    std::function<void()> arrange;
};

TEST(ExceptionDisplay, ShowsTheMessageAndEndsTheLoopWithStatusOne) {
    auto* app = qobject_cast<WexelApplication*>(qApp);
    ASSERT_NE(app, nullptr);
    ThrowingObject thrower;
    QPushButton button(QStringLiteral("go"));
    QObject::connect(&button, &QPushButton::clicked,
                     [] { throw std::runtime_error("a click went wrong"); });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

    // Each entry only queues its work. The throw must come from inside exec() below; one raised
    // during arrange() would escape into the test body instead.
    const Failure failures[] = {
        {"an event of an object", "the game broke",
         [&] { QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User)); }},
        {"a button's click, through the widgets' own code", "a click went wrong",
         [&] { QTimer::singleShot(0, [&] { QTest::mouseClick(&button, Qt::LeftButton); }); }},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        QString shown;
        QTimer closer;
        // When the message box will appear is not known, so the timer looks for it every 10 ms.
        // The text is read before accept(), which dismisses the box.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        closer.start(10);
        // A loop that does not end by itself is left after 10 s with 99, so the test fails on the
        // status instead of hanging.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });

        f.arrange();
        const int status = QCoreApplication::exec();
        closer.stop();
        EXPECT_EQ(status, 1);
        EXPECT_EQ(shown, QString::fromLatin1(f.message));
        EXPECT_TRUE(app->failed());
    }
}

} // namespace
} // namespace wexel::test
