#include "toolkit/program.h"

#include "toolkit/fonts.h"

#include <QApplication>

#include <clocale>

namespace tk {

void setUpProgram(const QString &name)
{
    QApplication::setApplicationName(name);
    QApplication::setApplicationDisplayName(QStringLiteral("Oravanta"));
    std::setlocale(LC_NUMERIC, "C");
    installFontSubstitutions();
}

} // namespace tk
