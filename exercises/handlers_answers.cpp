// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/window.h"
#include "toolkit/widgets/accessibility.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"

#include <QLineEdit>

namespace exercises {

void QuizWindow::wireAnswers()
{
    connect(ui_.Finestra, &toolkit::Frame::clicked, this, &QuizWindow::Finestra_Click);
    connect(ui_.mostra, &toolkit::PictureBox::clicked, this, &QuizWindow::mostra_Click);
}

// Counts the attempt first. When the count reaches kWarnAt, scoring waits until the warning box is
// dismissed; at every other count it scores at once.
void QuizWindow::mostra_Click()
{
    countAttempt(estat);
    if (estat.intents == kWarnAt) {
        notify(tr("només et queda un altre intent"), [this] { respostamostra(); });
        return;
    }
    respostamostra();
}

void QuizWindow::respostamostra()
{
    // Once the count passes kAttempts nothing is scored, and the score box is filled with hashes
    // after the message.
    if (estat.intents > kAttempts) {
        notify(tr("has exhaurit els teus cinc intents, torna a començar el nivell"),
               [this] { ui_.txtpunts->setText(QStringLiteral("########")); });
        return;
    }
    // Levels 1 and 2 set clicmostra and score the mixture as it is; level 4 sets complementari to
    // -1 and scores against the complement.
    if (estat.clicmostra)
        puntua(false);
    if (estat.complementari == -1)
        puntua(true);
}

void QuizWindow::Finestra_Click()
{
    countAttempt(estat);
    if (estat.intents == kWarnAt) {
        notify(tr("ja portes 4 intents"), [this] { respostafinestra(); });
        return;
    }
    respostafinestra();
}

void QuizWindow::respostafinestra()
{
    if (estat.intents > kAttempts) {
        notify(tr("ja no et queden intents"), [this] { ui_.txtpunts->setText(QStringLiteral("##########")); });
        return;
    }
    if (estat.clicfinestra)
        puntua(false);
}

void QuizWindow::puntua(bool complement)
{
    score(estat, ui_.vermell->value(), ui_.Verd->value(), ui_.Blau->value(), complement);
    auto *points = ui_.txtpunts;
    points->show();
    // Dereferences estat.punts, so score must have set it before this line.
    points->setText(scoreText(*estat.punts));
    // Announces the trimmed score so that a screen reader speaks the new points.
    announcer->announce(points->text().trimmed());
}

} // namespace exercises
