// The word look-up: the dictionary's entry for FindWord (or for one of its base forms) in the
// pop-up WordPicture, placed at the mouse pointer. The pop-up is filled here and shown by the
// callers; its word label also names the word sound, so after a hit the sound is that of the
// dictionary's spelling.
#include "mainwindow/form1.h"

#include "core/paths.h"
#include "core/richtext.h"
#include "core/word_popup.h"
#include "toolkit/system.h"

namespace {

// Right of the word: an exact hit and a miss leave this gap before the link, a hit through a
// fall-back a little more.
constexpr double kLinkGap = 90;
constexpr double kFallBackLinkGap = 110;

// The online dictionary's address, as \SETTING\WebDict.dat may set it.
QString webDictionaryPrefix()
{
    tk::RichTextStore setting;
    const bool read = setting.loadFile(tk::appPath(QStringLiteral("\\SETTING\\WebDict.dat")));
    return practice::WebDictionaryPrefix(read ? setting.text() : QString());
}

} // namespace

void Form1::LookUpWord()
{
    const practice::LookUpResult found = practice::LookUp(DictIndex, FindWord);
    if (found.entry) {
        const practice::DictEntry &e = *found.entry;
        DictPos = e.DictPos;
        DictEndPos = e.DictEndPos;
        DictEntryText = e.DictEntryText;
        WordEnglishTextLabel.setCaption(e.word);
        WordPronTextLabel.setCaption(e.phonetic);
        WordChineseTextLabel.setCaption(e.meaning);
    } else {
        DictPos = 0;
        DictEndPos = 0;
        WordEnglishTextLabel.setCaption(FindWord);
        WordPronTextLabel.setCaption(QString());
        WordChineseTextLabel.setCaption(QStringLiteral("<没找到!>"));
        // The last word's sound must not go on under a pop-up that names another word.
        WordSoundStop();
    }
    const double gap = found.entry && found.fallBack ? kFallBackLinkGap : kLinkGap;
    WebWordFindLabel.setLeft(WordEnglishTextLabel.left() + WordEnglishTextLabel.width() + gap);

    // A long word widens the pop-up so that the link stays inside.
    const double width = practice::WordPictureWidth(WebWordFindLabel.left() + WebWordFindLabel.width());
    const double height = WordPicture.height();
    if (tk::Shape *frame = ModeShape.at(2))
        frame->setWidth(width);

    // At the pointer, in the window's own twips (the window has no frame: its outer and inner
    // origins are one).
    const QPointF pointer = tk::cursorPosTwips();
    const QPointF place = practice::WordPicturePlace(QPointF(pointer.x() - left(), pointer.y() - top()),
                                                     QSizeF(width, height), QSizeF(this->width(), this->height()));
    WordPicture.move(place.x(), place.y(), width, height);
}

void Form1::WebWordFindLabel_MouseDown(int, int, double, double)
{
    WebWordFindLabel.move(WebWordFindLabel.left() + 15, WebWordFindLabel.top() + 15, WebWordFindLabel.width(),
                          WebWordFindLabel.height());
}

void Form1::WebWordFindLabel_MouseUp(int, int, double, double)
{
    WebWordFindLabel.move(WebWordFindLabel.left() - 15, WebWordFindLabel.top() - 15, WebWordFindLabel.width(),
                          WebWordFindLabel.height());
    // The word shown: the dictionary's spelling after a hit, the word looked up after a miss.
    // Nothing is opened for no word, and nothing is said when no browser answers.
    const QString word = WordEnglishTextLabel.caption();
    if (!word.isEmpty())
        tk::openUrl(tk::webUrl(webDictionaryPrefix(), word));
}
