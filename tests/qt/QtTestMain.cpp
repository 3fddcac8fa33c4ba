// The test program: one application object for all tests, on the offscreen
// platform, with a configuration folder of its own and no way to reach a
// real browser or mail program.
#include <QDesktopServices>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/WexelApplication.h"
#include "tests/qt/UrlRecorder.h"

namespace wexel::test {

QStringList& UrlRecorder::opened() {
    static QStringList urls;
    return urls;
}

void UrlRecorder::open(const QUrl& url) {
    opened().append(url.toString());
}

UrlRecorder& UrlRecorder::install() {
    static UrlRecorder recorder;
    for (const char* scheme : {"mailto", "http", "https"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    }
    return recorder;
}

} // namespace wexel::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    wexel::WexelApplication app(argc, argv);
    wexel::test::UrlRecorder::install();
    const int status = RUN_ALL_TESTS();
    for (const char* scheme : {"mailto", "http", "https"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    return status;
}
