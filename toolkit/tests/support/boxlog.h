// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/tests/support/modal.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

namespace testsupport {

// The message boxes that a walk meets: the texts of those the last action
// brought up, and every message counted by its first words, to show which
// corners of the program the walk reached.
class BoxLog {
public:
    // Each box should be a plain notice: the program's title as its caption,
    // no icon and one button.
    explicit BoxLog(QString programTitle) : programTitle_(std::move(programTitle)) {}

    // Logs the boxes of one action, in the order they showed. Returns what
    // is wrong with the first box that is not a plain notice, or nothing.
    QString log(const QList<SeenBox> &boxes);

    // The texts of the boxes of the last action logged.
    const QStringList &lastTexts() const { return last_; }
    // "message boxes seen: "first three words..." 4, ..."
    QString summary() const;

private:
    QString programTitle_;
    QStringList last_;
    QMap<QString, int> counts_; // each message, by its first words
};

} // namespace testsupport
