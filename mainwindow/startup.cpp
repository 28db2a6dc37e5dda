// The start of the program: one fixed order of steps, each guarded on its own so that a step
// that fails is skipped and the next one runs.
#include "mainwindow/form1.h"

#include "core/paths.h"
#include "core/values.h"
#include "mainwindow/check_pictures.h"
#include "mainwindow/guarded.h"
#include "toolkit/modal.h"
#include "toolkit/system.h"

using mainwindow::guarded;

namespace {

const char *const kDpiLines[] = {
    "您的系统DPI非标准值，软件界面可能无法正常显示，解决方法如下：",
    "[Windows XP]",
    "在桌面上点击鼠标右键，在弹出的菜单中选择“属性”，点击“设置”选项卡，再点击“高级”按钮，将“DPI 设置(D:)”改为“正常尺寸（96 DPI）”，再点击确定按钮后重启系统即可。",
    "[Windows 7]",
    "在桌面上点击鼠标右键，在弹出的菜单中选择“屏幕分辨率”，点击“放大或缩小文本和其他项目”，选择“较小(S)-100%（默认）”，再点击应用按钮后注销系统即可。",
};

} // namespace

QString DpiWarningText()
{
    QStringList lines;
    for (const char *l : kDpiLines)
        lines << QString::fromUtf8(l);
    return lines.join(QStringLiteral("\r\n"));
}

