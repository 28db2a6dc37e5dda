#include "mainwindow/form1.h"

#include "artwork/artwork.h"
#include "toolkit/design.h"

#include <QSize>

Form1::Form1()
{
    setName(QStringLiteral("Form1"));
    setCaption(QStringLiteral("Oravanta"));
    setBorderStyle(0);
    setStartUpPosition(CenterScreen);
    setKeyPreview(true);
    setBackColor(tk::RGB(231, 240, 249));
    move(0, 0, 12120, 9075);
    setPicture(tk::art::picture(QStringLiteral("window.background"), QSize(808, 605)));

    // Containers first: the lesson core puts its word pools into the practice and media panels.
    DesignMainWindow();
    DesignTextViews();
    DesignPractice();
    DesignPlayback();
    DesignLessonCore();
    DesignModes();
    DesignFullTextActions();
    DesignWindowHandling();
    DesignSizing();
}

Form1::~Form1() = default;
