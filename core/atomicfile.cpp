#include "core/atomicfile.h"

#include "core/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tk {
namespace {

// The kernel's own bound on the links of one path.
constexpr int kMaxLinks = 40;
constexpr int kRandomLength = 6;
constexpr time_t kLeftoverAgeSeconds = 60;

struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

QByteArray canonical(const QByteArray &path)
{
    char *real = ::realpath(path.constData(), nullptr);
    if (!real)
        return {};
    QByteArray result(real);
    std::free(real);
    return result;
}

struct Target {
    QByteArray folder; // canonical
    QByteArray name;
};

// The file a save of path replaces: the links of the path followed one by one (a link may name
// another link, relative to its own folder), then its folder made canonical.
std::optional<Target> resolveTarget(const QString &path)
{
    QByteArray p = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    for (int links = 0;; ++links) {
        struct stat st {};
        // Missing (a file the save creates) or no link: p names the target.
        if (::lstat(p.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            break;
        if (links == kMaxLinks)
            return std::nullopt;
        QByteArray to(PATH_MAX, '\0');
        const ssize_t n = ::readlink(p.constData(), to.data(), to.size());
        if (n <= 0 || n >= to.size())
            return std::nullopt;
        to.truncate(n);
        p = to.startsWith('/') ? to : p.left(p.lastIndexOf('/') + 1) + to;
    }
    const qsizetype slash = p.lastIndexOf('/');
    const QByteArray name = p.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return std::nullopt;
    const QByteArray folder = canonical(slash == 0 ? QByteArray("/") : p.left(slash));
    if (folder.isEmpty())
        return std::nullopt;
    return Target{folder, name};
}

bool insideProgramFolder(const QByteArray &folder)
{
    const QByteArray root = canonical(QFile::encodeName(programFolder()));
    if (root.isEmpty())
        return false;
    return folder == root || folder.startsWith(root.endsWith('/') ? root : root + '/');
}

QByteArray temporaryPrefix(const QByteArray &name)
{
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty())
        program = QStringLiteral("kolvane");
    return name + '.' + QFile::encodeName(program) + "-save-";
}

bool isAlphanumeric(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

QByteArray randomPart()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray part(kRandomLength, '\0');
    for (char &c : part)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return part;
}

bool isTemporaryOf(const char *entry, const QByteArray &prefix)
{
    const size_t length = std::strlen(entry);
    if (length != size_t(prefix.size()) + kRandomLength || std::strncmp(entry, prefix.constData(), prefix.size()) != 0)
        return false;
    for (size_t i = prefix.size(); i < length; ++i)
        if (!isAlphanumeric(entry[i]))
            return false;
    return true;
}

// Only plain files are removed: a folder or a link of that name is not a save's temporary.
void removeLeftovers(int folder, const QByteArray &prefix)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR *dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    while (const dirent *entry = ::readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, prefix))
            continue;
        struct stat st {};
        if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_mtim.tv_sec + kLeftoverAgeSeconds < now.tv_sec)
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(dir);
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data)
{
    if (path.isEmpty())
        return false;
    const std::optional<Target> target = resolveTarget(path);
    if (!target || !insideProgramFolder(target->folder))
        return false;
    const Fd folder(::open(target->folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0)
        return false;
    const QByteArray prefix = temporaryPrefix(target->name);
    removeLeftovers(folder.fd, prefix);

    struct stat old {};
    const bool exists = ::fstatat(folder.fd, target->name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    // A folder or a device in the way is no file to replace; a file that is read-only stays so.
    if (exists && (!S_ISREG(old.st_mode) || ::faccessat(folder.fd, target->name.constData(), W_OK, 0) != 0))
        return false;
    const mode_t mode = exists ? (old.st_mode & 0777) : 0666;

    QByteArray temporary;
    Fd file;
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temporary = prefix + randomPart();
        file.fd =
            ::openat(folder.fd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (file.fd < 0 && errno != EEXIST)
            return false;
    }
    if (file.fd < 0)
        return false;
    // The umask took bits off the new file: a replaced file keeps exactly its own.
    bool ok = (!exists || ::fchmod(file.fd, mode) == 0) && writeAll(file.fd, data) && ::fsync(file.fd) == 0;
    ok = ::close(std::exchange(file.fd, -1)) == 0 && ok;
    ok = ok && ::renameat(folder.fd, temporary.constData(), folder.fd, target->name.constData()) == 0;
    if (!ok) {
        ::unlinkat(folder.fd, temporary.constData(), 0);
        return false;
    }
    // The new directory entry is only durable once the folder itself is synced.
    ::fsync(folder.fd);
    return true;
}

} // namespace tk
