// The practice panels' elements as they stand at design time.
#include "mainwindow/form1.h"

#include "artwork/artwork.h"
#include "core/word_popup.h"
#include "toolkit/design.h"

namespace {

// The results strip takes this colour too, so under the text field it shows no edge against its
// panel.
constexpr int kPanelBack = tk::RGB(245, 245, 245);
constexpr int kFieldBorder = tk::RGB(210, 210, 210);
// Pictures laid over a text field (the empty-note prompt, the done cue) are filled with this same
// white, so they blend into the field. A change of the field's colour has to reach them as well.
constexpr int kWhite = tk::RGB(255, 255, 255);
constexpr int kGrey = tk::RGB(128, 128, 128);

// A white text field with a light border, as every sentence-type panel has one.
void designField(tk::Shape &s, tk::Container *panel, double top)
{
    // The container comes first, because the place that follows is measured inside the panel. With
    // a top of 435 the field runs to 435 + 6165 = 6600: below the buttons, which end at 30 + 375 =
    // 405, and above the hint lines at 6735.
    s.setContainer(panel);
    s.move(15, top, 8925, 6165);
    s.setFillStyle(0);
    s.setFillColor(kWhite);
    s.setBorderColor(kFieldBorder);
    // The field goes to the back of its panel. Its fill is opaque, so in front it would cover the
    // words, boxes and captions that stand on it.
    s.zOrder(1);
}

// A caption or counter label: transparent, sized to its text.
void designCaption(tk::Label &l, tk::Container *panel)
{
    l.setContainer(panel);
    l.setBackStyle(0);
    // With auto size on, callers may pass a width of 0 or set just left and top. The text decides
    // the width, and code such as SetProgressPos reads that width back to place what follows.
    l.setAutoSize(true);
    // This shows the label whatever it was before, so a caption that is to stay hidden needs its
    // setVisible(false) after this call, not before it.
    l.setVisible(true);
}

} // namespace

