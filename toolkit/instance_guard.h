// One run of each program per program folder and user. Each run saves whole files from its own
// memory, so a second kolvane on the folder would wipe the notes of the first at its next save:
// a second start of a program instead asks the running one to come to the front and ends
// without a window of its own. kolvane and mini are guarded apart (one of each is the design).
//
// The guard lives in the user's runtime folder, named by the program and the canonical program
// folder: a lock file, which the kernel releases with the process however it ends, and a local
// socket, on which the run holding the lock answers later starts. A run that crashed leaves
// nothing that stops the next start (its stale socket is replaced), and nothing is ever written
// into the program folder.
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace tk {

class InstanceGuard {
public:
    // How long a second start waits for the running one to answer; it ends then all the same.
    static constexpr int kAnswerMs = 2000;

    // Takes the folder for program, or, when a run of program holds it, asks that run to come
    // to the front and waits at most kAnswerMs for its answer. A run that is just ending lets
    // go of the folder within that time, and the start then takes it. Where no guard can be
    // set up (no runtime folder), the start goes on unguarded.
    InstanceGuard(const QString &program, const QString &folder);
    InstanceGuard(const InstanceGuard &) = delete;
    InstanceGuard &operator=(const InstanceGuard &) = delete;
    ~InstanceGuard();

    // False: another run holds the folder, and this start is to end.
    bool holds() const;

    // Runs on the GUI thread each time a later start asks this run to come to the front.
    void setOnCalled(std::function<void()> onCalled);

    // Where the run of program on folder answers (tests call a running program there).
    static QString socketPath(const QString &program, const QString &folder);

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

} // namespace tk
