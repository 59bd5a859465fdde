// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/layout.h"
#include "bench/rules.h"
#include "bench/window.h"
#include "exercises/layout.h"
#include "exercises/window.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/widgets/accessibility.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/picturebox.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

QAccessibleInterface *ifaceOf(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

QStringList actionsOf(QAccessibleInterface *iface)
{
    // A control with no action interface offers no actions, so it is expected to be neither
    // pressable nor focusable.
    QAccessibleActionInterface *actions = iface->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

const QString kPress = QAccessibleActionInterface::pressAction();
const QString kFocus = QAccessibleActionInterface::setFocusAction();

// One expected reading of a control: its object name, with the index in parentheses for arrayed
// controls, then its role, name, description and whether press and focus are offered. Rows that
// give only three fields expect an empty description and neither action.
struct Heard {
    const char *control;
    QAccessible::Role role;
    const char *name;
    const char *description = "";
    bool pressable = false;
    bool focusable = false;
};

using enum QAccessible::Role;

// Every control of the bench as a screen reader meets it at start-up.
const Heard kBenchHeard[] = {
    {"PicAvall", Graphic, "làmpada apuntant cap avall", "", false, true},
    {"cmdForaFiltres", Button, "Retira Filtres", "", true, true},
    {"cmdTinta(0)", Button, "pintura vermella", "pintura", true, true},
    {"cmdTinta(1)", Button, "pintura blanca", "pintura", true, true},
    {"cmdTinta(2)", Button, "pintura negra", "pintura", true, true},
    {"cmdTinta(3)", Button, "pintura cian", "pintura", true, true},
    {"cmdTinta(4)", Button, "pintura magenta", "pintura", true, true},
    {"cmdTinta(5)", Button, "pintura groga", "pintura", true, true},
    {"cmdTinta(6)", Button, "pintura verda", "pintura", true, true},
    {"cmdTinta(7)", Button, "pintura blava", "pintura", true, true},
    {"cmdBuidaPot", Button, "BUIDA EL POT", "", true, true},
    {"cmdPinta", Button, "PINTA", "", true, true},
    {"VSllum", ScrollBar, "direcció del raig: recte o cap al paper", "", false, true},
    {"cmdLlumOff(0)", Button, "Off", "apaga la llum vermella", true, true},
    {"cmdLlumOff(1)", Button, "Off", "apaga la llum verda", true, true},
    {"cmdLlumOff(2)", Button, "Off", "apaga la llum blava", true, true},
    {"cmdTorna", Button, "BORRA TOT ", "", true, true},
    {"Picture2", Graphic, "làmpada", "", false, true},
    {"cmdBlanca", Button, "Llum Blanca", "", true, true},
    {"cmdLlum(0)", Button, "R", "llum vermella", true, true},
    {"cmdLlum(1)", Button, "V", "llum verda", true, true},
    {"cmdLlum(2)", Button, "B", "llum blava", true, true},
    {"cmdAnalisi", Button, "Anàlisi de la llum", "", true, true},
    {"Picture1", Graphic, "ull", "no hi arriba llum (0, 0, 0)", false, true},
    {"cmdFull", Button, "FULL NOU", "", true, true},
    {"cmdfiltre(0)", Button, "vermell", "filtre", true, true},
    {"cmdfiltre(1)", Button, "verd", "filtre", true, true},
    {"cmdfiltre(2)", Button, "blau", "filtre", true, true},
    {"cmdfiltre(3)", Button, "cian", "filtre", true, true},
    {"cmdfiltre(4)", Button, "magenta", "filtre", true, true},
    {"cmdfiltre(5)", Button, "groc", "filtre", true, true},
    {"frmFiltres", Grouping, "FILTRES"},
    {"shpMescla", Graphic, "mescla del pot", "el pot és buit"},
    {"shpPotMescla", Graphic, "pot de mescla"},
    {"shpPaper", Graphic, "full de paper", "paper blanc (255, 255, 255)"},
    {"Label2", StaticText, "PIGMENTS"},
    {"shpFiltre(0)", Graphic, "filtre 1"},
    {"shpFiltre(1)", Graphic, "filtre 2"},
    {"shpFiltre(2)", Graphic, "filtre 3"},
};

// The exercises: the two answer surfaces can be pressed; nothing tells the
// target's colour.
const Heard kExerciseHeard[] = {
    {"txtpunts", EditableText, "puntuació", "", false, true},
    {"Finestra", Grouping, "quadre gran: la mescla de colors", "mescla negra (0, 0, 0)", true, true},
    {"mostra", Graphic, "quadre de mostra", "", true, true},
    {"marc1", Graphic, "marc exterior de la mostra", "", false, true},
    {"marc2", Graphic, "marc interior de la mostra", "", false, true},
    {"Verd", ScrollBar, "VERD", "", false, true},
    {"Blau", ScrollBar, "BLAU", "", false, true},
    {"vermell", ScrollBar, "VERMELL", "", false, true},
    {"Label3", StaticText, "BLAU"},
    {"Label2", StaticText, "VERD"},
    {"Label1", StaticText, "VERMELL"},
};

void addRows(const char *program, std::span<const Heard> heard)
{
    // Each row is named after the program and the control, such as "prismaria2 cmdTinta(0)", so a
    // failure names the control it concerns.
    for (const Heard &expected : heard)
        QTest::addRow("%s %s", program, expected.control) << QString::fromUtf8(program) << expected;
}

// Every control of a window's table is in the list of what it should say.
template <std::size_t N>
bool listsEveryControl(std::span<const toolkit::ControlRow> table, const Heard (&heard)[N])
{
    // Every row of the table must have an entry, and the counts must be equal. With distinct
    // names, this also leaves no expected entry without a control.
    for (const toolkit::ControlRow &row : table) {
        // controlName must spell the name the way the expected entries do, with the index in
        // parentheses as in cmdTinta(0), or the lookup below fails.
        const QString name = toolkit::controlName(row.name, row.index);
        if (std::none_of(std::begin(heard), std::end(heard),
                         [&](const Heard &expected) { return name == QString::fromUtf8(expected.control); }))
            return false;
    }
    return std::size(heard) == table.size();
}

// Every text that a screen reader can read from a window, depth first.
void collectTexts(QAccessibleInterface *iface, QStringList &texts)
{
    // All four kinds are taken, empty ones included, so two windows' lists are equal only when
    // every text matches at the same place.
    for (auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        texts << iface->text(kind);
    for (int k = 0; k < iface->childCount(); ++k)
        collectTexts(iface->child(k), texts);
}

// Counts the times a widget comes into sight.
struct ShowCount : QObject {
    // The filter is installed as soon as the counter is built. Returning false lets each Show
    // event go on to the widget as usual.
    explicit ShowCount(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Each Show event adds one, since true converts to 1.
        count += event->type() == QEvent::Show;
        return false;
    }
    int count = 0;
};

} // namespace

// Registers Heard as a metatype so it can be a test column and come back through QFETCH.
Q_DECLARE_METATYPE(Heard)

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void tablesListEveryControl()
    {
        QVERIFY(listsEveryControl(bench::benchControls(), kBenchHeard));
        QVERIFY(listsEveryControl(exercises::exerciseControls(), kExerciseHeard));
    }

    // Role, name, description and actions of every control. A captioned
    // control's name is its caption as it stands, trailing blank and all.
    void everyControlSaysWhatItIs_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<Heard>("expected");
        addRows("prismaria2", kBenchHeard);
        addRows("tintquiz2", kExerciseHeard);
    }
    void everyControlSaysWhatItIs()
    {
        QFETCH(QString, program);
        QFETCH(Heard, expected);
        std::unique_ptr<QWidget> window;
        // The data rows name only these two programs, so any other name builds the quiz window.
        if (program == QStringLiteral("prismaria2"))
            window = std::make_unique<bench::BenchWindow>();
        else
            window = std::make_unique<exercises::QuizWindow>();
        // Searches the whole tree of the window by object name. A missing control fails the row
        // here, before the interface is used.
        QWidget *control = window->findChild<QWidget *>(QString::fromUtf8(expected.control));
        QVERIFY(control);
        QAccessibleInterface *seen = ifaceOf(control);
        QCOMPARE(seen->role(), expected.role);
        QCOMPARE(seen->text(QAccessible::Name), QString::fromUtf8(expected.name));
        QCOMPARE(seen->text(QAccessible::Description), QString::fromUtf8(expected.description));
        const QStringList actions = actionsOf(seen);
        // Uses contains rather than comparing whole lists, so a control may offer other actions
        // besides these.
        QCOMPARE(actions.contains(kPress), expected.pressable);
        QCOMPARE(actions.contains(kFocus), expected.focusable);
    }

    // A caption that changes is spoken as it reads now.
    void changedCaptionIsSpoken()
    {
        bench::BenchWindow window;
        window.show();
        // The window must be exposed before a mouse click is delivered to it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(ui(window).cmdAnalisi, Qt::LeftButton);
        // After one click on cmdAnalisi its caption reads "normal", and the accessible name must
        // follow it.
        QCOMPARE(ifaceOf(ui(window).cmdAnalisi)->text(QAccessible::Name), QStringLiteral("normal"));
    }

    // A screen reader's press is one click: on "R" the light goes on, on
    // the sample in level 1 one attempt is counted and scored.
    void pressActionClicks()
    {
        bench::BenchWindow bench;
        bench.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bench));
        // The press goes through the accessible action, not the mouse. QTRY_COMPARE keeps
        // processing events until the state matches, in case the press arrives through the event
        // loop.
        ifaceOf(ui(bench).button(bench::Light::Red))->actionInterface()->doAction(kPress);
        QTRY_COMPARE(bench.state().llums, bench::lightValue(bench::Light::Red));

        exercises::QuizWindow quiz;
        quiz.show();
        QVERIFY(QTest::qWaitForWindowExposed(&quiz));
        // Any message box opened by choosing the level is closed by closingBoxes, so a modal
        // dialog does not hold up the test.
        testsupport::closingBoxes([&] { ui(quiz).mnuNivell1->trigger(); });
        ifaceOf(ui(quiz).mostra)->actionInterface()->doAction(kPress);
        QTRY_COMPARE(quiz.state().intents, 1);
        // The score field is visible after the first attempt.
        QVERIFY(ui(quiz).txtpunts->isVisible());
        // A press on the big window counts as the second attempt.
        ifaceOf(ui(quiz).Finestra)->actionInterface()->doAction(kPress);
        QTRY_COMPARE(quiz.state().intents, 2);
    }

    // Each result is shown anew as a notification named with its words,
    // which a screen reader speaks as it comes into sight: the light at the
    // eye after "R", the score after Space on the sample, twice for the
    // same score.
    void resultsAreShownAsNotifications()
    {
        toolkit::standInForScreenReader(true);
        const auto cleanup = qScopeGuard([] { toolkit::standInForScreenReader(false); });
        bench::BenchWindow bench;
        bench.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bench));
        auto *benchNotice = bench.findChild<toolkit::Announcer *>();
        QCOMPARE(ifaceOf(benchNotice)->role(), QAccessible::Notification);
        // Shows are counted only from here on, so the window's own first show is left out.
        ShowCount benchShows(benchNotice);
        QTest::mouseClick(ui(bench).button(bench::Light::Red), Qt::LeftButton);
        QCOMPARE(benchShows.count, 1);
        QCOMPARE(ifaceOf(benchNotice)->text(QAccessible::Name), QStringLiteral("hi arriba llum vermella (255, 0, 0)"));

        // A single fixed draw gives the same target on every attempt, so both attempts below score
        // the same.
        exercises::QuizWindow quiz(std::make_unique<toolkit::SequenceRandom>(std::vector<float>{0.0f}));
        quiz.show();
        QVERIFY(QTest::qWaitForWindowExposed(&quiz));
        testsupport::closingBoxes([&] { ui(quiz).mnuNivell1->trigger(); });
        auto *quizNotice = quiz.findChild<toolkit::Announcer *>();
        ShowCount quizShows(quizNotice);
        // Space reaches the sample only when the sample has focus.
        ui(quiz).mostra->setFocus(Qt::TabFocusReason);
        // The notice is shown again even though its text is unchanged, so the count rises by one
        // with each attempt.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QTest::keyClick(ui(quiz).mostra, Qt::Key_Space);
            QCOMPARE(quizShows.count, attempt);
            QCOMPARE(ifaceOf(quizNotice)->text(QAccessible::Name), QStringLiteral("100 punts"));
        }
    }

    // Two windows with different targets read the same to a screen reader,
    // while a sighted pupil sees the two colours (unless the colours are
    // shown in words: see tst_view).
    void targetIsNeverExposed()
    {
        QStringList texts[2];
        // Draws at either end of the range give a black target and a white one in level 2. The
        // colour is checked first, so the two windows really differ.
        const float draws[2] = {0.0f, 0.99f};
        for (int k = 0; k < 2; ++k) {
            exercises::QuizWindow quiz(std::make_unique<toolkit::SequenceRandom>(std::vector<float>{draws[k]}));
            quiz.show();
            QVERIFY(QTest::qWaitForWindowExposed(&quiz));
            testsupport::closingBoxes([&] { ui(quiz).mnuNivell2->trigger(); });
            QCOMPARE(ui(quiz).mostra->backColour(), k == 0 ? toolkit::kBlack : toolkit::kWhite);
            // Texts are collected from the whole window, not only from the sample.
            collectTexts(ifaceOf(&quiz), texts[k]);
        }
        // Equal lists mean that nothing a screen reader can read tells the two targets apart.
        QCOMPARE(texts[0], texts[1]);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
