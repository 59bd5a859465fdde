/*
 * Sets QT_NO_GLIB to 1 before startup unless the environment already sets it.
 */
#include "application.h"

#include <QByteArray>
#include <QtGlobal>

namespace toolkit {

void prepareApplication()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", QByteArrayLiteral("1"));
}

} // namespace toolkit
