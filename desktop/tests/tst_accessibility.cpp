/*
 * Checks that both windows' controls expose names to assistive technology through Qt's
 * accessibility interface. Each test builds a window, finds a control through its control table or
 * by object name, and compares the Name text that spoken returns. The table-driven tests list the
 * expected name for each control. The last test clicks a button so that its caption changes, then
 * checks that the new caption is spoken and that a picture tin reports the Button role.
 */
#include "../../bench/layout.h"
#include "../../bench/window.h"
#include "../../exercises/layout.h"
#include "../../exercises/window.h"
#include "widgets/button.h"

#include <QAccessible>
#include <QTest>

namespace {

// Returns an empty string when Qt gives no accessible interface, so the comparisons below fail
// instead of dereferencing null.
QString spoken(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Every control of a window's table has a name a screen reader can say.
void everyControlIsNamed(const toolkit::Controls &controls, std::span<const toolkit::ControlRow> table)
{
    for (const toolkit::ControlRow &row : table) {
        // Looks each row up by its name and index; a null widget means the table lists a control
        // the window did not create.
        QWidget *widget = controls.widget(row.name, row.index);
        QVERIFY(widget);
        // Trimmed, so a name of blanks alone fails as well; the object name is the failure
        // message, which identifies the control.
        QVERIFY2(!spoken(widget).trimmed().isEmpty(), qPrintable(widget->objectName()));
    }
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void benchControlsAreNamed()
    {
        bench::Form1 window;
        everyControlIsNamed(window.controls(), bench::benchControls());
    }

    void exerciseControlsAreNamed()
    {
        exercises::Form1 window;
        everyControlIsNamed(window.controls(), exercises::exerciseControls());
    }

    void benchNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("a light") << "cmdLlum(0)" << "R";
        QTest::newRow("the trailing blank is not spoken") << "cmdTorna" << "BORRA TOT";
        QTest::newRow("a pigment tin") << "cmdTinta(4)" << "magenta";
        QTest::newRow("the empty-pot picture") << "cmdBuidaPot" << "BUIDA EL POT";
        QTest::newRow("the paint picture") << "cmdPinta" << "PINTA";
        QTest::newRow("the eye") << "Picture1" << "ull";
        QTest::newRow("the lamp") << "Picture2" << "làmpada";
        QTest::newRow("the frame") << "frmFiltres" << "FILTRES";
    }
    void benchNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        bench::Form1 window;
        // The spoken name is trimmed before the comparison, so surrounding blanks in a caption do
        // not count.
        QCOMPARE(spoken(window.findChild<QWidget *>(control)).trimmed(), name);
    }

    void exerciseNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("red bar") << "vermell" << "VERMELL";
        QTest::newRow("green bar") << "Verd" << "VERD";
        QTest::newRow("blue bar") << "Blau" << "BLAU";
        QTest::newRow("sample") << "mostra" << "quadre de mostra";
        QTest::newRow("score") << "txtpunts" << "puntuació";
    }
    void exerciseNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        exercises::Form1 window;
        // Unlike benchNames, this compares the name untrimmed, so any extra blank fails.
        QCOMPARE(spoken(window.findChild<QWidget *>(control)), name);
    }

    // A caption that changes is spoken as it reads now.
    void changedCaptionIsSpoken()
    {
        bench::Form1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window must be exposed for the click to reach the button; the name must then follow
        // the caption that the click set.
        QTest::mouseClick(window.cmdAnalisi, Qt::LeftButton);
        QCOMPARE(spoken(window.cmdAnalisi), QStringLiteral("normal"));
        QCOMPARE(QAccessible::queryAccessibleInterface(window.cmdTinta[0])->role(), QAccessible::Button);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
