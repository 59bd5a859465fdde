// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tests/support/modal.h"
#include "toolkit/widgets/messagebox.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    // The box shows its text with OK only and no icon, modal to its window;
    // the call returns with the box open, and what follows runs once the
    // box is closed.
    void showsTextAndGoesOnWhenClosed()
    {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("A window title"));
        window.show();
        QStringList steps;
        const QString text = QStringLiteral("el pot de mescla ja està ple");
        testsupport::BoxWatch watch;
        watch.whileOpen = [&](const testsupport::SeenBox &) {
            const bool windowModal = QApplication::activeModalWidget()->windowModality() == Qt::WindowModal;
            steps << (windowModal ? QStringLiteral("open, modal to its window") : QStringLiteral("open"));
        };
        const auto seen = testsupport::closingBoxes(
            [&] {
                toolkit::MsgBox(&window, QStringLiteral("prismaria2"), text, [&] { steps << QStringLiteral("then"); });
                steps << QStringLiteral("returned");
            },
            watch);
        QCOMPARE(steps, (QStringList{"returned", "open, modal to its window", "then"}));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("prismaria2"));
        QCOMPARE(seen[0].text, text);
        QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(seen[0].buttons.size(), 1);
    }

    // A window closed and gone while its box is open takes the box with it,
    // and what would have followed never runs.
    void nothingFollowsWhenTheWindowGoesFirst()
    {
        bool followed = false;
        auto *window = new QMainWindow;
        window->show();
        toolkit::MsgBox(window, QStringLiteral("prismaria2"), QStringLiteral("ja portes 4 intents"),
                        [&] { followed = true; });
        QPointer<QWidget> box = QApplication::activeModalWidget();
        QVERIFY(box);
        delete window;
        QVERIFY(!box);
        QCoreApplication::processEvents();
        QVERIFY(!followed);
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
