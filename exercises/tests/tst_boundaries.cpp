// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// What a random walk does not reach: tens of thousands of clicks without a
// level, and the window closed while a message box is open.
#include "exercises/tests/quizfixture.h"
#include "exercises/window.h"
#include "toolkit/tests/support/person.h"

#include <QApplication>

#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr int kClicks = 40000;
constexpr int kCap = std::numeric_limits<std::int16_t>::max();
constexpr int kWarnAt = 4;
constexpr int kAllowed = 5;
constexpr int kEndsWithin = 5000; // milliseconds
const QPoint kFrameCorner(5, 5);  // the frame's own surface, clear of the boxes in it

const QString kWarning = QStringLiteral("ja portes 4 intents");
const QString kRefusal = QStringLiteral("ja no et queden intents");
const QString kSigns = QStringLiteral("##########");

struct OpenBox {
    const char *name;
    int framesClickedFirst;
    std::function<void(Quiz &)> opener;
    QString text;
};

const std::vector<OpenBox> &openBoxes()
{
    static const std::vector<OpenBox> all = {
        {"a level's message", 0,
         [](Quiz &q) {
             testsupport::chooseFromMenu(q.window, ui(q.window).mnuExercicis, ui(q.window).mnuNivell3,
                                         testsupport::MenuWay::Keyboard);
         },
         QStringLiteral("Aquesta vegada")},
        {"the fourth attempt's warning", kWarnAt - 1, [](Quiz &q) { q.click(ui(q.window).Finestra, kFrameCorner); },
         kWarning},
        {"a refusal", kAllowed, [](Quiz &q) { q.click(ui(q.window).Finestra, kFrameCorner); }, kRefusal},
    };
    return all;
}

} // namespace

class TestBoundaries : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testsupport::withoutMenuEffects();
        testsupport::withOnePaintHelper();
    }

    // Without a level the counter climbs to its largest value and stays
    // there; every click after the fifth is refused, and says so.
    void fortyThousandFrameClicks()
    {
        Quiz quiz;
        for (int click = 1; click <= kClicks; ++click) {
            const auto boxes = testsupport::closingBoxes([&] { quiz.click(ui(quiz.window).Finestra, kFrameCorner); },
                                                         testsupport::BoxWatch{testsupport::kAtOnce, {}});
            const QStringList expected = click == kWarnAt   ? QStringList{kWarning}
                                         : click > kAllowed ? QStringList{kRefusal}
                                                            : QStringList{};
            QStringList shown;
            for (const auto &box : boxes)
                shown << box.text;
            if (shown != expected || quiz.window.state().intents != std::min(click, kCap) ||
                (click > kAllowed && ui(quiz.window).txtpunts->text() != kSigns))
                QFAIL(qPrintable(QStringLiteral("click %1: boxes [%2], intents %3, score box \"%4\"")
                                     .arg(click)
                                     .arg(shown.join(QStringLiteral(" | ")))
                                     .arg(quiz.window.state().intents)
                                     .arg(ui(quiz.window).txtpunts->text())));
        }
        QCOMPARE(int(quiz.window.state().intents), kCap);
        QVERIFY(!ui(quiz.window).txtpunts->isVisible()); // only the messages were seen
        QVERIFY(!quiz.window.state().punts);
    }

    // The close box while a message box waits: the program still ends at
    // once and cleanly.
    void closingWithABoxOpenEnds_data()
    {
        QTest::addColumn<int>("box");
        for (std::size_t at = 0; at < openBoxes().size(); ++at)
            QTest::newRow(openBoxes()[at].name) << int(at);
    }
    void closingWithABoxOpenEnds()
    {
        QFETCH(int, box);
        const OpenBox &open = openBoxes()[std::size_t(box)];
        auto *quiz = new Quiz;
        for (int click = 0; click < open.framesClickedFirst; ++click)
            testsupport::closingBoxes([&] { quiz->click(ui(quiz->window).Finestra, kFrameCorner); });
        const std::optional<QString> seen = testsupport::closeWindowWhileBoxIsOpen(
            quiz->window, [&] { open.opener(*quiz); }, kEndsWithin);
        QVERIFY(seen);
        QVERIFY2(seen->startsWith(open.text), qPrintable(*seen));
        QVERIFY(!quiz->window.isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        delete quiz;
    }
};

QTEST_MAIN(TestBoundaries)
#include "tst_boundaries.moc"
