// kolvane_catalog books|set-dat: what the sample program folder takes from the programs' own
// tables, written to standard output as UTF-8, so that the assembly and the programs cannot
// disagree about them.
//   books    one line a book in tree order: its name, its root node and its lesson count,
//            separated by tabs
//   set-dat  the Set.dat the programs fall back to, which the folder ships
#include "core/book_catalog.h"
#include "core/set_record.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

bool write(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
}

} // namespace

int main(int argc, char **argv)
{
    QString out;
    if (argc == 2 && std::strcmp(argv[1], "books") == 0) {
        for (const BookEntry &b : BookCatalog())
            out += QStringLiteral("%1\t%2\t%3\n").arg(b.BookName).arg(b.root).arg(b.count);
    } else if (argc == 2 && std::strcmp(argv[1], "set-dat") == 0) {
        out = mainwindow::defaultSetDatText() + QLatin1Char('\n');
    } else {
        std::fprintf(stderr, "usage: kolvane_catalog books|set-dat\n");
        return 2;
    }
    if (!write(out) || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "kolvane_catalog: cannot write the output\n");
        return 1;
    }
    return 0;
}
