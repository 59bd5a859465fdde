// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/tests/quizfixture.h"
#include "exercises/window.h"
#include "toolkit/widgets/label.h"

#include <QMenu>
#include <QMenuBar>

using namespace toolkit;

namespace {

// kNone is the colour expected for controls that have no back colour of their own. backOf also
// returns it for widget types it does not handle.
constexpr ColourValue kNone = 0xFFFFFFFFu;
// These values are compared directly with what backColour and foreColour return; nothing here
// converts them to a QColor.
constexpr ColourValue kWindowBackground = 0x80000005u;
constexpr ColourValue kButtonText = 0x80000012u;

// Every control at start: its container, its place in pixels within it
// (15 twips to a pixel), whether it shows, its back and text colours.
struct Expected {
    const char *name;
    const char *container; // null: the window's client area
    // A width of -1 marks a label that is sized to its text, for which only the position is
    // checked.
    QRect pixels;
    bool visible;
    ColourValue back;
    ColourValue fore;
};

// Containers precede the controls they hold: marc2 sits in marc1, which sits in Finestra.
const Expected kExpected[] = {
    {"txtpunts", nullptr, {208, 0, 113, 25}, false, kNone, kNone},
    {"Finestra", nullptr, {64, 32, 361, 385}, true, 0x000000, kNone},
    {"mostra", "Finestra", {128, 160, 89, 81}, false, kWindowBackground, kNone},
    // Inside a bordered box places count from inside its border.
    {"marc1", "Finestra", {44, 80, 257, 241}, false, kWindowBackground, kNone},
    {"marc2", "marc1", {41, 33, 169, 169}, false, kWindowBackground, kNone},
    {"Verd", nullptr, {40, 32, 17, 385}, true, kNone, kNone},
    {"Blau", nullptr, {448, 16, 17, 393}, true, kNone, kNone},
    {"vermell", nullptr, {48, 432, 409, 17}, true, kNone, kNone},
    {"Label3", nullptr, {464, 160, 41, 17}, true, 0xFF0000, 0xFFFFFF},
    {"Label2", nullptr, {0, 160, -1, -1}, true, 0x00FF00, kButtonText},
    {"Label1", nullptr, {232, 464, -1, -1}, true, 0x0000FF, 0x00FFFF},
};

// Tries Frame, PictureBox and Label in turn. Any other widget, such as a scroll bar or the score
// box, yields kNone, which matches those rows.
ColourValue backOf(QWidget *widget)
{
    if (auto *frame = qobject_cast<Frame *>(widget))
        return frame->backColour();
    if (auto *box = qobject_cast<PictureBox *>(widget))
        return box->backColour();
    if (auto *label = qobject_cast<Label *>(widget))
        return label->backColour();
    return kNone;
}

} // namespace

class TestQuizLayout : public QObject {
    Q_OBJECT
private slots:
    void everyControlAsBuilt()
    {
        Quiz quiz;
        // findChild searches from the client area through all descendants, so nested controls such
        // as marc2 are found even though they are not direct children.
        QWidget *client = quiz.window.client();
        for (const Expected &control : kExpected) {
            auto *widget = client->findChild<QWidget *>(QString::fromUtf8(control.name));
            QVERIFY2(widget, control.name);
            QWidget *container =
                control.container ? client->findChild<QWidget *>(QString::fromUtf8(control.container)) : client;
            // Checks the exact parent widget, so a control placed in the right spot but in the
            // wrong container still fails.
            QCOMPARE(widget->parentWidget(), container);
            if (control.pixels.width() < 0) // sized to its text
                QCOMPARE(widget->pos(), control.pixels.topLeft());
            else
                QCOMPARE(widget->geometry(), control.pixels);
            QCOMPARE(widget->isVisible(), control.visible);
            QCOMPARE(backOf(widget), control.back);
            // The fore column is compared only for labels; other controls carry kNone there
            // unused.
            if (auto *label = qobject_cast<Label *>(widget))
                QCOMPARE(label->foreColour(), control.fore);
        }
    }

