#include "bench/window.h"

#include "bench/describe.h"
#include "bench/layout.h"
#include "toolkit/widgets/accessibility.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/surface.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

namespace bench {
namespace {

// The window has a close box and a system menu, and no minimise or maximise
// button.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

constexpr float kEmptyPotTop = 2100; // the column's fixed bottom edge

// Read from its vector source once, for every window; it lives as long as
// the program (never destroyed, so it cannot outlive the icon plugin).
const QIcon &benchIcon()
{
    static const QIcon *icon = new QIcon(QStringLiteral(":/bench/pictures/icon.svg"));
    return *icon;
}

} // namespace

Form1::Form1(QWidget *parent) : QMainWindow(parent, kWindowFlags)
{
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    setWindowIcon(benchIcon());

    auto *client = new toolkit::DrawingClient(kBenchUnits, this);
    setCentralWidget(client);
    drawing = &client->surface();
    drawing->setBackColor(toolkit::kBlack);
    buildMenus();
    controls_ = toolkit::buildControls(benchControls(), client, kBenchUnits);
    toolkit::setTabOrder(controls_, benchTabOrder());
    findControls();
    announcer = new toolkit::Announcer(this);
    describeWhatIsShown();
    QAccessible::installActivationObserver(this);
    resize(designedSize());

    Form_Load();
    connectHandlers(); // after start-up, so that no handler runs for the start values
}

Form1::~Form1() { QAccessible::removeActivationObserver(this); }

QSize Form1::designedSize() const
{
    return QSize(kDesignedWidth, kDesignedHeight + menuBar()->sizeHint().height());
}

// Maximised, the window fills the screen; restored, it has its designed
// size, which the user cannot change.
void Form1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMaximized()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (!isMinimized()) {
        setFixedSize(designedSize());
    }
}

void Form1::buildMenus()
{
    mnuSortir = menuBar()->addAction(QStringLiteral("&Sortir"));
    mnuSortir->setObjectName(QStringLiteral("mnuSortir"));
    mnuInfo = menuBar()->addMenu(QStringLiteral("&Informació"));
    mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    mnusobre = mnuInfo->addAction(QStringLiteral("Sobre aquest programa"));
    mnusobre->setObjectName(QStringLiteral("mnusobre"));
    mnuComFunciona = mnuInfo->addAction(QStringLiteral("Com funciona"));
    mnuComFunciona->setObjectName(QStringLiteral("mnuComFunciona"));
}

void Form1::findControls()
{
    using toolkit::Button;
    cmdTinta = controls_.array<Button, 8>("cmdTinta");
    cmdLlum = controls_.array<Button, 3>("cmdLlum");
    cmdLlumOff = controls_.array<Button, 3>("cmdLlumOff");
    cmdfiltre = controls_.array<Button, 6>("cmdfiltre");
    shpFiltre = controls_.array<toolkit::Shape, 3>("shpFiltre");
    cmdForaFiltres = controls_.get<Button>("cmdForaFiltres");
    cmdBuidaPot = controls_.get<Button>("cmdBuidaPot");
    cmdPinta = controls_.get<Button>("cmdPinta");
    cmdTorna = controls_.get<Button>("cmdTorna");
    cmdBlanca = controls_.get<Button>("cmdBlanca");
    cmdAnalisi = controls_.get<Button>("cmdAnalisi");
    cmdFull = controls_.get<Button>("cmdFull");
    VSllum = controls_.get<toolkit::ScrollBar>("VSllum");
    PicAvall = controls_.get<toolkit::PictureBox>("PicAvall");
    Picture2 = controls_.get<toolkit::PictureBox>("Picture2");
    Picture1 = controls_.get<toolkit::PictureBox>("Picture1");
    frmFiltres = controls_.get<toolkit::Frame>("frmFiltres");
    shpMescla = controls_.get<toolkit::Shape>("shpMescla");
    shpPotMescla = controls_.get<toolkit::Shape>("shpPotMescla");
    shpPaper = controls_.get<toolkit::Shape>("shpPaper");
    Label2 = controls_.get<toolkit::Label>("Label2");
}

// One connection per event, as the handlers are named.
void Form1::connectHandlers()
{
    using toolkit::Button;
    connect(cmdAnalisi, &Button::clicked, this, &Form1::cmdAnalisi_Click);
    connect(VSllum, &toolkit::ScrollBar::Change, this, &Form1::VSllum_Change);
    for (std::int16_t k = 0; k < std::int16_t(cmdLlum.size()); ++k) {
        connect(cmdLlum[k], &Button::clicked, this, [this, k] { cmdLlum_Click(k); });
        connect(cmdLlumOff[k], &Button::clicked, this, [this, k] { cmdLlumOff_Click(k); });
    }
    connect(cmdBlanca, &Button::clicked, this, &Form1::cmdBlanca_Click);
    connect(cmdTorna, &Button::clicked, this, &Form1::cmdTorna_Click);
    for (std::int16_t k = 0; k < std::int16_t(cmdfiltre.size()); ++k)
        connect(cmdfiltre[k], &Button::clicked, this, [this, k] { cmdfiltre_Click(k); });
    connect(cmdForaFiltres, &Button::clicked, this, &Form1::cmdForaFiltres_Click);
    for (std::int16_t k = 0; k < std::int16_t(cmdTinta.size()); ++k)
        connect(cmdTinta[k], &Button::clicked, this, [this, k] { cmdTinta_Click(k); });
    connect(cmdBuidaPot, &Button::clicked, this, &Form1::cmdBuidaPot_Click);
    connect(cmdPinta, &Button::clicked, this, &Form1::cmdPinta_Click);
    connect(cmdFull, &Button::clicked, this, &Form1::cmdFull_Click);
    connect(mnuSortir, &QAction::triggered, this, &Form1::mnuSortir_Click);
    connect(mnusobre, &QAction::triggered, this, &Form1::mnusobre_Click);
    connect(mnuComFunciona, &QAction::triggered, this, &Form1::mnuComFunciona_Click);
}

void Form1::Form_Load()
{
    startValues(estat);
    buidamescla();
    explica(0);
}

// Each description is worked out from the state whenever it is read.
void Form1::describeWhatIsShown()
{
    toolkit::describeBy(Picture1, [this] { return eyeDescription(estat); });
    toolkit::describeBy(shpPaper, [this] { return paperDescription(estat); });
    toolkit::describeBy(shpMescla, [this] { return potDescription(estat); });
    told = {{{Ull, Picture1, {}}, {Paper, shpPaper, {}}, {Pot, shpMescla, {}}}};
}

void Form1::accessibilityActiveChanged(bool active)
{
    if (active)
        explica(0);
}

// What was asked is said first, then whatever else changed with it.
void Form1::explica(unsigned asked)
{
    if (!toolkit::screenReaderListens())
        return;
    QStringList said, alsoChanged;
    for (Told &show : told) {
        const QString now = QAccessible::queryAccessibleInterface(show.control)->text(QAccessible::Description);
        const bool changed = show.description && now != *show.description;
        if (asked & show.shown)
            said << now;
        else if (changed)
            alsoChanged << now;
        if (changed)
            toolkit::descriptionChanged(show.control);
        show.description = now;
    }
    if (asked != 0)
        announcer->announce((said + alsoChanged).join(QStringLiteral("; ")));
}

void Form1::buidamescla()
{
    emptyPot(estat);
    shpMescla->setHeight(0);
    shpMescla->setTop(kEmptyPotTop);
}

} // namespace bench
