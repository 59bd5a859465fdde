// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/window.h"
#include "toolkit/widgets/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(bench::kProgramTitle));
    const toolkit::Start start = toolkit::startFromCommandLine(app);
    if (start.exitCode)
        return *start.exitCode;
    bench::BenchWindow window;
    toolkit::startView(window, start.zoom, start.words);
#ifdef Q_OS_WASM
    // In the browser the page is the window: no title bar of Qt's own.
    window.showFullScreen();
#else
    window.showMaximized();
#endif
    return app.exec();
}
