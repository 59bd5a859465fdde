#pragma once

#include <QWidget>

namespace toolkit {

// A control that reports a click (a left press and release on it) and keeps
// every mouse press and release it receives, so that a click on it never
// becomes a click on the container it stands in.
class Clickable : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

} // namespace toolkit
