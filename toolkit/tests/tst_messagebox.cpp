#include "modal.h"
#include "widgets/messagebox.h"

#include <QMainWindow>
#include <QTest>

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void showsTextWithOkOnlyAndNoIcon()
    {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("A window title"));
        window.show();
        bool returned = false;
        const QString text = QStringLiteral("el pot de mescla ja està ple");
        const auto seen = testsupport::closingBoxes([&] {
            toolkit::MsgBox(&window, QStringLiteral("prismaria2"), text);
            returned = true;
        });
        QVERIFY(returned);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("prismaria2"));
        QCOMPARE(seen[0].text, text);
        QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(seen[0].buttons.size(), 1);
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
