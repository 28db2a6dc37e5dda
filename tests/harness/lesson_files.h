// Lesson texts and book lists as the programs' data files hold them, for the fixtures of both
// programs.
#pragma once

#include "core/book_catalog.h"
#include "tests/harness/program_folder.h"

#include <QString>
#include <QStringList>

namespace harness {

// A record with each word a token carrying its look-up word, its times in seconds, no note and
// the dictation flag done.
inline QString record(const QString &english, const QString &chinese, double start, double end,
                      const QString &done = QString())
{
    QString tokens = QStringLiteral("^");
    for (const QString &w : english.split(QLatin1Char(' '))) {
        if (tokens.size() > 1)
            tokens += QStringLiteral(" ^");
        tokens += w + QLatin1Char('$') + w.toLower() + QStringLiteral("$^");
    }
    return tokens + QLatin1Char('#') + chinese + QLatin1Char('#') + QString::number(start) + QLatin1Char('#') +
           QString::number(end) + QStringLiteral("##") + done + QLatin1Char('#');
}

inline QString lessonText(const QStringList &records)
{
    return QLatin1Char('*') + records.join(QLatin1Char('*')) + QLatin1Char('*');
}

// The book lists of the whole catalogue, lesson k of each titled "第k课".
inline void writeCatalogueBookLists(const ProgramFolder &folder)
{
    for (const BookEntry &b : BookCatalog()) {
        QString list = QStringLiteral("^");
        for (int k = 1; k <= b.count; ++k)
            list += QStringLiteral("第%1课^").arg(k);
        folder.writeGbk(QStringLiteral("SETTING/BookList/%1.dat").arg(b.BookName), list);
    }
}

} // namespace harness
