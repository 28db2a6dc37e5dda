// A busy machine made on purpose, for the loaded variants of the benchmarks that measure what a
// learner hears: while a PinnedLoad lives, every thread of this process (and every thread it
// starts) runs on two CPUs only, and on those two CPUs run four busy loops, one process that
// keeps touching 512 MB of memory and one that writes 64 MB files into the build folder and
// syncs each to the disk. The helpers are this program started again with a load role, so
// nothing else needs installing.
#pragma once

#include <QString>
#include <QVector>

#include <memory>
#include <sched.h>
#include <vector>

class QProcess;

namespace bench {

class PinnedLoad {
public:
    PinnedLoad();
    ~PinnedLoad();
    PinnedLoad(const PinnedLoad &) = delete;
    PinnedLoad &operator=(const PinnedLoad &) = delete;

    // False when the CPUs could not be chosen or a helper did not start.
    bool running() const { return running_; }
    // The two CPUs, as taskset names them ("13,14").
    QString cpus() const;

private:
    void pinThreads(const cpu_set_t &set);

    bool running_ = false;
    QVector<int> cpus_;
    cpu_set_t before_{};
    std::vector<std::unique_ptr<QProcess>> helpers_;
};

// The benchmark program's entry calls this first: a command line that names a load role runs
// that role until it is killed and never returns; otherwise it returns false.
bool runLoadRole(int argc, char **argv);

} // namespace bench
