// The two layouts of the main window, each one whole pass over the window: its state and place,
// the skin and the title buttons, the panel frames, the current sentence's words flowed for
// the new widths, the texts laid out again, the panels' contents and the closing calls. The
// window stays a normal window of the desktop either way: maximised means this layout. Neither
// pass changes the lesson, the sentence, the mode or a font, and neither writes a file; the
// translation view comes back covered and both views centred on the current sentence.
#include "mainwindow/form1.h"

#include "sizing/pass_steps.h"

using sizing::step;

void Form1::MaxCommand_Click()
{
    const WindowLayout layout = WindowLayout::Maximised;
    step([&] { MaxState = QStringLiteral("1"); });
    step([&] { MaxCommand.setVisible(false); });
    step([&] { NormalCommand.setVisible(true); });
    PlaceWindow(layout);
    LaySkinTiles();
    PlaceTitleButtons(layout);

    FrameTranslationPanel(layout);
    FrameTranslationPage(layout);
    FrameReadingRow(layout);
    FrameTranslationRow(layout);
    FrameSentencePanels(layout);
    FrameReadAfterPanel(layout);
    FrameSpellingPanel(layout);
    FrameVersionLine(layout);
    FrameLinkStrip(layout);
    FrameChineseToggle(layout);
    FrameViewOutline(layout);
    FrameFullTextView();
    step([&] { PlaceLessonTree(); });
    FrameMediaPanel(layout);

    // The words move: a look-up pop-up would be left pointing where its word stood.
    step([&] { WordPicture.setVisible(false); });
    step([&] { MoveSenWord(); });
    step([&] { RestackTranslationView(); });
    RelaySentenceLines();
    step([&] { ApplyFullTextLayout(); });
    RelayChineseLines();
    step([&] { ResetCommand_Click(); });

    LayPanelContents(layout);
}

// The same groups in an order of their own: the full text's frames come just before its
// layout.
void Form1::NormalCommand_Click()
{
    const WindowLayout layout = WindowLayout::Normal;
    step([&] { MaxState = QStringLiteral("0"); });
    step([&] { SetModeFocus(); });
    step([&] { NormalCommand.setVisible(false); });
    step([&] { MaxCommand.setVisible(true); });
    PlaceWindow(layout);

    FrameTranslationPage(layout);
    PlaceTitleButtons(layout);
    FrameTranslationPanel(layout);
    FrameViewOutline(layout);
    FrameReadingRow(layout);
    step([&] { PlaceLessonTree(); });
    FrameVersionLine(layout);
    FrameTranslationRow(layout);
    FrameSentencePanels(layout);
    FrameReadAfterPanel(layout);
    FrameSpellingPanel(layout);
    FrameLinkStrip(layout);
    // The maximised layout's first tiles of the title and of the strip would show inside the
    // normal window.
    step([&] { FaceImage[1].setVisible(false); });
    step([&] { Image6[1].setVisible(false); });
    FrameChineseToggle(layout);
    FrameMediaPanel(layout);

    step([&] { WordPicture.setVisible(false); });
    step([&] { MoveSenWord(); });
    step([&] { RestackTranslationView(); });
    RelaySentenceLines();
    FrameFullTextView();
    step([&] { ApplyFullTextLayout(); });
    RelayChineseLines();
    step([&] { ResetCommand_Click(); });

    LayPanelContents(layout);
}
