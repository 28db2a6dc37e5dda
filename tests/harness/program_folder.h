// A program folder for one test: a fixture folder of tests/fixtures/ copied into a temporary
// directory that becomes tk::programFolder() for as long as the object lives. Tests write,
// read and damage files in it freely; nothing of the fixture itself changes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace harness {

class ProgramFolder {
public:
    // Copies tests/fixtures/<fixture> (an empty folder when fixture is empty); a fixture that
    // does not exist fails the test.
    explicit ProgramFolder(const QString &fixture = QString());
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;
    // Gives back the program folder that was set before.
    ~ProgramFolder();

    static QString fixturesDir();

    bool isValid() const { return valid_; }
    QString path() const { return dir_.path(); }

    // The real path of a relative path, written with "/" or the system's "\" ("\SETTING\Set.dat"
    // and "SETTING/Set.dat" are the same file). Letter case is kept as written.
    QString filePath(const QString &relative) const;

    bool exists(const QString &relative) const;
    bool makeFolder(const QString &relative) const;
    bool remove(const QString &relative) const; // a file, or a folder with everything in it

    // Writers create missing folders on the way. writeGbk stores text in code page 936 and
    // writeRtf as an RTF document whose plain text is text: the two forms a data file has.
    bool writeBytes(const QString &relative, const QByteArray &bytes) const;
    bool writeGbk(const QString &relative, const QString &text) const;
    bool writeRtf(const QString &relative, const QString &text) const;

    QByteArray readBytes(const QString &relative) const; // empty when missing
    QString readGbk(const QString &relative) const;
    // The plain text of a data file, RTF or code page 936, as the programs read it.
    QString readText(const QString &relative) const;

private:
    QTemporaryDir dir_;
    QString previous_;
    bool valid_ = false;
};

} // namespace harness
