// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/core/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace toolkit {
namespace {

// The languages the build gave the programs, and where it put their
// compiled translations (:/i18n/<code>.qm).
constexpr char kLanguageCodes[] = PRISMARIA_LANGUAGE_CODES;
const QString kTranslations = QStringLiteral(":/i18n");
constexpr char kTranslationSuffix[] = ".qm";

unsigned generation = 0;

// The translators installed here carry this name, so that a later choice
// can take them out again.
constexpr char kTranslatorName[] = "toolkit language";

QString translationFile(const QString &code)
{
    return kTranslations + QLatin1Char('/') + code + QLatin1String(kTranslationSuffix);
}

bool install(QCoreApplication &application, const QString &file, const QString &folder = {})
{
    auto *translator = new QTranslator(&application);
    translator->setObjectName(QLatin1String(kTranslatorName));
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void removeTranslators(QCoreApplication &application)
{
    for (QTranslator *old :
         application.findChildren<QTranslator *>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
}

} // namespace

QString languageCode(const QString &tag)
{
    return tag.trimmed().section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

QStringList availableLanguages() { return QString::fromLatin1(kLanguageCodes).split(QLatin1Char(',')); }

QString chooseLanguage(const QStringList &preferred, const QStringList &available)
{
    for (const QString &tag : preferred)
        if (available.contains(languageCode(tag)))
            return languageCode(tag);
    return QLatin1String(kSourceLanguage);
}

QString languageName(const QString &code)
{
    //: The name of the language of this translation, in itself ("English").
    const char *const ownName = QT_TRANSLATE_NOOP("language", "català");
    if (code == QLatin1String(kSourceLanguage))
        return QString::fromUtf8(ownName);
    QTranslator translation;
    if (!translation.load(translationFile(code)))
        return code;
    const QString name = translation.translate("language", ownName);
    return name.isEmpty() ? code : name;
}

QString languageList()
{
    QStringList entries;
    for (const QString &code : availableLanguages())
        entries << code + QStringLiteral(" (") + languageName(code) + QLatin1Char(')');
    return entries.join(QStringLiteral(", "));
}

bool useLanguage(QCoreApplication &application, const QString &code)
{
    if (!availableLanguages().contains(code))
        return false;
    removeTranslators(application);
    ++generation;
    // Qt's own texts come from Qt's translation into the language.
    bool found =
        install(application, QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (code != QLatin1String(kSourceLanguage))
        found = install(application, translationFile(code)) && found;
    return found;
}

unsigned languageGeneration() { return generation; }

} // namespace toolkit
