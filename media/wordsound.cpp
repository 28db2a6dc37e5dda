#include "media/wordsound.h"

#include "core/paths.h"

namespace media {

QString wordSoundPath(const QString &word)
{
    if (word.isEmpty() || word.contains(QLatin1Char('/')) || word.contains(QLatin1Char('\\')) ||
        word.contains(QLatin1String("..")))
        return {};
    for (const QChar c : word)
        if (c.category() == QChar::Other_Control)
            return {};
    // The first character, taken whole when it is a surrogate pair.
    const int firstLength = word.at(0).isHighSurrogate() && word.size() > 1 ? 2 : 1;
    return tk::appPath(QStringLiteral("\\Word\\") + word.left(firstLength) + QLatin1Char('\\') +
                       word + QStringLiteral(".wav"));
}

} // namespace media
