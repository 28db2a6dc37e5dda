// The media and read-after panels as they stand at design time.
#include "mainwindow/form1.h"

void Form1::DesignPlayback()
{
    VideoModePicture.setContainer(this);
    VideoModePicture.move(2975, 1560, 9105, 7110);
    VideoModePicture.setVisible(false);
    VoiceModePicture.setContainer(this);
    VoiceModePicture.move(3020, 1560, 8985, 7110);
    VoiceModePicture.setVisible(false);
}
