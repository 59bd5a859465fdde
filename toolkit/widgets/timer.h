// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

namespace toolkit {

// A timer whose timeout comes every interval() milliseconds; an interval of 0
// stops it. Setting an interval starts the count afresh.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);

    // The underlying timer, whose timeout is the tick.
    QTimer &clock() { return timer_; }

signals:
    void timeout();

private:
    QTimer timer_;
    int interval_ = 0;
};

} // namespace toolkit
