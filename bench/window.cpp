// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/window.h"

#include "bench/describe.h"
#include "bench/layout.h"
#include "toolkit/widgets/accessibility.h"
#include "toolkit/widgets/focusring.h"
#include "toolkit/widgets/menus.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/surface.h"
#include "toolkit/widgets/viewmenu.h"
#include "toolkit/widgets/words.h"
#include "toolkit/widgets/zoom.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenuBar>

namespace bench {
namespace {

// The window has a close box and a system menu, and no minimise or maximise
// button.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

constexpr float kEmptyPotTop = 2100; // the column's fixed bottom edge

// Read from its vector source once, for every window; it lives as long as
// the program (never destroyed, so it cannot outlive the icon plugin).
const QIcon &benchIcon()
{
    static const QIcon *icon = new QIcon(QStringLiteral(":/bench/pictures/icon.svg"));
    return *icon;
}

} // namespace

BenchWindow::BenchWindow(QWidget *parent) : QMainWindow(parent, kWindowFlags)
{
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    setWindowIcon(benchIcon());

    client_ = new toolkit::DrawingClient(kBenchUnits, this);
    zoom_ = new toolkit::WindowZoom(*this, client_, QSize(kDesignedWidth, kDesignedHeight),
                                    toolkit::WindowZoom::Sizing::Fixed);
    drawing = &client_->surface();
    drawing->setBackColour(toolkit::kBlack);
    toolkit::buildMenus(menuBar(), benchMenus(), staticMetaObject.className());
    controls_ = toolkit::buildControls(benchControls(), client_, kBenchUnits, staticMetaObject.className());
    ui_ = BenchControls(controls_, *this);
    toolkit::setTabOrder(controls_, benchTabOrder());
    announcer = new toolkit::Announcer(this);
    new toolkit::FocusRing(client_, toolkit::kWhite, toolkit::kBlack);
    describeWhatIsShown();
    QAction *showWords = toolkit::addViewMenu(menuBar(), *zoom_);
    connect(showWords, &QAction::toggled, this, [this](bool shown) { words_->setShown(shown); });
    QAccessible::installActivationObserver(this);
    resize(zoom_->fittingSize());

    Form_Load();
    // A screen reader listening already hears of changes from the start values on.
    announceChanges(0);
    // After start-up, so that no handler runs for the start values.
    wireLights();
    wireFilters();
    wirePot();
    wireRay();
    wireMenus();
}

BenchWindow::~BenchWindow() { QAccessible::removeActivationObserver(this); }

QSize BenchWindow::designedSize() const { return zoom_->designedSize(); }

QWidget *BenchWindow::client() const { return client_; }

void BenchWindow::Form_Load()
{
    startValues(estat);
    buidamescla();
}

// Each description is worked out from the state whenever it is read.
void BenchWindow::describeWhatIsShown()
{
    told = {{{Ull, ui_.Picture1, eyeDescription, {}},
             {Paper, ui_.shpPaper, paperDescription, {}},
             {Pot, ui_.shpMescla, potDescription, {}}}};
    for (const Told &show : told)
        toolkit::describeBy(show.control, [this, describe = show.describe] { return describe(estat); });
    words_ = new toolkit::ColourWords(client_, controls_, benchWords(), kBenchUnits, toolkit::kWhite, toolkit::kBlack);
}

void BenchWindow::accessibilityActiveChanged(bool active)
{
    if (active)
        announceChanges(0);
}

void BenchWindow::runAnnouncing(Shown asked, const std::function<void()> &handler)
{
    asking = asked;
    heldByNotice = false;
    handler();
    asking = 0;
    if (!heldByNotice)
        announceChanges(asked);
}

// A handler that stops at a notice has changed nothing yet: what follows the
// notice is announced once it has run, and nothing when nothing follows.
std::function<void()> BenchWindow::afterNotice(std::function<void()> then)
{
    if (asking == 0)
        return then;
    heldByNotice = true;
    if (!then)
        return {};
    return [this, asked = asking, rest = std::move(then)] {
        rest();
        announceChanges(asked);
    };
}

// What was asked is said first, then whatever else changed with it.
void BenchWindow::announceChanges(unsigned asked)
{
    words_->refresh();
    if (!toolkit::screenReaderListens())
        return;
    QStringList said, alsoChanged;
    for (Told &show : told) {
        const QString now = show.describe(estat);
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

void BenchWindow::buidamescla()
{
    emptyPot(estat);
    auto *column = ui_.shpMescla;
    column->setHeightInUnits(0);
    column->setTopInUnits(kEmptyPotTop);
}

} // namespace bench