void Form1::Form1_Load()
{
    // Template fonts; the pools copy them next.
    guarded([&] { WordPronTextLabel.setFontName(QStringLiteral("pron")); });
    guarded([&] { SenWordLabel[0].setFontName(QStringLiteral("Arial")); });
    guarded([&] { CueWordTextLabel.setFontName(QStringLiteral("Arial")); });
    guarded([&] { AllWordTextLabel[0].setFontName(QStringLiteral("Times New Roman")); });
    guarded([&] { SenNumLabel[0].setFontName(QStringLiteral("Times New Roman")); });
    guarded([&] { CurrentWordTextLabel[0].setFontName(QStringLiteral("Arial")); });
    guarded([&] {
        const QString name = SenWordLabel[0].font().name;
        ClickWordLabel[0].setFontName(name);
        WriteWordLabel[0].setFontName(name);
        WriteWordText.setFontName(name);
        VideoWordLabel[0].setFontName(name);
        CurrentWordSenLabel[0].setFontName(name);
        CurrentWordWriteText.setFontName(name);
    });
    guarded([&] { Label1[Label1Index::EnglishLineProbe].setFontName(AllWordTextLabel[0].font().name); });
    guarded([&] {
        for (int i : {59, 60}) {
            Label1[i].setFontSize(WriteWordText.font().size);
            Label1[i].setFontName(WriteWordText.font().name);
        }
    });

    // The word-label pools.
    guarded([&] {
        for (int i = 1; i <= kWordPoolSize; ++i) {
            SenWordLabel.load(i);
            ClickWordLabel.load(i);
            ClickWordLine.load(i);
            WriteWordLabel.load(i);
            WriteWordLine.load(i);
            VideoWordLabel.load(i);
            CurrentWordSenLabel.load(i);
            CurrentWordSenLine.load(i);
        }
    });

    // The layout is made for 96 dpi.
    guarded([&] {
        if (tk::screenDpiX() != 96)
            tk::MsgBox(DpiWarningText(), tk::vbOKOnly, QStringLiteral("Oravanta"));
    });

    // The dictionary text.
    guarded([&] {
        WordRichTextBox.loadFile(tk::appPath(QStringLiteral("\\lib.dll")));
        DictText = WordRichTextBox.text();
        DictIndex = practice::Dictionary::parse(DictText);
    });

    guarded([&] {
        WordTokenPos = 0;
        CurrentWordLabelIndex = 0;
        CtrlDown = false;
    });

    // Only the items of the values read from Set.dat end checked.
    guarded([&] {
        Form2.SetPlayMode1.setChecked(false);
        Form2.SetPlayMode2.setChecked(false);
        auto clear = [](Form2::ReadFamily &f) {
            for (tk::Menu &m : f.Read)
                m.setChecked(false);
            for (tk::Menu &m : f.Time)
                m.setChecked(false);
        };
        clear(Form2.Sen);
        Form2.WordMode1.setChecked(false);
        Form2.WordMode2.setChecked(false);
        clear(Form2.Write);
        clear(Form2.All);
        clear(Form2.Click);
        clear(Form2.Pen);
        for (tk::Menu *m : {&Form2.CurrentWordChinese, &Form2.CurrentWordEnglish, &Form2.CurrentWordRead,
                            &Form2.CurrentWordPron, &Form2.SlowRate, &Form2.SlowPlay})
            m->setChecked(false);
    });

    // The hidden controls' strip above the visible area.
    guarded([&] { SoftPicture.setTop(-700); });

    guarded([&] {
        setWidth(12120);
        setHeight(9075);
    });

    // Start values that Set.dat overwrites where its fields can be read.
    guarded([&] {
        WriteEnglishCheck = 0;
        WriteChineseCheck = 1;
        AllChineseCheck = QStringLiteral("1");
        SenChineseCheck = 1;
        FontLevel = 0;
    });

    // The recorder.
    guarded([&] { OpenRecorder(); });

    guarded([&] {
        MainPicture.setBackColor(TextPicture.backColor());
        SenNoteText.setBackColor(TextPicture.backColor());
    });

    guarded([&] { ReadSetDat(); });

    // Tabs 4 and 7 share a Left, so the marker is right before ApplySetDatWriteMode swaps the modes.
    guarded([&] {
        if (LearnMode::isValid(ModeIndex))
            CurrentSelectImage.setLeft(TabImage[ModeIndex].left());
    });

    guarded([&] { SetFocusTimer.setEnabled(true); });

    // From the fixed catalogue, not the tree.
    guarded([&] { GetBookLesson(); });

    // The tree must stand before the load: the load takes the lesson title from it.
    guarded([&] { BuildLessonTree(); });

    // The full text is laid out by this flag during the load.
    guarded([&] { ApplySetDatAllChinese(); });

    guarded([&] { LoadLesson(); });
    // A saved lesson that cannot be opened opens nothing; the learner still gets the saved
    // mode's panel beside the tree, not an empty window.
    guarded([&] {
        if (!LessonLoaded) {
            EnableLessonControls(false);
            // The lesson load shows the full text's show-Chinese switch; without one it still
            // shows how the switch stands.
            loadCheckPicture(AllChineseCheckImage, CheckPicture::Check, !tk::textEqualsNumber(AllChineseCheck, 0));
            ApplyMode();
        }
    });

    // The load has just reset the page offsets.
    guarded([&] { ApplySetDatOffsets(); });

    // The free-spelling lines.
    guarded([&] {
        if (WriteEnglishCheck == 0) {
            loadCheckPicture(EnglishCheckImage, CheckPicture::Check, false);
            MaskSentence();
        } else {
            loadCheckPicture(EnglishCheckImage, CheckPicture::Check, true);
            WriteSenEnglishLabel.setCaption(SenEnglishTextLabel.caption());
        }
    });
    guarded([&] {
        if (WriteChineseCheck == 0) {
            loadCheckPicture(ChineseCheckImage, CheckPicture::Check, false);
            WriteSenChineseLabel.setCaption(QStringLiteral("已关闭"));
        } else {
            loadCheckPicture(ChineseCheckImage, CheckPicture::Check, true);
            WriteSenChineseLabel.setCaption(ChineseTextLabel[SenIndex].caption());
        }
    });

    guarded([&] { UpdateScrollBars(); });

    guarded([&] { WinTimer.setEnabled(true); });

    guarded([&] {
        WordPicture.zOrder(0);
        WordEnglishTextLabel.setFontName(QStringLiteral("Times New Roman"));
    });

    // Centring replaces the restored offsets where the page can scroll.
    guarded([&] {
        TextScrollToSen();
        AllWordScrollToWord();
    });

    guarded([&] { ApplySetDatWriteMode(); });

    // The load showed the panel of the mode as saved, before ApplySetDatWriteMode swapped it.
    guarded([&] {
        if (ModeIndex == LearnMode::FreeSpelling) {
            WriteModePicture.setVisible(true);
            WriteWordModePicture.setVisible(false);
        } else if (ModeIndex == LearnMode::DictationTest) {
            WriteModePicture.setVisible(false);
            WriteWordModePicture.setVisible(true);
        }
    });

    // Word fill-in starts with the recording at the sentence, paused.
    guarded([&] {
        if (ModeIndex == LearnMode::WordFillIn) {
            VoiceSetPosition();
            VoicePlay();
            VoicePause();
        }
    });

    // The speaker icons of sentence 1.
    guarded([&] {
        AllVoiceImage[1].setTop(150);
        HornImage[1].setTop(150);
    });
}
