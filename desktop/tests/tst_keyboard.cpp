/*
 * Drives both windows from the keyboard alone: the Tab order, arrow and page keys on the scroll
 * bars, Alt shortcuts into menus, the focus mark on picture buttons, and Space as a click. Each
 * test shows its window and makes it active first, so that focus changes and key clicks land in
 * it. tabChain walks the focus chain by sending Tab and recording object names. closingBoxes
 * dismisses the message boxes that starting a level raises.
 */
#include "../../bench/window.h"
#include "../../exercises/window.h"
#include "modal.h"
#include "widgets/button.h"
#include "widgets/frame.h"
#include "widgets/picturebox.h"
#include "widgets/scrollbar.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

// The controls the Tab key visits from the focused one, in order, until it
// comes back round.
QStringList tabChain(QWidget *window, QWidget *first)
{
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    QWidget *at = QApplication::focusWidget();
    // Stops at the first name seen twice, where the cycle closes; two widgets that share an object
    // name would also end the walk early.
    while (at && !visited.contains(at->objectName())) {
        visited << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        // Focus that escapes to another top-level window would otherwise be walked as if it were
        // part of this one.
        if (at && !window->isAncestorOf(at))
            break;
    }
    return visited;
}

void showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void benchTabOrder()
    {
        bench::Form1 window;
        showActive(window);
        // Hidden controls, the label and the frame are passed over.
        const QStringList expected{
            "cmdfiltre(0)", "cmdfiltre(1)", "cmdfiltre(2)", "cmdfiltre(3)", "cmdfiltre(4)", "cmdfiltre(5)",
            "cmdFull", "cmdTinta(0)", "cmdTinta(1)", "cmdTinta(2)", "cmdTinta(3)", "cmdTinta(4)", "cmdTinta(5)",
            "Picture1", "cmdAnalisi", "cmdLlum(0)", "cmdLlum(1)", "cmdLlum(2)", "cmdBlanca", "Picture2",
            "cmdTorna", "VSllum", "cmdPinta", "cmdBuidaPot", "cmdTinta(6)", "cmdTinta(7)"};
        QCOMPARE(tabChain(&window, window.cmdfiltre[0]), expected);
    }

    void exerciseTabOrder()
    {
        exercises::Form1 window;
        showActive(window);
        // Before any level starts, only the three bars take focus.
        QCOMPARE(tabChain(&window, window.vermell), (QStringList{"vermell", "Blau", "Verd"}));
        // With the sample, its frames and a score on show they join in.
        testsupport::closingBoxes([&] { window.mnuNivell2->trigger(); });
        QTest::mouseClick(window.mostra, Qt::LeftButton);
        showActive(window); // back from the message box
        QCOMPARE(tabChain(&window, window.vermell),
                 (QStringList{"vermell", "Blau", "Verd", "mostra", "txtpunts", "marc1", "marc2"}));
    }

    // Keys alone mix a colour and change the difficulty.
    void barsAndMenusFromTheKeyboard()
    {
        exercises::Form1 window;
        showActive(window);
        window.vermell->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.vermell, Qt::Key_Right);
        // Right moves the bar by its single step and PageDown by its page step; together they must
        // reach 170 from 0.
        QTest::keyClick(window.vermell, Qt::Key_PageDown);
        QCOMPARE(window.vermell->Value(), 170);
        QTest::keyClick(window.vermell, Qt::Key_Tab);
        // Tab from vermell lands on Blau, as the tab order above shows, so End drives Blau to its
        // maximum.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QCOMPARE(window.Blau->Value(), 255);
        // The large frame shows the bars' values directly: red 170, green 0, blue 255.
        QCOMPARE(window.Finestra->BackColor(), toolkit::RGB(170, 0, 255));

        QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(window.mnuDificultat->isVisible());
        QTest::keyClick(window.mnuDificultat, Qt::Key_Down); // from the first item to "Iniciació"
        QTest::keyClick(window.mnuDificultat, Qt::Key_Return);
        QVERIFY(window.mnuIniciacio->isChecked());
        // Iniciació has 3 steps, so the single step is CInt(255 / (3 - 1)) = 128, and the bars go
        // back to 0, which leaves the frame black.
        QCOMPARE(window.vermell->SmallChange(), 128);
        QCOMPARE(window.Finestra->BackColor(), toolkit::RGB(0, 0, 0));
    }

    void levelsByTheirNumbers()
    {
        exercises::Form1 window;
        showActive(window);
        const auto boxes = testsupport::closingBoxes([&] {
            QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
            QTRY_VERIFY(window.mnuExercicis->isVisible());
            QTest::keyClick(window.mnuExercicis, Qt::Key_3);
        });
        // Pressing 3 in the open menu starts level 3, whose message must be the only box shown.
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("Aquesta vegada")));
    }

    void focusIsMarkedOnPictureButtons()
    {
        bench::Form1 window;
        showActive(window);
        toolkit::Button *tin = window.cmdTinta[2]; // black face: the mark must be light
        const QImage without = tin->grab().toImage();
        tin->setFocus(Qt::TabFocusReason);
        const QImage with = tin->grab().toImage();
        // A dotted light line just inside the edge, on the dark picture.
        int marked = 0;
        // Samples column 3 down the button, keeping a 3-pixel margin at top and bottom, and counts
        // only the pixels that turned white with focus.
        for (int y = 3; y < with.height() - 3; ++y)
            marked += with.pixelColor(3, y) == Qt::white && without.pixelColor(3, y) != Qt::white;
        QVERIFY(marked > 10);
    }

    void spaceClicksTheFocusedButton()
    {
        bench::Form1 window;
        showActive(window);
        window.cmdLlum[1]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.cmdLlum[1], Qt::Key_Space);
        // Space on the focused cmdLlum[1] must act as a click and bring llums to 2.
        QCOMPARE(window.state().llums, 2);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
