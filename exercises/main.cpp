// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/window.h"
#include "toolkit/widgets/startup.h"

#include <QApplication>
#ifdef Q_OS_WASM
#include <QIcon>
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(exercises::kProgramTitle));
    const toolkit::Start start = toolkit::startFromCommandLine(app);
    if (start.exitCode)
        return *start.exitCode;
#ifdef Q_OS_WASM
    // In the browser Qt draws the message boxes' title bars itself, with the
    // program's icon, or Qt's logo when it has none: this one is the site's
    // icon of the exercises (web/CMakeLists.txt). On the desktop the window
    // keeps the icon it has there.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/prismaria/icon.png")));
#endif
    exercises::QuizWindow window;
    toolkit::startView(window, start.zoom, start.words);
#ifdef Q_OS_WASM
    // In the browser the page is the window: no title bar of Qt's own.
    window.showFullScreen();
#else
    window.show();
#endif
    return app.exec();
}
