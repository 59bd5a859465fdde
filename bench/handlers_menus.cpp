// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/window.h"
#include "toolkit/core/text.h"
#include "toolkit/widgets/messagebox.h"

#include <QAction>
#include <QApplication>

namespace bench {
namespace {

// Shown as one paragraph; the closing blank belongs to the text.
const char kHelpText[] = QT_TRANSLATE_NOOP(
    "bench::BenchWindow",
    "amb llum blanca o amb els colors podeu enviar un raig de llum. Podeu interposar filtres de colors "
    "per veure quina llum arriba a l'ull. Podeu analitzar la llum i veure cada una de les tres components "
    "de colors bàsics. A prismaria 2 en mesclar pigments al pot es pordueix un color intermig, semblant al "
    "que esproduiria en mesclar pintures al tremp ");

// Both texts are marked with QT_TRANSLATE_NOOP under bench::BenchWindow. They are translated only
// when shown, using staticMetaObject.className() as the matching context.
const char kAboutText[] = QT_TRANSLATE_NOOP(
    "bench::BenchWindow",
    "Prismaria 2\n\n"
    "Un banc de llum i color per a l'aula: barregeu llums vermella, verda i blava, poseu filtres al raig, "
    "feu-lo reflectir en un full pintat i mescleu pigments per veure com es formen els colors.\n\n"
    "Fet per l'equip de Prismaria.");

} // namespace

// Unlike the bench's buttons, the menu actions are connected without announcing. mnuInfo gets no
// handler, as it only opens its items.
void BenchWindow::wireMenus()
{
    connect(ui_.mnuSortir, &QAction::triggered, this, &BenchWindow::mnuSortir_Click);
    connect(ui_.mnusobre, &QAction::triggered, this, &BenchWindow::mnusobre_Click);
    connect(ui_.mnuComFunciona, &QAction::triggered, this, &BenchWindow::mnuComFunciona_Click);
}

// Every notice is titled with kProgramTitle. The optional then reaches MsgBox through afterNotice,
// and cmdfiltre_Click relies on that callback to place a filter once all slots are full.
void BenchWindow::notify(const QString &text, std::function<void()> then)
{
    toolkit::MsgBox(this, QString::fromUtf8(kProgramTitle), text, afterNotice(std::move(then)));
}

void BenchWindow::mnuComFunciona_Click() { notify(toolkit::translated(staticMetaObject.className(), kHelpText)); }

void BenchWindow::mnusobre_Click() { notify(toolkit::translated(staticMetaObject.className(), kAboutText)); }

// Ends the program at once; nothing is kept.
void BenchWindow::mnuSortir_Click()
{
    // QApplication::quit ends the event loop even if other top-level windows are still open.
    close();
    QApplication::quit();
}

} // namespace bench
