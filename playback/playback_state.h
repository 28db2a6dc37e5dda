// What playback keeps on the main window: the recorder, the engine choice, the media and
// read-after panels and the current sentence's times.
#pragma once

#include "media/engines.h"
#include "playback/player_windows.h"
#include "toolkit/commandbutton.h"
#include "toolkit/controlarray.h"
#include "toolkit/frame.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/optionbutton.h"
#include "toolkit/picturebox.h"
#include "toolkit/timers.h"

#include <QString>

#include <memory>

struct PlaybackState {
    // The engine choice: Option3 selected means the backup engine, whose times are
    // milliseconds; otherwise the default engine, in seconds. The panel's title is Label1(58).
    OverlayPanel Picture14;
    tk::Frame Frame1;
    tk::OptionButton Option3;
    tk::OptionButton Option4;
    // The default engine's player windows (absent under the backup engine).
    PlayerWindow<VoiceFormWindow> VoiceForm;
    PlayerWindow<VideoFormWindow> VideoForm;

    // Media panel: the video area with the backup engine's display inside it, the English
    // subtitle strip (word labels) and the Chinese one, the transport bar and the markers.
    tk::PictureBox VideoModePicture;
    tk::PictureBox Picture8;
    tk::PictureBox Picture9;
    tk::PictureBox Picture2;
    tk::PictureBox Picture3;
    tk::Label VideoChineseLabel;
    tk::PictureBox Picture4;
    tk::Image Image12;
    tk::Image Image13;
    tk::CommandButton VideoBegainCommand;
    tk::CommandButton VideoBackCommand;
    tk::CommandButton VideoReadCommand;
    tk::CommandButton VideoPauseCommand;
    tk::CommandButton VideoNextCommand;
    tk::CommandButton VideoPlayCommand;
    tk::ControlArray<tk::Label> Label3{QStringLiteral("Label3")};
    int VideoEnglishCheck = 0;
    int VideoChineseCheck = 0;
    // The markers' tip, holding Label1(56), and the marker it was last filled for (0: none).
    tk::PictureBox Picture5;
    int TipSenIndex = 0;

    // Read-after panel.
    tk::PictureBox VoiceModePicture;
    tk::Label VoiceEnglishTextLabel;
    tk::Label VoiceChineseTextLabel;
    tk::CommandButton VoiceBegainCommand;
    tk::CommandButton VoiceBackCommand1;
    tk::CommandButton VoiceNextCommand;
    tk::CommandButton SoftwareVoiceCommand;
    tk::CommandButton RecordCommand;
    tk::CommandButton RecordStopCommand;
    tk::CommandButton UserVoiceCommand;

    // Sentence study's read button.
    tk::CommandButton SenPlayCommand;

    double SenStart = 0;
    double SenEnd = 0;
    QString VoiceFile;

    // ---- the engines and the reading loop ----------------------------------------------------
    // The backup engine: the lesson recording and the word sounds.
    std::unique_ptr<media::MciDevice> MMControl2 = media::createMciDevice();
    std::unique_ptr<media::MciDevice> MMControl3 = media::createMciDevice();
    // The recorder: a wave-audio device on \Recorder.wav, whose recording lives in the device.
    std::unique_ptr<media::MciDevice> MMControl1 = media::createMciDevice();
    // 1 once the default engine's player could be created.
    int WmpEnable = 0;
    // The engine in use as Set.dat keeps it: "1" backup, "2" default.
    QString VoiceEngine;
    // The position last read: whole milliseconds (backup) or seconds (default).
    double VoicePosition = 0;

    // Readings of the current sentence since the last reset, and each counted mode's count.
    int CurrentReadCount = 0;
    double AllReadCount = 0;   // mode 1
    double SenReadCount = 0;   // mode 2
    double WriteReadCount = 0; // mode 4
    double PenReadCount = 0;   // mode 7
    double ClickReadCount = 0; // mode 8
    // Sentence study: 0 stays on the sentence, 1 moves on after its last reading.
    double PlayMode = 0;

    // The word-sound delay, the sentence-end poll and the repeat timers (their intervals are
    // the modes' read intervals); all one-shot except the poll.
    tk::Timer Timer1{10};
    tk::Timer ReadTimer{10};
    tk::Timer Timer3{10}; // mode 2
    tk::Timer Timer4{10}; // mode 4
    tk::Timer Timer5{10}; // mode 1
    tk::Timer Timer6{10}; // mode 8
    tk::Timer Timer7{10}; // mode 7
    // The continuous-play poll of media mode.
    tk::Timer AllReadTimer{10};
    // Shows the right player window once more, 100 ms after a resize or a restore.
    tk::Timer Timer8{100};

    // The click, key and answer sounds, made on the first sound.
    std::unique_ptr<media::SoundPlayer> InterfaceSound;
};
