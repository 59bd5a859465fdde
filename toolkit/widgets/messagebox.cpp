// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/messagebox.h"

#include <QMessageBox>

namespace toolkit {

void MsgBox(QWidget *parent, const QString &programTitle, const QString &text, std::function<void()> then)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, programTitle, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
#ifdef Q_OS_WASM
    // In the browser Qt 6.4 gives the keyboard back to no window once a box
    // closes: the keys would be lost until the next click. So the window
    // takes it back, before whatever follows the box (which may open another).
    QObject::connect(box, &QDialog::finished, parent, [parent] { parent->window()->activateWindow(); });
#endif
    if (then)
        QObject::connect(box, &QDialog::finished, parent, std::move(then));
    box->open();
}

} // namespace toolkit
