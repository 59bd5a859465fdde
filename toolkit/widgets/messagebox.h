#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// A modal message box: the text, an OK button only, no icon, and the
// program's title as its caption. Returns when the user has closed it.
void MsgBox(QWidget *parent, const QString &programTitle, const QString &text);

} // namespace toolkit
