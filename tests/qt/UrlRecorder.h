// Stands in for the desktop's browser and mail program: every address the
// game asks the desktop to open is recorded here instead.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace wexel::test {

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Takes over "mailto", "http" and "https" for the whole test program.
    static UrlRecorder& install();
    static QStringList& opened();

public slots:
    void open(const QUrl& url);
};

} // namespace wexel::test
