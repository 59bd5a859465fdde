#include "messagebox.h"

#include <QMessageBox>

namespace toolkit {

void MsgBox(QWidget *parent, const QString &programTitle, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, programTitle, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace toolkit
