// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tests/support/boxlog.h"

namespace testsupport {
namespace {

// Messages that share their first three words share one count, so texts that differ only further
// on are counted together.
constexpr int kSummaryWords = 3; // a message box is counted by its first words

// simplified() trims the text and turns each run of whitespace, newlines included, into one space,
// so sections 0 to 2 are the first three words; a shorter text comes back whole.
QString firstWords(const QString &text) { return text.simplified().section(QLatin1Char(' '), 0, kSummaryWords - 1); }

} // namespace

QString BoxLog::log(const QList<SeenBox> &boxes)
{
    QString fault;
    // Only the texts are reset on each call; counts_ keeps adding up over the whole walk.
    last_.clear();
    for (const SeenBox &box : boxes) {
        last_ << box.text;
        ++counts_[firstWords(box.text)];
        // Only the first bad box is reported, but later boxes are still recorded and counted.
        if ((box.title != programTitle_ || box.icon != QMessageBox::NoIcon || box.buttons.size() != 1) &&
            fault.isEmpty())
            fault = QStringLiteral("message boxes: a box titled \"%1\", icon %2, %3 buttons")
                        .arg(box.title)
                        .arg(int(box.icon))
                        .arg(box.buttons.size());
    }
    return fault;
}

QString BoxLog::summary() const
{
    QStringList boxes;
    // QMap iterates in key order, so the summary lists messages alphabetically by their first
    // words.
    for (auto seen = counts_.cbegin(); seen != counts_.cend(); ++seen)
        boxes << QStringLiteral("\"%1...\" %2").arg(seen.key()).arg(seen.value());
    return QStringLiteral("message boxes seen: ") + boxes.join(QStringLiteral(", "));
}

} // namespace testsupport
