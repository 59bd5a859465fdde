// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/catalan.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace toolkit {

bool useCatalan(QCoreApplication &application)
{
    // The application owns the translator, so one that loads lives as long as the application
    // does.
    auto *translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ca"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // One that fails to load is deleted at once and nothing is installed.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace toolkit
