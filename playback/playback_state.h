// What playback keeps on the main window: the recorder, the media panel and the current
// sentence's times.
#pragma once

#include "toolkit/picturebox.h"

#include <QString>
#include <QStringList>

// The recorder's multimedia control as far as the start-up sets it up: its settings and the
// commands given to it are kept; it records and plays nothing yet.
struct RecorderControl {
    bool Notify = true;
    bool Wait = false;
    bool Shareable = true;
    QString DeviceType;
    QString FileName;
    QStringList Commands;
    void setCommand(const QString &c) { Commands << c; }
};

struct PlaybackState {
    RecorderControl MMControl1;
    tk::PictureBox VideoModePicture;
    tk::PictureBox VoiceModePicture;
    double SenStart = 0;
    double SenEnd = 0;
    QString VoiceFile;
};
