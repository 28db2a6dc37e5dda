// The entry of a fuzz target in the ordinary build: runs its checks once on every file given,
// or found under a folder given, so the tests run every target on the sample folder's files.
// A path that does not exist fails, so that a moved seed cannot silently test nothing.
#include "fuzz/fuzz_support.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

bool replay(const QString &path, int &count)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = f.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
    ++count;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int count = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QFileInfo info(path);
        if (info.isDir()) {
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                ok = replay(it.next(), count) && ok;
        } else if (info.isFile()) {
            ok = replay(path, count) && ok;
        } else {
            std::fprintf(stderr, "no such seed: %s\n", qPrintable(path));
            ok = false;
        }
    }
    std::printf("%d inputs checked\n", count);
    return ok && count > 0 ? 0 : 1;
}
