// Window sizing's elements as they stand at design time: the skin's edge and corner pieces, the
// media panel's font buttons and the small icons in front of the panels' hint lines, which the
// layout passes keep on their panels' bottom rows.
#include "mainwindow/form1.h"

#include "artwork/artwork.h"
#include "toolkit/design.h"

namespace {

constexpr int kGrey = tk::RGB(128, 128, 128);

} // namespace

void Form1::DesignSizing()
{
    // Each piece is cut from the skin where it goes, so it joins the window's own picture
    // without a seam. They lie at the back: the tree's backing and every panel cover them.
    Image9.load(1);
    Image9.load(2);
    const struct {
        tk::Image *piece;
        double left, top, width, height;
        const char *art;
        bool visible;
    } skin[] = {
        {&Image6[0], 14085, 9735, 330, 1035, "skin.strip", false},
        // Hidden: at the normal size the window's own picture has the foot band's rise there.
        {&Image8[0], 0, 8070, 105, 705, "skin.left", false},
        {&Image14[0], 12015, 765, 105, 705, "skin.right", true},
        {&Image5[0], 2040, 9300, 990, 450, "skin.bottom", false},
        {&Image9[0], 0, 9780, 2535, 750, "skin.corner.bl", true},
        {&Image9[1], 12570, 7455, 1515, 465, "skin.corner.br", true},
        {&Image9[2], 11745, 0, 375, 1560, "skin.corner.tr", true},
    };
    for (const auto &s : skin) {
        tk::Image &piece = *s.piece;
        piece.setContainer(this);
        piece.setPicture(tk::art::picture(QString::fromLatin1(s.art)));
        piece.move(s.left, s.top, s.width, s.height);
        piece.setVisible(s.visible);
        piece.zOrder(1);
    }
    FaceImage[0].zOrder(1);

    // The font buttons, with their menu items in Form2.
    for (tk::CommandButton *b : {&Command10, &Command11}) {
        b->setContainer(&VideoModePicture);
        b->setFont({QStringLiteral("新宋体"), 10.5, true});
        b->setForeColor(kGrey);
        b->setTabStop(false);
        // A right click, or a press released off the button, leaves the focus on it; the
        // buttons are not for the keyboard and show no frame for it.
        b->setFocusFrame(false);
    }
    tk::applyPlaces({
        {&Command10, 8225, 45, 360, 225, "+", "放大字体"},
        {&Command11, 8585, 45, 360, 225, "-", "缩小字体"},
    });
    Command11.setEnabled(false);
    Command10.events().click = tk::handler(this, &Form1::Command10_Click);
    Command11.events().click = tk::handler(this, &Form1::Command11_Click);
    Form2.BigFont.onClick = [this] { Command10_Click(); };
    Form2.SmallFont.onClick = [this] { Command11_Click(); };

    // The hint icons of the sentence-type panels: recall, sentence study, read-after, the
    // dictation test, free spelling and word fill-in. Sentence study has no hint line, so its
    // icon stays hidden; the passes still line the panel's row up on it.
    const std::pair<int, tk::PictureBox *> hints[] = {
        {0, &ClickWordModePicture}, {1, &SenModePicture},   {2, &VoiceModePicture},
        {3, &WriteWordModePicture}, {5, &WriteModePicture}, {6, &CurrentWordModePicture},
    };
    for (const auto &[index, panel] : hints) {
        IconImage.load(index);
        tk::Image &icon = IconImage[index];
        icon.setContainer(panel);
        icon.setPicture(tk::art::picture(QStringLiteral("icon.tip")));
        icon.move(60, 6735, 240, 240);
        icon.setVisible(index != 1);
    }
}
