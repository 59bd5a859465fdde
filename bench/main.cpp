// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/window.h"
#include "toolkit/widgets/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(bench::kProgramTitle));
    if (const auto stop = toolkit::startInChosenLanguage(app))
        return *stop;
    bench::Form1 window;
#ifdef Q_OS_WASM
    // In the browser the page is the window: no title bar of Qt's own.
    window.showFullScreen();
#else
    window.showMaximized();
#endif
    return app.exec();
}
