// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil who sees no colour plays every level at every difficulty from the
// keyboard alone, reading nothing but the colours in words on screen: the
// words are enough to score full marks.
#include "exercises/window.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/tests/support/person.h"
#include "toolkit/widgets/label.h"

#include <QApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <optional>
#include <random>

namespace {

using Colour = std::array<int, 3>; // red, green, blue, as the words give them

// Targets drawn at random from a fixed seed; the level's reseeding from the
// clock is ignored, so that every run plays the same targets.
class SeededRandom final : public toolkit::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void randomize(float) override {}
    float next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

private:
    std::mt19937_64 engine_;
};

// The pupil: eyes that read words, hands on the keyboard. It knows the
// window only as a person who cannot tell colours apart does: the words
// beside the sample and the large frame, the score box's text, and where
// the keys go.
class ColourlessPupil {
public:
    explicit ColourlessPupil(exercises::QuizWindow &window) : window_(window) {}

    void choose(QMenu *menu, QAction *item)
    {
        testsupport::closingBoxes(
            [&] { testsupport::chooseFromMenu(window_, menu, item, testsupport::MenuWay::Keyboard); },
            {.byKeyboard = true});
    }

    // "mescla granat (170, 0, 0)": the numbers in brackets.
    std::optional<Colour> read(const char *control) const
    {
        const auto *words = window_.findChild<toolkit::Label *>(QStringLiteral("words:") + QLatin1String(control));
        if (!words || !words->isVisible())
            return std::nullopt;
        static const QRegularExpression numbers(QStringLiteral("\\((\\d+), (\\d+), (\\d+)\\)$"));
        const QRegularExpressionMatch found = numbers.match(words->text());
        if (!found.hasMatch())
            return std::nullopt;
        return Colour{found.captured(1).toInt(), found.captured(2).toInt(), found.captured(3).toInt()};
    }
    Colour mixture() const { return read("Finestra").value_or(Colour{-1, -1, -1}); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window_.focusWidget(), key, modifiers);
    }

    // Which component the focused control mixes: one step with Shift shows
    // it in the mixture's words (and is taken back); none for what mixes none.
    std::optional<int> componentInHand()
    {
        for (const auto &[there, back] :
             {std::pair{Qt::Key_Right, Qt::Key_Left}, std::pair{Qt::Key_Left, Qt::Key_Right}}) {
            const Colour before = mixture();
            press(there, Qt::ShiftModifier);
            const Colour after = mixture();
            for (int component = 0; component < 3; ++component)
                if (after[std::size_t(component)] != before[std::size_t(component)]) {
                    press(back, Qt::ShiftModifier);
                    return component;
                }
        }
        return std::nullopt;
    }

    // Arrow steps up to the value, one back if past it, then one at a time.
    void mix(int component, int wanted)
    {
        const auto now = [&] { return mixture()[std::size_t(component)]; };
        press(Qt::Key_Home);
        while (now() < wanted) {
            press(Qt::Key_Right);
            if (now() > wanted) {
                press(Qt::Key_Left);
                while (now() < wanted)
                    press(Qt::Key_Right, Qt::ShiftModifier);
            }
        }
    }

    // From the first control, Tab by Tab, each bar found by what it mixes.
    void mixAll(const Colour &wanted)
    {
        std::array<bool, 3> mixed{};
        for (int stop = 0; stop < kStops && !(mixed[0] && mixed[1] && mixed[2]); ++stop) {
            if (const auto component = componentInHand(); component && !mixed[std::size_t(*component)]) {
                mix(*component, wanted[std::size_t(*component)]);
                mixed[std::size_t(*component)] = true;
            }
            press(Qt::Key_Tab);
        }
    }

    // What answers is the last stop of the Tab chain, before the first bar:
    // the sample while it shows, else the large frame.
    void answer()
    {
        while (!componentInHand())
            press(Qt::Key_Tab);
        while (componentInHand())
            press(Qt::Key_Tab, Qt::ShiftModifier);
        testsupport::closingBoxes([&] { press(Qt::Key_Space); }, {.byKeyboard = true});
    }

private:
    static constexpr int kStops = 20;
    exercises::QuizWindow &window_;
};

// The best score a sighted pupil could get: each component at 127.5 (three
// values a channel) costs half a point, and the halves round to even.
int bestScore(const exercises::ExerciseState &estat)
{
    float halves = 0;
    for (const auto &component : {estat.mostravermell, estat.mostraverd, estat.mostrablau})
        halves += component.value_or(0) == 127.5f ? 0.5f : 0.0f;
    return 100 - int(std::nearbyint(halves));
}

} // namespace

class TestColourless : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::withoutMenuEffects(); }

    void fullMarksFromTheWords_data()
    {
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<int>("level");
        for (const char *difficulty : {"mnuBasic", "mnuIniciacio", "mnuFacil", "mnuMig", "mnuDificil"})
            for (int level = 1; level <= 4; ++level)
                QTest::addRow("%s, level %d", difficulty, level) << QString::fromLatin1(difficulty) << level;
    }

    void fullMarksFromTheWords()
    {
        QFETCH(QString, difficulty);
        QFETCH(int, level);
        exercises::QuizWindow window(std::make_unique<SeededRandom>(qHash(difficulty) + std::uint64_t(level)));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ColourlessPupil pupil(window);
        const QuizControls &c = ui(window);
        pupil.choose(window.findChild<QMenu *>(QStringLiteral("mnuView")),
                     window.findChild<QAction *>(QStringLiteral("mnuWords")));
        pupil.choose(c.mnuDificultat, window.findChild<QAction *>(difficulty));
        QAction *levels[] = {c.mnuNivell1, c.mnuNivell2, c.mnuNivell3, c.mnuNivell4};

        for (int round = 0; round < 3; ++round) {
            pupil.choose(c.mnuExercicis, levels[level - 1]);
            const std::optional<Colour> sample = pupil.read("mostra");
            QVERIFY(sample);
            Colour wanted = *sample;
            if (level == 4) // its complement
                for (int &component : wanted)
                    component = 255 - component;
            pupil.mixAll(wanted);
            QCOMPARE(pupil.mixture(), wanted);
            if (level == 3) { // the sample goes after a while; then the frame answers
                QMetaObject::invokeMethod(&c.Timer1->clock(), "timeout");
                QVERIFY(!pupil.read("mostra"));
            }
            pupil.answer();
            QCOMPARE(c.txtpunts->text().trimmed(), QStringLiteral("%1 punts").arg(bestScore(window.state())));
        }
    }
};

QTEST_MAIN(TestColourless)
#include "tst_colourless.moc"
