#include "toolkit/widgets/messagebox.h"

#include <QMessageBox>

namespace toolkit {

void MsgBox(QWidget *parent, const QString &programTitle, const QString &text, std::function<void()> then)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, programTitle, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (then)
        QObject::connect(box, &QDialog::finished, parent, std::move(then));
    box->open();
}

} // namespace toolkit
