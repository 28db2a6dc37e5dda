/*
 * Prepares the process-wide settings of a program in one pass; a missing translation does not stop
 * it.
 */
#include "toolkit/program.h"

#include "toolkit/fonts.h"
#include "toolkit/modal.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

namespace tk {

QTranslator *installQtTranslations()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // Parented to the application, it would otherwise linger unused until exit.
        delete translator;
        return nullptr;
    }
    return translator;
}

void setUpProgram(const QString &name)
{
    QApplication::setApplicationName(name);
    setApplicationTitle(QStringLiteral("Oravanta"));
    // Must follow QApplication's constructor, which on Unix sets the locale from the environment.
    std::setlocale(LC_NUMERIC, "C");
    installFontSubstitutions();
    installQtTranslations();
}

} // namespace tk
