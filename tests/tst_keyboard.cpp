// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/rules.h"
#include "bench/window.h"
#include "exercises/window.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"

#include <QApplication>
#include <QLineEdit>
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
    while (at && !visited.contains(at->objectName())) {
        visited << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at && !window->isAncestorOf(at))
            break;
    }
    return visited;
}

[[nodiscard]] bool showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Tab from the red bar until the control has the focus; fails after a round.
bool tabTo(QWidget *control)
{
    QWidget *window = control->window();
    QWidget *first = window->findChild<QWidget *>(QStringLiteral("vermell"));
    first->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 20 && QApplication::focusWidget() != control; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void benchTabOrder()
    {
        bench::BenchWindow window;
        QVERIFY(showActive(window));
        // Hidden controls, the label and the frame are passed over.
        const QStringList expected{
            "cmdfiltre(0)", "cmdfiltre(1)", "cmdfiltre(2)", "cmdfiltre(3)", "cmdfiltre(4)", "cmdfiltre(5)", "cmdFull",
            "cmdTinta(0)",  "cmdTinta(1)",  "cmdTinta(2)",  "cmdTinta(3)",  "cmdTinta(4)",  "cmdTinta(5)",  "Picture1",
            "cmdAnalisi",   "cmdLlum(0)",   "cmdLlum(1)",   "cmdLlum(2)",   "cmdBlanca",    "Picture2",     "cmdTorna",
            "VSllum",       "cmdPinta",     "cmdBuidaPot",  "cmdTinta(6)",  "cmdTinta(7)"};
        QCOMPARE(tabChain(&window, ui(window).button(bench::Filter::Red)), expected);
    }

    void exerciseTabOrder()
    {
        exercises::QuizWindow window;
        QVERIFY(showActive(window));
        // The frame answers a level, so it takes the focus, last.
        QCOMPARE(tabChain(&window, ui(window).vermell), (QStringList{"vermell", "Blau", "Verd", "Finestra"}));
        // With the sample, its frames and a score on show they join in; the
        // two answer surfaces stay last, the frame before the sample in it.
        testsupport::closingBoxes([&] { ui(window).mnuNivell2->trigger(); });
        QTest::mouseClick(ui(window).mostra, Qt::LeftButton);
        QVERIFY(showActive(window)); // back from the message box
        QCOMPARE(tabChain(&window, ui(window).vermell),
                 (QStringList{"vermell", "Blau", "Verd", "txtpunts", "marc1", "marc2", "Finestra", "mostra"}));
    }

    // Keys alone mix a colour and change the difficulty.
    void barsAndMenusFromTheKeyboard()
    {
        exercises::QuizWindow window;
        QVERIFY(showActive(window));
        ui(window).vermell->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui(window).vermell, Qt::Key_Right);
        QTest::keyClick(ui(window).vermell, Qt::Key_PageDown);
        QCOMPARE(ui(window).vermell->value(), 170);
        QTest::keyClick(ui(window).vermell, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QCOMPARE(ui(window).Blau->value(), 255);
        QCOMPARE(ui(window).Finestra->backColour(), toolkit::RGB(170, 0, 255));

        QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(ui(window).mnuDificultat->isVisible());
        QTest::keyClick(ui(window).mnuDificultat, Qt::Key_Down); // from the first item to "Iniciació"
        QTest::keyClick(ui(window).mnuDificultat, Qt::Key_Return);
        QVERIFY(ui(window).mnuIniciacio->isChecked());
        QCOMPARE(ui(window).vermell->singleStep(), 128);
        QCOMPARE(ui(window).Finestra->backColour(), toolkit::RGB(0, 0, 0));
    }

    void levelsByTheirNumbers()
    {
        exercises::QuizWindow window;
        QVERIFY(showActive(window));
        const auto boxes = testsupport::closingBoxes([&] {
            QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
            QTRY_VERIFY(ui(window).mnuExercicis->isVisible());
            QTest::keyClick(ui(window).mnuExercicis, Qt::Key_3);
        });
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("Aquesta vegada")));
    }

    // A level answered from the keyboard alone: the menu by its keys, Tab
    // to the surface that answers it, and Space or Return on it, each one
    // attempt, scored as a click is; the fourth brings its warning.
    void levelAnsweredFromTheKeyboard_data()
    {
        QTest::addColumn<char>("digit");
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("fourthWarning");
        QTest::newRow("level 1 on the sample") << '1' << "mostra"
                                               << "només et queda un altre intent";
        QTest::newRow("level 3 on the frame") << '3' << "Finestra"
                                              << "ja portes 4 intents";
    }
    void levelAnsweredFromTheKeyboard()
    {
        QFETCH(char, digit);
        QFETCH(QString, surface);
        QFETCH(QString, fourthWarning);
        exercises::QuizWindow window(std::make_unique<toolkit::SequenceRandom>(std::vector<float>{0.99f}));
        QVERIFY(showActive(window));
        const auto levelBoxes = testsupport::closingBoxes([&] {
            QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
            QTRY_VERIFY(ui(window).mnuExercicis->isVisible());
            QTest::keyClick(ui(window).mnuExercicis, Qt::Key(digit));
        });
        QCOMPARE(levelBoxes.size(), 1);
        QVERIFY(showActive(window));

        // The target is white; the bars make (255, 0, 0) from the keyboard.
        ui(window).vermell->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui(window).vermell, Qt::Key_End);
        auto *answer = window.findChild<QWidget *>(surface);
        QVERIFY(tabTo(answer));
        const QList<Qt::Key> keys{Qt::Key_Space, Qt::Key_Return, Qt::Key_Space};
        for (int attempt = 1; attempt <= int(keys.size()); ++attempt) {
            QTest::keyClick(answer, keys[attempt - 1]);
            QCOMPARE(int(window.state().intents), attempt);
            QCOMPARE(ui(window).txtpunts->text(), QStringLiteral("-410 punts"));
        }
        const auto fourth = testsupport::closingBoxes([&] { QTest::keyClick(answer, Qt::Key_Space); });
        QCOMPARE(fourth.size(), 1);
        QCOMPARE(fourth[0].text, fourthWarning);
        QCOMPARE(int(window.state().intents), 4);
    }

    void focusIsMarkedOnPictureButtons()
    {
        bench::BenchWindow window;
        QVERIFY(showActive(window));
        toolkit::Button *tin = ui(window).button(bench::Pigment::Black); // on a black face the mark must be light
        const QImage without = tin->grab().toImage();
        tin->setFocus(Qt::TabFocusReason);
        const QImage with = tin->grab().toImage();
        // A dotted light line just inside the edge, on the dark picture.
        int marked = 0;
        for (int y = 3; y < with.height() - 3; ++y)
            marked += with.pixelColor(3, y) == Qt::white && without.pixelColor(3, y) != Qt::white;
        QVERIFY(marked > 10);
    }

    // The answer surfaces show where the focus is: a dotted line just
    // inside the edge, light on the black frame, dark on the grey sample.
    void focusIsMarkedOnTheAnswerSurfaces()
    {
        exercises::QuizWindow window;
        QVERIFY(showActive(window));
        testsupport::closingBoxes([&] { ui(window).mnuNivell1->trigger(); });
        QVERIFY(showActive(window));
        for (QWidget *surface :
             {static_cast<QWidget *>(ui(window).Finestra), static_cast<QWidget *>(ui(window).mostra)}) {
            ui(window).vermell->setFocus(Qt::TabFocusReason);
            const QImage without = surface->grab().toImage();
            surface->setFocus(Qt::TabFocusReason);
            const QImage with = surface->grab().toImage();
            int marked = 0; // rows where the left edge changed
            for (int y = 3; y < with.height() - 3; ++y)
                for (int x = 1; x <= 3; ++x)
                    marked += with.pixelColor(x, y) != without.pixelColor(x, y);
            QVERIFY2(marked > 10, qPrintable(surface->objectName()));
        }
    }

    void spaceClicksTheFocusedButton()
    {
        bench::BenchWindow window;
        QVERIFY(showActive(window));
        toolkit::Button *green = ui(window).button(bench::Light::Green);
        green->setFocus(Qt::TabFocusReason);
        QTest::keyClick(green, Qt::Key_Space);
        QCOMPARE(window.state().llums, bench::lightValue(bench::Light::Green));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
