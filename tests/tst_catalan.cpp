// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/window.h"
#include "toolkit/core/language.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/widgets/messagebox.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

class TestCatalan : public QObject {
    Q_OBJECT
private slots:
    // Switches the application to Catalan before any test runs; every later check reads translated
    // text, so a failed switch stops the suite here.
    void initTestCase() { QVERIFY(toolkit::useLanguage(*QCoreApplication::instance(), QStringLiteral("ca"))); }

    void messageBoxButtonIsCatalan()
    {
        // The boxes shown while the lambda runs are gathered one entry each, with their text and
        // button captions, so the test goes on without a click.
        const auto boxes = testsupport::closingBoxes(
            [] { toolkit::MsgBox(nullptr, QStringLiteral("tintquiz2"), QStringLiteral("ja portes 4 intents")); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("D'acord")});
    }

    void scoreBoxMenuIsCatalan()
    {
        exercises::QuizWindow window;
        // Qt hands the caller ownership of the menu that createStandardContextMenu returns, so the
        // unique_ptr deletes it.
        std::unique_ptr<QMenu> menu(ui(window).txtpunts->createStandardContextMenu());
        QStringList items;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                items << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        // On failure, the message lists every item found, joined by '|'.
        QVERIFY2(items.contains(QStringLiteral("Copia")), qPrintable(items.join(QLatin1Char('|'))));
        QVERIFY2(items.contains(QStringLiteral("Enganxa")), qPrintable(items.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(TestCatalan)
#include "tst_catalan.moc"