    // Where the nested boxes land in the window, worked out from the twips.
    void nestedPlacesInTheWindow()
    {
        Quiz quiz;
        QWidget *client = quiz.window.client();
        // Maps the widget's top-left corner into client-area coordinates and keeps the widget's
        // own size.
        const auto inWindow = [client](QWidget *w) { return QRect(w->mapTo(client, QPoint(0, 0)), w->size()); };
        // Each place is the sum of the offsets along the chain of containers. For marc2, 41 + 44 +
        // 64 = 149 across and 33 + 80 + 32 = 145 down. 149 pixels times 15 gives 2235 twips.
        QCOMPARE(inWindow(ui(quiz.window).marc1), QRect(108, 112, 257, 241)); // x 1620, y 1680 twips
        QCOMPARE(inWindow(ui(quiz.window).marc2), QRect(149, 145, 169, 169)); // x 2235, y 2175
        QCOMPARE(inWindow(ui(quiz.window).mostra), QRect(192, 192, 89, 81));  // x 2880, y 2880
        // Blau's label starts under the bar's last pixel column.
        QCOMPARE(ui(quiz.window).Label3->geometry().left(), ui(quiz.window).Blau->geometry().right());
    }

    void sampleLiesInFrontOfItsFrames()
    {
        // With four values, floor(4 * 0.99) = 3 gives 255 for red, and the next two draws give 0.
        Quiz quiz({0.99f, 0.0f, 0.0f}); // target red
        quiz.level(ui(quiz.window).mnuNivell2);
        const QImage frame = ui(quiz.window).Finestra->grab().toImage();
        // The coordinates are within Finestra. The point in mostra shows the sample's red, and the
        // points near the boxes' corners show marc1 and marc2. The point (10, 10) lies outside all
        // three boxes, so it shows the frame's own colour, which is black while the bars are at 0.
        QCOMPARE(frame.pixelColor(128 + 44, 160 + 40), QColor(255, 0, 0));       // mostra
        QCOMPARE(frame.pixelColor(44 + 20, 80 + 20), QColor(0, 255, 255));       // marc1
        QCOMPARE(frame.pixelColor(44 + 41 + 5, 80 + 33 + 5), QColor(0, 0, 255)); // marc2
        QCOMPARE(frame.pixelColor(10, 10), QColor(0, 0, 0));                     // the frame itself
        ui(quiz.window).marc1->hide();
        // In Qt, a child reports itself as not visible once an ancestor is hidden, even without
        // being hidden itself.
        QVERIFY(!ui(quiz.window).marc2->isVisible()); // hidden with its container
    }

    void labelsLieBeneathAndSizeToTheirText()
    {
        Quiz quiz;
        // Label1's font metrics are also used for Label2's text, so both labels are expected to
        // share one font. Label3 keeps its fixed 41 by 17 size.
        const QFontMetrics metrics = ui(quiz.window).Label1->fontMetrics();
        QCOMPARE(ui(quiz.window).Label1->size(), metrics.size(Qt::TextSingleLine, QStringLiteral("VERMELL")));
        QCOMPARE(ui(quiz.window).Label2->size(), metrics.size(Qt::TextSingleLine, QStringLiteral("VERD")));
        QCOMPARE(ui(quiz.window).Label3->size(), QSize(41, 17));
        // In Qt, the order of children is the stacking order, with later siblings drawn over
        // earlier ones. Requiring each label to come before Blau and Finestra means the bar and
        // the frame paint over the labels where they overlap.
        const QObjectList order = quiz.window.client()->children();
        for (QWidget *label : {ui(quiz.window).Label1, ui(quiz.window).Label2, ui(quiz.window).Label3})
            for (QWidget *other :
                 {static_cast<QWidget *>(ui(quiz.window).Blau), static_cast<QWidget *>(ui(quiz.window).Finestra)})
                QVERIFY(order.indexOf(label) < order.indexOf(other));
    }