// The panels come first, as nearly all that follows names one of them as its container. Label1,
// ModeShape and CueWordLabel are arrays: element 0 is there from the start, any other index has to
// be loaded before it is used. No lesson is read here; texts that depend on one start empty or
// with a placeholder and are set by the handlers and refresh methods.
void Form1::DesignPractice()
{
    // The five panels lie on the same spot of the form, so changing the exercise means showing one
    // and hiding another, as SetDictationKind does. All start hidden.
    for (tk::PictureBox *panel : {&SenModePicture, &WriteWordModePicture, &WriteModePicture, &ClickWordModePicture,
                                  &CurrentWordModePicture}) {
        panel->setContainer(this);
        // The size is relied on elsewhere: the note box below works out its width from 8985, and
        // SetProgressPos aligns the results strip to the right edge of WriteWordModePicture.
        panel->move(3020, 1560, 8985, 7110);
        panel->setBorderStyle(0);
        panel->setBackColor(kPanelBack);
        panel->setVisible(false);
    }

    // The step, reading and redo buttons of the sentence panels; the read-after and media ones
    // are playback's.
    const std::pair<tk::CommandButton *, tk::Container *> stepButtons[] = {
        {&SenBegainCommand, &SenModePicture},       {&SenBackCommand, &SenModePicture},
        {&SenNextCommand, &SenModePicture},         {&WriteBegainCommand, &WriteWordModePicture},
        {&WriteBackCommand, &WriteWordModePicture}, {&WriteNextCommand, &WriteWordModePicture},
        {&WriteSenBegainCommand, &WriteModePicture}, {&WriteSenBackCommand, &WriteModePicture},
        {&WriteSenNextCommand, &WriteModePicture},  {&WordBegainCommand, &ClickWordModePicture},
        {&WordBackCommand, &ClickWordModePicture},  {&WordNextCommand, &ClickWordModePicture},
        {&WriteReadCommand, &WriteWordModePicture}, {&WriteRestCommand, &WriteWordModePicture},
        {&WriteSenPlayCommand, &WriteModePicture},  {&WordReadCommand, &ClickWordModePicture},
        {&WordRestCommand, &ClickWordModePicture},
    };
    // Parents are set before the places are applied, since the same coordinates recur in several
    // panels and mean a different spot in each.
    for (const auto &[button, panel] : stepButtons)
        button->setContainer(panel);
    // Each row gives left, top, width, height, caption and, where there is one, the tooltip.
    // Buttons are 1200 wide with a gap of 15, so each starts 1215 after the one before: 15, 1230,
    // 2445, 3660, 4875.
    tk::applyPlaces({
        {&SenBegainCommand, 15, 30, 1200, 375, "首句", "快捷键：Home"},
        {&SenBackCommand, 1230, 30, 1200, 375, "上一句", "快捷键：PageUp"},
        {&SenNextCommand, 2445, 30, 1200, 375, "下一句", "快捷键：PageDown"},
        {&WriteSenBegainCommand, 15, 30, 1200, 375, "首句", "快捷键：Home"},
        {&WriteSenBackCommand, 1230, 30, 1200, 375, "上一句", "快捷键：PageUp"},
        {&WriteSenNextCommand, 2445, 30, 1200, 375, "下一句", "快捷键：PageDown"},
        {&WriteBegainCommand, 15, 30, 1200, 375, "首句", "快捷键：Home"},
        {&WriteBackCommand, 1230, 30, 1200, 375, "上一句", "快捷键：PageUp"},
        {&WriteNextCommand, 2445, 30, 1200, 375, "下一句", "快捷键：PageDown"},
        {&WordBegainCommand, 15, 30, 1200, 375, "首句"},
        {&WordBackCommand, 1230, 30, 1200, 375, "上一句"},
        {&WordNextCommand, 2445, 30, 1200, 375, "下一句"},
        {&WriteReadCommand, 3660, 30, 1200, 375, "朗读", "快捷键：F7"},
        {&WriteRestCommand, 4875, 30, 1200, 375, "重做", "快捷键：F12"},
        {&WriteSenPlayCommand, 3660, 30, 1200, 375, "朗读", "快捷键：F7"},
        {&WordReadCommand, 3660, 30, 1200, 375, "朗读"},
        {&WordRestCommand, 4875, 30, 1200, 375, "重置"},
    });
    SenBegainCommand.setPicture(tk::art::picture(QStringLiteral("icon.first")));
    SenBackCommand.setPicture(tk::art::picture(QStringLiteral("icon.back")));
    SenNextCommand.setPicture(tk::art::picture(QStringLiteral("icon.next")));
    // The icons are copied from the sentence panel's buttons, so those three must have their
    // pictures by now; run earlier, these loops would copy empty ones.
    for (tk::CommandButton *b : {&WriteSenBegainCommand, &WriteBegainCommand, &WordBegainCommand})
        b->setPicture(SenBegainCommand.picture());
    for (tk::CommandButton *b : {&WriteSenBackCommand, &WriteBackCommand, &WordBackCommand})
        b->setPicture(SenBackCommand.picture());
    for (tk::CommandButton *b : {&WriteSenNextCommand, &WriteNextCommand, &WordNextCommand})
        b->setPicture(SenNextCommand.picture());
    for (tk::CommandButton *b : {&WriteReadCommand, &WriteSenPlayCommand, &WordReadCommand})
        b->setPicture(tk::art::picture(QStringLiteral("icon.read")));
    for (tk::CommandButton *b : {&WriteRestCommand, &WordRestCommand})
        b->setPicture(tk::art::picture(QStringLiteral("icon.reset")));
    // Handlers are also called directly: EndSentenceDictation runs WriteRestCommand_Click after a
    // failed sentence. Whatever a handler does must therefore hold without a real button press.
    WriteReadCommand.events().click = tk::handler(this, &Form1::WriteReadCommand_Click);
    WriteRestCommand.events().click = tk::handler(this, &Form1::WriteRestCommand_Click);
    WriteSenPlayCommand.events().click = tk::handler(this, &Form1::WriteSenPlayCommand_Click);
    WordReadCommand.events().click = tk::handler(this, &Form1::WordReadCommand_Click);
    WordRestCommand.events().click = tk::handler(this, &Form1::WordRestCommand_Click);

    // The text fields; element 0 of the array is word fill-in's own.
    designField(ModeShape[0], &CurrentWordModePicture, 435);
    // Element 8 matters beyond its own panel: WriteRestCommand_Click takes its fill colour to
    // paint the words of the dictation test invisible. If its fill stops matching the white of
    // WriteWordModeShape, the hidden words can be read.
    for (int i : {1, 3, 8})
        ModeShape.load(i);
    designField(ModeShape[1], &WriteModePicture, 450);
    // Element 3 belongs to the read-after panel, which playback builds after this.
    designField(ModeShape[8], &ClickWordModePicture, 435);
    designField(SenModeShape, &SenModePicture, 435);
    designField(WriteWordModeShape, &WriteWordModePicture, 435);
    for (int i : {1, 8})
        ModeShape[i].setVisible(true);

    // Sentence study: the word labels flow from the pool template (lesson core); under them
    // the Chinese line, then the note row.
    SenEnglishTextLabel.setContainer(&SenModePicture);
    SenEnglishTextLabel.move(405, 675, 8065, 330);
    SenEnglishTextLabel.setFont({QStringLiteral("Times New Roman"), 14.25});
    SenEnglishTextLabel.setBackStyle(0);
    SenEnglishTextLabel.setAutoSize(true);
    // Hidden, yet in use: free spelling checks the typed sentence against this caption, and the
    // English hint copies it. It has to hold the current sentence even though nobody sees it.
    SenEnglishTextLabel.setVisible(false);
    SenChineseLabel.setContainer(&SenModePicture);
    // Free spelling copies this caption for its Chinese hint and compares with it to tell whether
    // its own line is shown, so the text matters while this panel is hidden too.
    SenChineseLabel.move(405, 1500, 8065, 210);
    SenChineseLabel.setFont({QStringLiteral("新宋体"), 10.5});
    designCaption(SenChineseLabel, &SenModePicture);
    SenNoteText.setContainer(&SenModePicture);
    // The width is the panel's 8985 less the left edge of 405 and a right margin of 300: 8280, so
    // the box ends at 8685, inside the white field that ends at 8940.
    SenNoteText.move(405, 2100, 8985 - 405 - 300, 2415);
    SenNoteText.setBorderStyle(0);
    SenNoteText.setForeColor(kGrey);
    SenNoteText.setScrollBars(2);
    NoneNotePicture.setContainer(&SenModePicture);
    // Same left and top as the note box: the prompt stands where the note would begin.
    NoneNotePicture.move(405, 2100, 4125, 1080);
    NoneNotePicture.setBorderStyle(0);
    NoneNotePicture.setBackColor(kWhite);
    NoneNoteLabel.setCaption(QStringLiteral("[点此添加注释]"));
    designCaption(NoneNoteLabel, &NoneNotePicture);
    // Measured inside NoneNotePicture, so on the panel the text starts at 465, 2160.
    NoneNoteLabel.move(60, 60, 1500, 180);
    NoneNoteLabel.setForeColor(kGrey);
    // The note row's caption and icon: the row has no room for them beside the note box, so
    // they stand hidden and only follow its Top.
    Label1.load(2);
    // The named index has to be the 2 loaded just above, or this reaches for an element that is
    // not there. Label1 mixes plain numbers and names throughout, so a new caption needs an index
    // that neither uses.
    Label1[Label1Index::NoteCaption].setCaption(QStringLiteral("注释："));
    designCaption(Label1[Label1Index::NoteCaption], &SenModePicture);
    // A left of -800 with a width of 540 ends at -260, outside the panel.
    Label1[Label1Index::NoteCaption].move(-800, 2100, 540, 180);
    Label1[Label1Index::NoteCaption].setVisible(false);
    SenNoteCheckImage.setContainer(&SenModePicture);
    SenNoteCheckImage.setPicture(tk::art::picture(QStringLiteral("icon.note")));
    SenNoteCheckImage.move(-800, 2100, 420, 315);
    SenNoteCheckImage.setVisible(false);
    SenChineseCheckImage.setContainer(&SenModePicture);
    // This switch and its caption lie in the corner where the position counter, Label1[9], stands
    // at 8300, 6735. Shown as they are placed, the caption (8365 to 8725) would run into the
    // counter.
    SenChineseCheckImage.move(8055, 6750, 195, 195);
    SenChineseCheckImage.setVisible(false);
    SenShowChineseLabel.setContainer(&SenModePicture);
    SenShowChineseLabel.setCaption(QStringLiteral("中文"));
    designCaption(SenShowChineseLabel, &SenModePicture);
    SenShowChineseLabel.move(8055 + 310, 6750, 360, 180);
    SenShowChineseLabel.setVisible(false);

    // What the panel's elements do: words are looked up, the note is kept, clicks elsewhere
    // close the look-up pop-up.
    SenWordLabel.events().click = tk::handler(this, &Form1::SenWordLabel_Click);
    SenNoteText.events().lostFocus = tk::handler(this, &Form1::SenNoteText_LostFocus);
    SenNoteText.events().keyPress = tk::handler(this, &Form1::SenNoteText_KeyPress);
    SenNoteText.events().change = tk::handler(this, &Form1::SenNoteText_Change);
    SenNoteText.events().click = tk::handler(this, &Form1::SenNoteText_Click);
    NoneNotePicture.events().click = tk::handler(this, &Form1::NoneNotePicture_Click);
    // The prompt's label lies on top of its picture and takes the clicks that land on it, so both
    // need the handler. The Chinese line and the panel under it share SenPanel_Click in the same
    // way.
    NoneNoteLabel.events().click = tk::handler(this, &Form1::NoneNotePicture_Click);
    SenChineseCheckImage.events().click = tk::handler(this, &Form1::SenChineseCheckImage_Click);
    SenShowChineseLabel.events().click = tk::handler(this, &Form1::SenChineseCheckImage_Click);
    SenChineseLabel.events().click = tk::handler(this, &Form1::SenPanel_Click);
    SenModePicture.events().click = tk::handler(this, &Form1::SenPanel_Click);
    // The callback keeps a bare pointer to this form, as do the other Form2 callbacks below, so
    // the form has to live for as long as Form2 can fire them.
    Form2.CopySen.onClick = [this] { SenCopyTo(); };

    // Dictation test: the box in the word labels' font over the current blank, the hint keys'
    // buttons out of sight, and the post that ends a sentence without blanks.
    WriteWordText.setContainer(&WriteWordModePicture);
    WriteWordText.setBorderStyle(0);
    WriteWordText.setScrollBars(0);
    // Learners press Enter to check a word, as free spelling asks them to: it submits like a
    // space, and no line break can push the word out of the one-line box.
    WriteWordText.setLineBreaks(tk::TextBox::LineBreaks::AsSpaces);
    // SizeInputBox does not measure the box itself but two probe labels of Label1. A new size here
    // must be given to them and to the word labels, or the box becomes too narrow for its text or
    // no longer matches the words around it.
    WriteWordText.setFontSize(18);
    // Just a starting place: NextWriteWord moves the box onto the label of each blank, never
    // narrower than the word-box probe.
    WriteWordText.move(450, 675, 1170, 480);
    // Visibility carries meaning here. FocusDictationBox gives the box the focus only while it is
    // visible, and BlanklessEndTimer_Timer ends a sentence only while it is not.
    WriteWordText.setVisible(false);
    // Text set by the program raises this event as well as typing does. The handler's own edits
    // run under WriteWordEditing, so that its inner calls do not check the word a second time.
    WriteWordText.events().change = tk::handler(this, &Form1::WriteWordText_Change);
    for (tk::CommandButton *b : {&Command2, &Command3}) {
        b->setContainer(&WriteWordModePicture);
        b->setVisible(false);
    }
    // The two are not interchangeable: Command2 gives the step-by-step hint and Command3 the whole
    // word, each with its own deduction and its own counter.
    Command2.events().click = tk::handler(this, &Form1::Command2_Click);
    Command3.events().click = tk::handler(this, &Form1::Command3_Click);
    BlanklessEndTimer.setName(QStringLiteral("BlanklessEndTimer"));
    // The timer is not started here. NextWriteWord enables it when a sentence has no blank, and
    // the handler disables it before anything else, so one start gives one judgement at most.
    BlanklessEndTimer.onTimer = [this] { BlanklessEndTimer_Timer(); };
    Form2.WriteSet6.onClick = [this] { WriteSet6_Click(); };
    Form2.LookResults.onClick = [this] { ShowResults(); };
    WriteWordChineseLabel.setContainer(&WriteWordModePicture);
    WriteWordChineseLabel.move(405, 2055, 8065, 210);
    WriteWordChineseLabel.setFont({QStringLiteral("新宋体"), 10.5});
    WriteWordChineseLabel.setBackStyle(0);
    WriteWordChineseLabel.setWordWrap(true);
    // The picture is the parent of the tick and of the text "本句已听写完成", so one setVisible shows or
    // hides both. EndSentenceDictation shows it on a pass, ClearLessonResults hides it.
    WriteDoneCuePicture.setContainer(&WriteWordModePicture);
    WriteDoneCuePicture.move(150, 6060, 7830, 405);
    WriteDoneCuePicture.setBorderStyle(0);
    WriteDoneCuePicture.setBackColor(kWhite);
    WriteDoneCuePicture.setVisible(false);
    RightImage.setContainer(&WriteDoneCuePicture);
    RightImage.setPicture(tk::art::picture(QStringLiteral("icon.ok")));
    RightImage.move(120, 90, 240, 240);
    Label1.load(28);
    Label1[28].setCaption(QStringLiteral("本句已听写完成"));
    designCaption(Label1[28], &WriteDoneCuePicture);
    Label1[28].move(450, 120, 1260, 180);
    Label1[28].setForeColor(kGrey);
    ShowResultsPicture.setContainer(&WriteWordModePicture);
    // The top lies 15 below the white field's end at 6600. Left and width are starting values,
    // which SetProgressPos replaces.
    ShowResultsPicture.move(5715, 6615, 3165, 405);
    ShowResultsPicture.setBorderStyle(0);
    ShowResultsPicture.setBackColor(kPanelBack);
    Label1.load(26);
    Label1[26].setCaption(QStringLiteral("完成："));
    designCaption(Label1[26], &ShowResultsPicture);
    Label1[26].move(375, 150, 540, 180);
    Label1.load(27);
    designCaption(Label1[Label1Index::DictationProgress], &ShowResultsPicture);
    // The width of 0 is filled in by auto size, and the rest of the strip follows from it. If the
    // count is 300 wide it ends at 1290: SetProgressPos puts the frame at 1440, the bar at 1470,
    // and makes the strip 1470 + 1080 + 390 = 2940 wide with its left at 8985 - 2940 - 90 = 5955.
    // RefreshWriteProgress then sets the icon at 1470 + 1080 + 120 = 2670.
    Label1[Label1Index::DictationProgress].move(990, 150, 0, 180);
    // The progress bar: its frame, the bar and its fill, and the results icon after it.
    ProgressImage.setContainer(&ShowResultsPicture);
    ProgressImage.setPicture(tk::art::picture(QStringLiteral("progress.frame")));
    ProgressImage.move(1140, 105, 1125, 210);
    ProgressPicture.setContainer(&ShowResultsPicture);
    // The bar starts 30 to the right of its frame. SetProgressPos keeps that distance through its
    // offsets of 150 and 180, so a change here has to be made there too.
    ProgressPicture.move(1170, 142, 1080, 135);
    ProgressPicture.setBorderStyle(0);
    ProgressPicture.setBackColor(tk::RGB(240, 247, 255));
    WidthPicture.setContainer(&ProgressPicture);
    // The fill is as wide as the bar and slides instead of growing. At -1080 it lies wholly left
    // of the bar and is cut off by it, which shows nothing done; at 0 it would cover the bar.
    // BarFillLeft gives the place between, so the two widths should stay equal.
    WidthPicture.move(-1080, 0, 1080, 150);
    WidthPicture.setBorderStyle(0);
    WidthPicture.setBackColor(tk::RGB(0, 0, 192));
    Image1.setContainer(&ShowResultsPicture);
    Image1.setPicture(tk::art::picture(QStringLiteral("icon.results")));
    Image1.move(2370, 82, 240, 240);
    Image1.setToolTipText(QStringLiteral("查看听写成绩"));
    Image1.setMousePointer(tk::HandPointer);
    Image1.events().click = tk::handler(this, &Form1::Image1_Click);
    // These labels are storage, not display: the numbers live in their captions and are read back
    // with toInt. The three counters may start empty, since an empty caption reads as 0 and addOne
    // makes it 1.
    for (tk::Label *l : {&WrongCountLabel, &NextCueCountLabel, &WordCueCountLabel, &SenFractionLabel}) {
        l->setContainer(&SoftPicture);
        l->setVisible(false);
    }
    // The score needs its start value. From 100 an English hint in free spelling leaves 90; from
    // an empty caption, read as 0, it would leave -10.
    SenFractionLabel.setCaption(QStringLiteral("100"));

    // Free spelling: the English, Chinese and input rows, each behind its caption.
    WriteText.setContainer(&WriteModePicture);
    WriteText.move(1275, 2070, 7275, 990);
    WriteText.setBorderStyle(0);
    WriteText.setFont({QStringLiteral("Times New Roman"), 14.25});
    // The caption "拼写：" stands on the box's first line, where the typed line begins.
    WriteText.setTextAtTop(true);
    WriteSenEnglishLabel.setContainer(&WriteModePicture);
    WriteSenEnglishLabel.move(1275, 690, 7365, 330);
    // The caption also serves as state: when it equals SenEnglishTextLabel's, the line counts as
    // revealed, and the next key in the box masks it again unless the English switch is on.
    WriteSenEnglishLabel.setFont({QStringLiteral("Times New Roman"), 14.25});
    designCaption(WriteSenEnglishLabel, &WriteModePicture);
    WriteSenChineseLabel.setContainer(&WriteModePicture);
    WriteSenChineseLabel.move(1275, 1500, 7365, 180);
    WriteSenChineseLabel.setFont({QStringLiteral("新宋体"), 9});
    designCaption(WriteSenChineseLabel, &WriteModePicture);
    EnglishCheckImage.setContainer(&WriteModePicture);
    EnglishCheckImage.move(330, 735, 195, 195);
    ChineseCheckImage.setContainer(&WriteModePicture);
    ChineseCheckImage.move(330, 1485, 195, 195);
    const struct { int index; const char *caption; double left, top; } writeCaptions[] = {
        {3, "英文：", 675, 750}, {4, "中文：", 675, 1500}, {5, "拼写：", 675, 2055}, {6, "A", 345, 2010},
        {14, "F7复读，F8英文提示，F9中文提示，回车检查", 405, 6780},
    };
    for (const auto &c : writeCaptions) {
        Label1.load(c.index);
        tk::Label &l = Label1[c.index];
        // The tables hold plain char literals, so the Chinese comes out right only if the compiler
        // stores them as UTF-8. The same goes for the cue rows and the hint lines below.
        l.setCaption(QString::fromUtf8(c.caption));
        designCaption(l, &WriteModePicture);
        l.setLeft(c.left);
        l.setTop(c.top);
    }
    // SpellingMark has to be one of the indexes loaded in the loop above, so the font and colour
    // come after it.
    Label1[Label1Index::SpellingMark].setFont({QStringLiteral("Times New Roman"), 12, true});
    Label1[Label1Index::SpellingMark].setForeColor(tk::RGB(0, 41, 99));
    for (tk::CommandButton *b : {&CueEnglishCommand, &CueChineseCommand})
        b->setContainer(&WriteModePicture);
    // A top of -600 and a height of 375 end at -225, above the panel's upper edge. The two buttons
    // are out of sight without being hidden, unlike Command2 and Command3.
    tk::applyPlaces({
        {&CueEnglishCommand, 4800, -600, 1200, 375, "F8提示英文"},
        {&CueChineseCommand, 6015, -600, 1200, 375, "F9提示中文"},
    });
    CueEnglishCommand.events().click = tk::handler(this, &Form1::CueEnglishCommand_Click);
    CueChineseCommand.events().click = tk::handler(this, &Form1::CueChineseCommand_Click);
    // The handler gets the key by reference and sets it to 0 for Enter, so Enter checks the
    // sentence and adds no line break to the text.
    WriteText.events().keyPress = tk::handler(this, &Form1::WriteText_KeyPress);
    for (tk::Image *i : {&EnglishCheckImage, &ChineseCheckImage})
        i->setMousePointer(tk::HandPointer);
    EnglishCheckImage.events().click = tk::handler(this, &Form1::EnglishCheckImage_Click);
    ChineseCheckImage.events().click = tk::handler(this, &Form1::ChineseCheckImage_Click);
    WriteSenEnglishLabel.events().click = tk::handler(this, &Form1::WriteSenEnglishLabel_Click);
    WriteSenChineseLabel.events().click = tk::handler(this, &Form1::WriteSenChineseLabel_Click);
    // WordMode1 chooses kind 1, free spelling, and PenMode2 kind 2, the dictation test.
    // SetDictationKind then sets the marks of all four Form2 entries, so they agree whichever
    // panel was left.
    Form2.WordMode1.onClick = [this] { WordMode1_Click(); };
    Form2.PenMode2.onClick = [this] { PenMode2_Click(); };

    // Recall, and the hint panel that lies over it and over the dictation test.
    ClickWordChineseLabel.setContainer(&ClickWordModePicture);
    ClickWordChineseLabel.move(405, 1500, 8065, 210);
    ClickWordChineseLabel.setFont({QStringLiteral("新宋体"), 10.5});
    ClickWordChineseLabel.setBackStyle(0);
    ClickWordChineseLabel.setWordWrap(true);
    ClickWordModePicture.events().click = tk::handler(this, &Form1::ClickWordModePicture_Click);
    // The events follow the hint line in Label1[41]: repeated clicks on a word hint step by step,
    // a double click shows it.
    ClickWordLabel.events().mouseUp = tk::handler(this, &Form1::ClickWordLabel_MouseUp);
    ClickWordLabel.events().dblClick = tk::handler(this, &Form1::ClickWordLabel_DblClick);
    ClickWordLabel.events().mouseMove = tk::handler(this, &Form1::ClickWordLabel_MouseMove);
    WordCuePicture.setContainer(this);
    // The place is the form's, not a panel's. As a child of the recall panel this one would vanish
    // with it and could not serve the dictation test.
    WordCuePicture.move(5400, 3300, 3045, 2400);
    WordCuePicture.setBorderStyle(1);
    WordCuePicture.setBackColor(kWhite);
    WordCuePicture.setVisible(false);
    const char *const cueRows[] = {"词义：", "字母：", "读音：", "音标：", "单词："};
    // Captions and tops are matched by position, and the loop's 5 is their common length. A new
    // row needs an entry in both arrays, the higher bound and a value label of its own.
    const double cueRowTops[] = {255, 697, 1139, 1581, 1980};
    for (int r = 0; r < 5; ++r) {
        if (r > 0)
            CueWordLabel.load(r);
        tk::Label &caption = CueWordLabel[r];
        caption.setContainer(&WordCuePicture);
        caption.setFont({QStringLiteral("新宋体"), 9, true});
        caption.setForeColor(tk::RGB(0, 0, 0));
        designCaption(caption, &WordCuePicture);
        caption.setCaption(QString::fromUtf8(cueRows[r]));
        caption.move(300, cueRowTops[r], 540, 180);
    }
    for (tk::Label *l : {&CueChineseLabel, &CueFristLabel, &WordReadLabel, &CuePronLabel, &CueWordTextLabel}) {
        l->setContainer(&WordCuePicture);
        l->setBackStyle(0);
        l->setForeColor(tk::RGB(0, 0, 0));
        l->setFont({QStringLiteral("新宋体"), 9});
        l->setVisible(true);
    }
    const QPixmap hand = tk::art::picture(QStringLiteral("cursor.hand"));
    // The meaning row is left out: it gets neither the hand nor a click handler here, while the
    // other four get both. The icon's active point lies at 6, 0, its top edge.
    for (tk::Label *l : {&CueFristLabel, &WordReadLabel, &CuePronLabel, &CueWordTextLabel}) {
        l->setMousePointer(tk::CustomPointer);
        l->setMouseIcon(hand, QPoint(6, 0));
    }
    CueFristLabel.events().click = tk::handler(this, &Form1::CueFristLabel_Click);
    WordReadLabel.events().click = tk::handler(this, &Form1::WordReadLabel_Click);
    CuePronLabel.events().click = tk::handler(this, &Form1::CuePronLabel_Click);
    CueWordTextLabel.events().click = tk::handler(this, &Form1::CueWordTextLabel_Click);
    tk::applyPlaces({
        {&CueChineseLabel, 960, 255, 1950, 465},
        {&CueFristLabel, 960, 690, 1890, 390},
        {&WordReadLabel, 960, 1139, 1380, 345},
        {&CuePronLabel, 960, 1581, 1590, 270},
        {&CueWordTextLabel, 960, 1980, 1500, 270},
    });
    CueChineseLabel.setWordWrap(true);
    // The word may grow past the 1500 given above, while the meaning keeps its width of 1950 and
    // wraps.
    CueWordTextLabel.setAutoSize(true);

    DesignResultsPanel();

    // Counters of the position in the lesson and the hint lines along the panels' bottoms.
    const struct { int index; tk::Container *panel; const char *caption; double left, top; } rows[] = {
        {9, &SenModePicture, "", 8300, 6735},
        {10, &WriteModePicture, "", 8300, 6735},
        {43, &ClickWordModePicture, "", 8300, 6735},
        {49, &CurrentWordModePicture, "", 8300, 6735},
        {38, &SenModePicture, "", 405, 6780},
        {41, &ClickWordModePicture, "双击显示单词，连续单击渐进提示", 405, 6780},
        {42, &WriteWordModePicture, "F5渐进提示，F6直接提示，F7复读", 405, 6780},
        {48, &CurrentWordModePicture, "F1词义提示，F2读音提示，F3音标提示，F4单词提示", 405, 6780},
    };
    // Captions left empty here are filled once there is something to show. The four counters share
    // the place 8300, 6735, which works because each lies in a different panel.
    for (const auto &r : rows) {
        Label1.load(r.index);
        tk::Label &l = Label1[r.index];
        l.setCaption(QString::fromUtf8(r.caption));
        designCaption(l, r.panel);
        l.setLeft(r.left);
        l.setTop(r.top);
    }

    DesignWordFillIn();

    // The look-up pop-up: every look-up sets its width and place, its height stays.
    WordPicture.setContainer(this);
    // The pop-up hangs on the form and not on a panel, so these coordinates are the form's and the
    // dictation test can use it too: a submitted word hides it along with the hint panel.
    WordPicture.move(3500, 3000, practice::kWordPictureWidth, 1350);
    WordPicture.setBorderStyle(0);
    WordPicture.setBackColor(kWhite);
    WordPicture.setVisible(false);
    for (tk::Label *l : {&WordEnglishTextLabel, &WordPronTextLabel, &WordChineseTextLabel, &WebWordFindLabel}) {
        l->setContainer(&WordPicture);
        l->setBackStyle(0);
        l->setForeColor(tk::RGB(0, 0, 0));
    }
    for (tk::Label *l : {&WordEnglishTextLabel, &WordPronTextLabel, &WebWordFindLabel})
        l->setAutoSize(true);
    WordEnglishTextLabel.setFont({QStringLiteral("Times New Roman"), 14.25});
    // The phonetic cue of word fill-in names the same font family and size; change both together.
    WordPronTextLabel.setFont({QStringLiteral("pron"), 9.75, true});
    WordChineseTextLabel.setFont({QStringLiteral("新宋体"), 9});
    // The meaning wraps inside its fixed 1980 by 435, while the three other labels grow with their
    // text and are placed with a size of 0.
    WordChineseTextLabel.setWordWrap(true);
    tk::applyPlaces({
        {&WordEnglishTextLabel, 195, 120, 0, 0},
        {&WordPronTextLabel, 195, 510, 0, 0},
        {&WordChineseTextLabel, 210, 870, 1980, 435},
        {&WebWordFindLabel, 1500, 195, 0, 0, "<查词>", "在线词典"},
    });
    WebWordFindLabel.setFont({QStringLiteral("新宋体"), 9});
    WebWordFindLabel.setForeColor(tk::RGB(11, 13, 40));
    WebWordFindLabel.setMousePointer(tk::CustomPointer);
    WebWordFindLabel.setMouseIcon(tk::art::picture(QStringLiteral("cursor.hand")), QPoint(6, 0));
    WebWordFindLabel.events().mouseDown = tk::handler(this, &Form1::WebWordFindLabel_MouseDown);
    WebWordFindLabel.events().mouseUp = tk::handler(this, &Form1::WebWordFindLabel_MouseUp);
    ModeShape.load(2);
    tk::Shape &frame = ModeShape[2];
    frame.setContainer(&WordPicture);
    // The frame repeats the pop-up's size to draw its edge. Where a look-up changes the picture's
    // width, the frame has to follow, or the right border is cut off or stands inside. It takes no
    // fill, so the texts stay readable through it.
    frame.move(0, 0, practice::kWordPictureWidth, 1350);
    frame.setFillStyle(1);
    frame.setBorderColor(kGrey);
    frame.setVisible(true);
}

