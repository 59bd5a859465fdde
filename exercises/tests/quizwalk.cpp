// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/tests/quizwalk.h"
#include "exercises/window.h"

#include "toolkit/core/colournames.h"
#include "toolkit/tests/support/checks.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/tests/support/person.h"
#include "toolkit/tests/support/shownwords.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/startup.h"
#include "toolkit/widgets/timer.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <cmath>

using namespace quizmodel;
using testsupport::Action;
using testsupport::Checks;

namespace {

// The target and value of an Action mean something different for each kind. The target is a level
// number, a setting index, a Hit or a bar index. The value is the menu way, a packed point, a
// scroll bar part, a drag in thousandths, a key or a text seed.
enum Kind { LevelMenu, SettingMenu, FrameClick, BarPart, BarDrag, BarKey, Type, Tick };

// Weights of what a person does next.
constexpr int kClickWeight = 30, kBarWeight = 45, kLevelWeight = 4, kSettingWeight = 3, kTypeWeight = 5,
              kTickWeight = 8;
// While the sample shows, it is listed three times among the aims beside the large frame's once.
constexpr int kSampleAim = 3;           // a person aims at the sample more often than at the rest
// Used in place of kLevelWeight once the model's attempts are past the allowed five.
constexpr int kRefusedLevelWeight = 15; // refused, a person soon starts a level again

// The eight keys whose effect barMoved predicts.
constexpr std::array kBarKeys{Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                              Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
// The arrows and both sides of the trough; the thumb is dragged as a separate kind.
constexpr std::array kBarParts{QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubPage,
                               QStyle::SC_ScrollBarAddPage};
// Indexed as Bar and as barOf: red, green, blue.
constexpr std::array<const char *, 3> kBarNames{"vermell", "Verd", "Blau"};
// Indexed by Hit: FrameHit 0, SampleHit 1, OuterFrameHit 2, InnerFrameHit 3.
constexpr std::array<const char *, 4> kHitNames{"the frame Finestra", "the sample mostra", "the frame marc1",
                                                "the frame marc2"};
// A drop from a fifth of the bar before its start to a fifth beyond its end.
constexpr int kDragFrom = -200, kDragTo = 1200; // thousandths of the bar, beyond both ends
// y stays below 1000, so the packing can be undone: the point (200, 300) packs as 200300.
constexpr int kPointPack = 1000;                // a click point packed as x * 1000 + y
// Used by clearOfEdges.
constexpr int kEdgeMargin = 2;                  // pixels kept from every edge, where a click is ambiguous
// Random points tried before chooseClick falls back to the sample's centre.
constexpr int kAimTries = 20;
// A typed text is 1 to 4 characters long.
constexpr int kMaxTyped = 4;
// Typing is applicable only while the box's text is shorter than this.
constexpr int kLongestScoreText = 200;
// Blanks, digits, number signs and a minus, so typed text can look like parts of a score.
constexpr char kTypedLetters[] = "abcxyz 019#-";
// A level start must draw exactly this many numbers, one for each channel.
constexpr int kDrawsPerTarget = 3;

// Index 0 is red, 1 green and 2 blue, the order of Bar.
toolkit::ScrollBar *barOf(exercises::QuizWindow &w, int bar)
{
    return std::array{ui(w).vermell, ui(w).Verd, ui(w).Blau}[std::size_t(bar)];
}

// Levels 1 to 4 map to items 0 to 3.
QAction *levelItem(exercises::QuizWindow &w, int level)
{
    return std::array{ui(w).mnuNivell1, ui(w).mnuNivell2, ui(w).mnuNivell3, ui(w).mnuNivell4}[std::size_t(level - 1)];
}

// In the menu order of kSettings.
QAction *settingItem(exercises::QuizWindow &w, int setting)
{
    return std::array{ui(w).mnuBasic, ui(w).mnuIniciacio, ui(w).mnuFacil, ui(w).mnuMig,
                      ui(w).mnuDificil}[std::size_t(setting)];
}

// The text depends on the seed alone, so describe and typeInto build the same text from an
// action's value.
QString typedText(int textSeed)
{
    // A few letters, digits and signs, worked out from the seed alone.
    std::minstd_rand letters{std::uint_fast32_t(textSeed)};
    QString text;
    // One to kMaxTyped characters.
    const int length = 1 + int(letters() % kMaxTyped);
    for (int at = 0; at < length; ++at)
        text += QLatin1Char(kTypedLetters[letters() % (sizeof kTypedLetters - 1)]);
    return text;
}

// The inverse of the packing in chooseClick.
QPoint unpack(int value) { return {value / kPointPack, value % kPointPack}; }

// Away from every edge of the frame and the boxes in it, whether shown or not.
bool clearOfEdges(QPoint at)
{
    // A point is rejected within two pixels of any of the four rectangles' edges, on either side.
    // Example: the frame's left edge is 64, so x from 62 to 65 is rejected.
    for (const QRect &rect : {frameRect(), sampleRect(), outerFrameRect(), innerFrameRect()}) {
        const QRect inner = rect.adjusted(kEdgeMargin, kEdgeMargin, -kEdgeMargin, -kEdgeMargin);
        const QRect outer = rect.adjusted(-kEdgeMargin, -kEdgeMargin, kEdgeMargin, kEdgeMargin);
        if (outer.contains(at) && !inner.contains(at))
            return false;
    }
    return true;
}

// The frame must show the mixture of the three bars. Each bar's arrow step must follow the
// setting, and the trough step always stays 85.
void checkBarsAndFrame(Checks &c, exercises::QuizWindow &w, const QuizModel &m)
{
    c.same("bars", "vermell", ui(w).vermell->value(), m.bar(RedBar));
    c.same("bars", "Verd", ui(w).Verd->value(), m.bar(GreenBar));
    c.same("bars", "Blau", ui(w).Blau->value(), m.bar(BlueBar));
    c.same("frame", "the frame's colour", ui(w).Finestra->backColour(), toolkit::colourValue(m.mixture()));
    for (int bar = 0; bar < 3; ++bar) {
        c.same("difficulty", "a bar's arrow step", int(barOf(w, bar)->singleStep()), m.arrowStep());
        c.same("bars", "a bar's trough step", int(barOf(w, bar)->pageStep()), kTroughStep);
    }
}

// The words on screen are what a screen reader hears, and name the colours
// that the model says the sample and the frame are painted in.
void checkWords(Checks &c, exercises::QuizWindow &w, const QuizModel &m)
{
    // Only Finestra and mostra have words, as in the layout's word rows.
    testsupport::checkShownWords(c, w.words(), testsupport::walkView().words, w.client(),
                                 {ui(w).Finestra, ui(w).mostra});
    // With the words hidden there are no numbers to compare.
    if (!w.words().shown())
        return;
    // A missing label counts as a failure.
    const auto endsWith = [](const toolkit::Label *words, const Rgb &colour) {
        return words && words->text().endsWith(toolkit::componentsText(colour.red, colour.green, colour.blue));
    };
    c.that("words", endsWith(w.words().wordsOf(ui(w).Finestra), m.mixture()), "the mixture's numbers in words");
    // The sample's words are compared only while the sample shows.
    if (m.sampleShown())
        c.that("words", endsWith(w.words().wordsOf(ui(w).mostra), m.sampleColour()), "the sample's numbers in words");
}

// Exactly one difficulty item must be checked, and it must be the model's. The state's passos must
// change as soon as the setting does, before any level starts.
void checkDifficulty(Checks &c, exercises::QuizWindow &w, const QuizModel &m)
{
    int checked = 0;
    for (int setting = 0; setting < int(kSettings.size()); ++setting)
        if (settingItem(w, setting)->isChecked()) {
            ++checked;
            c.same("difficulty", "the checked item", setting, m.setting());
        }
    c.same("difficulty", "the number of checked items", checked, 1);
    c.same("difficulty", "passos", int(w.state().passos), m.passos());
}

void checkLevel(Checks &c, exercises::QuizWindow &w, const QuizModel &m)
{
    const auto &s = w.state();
    c.same("attempts", "intents", int(s.intents), m.attempts());
    c.same("level", "clicmostra", s.clicmostra, m.sampleClickScored());
    c.same("level", "clicfinestra", s.clicfinestra, m.frameClickScored());
    // Level 4 is the one where complementari is -1.
    c.same("level", "complementari", int(s.complementari), m.complementScored() ? -1 : 0);
    // Only red's presence is compared, since drawTarget sets all three components together.
    c.same("level", "the target set", s.mostravermell.has_value(), m.target().has_value());
    if (m.target()) {
        const std::array<float, 3> shown{*s.mostravermell, *s.mostraverd, *s.mostrablau};
        for (std::size_t k = 0; k < shown.size(); ++k) {
            // The passos of the draw is used, not the current setting's, since the setting can
            // change after the target is drawn.
            c.that("target", allowedComponent(m.passosOfTarget(), shown[k]), [&] {
                return QStringLiteral("component %1 of the target, %2, is not one of the %3 values")
                    .arg(k)
                    .arg(double(shown[k]))
                    .arg(m.passosOfTarget());
            });
            // Compared exactly, as the model repeats the program's arithmetic in the same order.
            c.same("target", "a target component", shown[k], (*m.target())[k]);
        }
    }
    c.same("sample", "the sample shown", ui(w).mostra->isVisible(), m.sampleShown());
    if (m.target())
        c.same("sample", "the sample's colour", ui(w).mostra->backColour(), toolkit::colourValue(m.sampleColour()));
    c.same("frames", "marc1 shown", ui(w).marc1->isVisible(), m.framesShown());
    c.same("frames", "marc2 shown", ui(w).marc2->isVisible(), m.framesShown());
    if (m.framesShown()) {
        c.same("frames", "marc1's colour", ui(w).marc1->backColour(), toolkit::colourValue(m.outerColour()));
        c.same("frames", "marc2's colour", ui(w).marc2->backColour(), toolkit::colourValue(m.innerColour()));
    }
    // A running timer has the five-second interval; a stopped one has 0.
    c.same("timer", "the timer's interval", ui(w).Timer1->interval(), m.timerRunning() ? kTimerInterval : 0);
    c.same("timer", "the timer running", ui(w).Timer1->clock().isActive(), m.timerRunning());
}

void checkScore(Checks &c, exercises::QuizWindow &w, const QuizModel &m)
{
    const auto &s = w.state();
    c.same("score", "the score box shown", ui(w).txtpunts->isVisible(), m.scoreShown());
    c.same("score", "the score box", ui(w).txtpunts->text(), m.scoreText());
    // A typed or empty box has no form to check.
    if (!m.scoreTyped() && !m.scoreText().isEmpty())
        c.that("score", scoreForm(ui(w).txtpunts->text()),
               QStringLiteral("the score box shows \"%1\", not a score or number signs").arg(ui(w).txtpunts->text()));
    c.same("score", "punts set", s.punts.has_value(), m.punts().has_value());
    if (m.punts()) {
        c.same("score", "punts", int(*s.punts), *m.punts());
        c.same("score", "diferencia", int(s.diferencia), m.diferencia());
    }
}

} // namespace

// Each draw is recorded so that levelStarted can feed the same numbers to the model.
float RecordingRandom::next()
{
    // Now and then the smallest and the largest draws, where rounding bites.
    constexpr float kLargest = 0.99999994f;
    constexpr unsigned kEdgeOdds = 16;
    const std::uint64_t raw = engine_();
    // Bits 40 to 63 of the raw number over 2^24: a raw number whose top 24 bits are 8388608 gives
    // 0.5. Every draw lies in [0, 1).
    float r = float(raw >> 40) / float(1u << 24);
    // One raw number in 16 is replaced by 0 or by the largest float below 1, chosen by bit 8.
    if (raw % kEdgeOdds == 0)
        r = (raw >> 8) % 2 == 0 ? 0.0f : kLargest;
    draws_.push_back(r);
    return r;
}

// Every timer event sent to the clock is swallowed, so the level timer never fires on its own.
// Ticks come only from the Tick action, which invokes the timeout signal.
bool HeldClock::eventFilter(QObject *, QEvent *event) { return event->type() == QEvent::Timer; }

// The window takes ownership of the random source, so only a plain pointer to it is kept here.
QuizWalk::QuizWalk(std::uint64_t seed)
{
    auto random = std::make_unique<RecordingRandom>(seed);
    random_ = random.get();
    window_ = std::make_unique<exercises::QuizWindow>(std::move(random));
    // The filter goes in before the window shows, so no real tick can come first.
    ui(*window_).Timer1->clock().installEventFilter(&held_);
    toolkit::startView(*window_, testsupport::walkView().zoom, testsupport::walkView().words);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qFatal("the exercise window did not show");
}

QuizWalk::~QuizWalk() = default;

// The choice is redrawn until it is applicable: no click at a hidden box, no typing into a hidden
// or overlong box, and no tick while the timer is stopped.
bool QuizWalk::applicable(const Action &action)
{
    exercises::QuizWindow &w = *window_;
    switch (action.kind) {
    case FrameClick:
        switch (action.target) {
        case SampleHit: return ui(w).mostra->isVisible();
        case OuterFrameHit: return ui(w).marc1->isVisible();
        case InnerFrameHit: return ui(w).marc2->isVisible();
        default: return true;
        }
    case BarPart: return testsupport::hasPart(barOf(w, action.target), QStyle::SubControl(action.value));
    case BarDrag: return testsupport::thumbHasRoom(barOf(w, action.target));
    case Type: return ui(w).txtpunts->isVisible() && ui(w).txtpunts->text().size() < kLongestScoreText;
    case Tick: return ui(w).Timer1->clock().isActive();
    default: return true;
    }
}

// A random point in the aimed box is kept only if it is clear of every edge and the model says it
// reaches that box.
Action QuizWalk::chooseClick(testsupport::WalkRandom &random)
{
    const auto pick = [&random](int below) { return int(std::uniform_int_distribution<int>(0, below - 1)(random)); };
    // The large frame is always a possible aim.
    std::vector<int> aims{FrameHit};
    for (int time = 0; time < kSampleAim && model_.sampleShown(); ++time)
        aims.push_back(SampleHit);
    if (model_.framesShown())
        aims.insert(aims.end(), {OuterFrameHit, InnerFrameHit});
    const int aim = aims[std::size_t(pick(int(aims.size())))];
    const QRect area = std::array{frameRect(), sampleRect(), outerFrameRect(), innerFrameRect()}[std::size_t(aim)];
    for (int attempt = 0; attempt < kAimTries; ++attempt) {
        // pick(width) gives 0 to width - 1, so the point stays inside the rectangle.
        const QPoint at(area.left() + pick(area.width()), area.top() + pick(area.height()));
        if (clearOfEdges(at) && model_.hitAt(at) == aim)
            return {FrameClick, aim, at.x() * kPointPack + at.y()};
    }
    // The fallback's target is whatever the model says lies at the centre, so the action is still
    // described truly.
    const QPoint centre = sampleRect().center(); // clear of every edge, whatever is shown
    return {FrameClick, model_.hitAt(centre), centre.x() * kPointPack + centre.y()};
}

// One of three ways, each equally likely. An arrow or trough side the bar does not show falls
// through to a drag.
Action QuizWalk::chooseBar(testsupport::WalkRandom &random)
{
    const auto pick = [&random](int below) { return int(std::uniform_int_distribution<int>(0, below - 1)(random)); };
    const int bar = pick(3);
    switch (pick(3)) {
    case 0: {
        const auto part = kBarParts[std::size_t(pick(int(kBarParts.size())))];
        if (testsupport::hasPart(barOf(*window_, bar), part))
            return {BarPart, bar, int(part)};
        [[fallthrough]];
    }
    // pick(1401) gives -200 to 1200 inclusive.
    case 1: return {BarDrag, bar, kDragFrom + pick(kDragTo - kDragFrom + 1)};
    default: return {BarKey, bar, int(kBarKeys[std::size_t(pick(int(kBarKeys.size())))])};
    }
}

// The weights add up to 95, or 106 after a refusal. Each weight is taken off the roll in turn, and
// the first to bring it below zero picks the kind.
Action QuizWalk::choose(testsupport::WalkRandom &random)
{
    const auto pick = [&random](int below) { return int(std::uniform_int_distribution<int>(0, below - 1)(random)); };
    const int levelWeight = model_.attempts() > kAttemptsAllowed ? kRefusedLevelWeight : kLevelWeight;
    for (;;) {
        int roll = pick(kClickWeight + kBarWeight + levelWeight + kSettingWeight + kTypeWeight + kTickWeight);
        Action action;
        if ((roll -= kClickWeight) < 0)
            action = chooseClick(random);
        else if ((roll -= kBarWeight) < 0)
            action = chooseBar(random);
        else if ((roll -= levelWeight) < 0)
            action = {LevelMenu, 1 + pick(4), pick(2)};
        else if ((roll -= kSettingWeight) < 0)
            action = {SettingMenu, pick(int(kSettings.size())), pick(2)};
        else if ((roll -= kTypeWeight) < 0)
            action = {Type, 0, pick(1 << 20)};
        else
            action = {Tick, 0, 0};
        if (applicable(action))
            return action;
    }
}

QString QuizWalk::describe(const Action &action) const
{
    // Only menu actions use this; for them a value of 0 means the keyboard.
    const QString way = action.value == 0 ? QStringLiteral("keyboard") : QStringLiteral("mouse");
    // Left blank for kinds whose target is not a bar.
    const QString bar =
        action.target >= 0 && action.target < 3 ? QString::fromUtf8(kBarNames[std::size_t(action.target)]) : QString();
    switch (action.kind) {
    case LevelMenu: return QStringLiteral("menu \"&Exercicis\" > \"Nivell&%1\" by %2").arg(action.target).arg(way);
    case SettingMenu:
        return QStringLiteral("menu \"&Dificultat\" > \"%1\" by %2")
            .arg(QString::fromUtf8(kSettings[std::size_t(action.target)].caption), way);
    case FrameClick: {
        const QPoint at = unpack(action.value);
        return QStringLiteral("click at (%1, %2) of the client area, aimed at %3")
            .arg(at.x())
            .arg(at.y())
            .arg(QString::fromUtf8(kHitNames[std::size_t(action.target)]));
    }
    case BarPart:
        switch (action.value) {
        case QStyle::SC_ScrollBarSubLine: return QStringLiteral("click %1: its lowering arrow").arg(bar);
        case QStyle::SC_ScrollBarAddLine: return QStringLiteral("click %1: its raising arrow").arg(bar);
        case QStyle::SC_ScrollBarSubPage: return QStringLiteral("click %1: the trough before its thumb").arg(bar);
        default: return QStringLiteral("click %1: the trough after its thumb").arg(bar);
        }
    case BarDrag:
        return QStringLiteral("drag the thumb of %1 to %2/1000 of its length and let go").arg(bar).arg(action.value);
    case BarKey: return QStringLiteral("key %1 on %2").arg(QKeySequence(action.value).toString(), bar);
    case Type: return QStringLiteral("click the score box, press End and type \"%1\"").arg(typedText(action.value));
    default: return QStringLiteral("tick of Timer1 (5 seconds pass)");
    }
}

// The level's message is read while it is open: by then the timer has been
// stopped and the new sample is shown, painted in the new target.
QStringList QuizWalk::levelStarted(int level)
{
    // The draw and reseed counts were taken just before the menu was chosen. Any other number of
    // draws is a fault, and then no boxes are expected.
    const std::size_t drawn = random_->draws().size();
    if (drawn != drawsBefore_ + kDrawsPerTarget || random_->reseeds() != reseedsBefore_ + 1) {
        fault_ = QStringLiteral("level: the start drew %1 numbers and reseeded %2 times, not 3 and once")
                     .arg(drawn - drawsBefore_)
                     .arg(random_->reseeds() - reseedsBefore_);
        return {};
    }
    const auto &draws = random_->draws();
    // The last three draws are red, green and blue, in drawTarget's order.
    return model_.startLevel(level, {draws[drawn - 3], draws[drawn - 2], draws[drawn - 1]});
}

// Arrows step by the arrow step, the trough by the trough step, keys as a
// person expects; a dropped thumb moves towards where it was dropped, to the
// end when dropped beyond it.
QStringList QuizWalk::barMoved(const Action &action, int before)
{
    // Only the direction of a dropped thumb is checked; the model then takes the value the bar
    // shows.
    toolkit::ScrollBar *bar = barOf(*window_, action.target);
    int after = before;
    const int step = model_.arrowStep();
    if (action.kind == BarPart) {
        switch (action.value) {
        case QStyle::SC_ScrollBarSubLine: after = before - step; break;
        case QStyle::SC_ScrollBarAddLine: after = before + step; break;
        case QStyle::SC_ScrollBarSubPage: after = before - kTroughStep; break;
        default: after = before + kTroughStep; break;
        }
    } else if (action.kind == BarKey) {
        switch (action.value) {
        case Qt::Key_Home: after = 0; break;
        case Qt::Key_End: after = kBarMax; break;
        case Qt::Key_Up:
        case Qt::Key_Left: after = before - step; break;
        case Qt::Key_Down:
        case Qt::Key_Right: after = before + step; break;
        case Qt::Key_PageUp: after = before - kTroughStep; break;
        default: after = before + kTroughStep; break;
        }
    } else {
        const int shown = bar->value();
        const bool across = bar->orientation() == Qt::Horizontal;
        // The drop in pixels along the bar: on a bar 385 pixels high, 500 thousandths is pixel
        // 192.
        const int drop = (across ? bar->width() : bar->height()) * action.value / 1000;
        // Dropped before the bar, it must reach 0; beyond it, 255. Before the grip it must not
        // rise, and after it it must not fall.
        const bool fine = action.value < 0      ? shown == 0
                          : action.value > 1000 ? shown == kBarMax
                          : drop < gripAlong_   ? shown <= before
                                                : shown >= before;
        // Only the first fault of an action is kept.
        if (!fine && fault_.isEmpty())
            fault_ = QStringLiteral("bars: %1 dropped at %2/1000 went from %3 to %4")
                         .arg(QString::fromUtf8(kBarNames[std::size_t(action.target)]))
                         .arg(action.value)
                         .arg(before)
                         .arg(shown);
        after = shown;
    }
    // Example: 200 with PageDown gives 285, which the bar holds at 255.
    model_.barChanged(Bar(action.target), std::clamp(after, 0, kBarMax));
    return {};
}

// End moves the cursor to the end, so the text is appended, as QuizModel::typed assumes.
void QuizWalk::typeInto(int textSeed)
{
    exercises::QuizWindow &w = *window_;
    testsupport::bringIntoView(ui(w).txtpunts);
    testsupport::clickAt(w, ui(w).txtpunts->mapTo(&w, ui(w).txtpunts->rect().center()));
    QTest::keyClick(ui(w).txtpunts, Qt::Key_End);
    const QString text = typedText(textSeed);
    QTest::keyClicks(ui(w).txtpunts, text);
    model_.typed(text);
}

// The expected boxes come from the model, while closingBoxes collects and closes the boxes that
// actually opened.
QStringList QuizWalk::act(const Action &action)
{
    exercises::QuizWindow &w = *window_;
    QStringList expected;
    const auto way = action.value == 0 ? testsupport::MenuWay::Keyboard : testsupport::MenuWay::Mouse;
    testsupport::BoxWatch watch{testsupport::kAtOnce, {}};
    if (action.kind == LevelMenu)
        watch.whileOpen = [&](const testsupport::SeenBox &) {
            // While a level's message is open, the timer must be stopped and the sample shown.
            if ((ui(w).Timer1->clock().isActive() || !ui(w).mostra->isVisible()) && fault_.isEmpty())
                fault_ =
                    QStringLiteral("timer: while the level's message is open the timer runs or the sample is hidden");
        };
    const auto boxes = testsupport::closingBoxes(
        [&] {
            switch (action.kind) {
            case LevelMenu:
                // Counts from before the menu, which levelStarted compares against.
                drawsBefore_ = random_->draws().size();
                reseedsBefore_ = random_->reseeds();
                testsupport::chooseFromMenu(w, ui(w).mnuExercicis, levelItem(w, action.target), way);
                expected = levelStarted(action.target);
                break;
            case SettingMenu:
                testsupport::chooseFromMenu(w, ui(w).mnuDificultat, settingItem(w, action.target), way);
                expected = model_.chooseSetting(action.target);
                break;
            case FrameClick: {
                const QPoint at = unpack(action.value);
                // The point is in client coordinates, and the client is Finestra's parent.
                QWidget *client = ui(w).Finestra->parentWidget();
                testsupport::bringIntoView(client, QRect(at, QSize(1, 1)));
                testsupport::clickAt(w, client->mapTo(&w, at));
                expected = model_.clickAt(at);
                break;
            }
            case BarDrag: {
                toolkit::ScrollBar *bar = barOf(w, action.target);
                const int before = bar->value();
                // Where the thumb is held along the bar; barMoved compares the drop with it.
                const QPoint grip = bar->mapFrom(&w, testsupport::thumbGrip(w, bar));
                gripAlong_ = bar->orientation() == Qt::Horizontal ? grip.x() : grip.y();
                const auto colour = ui(w).Finestra->backColour();
                // Until the thumb is let go, neither the bar's value nor the frame's colour may
                // change.
                testsupport::dragThumb(w, bar, action.value, [&] {
                    if ((bar->value() != before || ui(w).Finestra->backColour() != colour) && fault_.isEmpty())
                        fault_ = QStringLiteral("frame: the colour changed while the thumb was held");
                });
                expected = barMoved(action, before);
                break;
            }
            case BarPart:
            case BarKey: {
                toolkit::ScrollBar *bar = barOf(w, action.target);
                const int before = bar->value();
                if (action.kind == BarPart)
                    testsupport::clickPart(w, bar, QStyle::SubControl(action.value));
                else
                    testsupport::keyOn(bar, action.value);
                expected = barMoved(action, before);
                break;
            }
            case Type: typeInto(action.value); break;
            // The real timer events are held back, so a tick is the timeout signal invoked
            // directly.
            default: QMetaObject::invokeMethod(&ui(w).Timer1->clock(), "timeout"); expected = model_.tick();
            }
        },
        watch);
    const QString boxFault = boxes_.log(boxes);
    // A fault found during the action comes before the boxes' fault.
    if (fault_.isEmpty())
        fault_ = boxFault;
    return expected;
}

QString QuizWalk::summary() const { return boxes_.summary(); }

// The state is compared only when the action itself raised no fault.
QString QuizWalk::take(const Action &action)
{
    fault_.clear();
    const QStringList expected = act(action);
    return fault_.isEmpty() ? check(expected) : fault_;
}

QString QuizWalk::check(const QStringList &expectedBoxes) const
{
    Checks c;
    c.same("message boxes", "the boxes", boxes_.lastTexts(), expectedBoxes);
    exercises::QuizWindow &w = *window_;
    checkBarsAndFrame(c, w, model_);
    checkDifficulty(c, w, model_);
    checkLevel(c, w, model_);
    checkScore(c, w, model_);
    checkWords(c, w, model_);
    return c.fault;
}

// Called by drive_quiz's main with each seed.
std::unique_ptr<testsupport::WalkedProgram> newQuizWalk(std::uint64_t seed) { return std::make_unique<QuizWalk>(seed); }