    void windowSettings()
    {
        Quiz quiz;
        QCOMPARE(quiz.window.windowTitle(), QStringLiteral("Mescla additiva de colors"));
        QCOMPARE(quiz.window.client()->size(), QSize(792, 554));
        QVERIFY(!quiz.window.isMaximized() && !quiz.window.isMinimized());
        // The point (700, 500) lies outside every control, so it shows the client area's
        // background.
        QCOMPARE(quiz.window.client()->grab().toImage().pixelColor(700, 500), QColor(255, 255, 255));
        QVERIFY(quiz.window.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(quiz.window.windowFlags() & Qt::WindowMinimizeButtonHint);
        // Resizing moves and scales nothing; the added area is white.
        quiz.window.resize(1000, 800);
        QCOMPARE(ui(quiz.window).Finestra->geometry(), QRect(64, 32, 361, 385));
        // Polls until the repaint after the resize has come through the event loop.
        QTRY_COMPARE(quiz.window.client()->grab().toImage().pixelColor(950, 700), QColor(255, 255, 255));
    }

    void atStart()
    {
        Quiz quiz;
        QCOMPARE(quiz.frameColour(), QColor(0, 0, 0));
        for (ScrollBar *bar : {ui(quiz.window).vermell, ui(quiz.window).Verd, ui(quiz.window).Blau}) {
            QCOMPARE(bar->value(), 0);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 255);
            // The step of 85 is 255 / (4 - 1) for the starting passos of 4, which belongs to the
            // checked Fàcil item.
            QCOMPARE(bar->singleStep(), 85);
            QCOMPARE(bar->pageStep(), 85);
        }
        QCOMPARE(ui(quiz.window).Timer1->interval(), 0);
        QVERIFY(!ui(quiz.window).Timer1->clock().isActive());
        const exercises::ExerciseState &s = quiz.window.state();
        // The target components and the score hold no value until a level starts or a score is
        // taken.
        QVERIFY(!s.mostravermell && !s.mostraverd && !s.mostrablau && !s.punts);
        QCOMPARE(s.diferencia, 0);
        QVERIFY(!s.clicmostra && !s.clicfinestra);
        QCOMPARE(s.complementari, 0);
        QCOMPARE(s.intents, 0);
        QCOMPARE(s.passos, 4);
        QCOMPARE(ui(quiz.window).txtpunts->text(), QString());
        QCOMPARE(ui(quiz.window).txtpunts->alignment(), Qt::AlignCenter);
    }

    void menus()
    {
        Quiz quiz;
        const QList<QAction *> bar = quiz.window.menuBar()->actions();
        QCOMPARE(bar.size(), 3); // and the view menu, in tst_view
        QCOMPARE(bar[0]->text(), QStringLiteral("&Exercicis"));
        QCOMPARE(bar[1]->text(), QStringLiteral("&Dificultat"));
        QStringList levels, settings, checked;
        for (QAction *item : bar[0]->menu()->actions())
            levels << item->text();
        for (QAction *item : bar[1]->menu()->actions()) {
            settings << item->text();
            if (item->isChecked())
                checked << item->text();
        }
        QCOMPARE(levels, (QStringList{"Nivell&1", "Nivell&2", "Nivell&3", "Nivell&4"}));
        QCOMPARE(settings, (QStringList{"Basic", "Iniciació", "Fàcil", "Mitjana", "Difícil"}));
        // Only Fàcil is checked at start, matching passos 4.
        QCOMPARE(checked, QStringList{"Fàcil"});
    }

    void levelFromTheKeyboard()
    {
        Quiz quiz;
        // Each message box opened while the lambda runs is recorded and closed.
        const auto boxes = testsupport::closingBoxes([&] {
            // Alt+E opens the Exercicis menu through the &E in its title, and the key 4 then picks
            // Nivell&4.
            QTest::keyClick(&quiz.window, Qt::Key_E, Qt::AltModifier);
            // Waits until the menu is shown before sending it the key.
            QTRY_VERIFY(ui(quiz.window).mnuExercicis->isVisible());
            QTest::keyClick(ui(quiz.window).mnuExercicis, Qt::Key_4);
        });
        QCOMPARE(boxes.size(), 1);
        // Only level 4's message contains COMPLEMENTARI, so this confirms the fourth level was
        // started.
        QVERIFY(boxes[0].text.contains(QStringLiteral("COMPLEMENTARI")));
    }
};

QTEST_MAIN(TestQuizLayout)
#include "tst_layout.moc"
