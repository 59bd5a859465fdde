// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/window.h"

#include "exercises/describe.h"
#include "exercises/layout.h"
#include "toolkit/core/numbers.h"
#include "toolkit/core/text.h"
#include "toolkit/widgets/accessibility.h"
#include "toolkit/widgets/focusring.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/menus.h"
#include "toolkit/widgets/messagebox.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/qcolour.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/timer.h"
#include "toolkit/widgets/viewmenu.h"
#include "toolkit/widgets/words.h"
#include "toolkit/widgets/zoom.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace exercises {

// Builds the window in an order the later steps rely on: the client area and its zoom, the menus
// and controls, the timer, the typed view of the controls, the descriptions, the view menu, and
// only then the start values and the handlers.
QuizWindow::QuizWindow(std::unique_ptr<toolkit::RandomSource> random, QWidget *parent)
    : QMainWindow(parent), random_(std::move(random))
{
    // The class name is the context under which kWindowTitle is marked for translation.
    setWindowTitle(toolkit::translated(staticMetaObject.className(), kWindowTitle));
    client_ = new QWidget(this);
    client_->setAutoFillBackground(true);
    // The client area paints its own background white, so the controls stand on white.
    QPalette white = client_->palette();
    white.setColor(QPalette::Window, toolkit::toQColor(toolkit::kWhite));
    client_->setPalette(white);
    zoom_ = new toolkit::WindowZoom(*this, client_, QSize(kClientWidth, kClientHeight),
                                    toolkit::WindowZoom::Sizing::Resizable);
    toolkit::buildMenus(menuBar(), exerciseMenus(), staticMetaObject.className());
    controls_ = toolkit::buildControls(exerciseControls(), client_, toolkit::kTwips, staticMetaObject.className());
    toolkit::setTabOrder(controls_, exerciseTabOrder());
    auto *timer = new toolkit::Timer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    ui_ = QuizControls(controls_, *this);
    announcer = new toolkit::Announcer(this);
    new toolkit::FocusRing(client_, toolkit::kBlack, toolkit::kWhite);
    // Creates words_, which the view menu's toggle connected just after calls on.
    describeWhatIsShown();
    QAction *showWords = toolkit::addViewMenu(menuBar(), *zoom_);
    connect(showWords, &QAction::toggled, this, [this](bool shown) { words_->setShown(shown); });
    // Opens at the size the zoom gives for the designed client area.
    resize(zoom_->fittingSize());

    Form_Load();
    // After start-up, so that no handler runs for the start values.
    wireBars();
    wireLevels();
    wireAnswers();
    wireDifficulty();
}

QuizWindow::~QuizWindow() = default;

// The designed client height plus the menu bar's, so the bar takes nothing from the client area.
QSize QuizWindow::designedSize() const { return QSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height()); }

void QuizWindow::notify(const QString &text, std::function<void()> then)
{
    toolkit::MsgBox(this, QString::fromUtf8(kProgramTitle), text, std::move(then));
}

void QuizWindow::Form_Load()
{
    // startValues resets the whole state, and every bar then steps by kStartStep both by arrow and
    // by page.
    startValues(estat);
    for (toolkit::ScrollBar *bar : ui_.bars()) {
        bar->setSingleStep(kStartStep);
        bar->setPageStep(kStartStep);
    }
}

// A screen reader is never told the target's colour, which would give the
// answer away, unless the teacher has the colours shown in words: then it
// hears the words that the screen shows.
void QuizWindow::describeWhatIsShown()
{
    // The lambdas read words_ and the bars only when a screen reader asks, so words_ may be
    // created after them.
    toolkit::describeBy(ui_.mostra, [this] { return words_->shown() ? sampleDescription(estat) : QString(); });
    toolkit::describeBy(ui_.Finestra, [this] {
        // In the bars' order red, green, blue, the same order barreja mixes them in.
        return mixtureDescription({ui_.vermell->value(), ui_.Verd->value(), ui_.Blau->value()});
    });
    words_ = new toolkit::ColourWords(client_, controls_, exerciseWords(), toolkit::kTwips, toolkit::kBlack,
                                      toolkit::kWhite);
}

// The words on screen follow at once; a screen reader reads the
// descriptions as it asks for them.
void QuizWindow::wordsChanged() { words_->refresh(); }

void QuizWindow::wireBars()
{
    using toolkit::ScrollBar;
    // Each bar commits to the same mixing, through its own handler.
    connect(ui_.vermell, &ScrollBar::valueCommitted, this, &QuizWindow::vermell_Change);
    connect(ui_.Verd, &ScrollBar::valueCommitted, this, &QuizWindow::Verd_Change);
    connect(ui_.Blau, &ScrollBar::valueCommitted, this, &QuizWindow::Blau_Change);
}

void QuizWindow::barreja()
{
    // The frame's colour is the three bar values as red, green and blue, and the words are
    // refreshed to match it.
    ui_.Finestra->setBackColour(toolkit::RGB(ui_.vermell->value(), ui_.Verd->value(), ui_.Blau->value()));
    wordsChanged();
}

void QuizWindow::vermell_Change() { barreja(); }
void QuizWindow::Verd_Change() { barreja(); }
void QuizWindow::Blau_Change() { barreja(); }

} // namespace exercises