// Needs CurrentWordModePicture in place, which DesignPractice sees to before the call. Apart from
// CurrentWordIndex, all that is built here hangs on that panel or on Picture7 inside it, so hiding
// the panel hides the whole exercise.
void Form1::DesignWordFillIn()
{
    // The step, answer and reading buttons along the top.
    for (tk::CommandButton *b : {&Command6, &Command5, &Command1, &Command9, &Command7, &Command8})
        b->setContainer(&CurrentWordModePicture);
    // The order on screen is not that of the numbers: from left to right Command6, 5, 1, 9, 7, 8.
    // Go by the caption, not the number, when adding a key or a rule for one of them.
    tk::applyPlaces({
        {&Command6, 15, 30, 1200, 375, "首词", "快捷键：Home"},
        {&Command5, 1230, 30, 1200, 375, "上一词", "快捷键：PageUp"},
        {&Command1, 2445, 30, 1200, 375, "下一词", "快捷键：PageDown"},
        {&Command9, 3660, 30, 1200, 375, "填写", "快捷键：F10"},
        {&Command7, 4875, 30, 1200, 375, "读词", "快捷键：F2"},
        {&Command8, 6090, 30, 1200, 375, "读句", "快捷键：F7"},
    });
    Command6.setPicture(tk::art::picture(QStringLiteral("icon.first")));
    Command5.setPicture(tk::art::picture(QStringLiteral("icon.back")));
    Command1.setPicture(tk::art::picture(QStringLiteral("icon.next")));
    Command9.setPicture(tk::art::picture(QStringLiteral("icon.write")));
    Command7.setPicture(tk::art::picture(QStringLiteral("icon.voice")));
    Command8.setPicture(tk::art::picture(QStringLiteral("icon.read")));
    Command6.events().click = tk::handler(this, &Form1::Command6_Click);
    Command5.events().click = tk::handler(this, &Form1::Command5_Click);
    Command1.events().click = tk::handler(this, &Form1::Command1_Click);
    Command9.events().click = tk::handler(this, &Form1::Command9_Click);
    Command7.events().click = tk::handler(this, &Form1::Command7_Click);
    Command8.events().click = tk::handler(this, &Form1::Command8_Click);

    // The cue row under the sentence; SetCue lays it out.
    for (int i : {1, 2})
        CurrentWordTextLabel.load(i);
    for (int i : {0, 1, 2}) {
        tk::Label &cue = CurrentWordTextLabel[i];
        designCaption(cue, &CurrentWordModePicture);
        cue.setForeColor(tk::RGB(0, 0, 0));
        cue.setCaption(QString());
    }
    CurrentWordTextLabel[0].setFont({QStringLiteral("Arial"), 9});
    CurrentWordTextLabel[1].setFont({QStringLiteral("新宋体"), 9});
    CurrentWordTextLabel[2].setFont({QStringLiteral("pron"), 9.75, true});
    // Has to follow the loop, which paints all three cues black.
    CurrentWordTextLabel[2].setForeColor(tk::RGB(64, 64, 64));

    // The box over the blank, in the word labels' font (set at start).
    CurrentWordWriteText.setContainer(&CurrentWordModePicture);
    CurrentWordWriteText.move(450, 4170, 1170, 480);
    CurrentWordWriteText.setBorderStyle(0);
    CurrentWordWriteText.setBackColor(kWhite);
    // The same size as the dictation test's box, since both stand over word labels of one font.
    // Change them together.
    CurrentWordWriteText.setFontSize(18);
    // One word goes in: a line break would hide what follows it under the box's edge and could
    // never match (Enter is refused where it is typed; one pasted goes).
    CurrentWordWriteText.setLineBreaks(tk::TextBox::LineBreaks::Removed);
    CurrentWordWriteText.setVisible(false);
    CurrentWordWriteText.events().change = tk::handler(this, &Form1::CurrentWordWriteText_Change);
    CurrentWordWriteText.events().keyPress = tk::handler(this, &Form1::CurrentWordWriteText_KeyPress);

    // The success box: a framed white strip with its message.
    Picture7.setContainer(&CurrentWordModePicture);
    Picture7.move(450, 4800, 2835, 360);
    Picture7.setBorderStyle(0);
    Picture7.setBackColor(kWhite);
    Picture7.setVisible(false);
    Shape2.setContainer(&Picture7);
    // The frame is 15 lower than its picture, 345 against 360, which keeps its bottom border
    // inside the visible area.
    Shape2.move(0, 0, 2835, 345);
    Shape2.setFillStyle(0);
    Shape2.setFillColor(kWhite);
    Shape2.setBorderColor(tk::RGB(125, 125, 125));
    Shape2.setVisible(true);
    // The strip's fill is opaque: the shape goes to the back and the message to the front, or the
    // message would be covered.
    Shape2.zOrder(1);
    Label1.load(Label1Index::WordRightMessage);
    tk::Label &message = Label1[Label1Index::WordRightMessage];
    designCaption(message, &Picture7);
    message.setFont({QStringLiteral("新宋体"), 9});
    message.setForeColor(tk::RGB(26, 26, 26));
    // The width of 0 is left to auto size, so the message may change in length without a new
    // place.
    message.move(135, 90, 0, 180);
    message.zOrder(0);

    CurrentWordIndex.setContainer(&SoftPicture);
    CurrentWordIndex.setVisible(false);
    // A number kept as text in a hidden label, like the dictation counters; code that uses it has
    // to convert it both ways.
    CurrentWordIndex.setCaption(QStringLiteral("0"));

    // The tab's hover marker goes as the mouse comes over the panel, as over sentence study's.
    CurrentWordModePicture.events().mouseMove = tk::handler(this, &Form1::SenModePicture_MouseMove);
    Form2.SetTheWord.onClick = [this] { SetTheWord_Click(); };
    Form2.CurrentWordChinese.onClick = [this] { CurrentWordChinese_Click(); };
    Form2.CurrentWordRead.onClick = [this] { CurrentWordRead_Click(); };
    Form2.CurrentWordPron.onClick = [this] { CurrentWordPron_Click(); };
    Form2.CurrentWordEnglish.onClick = [this] { CurrentWordEnglish_Click(); };
}
