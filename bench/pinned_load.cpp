#include "bench/pinned_load.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace bench {

namespace {

constexpr const char *kRoleFlag = "--load-role=";
constexpr int kBusyLoops = 4;
constexpr size_t kTouchedBytes = size_t(512) << 20;
constexpr size_t kWrittenBytes = size_t(64) << 20;

cpu_set_t setOf(const QVector<int> &cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c : cpus)
        CPU_SET(c, &set);
    return set;
}

QVector<int> parseCpus(const char *text)
{
    QVector<int> cpus;
    for (const QString &c : QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts))
        cpus << c.toInt();
    return cpus;
}

[[noreturn]] void spin()
{
    volatile unsigned long n = 0;
    for (;;)
        n = n + 1;
}

// Every page, again and again: the memory stays in use and the caches and page tables of the
// two CPUs are shared with it.
[[noreturn]] void touch()
{
    void *p = mmap(nullptr, kTouchedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        _exit(1);
    auto *bytes = static_cast<volatile unsigned char *>(p);
    for (unsigned char round = 0;; ++round)
        for (size_t i = 0; i < kTouchedBytes; i += 4096)
            bytes[i] = round;
}

// A file of 64 MB written and synced, over and over; the file has no name from the moment it is
// made, so a helper that is killed leaves nothing behind.
[[noreturn]] void write(const char *dir)
{
    static char chunk[1 << 20];
    std::memset(chunk, 0x5a, sizeof chunk);
    const QByteArray pattern = QByteArray(dir) + "/kolvane-load.XXXXXX";
    for (;;) {
        QByteArray name = pattern;
        const int fd = mkstemp(name.data());
        if (fd < 0)
            _exit(1);
        unlink(name.constData());
        for (size_t written = 0; written < kWrittenBytes; written += sizeof chunk)
            if (::write(fd, chunk, sizeof chunk) < 0)
                break;
        fsync(fd);
        close(fd);
    }
}

} // namespace

bool runLoadRole(int argc, char **argv)
{
    if (argc < 3 || std::strncmp(argv[1], kRoleFlag, std::strlen(kRoleFlag)) != 0)
        return false;
    const char *role = argv[1] + std::strlen(kRoleFlag);
    const cpu_set_t set = setOf(parseCpus(argv[2]));
    sched_setaffinity(0, sizeof set, &set);
    if (std::strcmp(role, "touch") == 0)
        touch();
    if (std::strcmp(role, "write") == 0 && argc >= 4)
        write(argv[3]);
    spin();
}

PinnedLoad::PinnedLoad()
{
    // The last two CPUs this process may use.
    if (sched_getaffinity(0, sizeof before_, &before_) != 0)
        return;
    for (int c = CPU_SETSIZE - 1; c >= 0 && cpus_.size() < 2; --c)
        if (CPU_ISSET(c, &before_))
            cpus_.prepend(c);
    if (cpus_.size() < 2)
        return;
    pinThreads(setOf(cpus_));

    const QString self = QCoreApplication::applicationFilePath();
    const QString cpuList = cpus();
    QList<QStringList> roles;
    for (int i = 0; i < kBusyLoops; ++i)
        roles << QStringList{QStringLiteral("spin"), cpuList};
    roles << QStringList{QStringLiteral("touch"), cpuList};
    roles << QStringList{QStringLiteral("write"), cpuList, QCoreApplication::applicationDirPath()};
    for (QStringList args : roles) {
        args.first().prepend(QString::fromLatin1(kRoleFlag));
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(self, args);
        if (!p->waitForStarted(5000))
            return;
        helpers_.push_back(std::move(p));
    }
    running_ = true;
}

PinnedLoad::~PinnedLoad()
{
    for (const std::unique_ptr<QProcess> &p : helpers_) {
        p->kill();
        p->waitForFinished(5000);
    }
    if (!cpus_.isEmpty())
        pinThreads(before_);
}

QString PinnedLoad::cpus() const
{
    QStringList names;
    for (int c : cpus_)
        names << QString::number(c);
    return names.join(QLatin1Char(','));
}

// Each thread has its own CPUs, so every thread there is now is moved; those started later
// take their starter's.
void PinnedLoad::pinThreads(const cpu_set_t &set)
{
    const QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &tid : threads)
        sched_setaffinity(static_cast<pid_t>(tid.toInt()), sizeof set, &set);
}

} // namespace bench
