#include "toolkit/widgets/catalan.h"
#include "exercises/window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    toolkit::useCatalan(app);
    QApplication::setApplicationName(QString::fromUtf8(exercises::kProgramTitle));
    exercises::Form1 window;
    window.show();
    return app.exec();
}
