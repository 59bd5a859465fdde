#pragma once

#include <QPoint>
#include <QStyle>

class QScrollBar;

namespace testsupport {

// The centre of a part of a scroll bar (an arrow, the trough on either side
// of the thumb, the thumb), where a person would click it.
QPoint centreOf(QScrollBar *bar, QStyle::SubControl part);

} // namespace testsupport
