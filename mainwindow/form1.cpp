#include "mainwindow/form1.h"

#include "toolkit/artwork.h"

#include <QSize>


namespace {
// The window as it is first shown: borderless, centred, laid out for 96 dpi.
constexpr double kStartWidth = 12120;
constexpr double kStartHeight = 9075;
} // namespace

Form1::Form1()
{
    setName(QStringLiteral("Form1"));
    setCaption(QStringLiteral("Oravanta"));
    setBorderStyle(0);
    setStartUpPosition(CenterScreen);
    setKeyPreview(true);
    setBackColor(tk::RGB(231, 240, 249));
    setPicture(tk::art::picture(QStringLiteral("window.background"),
                                QSize(tk::toPixels(kStartWidth), tk::toPixels(kStartHeight))));
    move(0, 0, kStartWidth, kStartHeight);
}

void Form1::Form1_Load()
{
    setWidth(kStartWidth);
    setHeight(kStartHeight);
}
