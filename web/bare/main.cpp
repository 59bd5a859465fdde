// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// A bare window with a menu bar, shown as the programs show theirs in the
// browser: the floor for their start-up time and size.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Finestra"));
    window.menuBar()->addMenu(QStringLiteral("&Fitxer"))->addAction(QStringLiteral("&Surt"), &app, &QApplication::quit);
    window.showFullScreen();
    return app.exec();
}
