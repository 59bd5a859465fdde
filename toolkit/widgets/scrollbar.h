#pragma once

#include <QScrollBar>

#include <cstdint>

namespace toolkit {

// A scroll bar whose Change signal runs whenever its value changes: after an
// arrow or trough click, a key, the release of a dragged thumb, or an
// assignment from code (before the assignment returns). It is not raised
// while the thumb is dragged, nor when the value is set to what it already is.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    std::int16_t Value() const { return std::int16_t(value()); }
    std::int16_t SmallChange() const { return std::int16_t(singleStep()); }
    void setSmallChange(std::int16_t step) { setSingleStep(step); }
    std::int16_t LargeChange() const { return std::int16_t(pageStep()); }
    void setLargeChange(std::int16_t step) { setPageStep(step); }

signals:
    void Change();

protected:
    // Right, Down and Page Down raise the value; Left, Up and Page Up lower
    // it; Home and End go to the ends, on both orientations.
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace toolkit
