// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/tests/benchfixture.h"
#include "bench/tests/benchmodel.h"
#include "bench/window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// Ten portions fill the pot to its limit of 1000, so the bench has a light, a filter and a full
// pot.
void setUpABusyBench(Bench &b)
{
    b.white();
    b.filter(bench::Filter::Blue);
    for (int portion = 0; portion < 10; ++portion)
        b.pigment(bench::kPigmentColours[portion % bench::kPigmentColours.size()]);
}

} // namespace

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    // Opens help and about twice each. closingBoxes records and closes each box, so they come in
    // the order help, about, help, about. The drawing surface and the state must come out
    // unchanged.
    void helpAndAboutChangeNothing()
    {
        Bench b;
        setUpABusyBench(b);
        b.down();
        // Snapshots taken before the menus run, to be compared once every box is closed.
        const QImage before = b.window.surface().image();
        const bench::BenchState state = b.window.state();
        QList<testsupport::SeenBox> boxes;
        for (int time = 0; time < 2; ++time) {
            boxes << testsupport::closingBoxes([&] { ui(b.window).mnuComFunciona->trigger(); });
            boxes << testsupport::closingBoxes([&] { ui(b.window).mnusobre->trigger(); });
        }
        // Each trigger must open exactly one box: two rounds of two give four.
        QCOMPARE(boxes.size(), 4);
        QCOMPARE(boxes[0].text, benchmodel::helpText());
        QCOMPARE(boxes[2].text, benchmodel::helpText());
        QVERIFY(boxes[1].text.contains(QStringLiteral("Prismaria 2")));
        for (const auto &box : boxes) {
            QCOMPARE(box.title, QStringLiteral("prismaria2"));
            QCOMPARE(box.icon, QMessageBox::NoIcon);
            QCOMPARE(box.buttons.size(), 1);
        }
        QCOMPARE(b.window.surface().image(), before);
        QVERIFY(b.window.state() == state);
    }

    // The key presses run inside closingBoxes so that the box opened by Return is recorded and
    // closed. QTRY_VERIFY waits for the menu to show before any key is sent to it.
    void helpOpensFromTheMenuByKeyboard()
    {
        Bench b;
        const auto boxes = testsupport::closingBoxes([&] {
            QTest::keyClick(&b.window, Qt::Key_I, Qt::AltModifier);
            QMenu *info = ui(b.window).mnuInfo;
            QTRY_VERIFY(info->isVisible());
            QTest::keyClick(info, Qt::Key_Down);
            QTest::keyClick(info, Qt::Key_Return);
        });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, benchmodel::helpText());
    }

    // A busy bench with a full pot and a filter must not keep Alt+S from ending the program. The
    // key is sent from a zero-delay timer, so it fires once events are processed after endsWithin
    // is called.
    void sortirEndsAtOnce()
    {
        auto *b = new Bench;
        setUpABusyBench(*b);
        QTimer::singleShot(0, [b] { QTest::keyClick(&b->window, Qt::Key_S, Qt::AltModifier); });
        QVERIFY(testsupport::endsWithin(5000));
        QVERIFY(!b->window.isVisible());
        delete b;
    }

    // Closing the window ends the program just as the menu command does.
    void closeBoxEndsToo()
    {
        auto *b = new Bench;
        QTimer::singleShot(0, [b] { b->window.close(); });
        QVERIFY(testsupport::endsWithin(5000));
        delete b;
    }
};

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
