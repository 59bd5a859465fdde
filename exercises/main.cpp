#include "window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(exercises::kProgramTitle));
    exercises::Form1 window;
    window.show();
    return app.exec();
}
