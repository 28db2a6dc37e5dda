// Web addresses that a setting file of the program folder may give in place of a built-in one.
#pragma once

#include <QString>

namespace lesson {

// The address the setting holds (blanks around it aside) when it is a valid https address with
// a host, else builtIn: a damaged or foreign setting can never make the program open anything
// but a web page.
QString HttpsAddressOr(const QString &setting, const QString &builtIn);

} // namespace lesson
