#include "mainwindow/form2.h"

const std::array<const char *, 8> kReadCountCaptions = {"不朗读", "1次", "2次", "3次", "5次", "8次", "10次", "20次"};
const std::array<const char *, 9> kReadIntervalCaptions = {"无间隔", "1秒", "2秒", "3秒", "5秒", "10秒", "20秒", "30秒", "60秒"};

namespace {
void name(tk::Menu &m, const char *n, const char *caption)
{
    m.setName(QString::fromLatin1(n));
    m.setCaption(QString::fromUtf8(caption));
}
} // namespace

void Form2::buildFamily(tk::Menu &top, ReadFamily &f, const QString &readName, const QString &timeName)
{
    f.ReadMenu.setName(readName);
    f.ReadMenu.setCaption(QStringLiteral("朗读次数"));
    f.TimeMenu.setName(timeName);
    f.TimeMenu.setCaption(QStringLiteral("间隔时间"));
    for (size_t k = 0; k < f.Read.size(); ++k) {
        f.Read[k].setName(readName + QString::number(k));
        f.Read[k].setCaption(QString::fromUtf8(kReadCountCaptions[k]));
        f.ReadMenu.add(f.Read[k]);
    }
    for (size_t k = 0; k < f.Time.size(); ++k) {
        f.Time[k].setName(timeName + QString::number(k));
        f.Time[k].setCaption(QString::fromUtf8(kReadIntervalCaptions[k]));
        f.TimeMenu.add(f.Time[k]);
    }
    top.add(f.ReadMenu);
    top.add(f.TimeMenu);
}

Form2::Form2()
{
    name(AllModeSet, "AllModeSet", "全文模式设置");
    buildFamily(AllModeSet, All, QStringLiteral("AllModeRead"), QStringLiteral("AllReadTime"));
    name(PlayRate, "PlayRate", "播放速度");
    name(NormalRate, "NormalRate", "常速");
    name(SlowRate, "SlowRate", "慢速");
    NormalRate.setChecked(true); // every start is at normal rate
    PlayRate.add(NormalRate);
    PlayRate.add(SlowRate);
    AllModeSet.add(PlayRate);

    name(SenModeSet, "SenModeSet", "句子浏览设置");
    name(SenModeChinese, "SenModeChinese", "显示中文");
    SenModeSet.add(SenModeChinese);
    SenModeSet.addSeparator();
    buildFamily(SenModeSet, Sen, QStringLiteral("SenModeRead"), QStringLiteral("SenReadTime"));
    SenModeSet.addSeparator();
    name(SetPlayMode, "SetPlayMode", "播放模式");
    name(SetPlayMode1, "SetPlayMode1", "手动进入下一句");
    name(SetPlayMode2, "SetPlayMode2", "自动进入下一句");
    SetPlayMode.add(SetPlayMode1);
    SetPlayMode.add(SetPlayMode2);
    SenModeSet.add(SetPlayMode);

    name(YL, "YL", "英汉互译设置");
    name(RS2, "RS2", "点出英文");
    name(RS1, "RS1", "点出中文");
    name(RS3, "RS3", "点出中文和英文");
    YL.add(RS2);
    YL.add(RS1);
    YL.add(RS3);

    name(WriteSet, "WriteSet", "听写测试设置");
    name(WordModeMenu, "WordModeMenu", "选择听写模式");
    name(WordMode1, "WordMode1", "自由拼写模式");
    name(WordMode2, "WordMode2", "听写测试模式");
    WordModeMenu.add(WordMode1);
    WordModeMenu.add(WordMode2);
    WriteSet.add(WordModeMenu);
    WriteSet.addSeparator();
    name(WriteSet0, "WriteSet0", "设置过关分数");
    static const char *const markCaptions[] = {"100分", "90分", "80分", "70分", "60分"};
    for (size_t k = 0; k < WriteSetMark.size(); ++k) {
        WriteSetMark[k].setName(QStringLiteral("WriteSet%1").arg(k + 1));
        WriteSetMark[k].setCaption(QString::fromUtf8(markCaptions[k]));
    }
    // Lowest mark on top.
    for (size_t k = WriteSetMark.size(); k-- > 0;)
        WriteSet0.add(WriteSetMark[k]);
    WriteSet.add(WriteSet0);
    WriteSet.addSeparator();
    name(SenSetChinese, "SenSetChinese", "显示中文");
    WriteSet.add(SenSetChinese);
    WriteSet.addSeparator();
    buildFamily(WriteSet, Write, QStringLiteral("WriteModeRead"), QStringLiteral("WriteReadTime"));

    name(PenModeSet, "PenModeSet", "自由拼写设置");
    name(PenModeMenu, "PenModeMenu", "选择听写模式");
    name(PenMode1, "PenMode1", "自由拼写模式");
    name(PenMode2, "PenMode2", "听写测试模式");
    PenModeMenu.add(PenMode1);
    PenModeMenu.add(PenMode2);
    PenModeSet.add(PenModeMenu);
    PenModeSet.addSeparator();
    buildFamily(PenModeSet, Pen, QStringLiteral("PenModeRead"), QStringLiteral("PenReadTime"));

    name(ClickSet, "ClickSet", "句子回想设置");
    name(ClickSetChinese, "ClickSetChinese", "显示中文");
    ClickSet.add(ClickSetChinese);
    ClickSet.addSeparator();
    buildFamily(ClickSet, Click, QStringLiteral("ClickModeRead"), QStringLiteral("ClickReadTime"));

    name(CurrentWordSet, "CurrentWordSet", "单词填空设置");
    name(CurrentWordChinese, "CurrentWordChinese", "提示词义");
    name(CurrentWordEnglish, "CurrentWordEnglish", "提示单词");
    name(CurrentWordRead, "CurrentWordRead", "提示读音");
    name(CurrentWordPron, "CurrentWordPron", "提示音标");
    CurrentWordSet.add(CurrentWordChinese);
    CurrentWordSet.add(CurrentWordEnglish);
    CurrentWordSet.add(CurrentWordRead);
    CurrentWordSet.add(CurrentWordPron);

    name(RightMenu, "RightMenu", "右键菜单");
    name(NormalPlay, "NormalPlay", "常速");
    name(SlowPlay, "SlowPlay", "慢速");
    NormalPlay.setChecked(true);
    RightMenu.add(NormalPlay);
    RightMenu.add(SlowPlay);
    name(ShowIndex, "ShowIndex", "隐藏句子序号");
}
