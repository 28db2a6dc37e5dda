/*
 * Parses the trimmed setting strictly, and returns that same text, not QUrl's form of it, when
 * every check passes.
 */
#include "core/web_address.h"

#include <QUrl>

namespace lesson {

QString HttpsAddressOr(const QString &setting, const QString &builtIn)
{
    const QString address = setting.trimmed();
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        return address;
    return builtIn;
}

} // namespace lesson
