#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace testsupport {

QList<SeenBox> closingBoxes(const std::function<void()> &action) { return closingBoxes(action, BoxWatch{}); }

QList<SeenBox> closingBoxes(const std::function<void()> &action, const BoxWatch &watch)
{
    QList<SeenBox> seen;
    QTimer poll;
    poll.setInterval(watch.pollMilliseconds);
    QObject::connect(&poll, &QTimer::timeout, [&seen, &watch] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        SeenBox shown{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton *button : box->buttons())
            shown.buttons << button->text();
        seen << shown;
        if (watch.whileOpen)
            watch.whileOpen(shown);
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

} // namespace testsupport
