/*
 * Copies design-time entries into controls through their setters, so the usual repaints and hooks
 * take place. Lists are applied in order; a later entry for the same control wins.
 */
#include "toolkit/design.h"

namespace tk {

void applyPlace(const Place &p)
{
    if (!p.control)
        return;
    p.control->move(p.left, p.top, p.width, p.height);
    // Only null keeps the caption; an empty string is passed on.
    if (p.caption)
        p.control->setCaptionText(QString::fromUtf8(p.caption));
    if (p.toolTip)
        p.control->setToolTipText(QString::fromUtf8(p.toolTip));
}

void applyPlaces(std::initializer_list<Place> places)
{
    for (const Place &p : places)
        applyPlace(p);
}

void applyLook(const Look &l)
{
    if (!l.control)
        return;
    // Starting from the current font preserves the fields left out, and one setFont() call covers
    // all three.
    FontSpec f = l.control->font();
    if (l.fontName)
        f.name = QString::fromUtf8(l.fontName);
    if (l.fontSize > 0)
        f.size = l.fontSize;
    if (l.bold != kKeep)
        f.bold = l.bold != 0;
    l.control->setFont(f);
    if (l.foreColor != kKeep)
        l.control->setForeColor(l.foreColor);
    if (l.backColor != kKeep)
        l.control->setBackColor(l.backColor);
    if (l.visible != kKeep)
        l.control->setVisible(l.visible != 0);
}

void applyLooks(std::initializer_list<Look> looks)
{
    for (const Look &l : looks)
        applyLook(l);
}

} // namespace tk
