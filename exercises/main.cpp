// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/window.h"
#include "toolkit/widgets/catalan.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    toolkit::useCatalan(app);
    QApplication::setApplicationName(QString::fromUtf8(exercises::kProgramTitle));
    exercises::Form1 window;
#ifdef Q_OS_WASM
    // In the browser the page is the window: no title bar of Qt's own.
    window.showFullScreen();
#else
    window.show();
#endif
    return app.exec();
}
