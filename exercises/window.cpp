#include "exercises/window.h"

#include "toolkit/core/numbers.h"
#include "exercises/layout.h"
#include "toolkit/widgets/accessibility.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/messagebox.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/qcolour.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/timer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace exercises {

Form1::Form1(std::unique_ptr<toolkit::RandomSource> random, QWidget *parent)
    : QMainWindow(parent), random_(std::move(random))
{
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    auto *client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, toolkit::toQColor(toolkit::kWhite));
    client->setPalette(white);
    setCentralWidget(client);
    buildMenus();
    controls_ = toolkit::buildControls(exerciseControls(), client, toolkit::kTwips);
    toolkit::setTabOrder(controls_, exerciseTabOrder());
    findControls();
    Timer1 = new toolkit::Timer(this);
    announcer = new toolkit::Announcer(this);
    resize(designedSize());

    Form_Load();
    connectHandlers(); // after start-up, so that no handler runs for the start values
}

Form1::~Form1() = default;

QSize Form1::designedSize() const { return QSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height()); }

void Form1::buildMenus()
{
    const auto item = [](QMenu *menu, const char *name, const char *caption) {
        QAction *action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };
    mnuExercicis = menuBar()->addMenu(QStringLiteral("&Exercicis"));
    mnuExercicis->setObjectName(QStringLiteral("mnuExercicis"));
    mnuNivell1 = item(mnuExercicis, "mnuNivell1", "Nivell&1");
    mnuNivell2 = item(mnuExercicis, "mnuNivell2", "Nivell&2");
    mnuNivell3 = item(mnuExercicis, "mnuNivell3", "Nivell&3");
    mnuNivell4 = item(mnuExercicis, "mnuNivell4", "Nivell&4");
    mnuDificultat = menuBar()->addMenu(QStringLiteral("&Dificultat"));
    mnuDificultat->setObjectName(QStringLiteral("mnuDificultat"));
    mnuBasic = item(mnuDificultat, "mnuBasic", "Basic");
    mnuIniciacio = item(mnuDificultat, "mnuIniciacio", "Iniciació");
    mnuFacil = item(mnuDificultat, "mnuFacil", "Fàcil");
    mnuMig = item(mnuDificultat, "mnuMig", "Mitjana");
    mnuDificil = item(mnuDificultat, "mnuDificil", "Difícil");
    for (QAction *setting : mnuDificultat->actions())
        setting->setCheckable(true);
    mnuFacil->setChecked(true);
}

void Form1::findControls()
{
    txtpunts = controls_.get<QLineEdit>("txtpunts");
    Finestra = controls_.get<toolkit::Frame>("Finestra");
    mostra = controls_.get<toolkit::PictureBox>("mostra");
    marc1 = controls_.get<toolkit::PictureBox>("marc1");
    marc2 = controls_.get<toolkit::PictureBox>("marc2");
    Verd = controls_.get<toolkit::ScrollBar>("Verd");
    Blau = controls_.get<toolkit::ScrollBar>("Blau");
    vermell = controls_.get<toolkit::ScrollBar>("vermell");
    Label3 = controls_.get<toolkit::Label>("Label3");
    Label2 = controls_.get<toolkit::Label>("Label2");
    Label1 = controls_.get<toolkit::Label>("Label1");
}

// One connection per event, as the handlers are named.
void Form1::connectHandlers()
{
    using toolkit::ScrollBar;
    connect(vermell, &ScrollBar::Change, this, &Form1::vermell_Change);
    connect(Verd, &ScrollBar::Change, this, &Form1::Verd_Change);
    connect(Blau, &ScrollBar::Change, this, &Form1::Blau_Change);
    connect(mnuNivell1, &QAction::triggered, this, &Form1::mnuNivell1_Click);
    connect(mnuNivell2, &QAction::triggered, this, &Form1::mnuNivell2_Click);
    connect(mnuNivell3, &QAction::triggered, this, &Form1::mnuNivell3_Click);
    connect(mnuNivell4, &QAction::triggered, this, &Form1::mnuNivell4_Click);
    connect(Timer1, &toolkit::Timer::Tick, this, &Form1::Timer1_Timer);
    connect(Finestra, &toolkit::Frame::Click, this, &Form1::Finestra_Click);
    connect(mostra, &toolkit::PictureBox::Click, this, &Form1::mostra_Click);
    connect(mnuBasic, &QAction::triggered, this, &Form1::mnuBasic_Click);
    connect(mnuIniciacio, &QAction::triggered, this, &Form1::mnuIniciacio_Click);
    connect(mnuFacil, &QAction::triggered, this, &Form1::mnuFacil_Click);
    connect(mnuMig, &QAction::triggered, this, &Form1::mnuMig_Click);
    connect(mnuDificil, &QAction::triggered, this, &Form1::mnuDificil_Click);
}

void Form1::avisa(const QString &text, std::function<void()> then)
{
    toolkit::MsgBox(this, QString::fromUtf8(kProgramTitle), text, std::move(then));
}

void Form1::Form_Load()
{
    startValues(estat);
    for (toolkit::ScrollBar *bar : {Blau, Verd, vermell}) {
        bar->setSmallChange(kStartStep);
        bar->setLargeChange(kStartStep);
    }
}

void Form1::barreja() { Finestra->setBackColor(toolkit::RGB(vermell->Value(), Verd->Value(), Blau->Value())); }

void Form1::vermell_Change() { barreja(); }
void Form1::Verd_Change() { barreja(); }
void Form1::Blau_Change() { barreja(); }

} // namespace exercises
