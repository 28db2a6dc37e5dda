/*
 * Keeps text, selected index, style and lock in the object and treats the Qt combo box as their
 * display, which can be rebuilt when the style changes. Changes from code store their state and
 * then call showIndex; the user's choices and typing arrive through picked and edited. Choosing an
 * item raises Click, while changed text in the editable style raises Change.
 */
#include "toolkit/combobox.h"

#include "toolkit/listselection.h"

#include <QComboBox>
#include <QLineEdit>

namespace tk {

ComboBox::ComboBox(int style) : style_(style == DropDownList ? DropDownList : DropDownCombo)
{
    buildWidget();
}

ComboBox::~ComboBox()
{
    releaseWidget();
}

void ComboBox::buildWidget()
{
    QStringList items;
    // The items live only in the Qt widget, so they are read out before box_ is pointed at the new
    // one. On the first build there is nothing to carry over.
    if (box_)
        for (int i = 0; i < box_->count(); ++i)
            items << box_->itemText(i);
    auto w = std::make_unique<QComboBox>();
    box_ = w.get();
    box_->setEditable(style_ != DropDownList);
    box_->setInsertPolicy(QComboBox::NoInsert);
    // With duplicates allowed, Enter in the edit field never jumps to a matching item.
    box_->setDuplicatesEnabled(true);
    box_->setMaxVisibleItems(8);
    box_->addItems(items);
    QWidget *edit = nullptr;
    if (QLineEdit *le = box_->lineEdit()) {
        // Qt's default completer would extend what is typed to a matching item, so it is removed.
        box_->setCompleter(nullptr);
        le->setReadOnly(locked_);
        QObject::connect(le, &QLineEdit::textEdited, box_, [this](const QString &t) { edited(t); });
        edit = le;
    }
    // Qt emits activated only for a choice by the user, and also when the current item is chosen
    // again, so picking the same item twice raises Click twice.
    QObject::connect(box_, &QComboBox::activated, box_, [this](int i) { picked(i); });
    setWidget(std::move(w), {edit});
    showIndex(listIndex_);
}

void ComboBox::setStyle(int s)
{
    const int style = s == DropDownList ? DropDownList : DropDownCombo;
    if (style == style_)
        return;
    style_ = style;
    // A pick-only list cannot show free text, so text without a selected item is dropped; a
    // selected item survives the rebuild.
    if (style_ == DropDownList && listIndex_ < 0)
        text_.clear();
    buildWidget();
}

void ComboBox::showIndex(int index)
{
    // A counter and not a flag, so that nested updates keep picked and edited silent until the
    // outermost one has finished.
    ++quiet_;
    const bool blocked = box_->blockSignals(true);
    box_->setCurrentIndex(index);
    if (QLineEdit *le = box_->lineEdit(); le && le->text() != text_) {
        // The list's selection must not rewrite the edit field: it shows Text.
        le->setText(text_);
    }
    box_->blockSignals(blocked);
    --quiet_;
}

QString ComboBox::text() const
{
    if (style_ == DropDownList)
        return listIndex_ >= 0 ? box_->itemText(listIndex_) : QString();
    return text_;
}

void ComboBox::setText(const QString &t)
{
    if (style_ == DropDownList) {
        // A pick-only list can only show one of its items.
        const int i = t.isEmpty() ? -1 : box_->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Text that matches no item leaves the selection as it was, while empty text clears it.
        // Neither raises an event in this style.
        if (i < 0 && !t.isEmpty())
            return;
        listIndex_ = i;
        showIndex(i);
        return;
    }
    if (t == text_)
        return;
    text_ = t;
    listIndex_ = box_->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    showIndex(listIndex_);
    raiseChange();
}

void ComboBox::setCaptionText(const QString &t)
{
    if (style_ == DropDownList) {
        setText(t);
        return;
    }
    // Does the same as setText on an editable box but raises no Change.
    text_ = t;
    listIndex_ = box_->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    showIndex(listIndex_);
}

void ComboBox::addItem(const QString &item, int index)
{
    const int count = box_->count();
    if (index < -1 || index > count)
        return;
    const int at = index < 0 ? count : index;
    ++quiet_;
    const bool blocked = box_->blockSignals(true);
    box_->insertItem(at, item);
    box_->blockSignals(blocked);
    --quiet_;
    // An insertion can shift the selected item, so the index is recomputed before it is shown
    // again.
    listIndex_ = selectionAfterInsert(listIndex_, at);
    showIndex(listIndex_);
}

bool ComboBox::removeItem(int index)
{
    if (index < 0 || index >= box_->count())
        return false;
    ++quiet_;
    const bool blocked = box_->blockSignals(true);
    box_->removeItem(index);
    box_->blockSignals(blocked);
    --quiet_;
    listIndex_ = selectionAfterRemove(listIndex_, index);
    showIndex(listIndex_);
    return true;
}

void ComboBox::clear()
{
    ++quiet_;
    const bool blocked = box_->blockSignals(true);
    box_->clear();
    box_->blockSignals(blocked);
    --quiet_;
    listIndex_ = -1;
    // Clearing also discards typed text, and does so without raising Change.
    text_.clear();
    showIndex(-1);
}

int ComboBox::listCount() const
{
    return box_->count();
}

QString ComboBox::list(int index) const
{
    if (index < 0 || index >= box_->count())
        return {};
    return box_->itemText(index);
}

bool ComboBox::setList(int index, const QString &item)
{
    if (index < 0 || index >= box_->count())
        return false;
    box_->setItemText(index, item);
    showIndex(listIndex_);
    return true;
}

bool ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= box_->count())
        return false;
    listIndex_ = index;
    // Index -1 removes the selection but leaves the text of an editable box standing, and raises
    // no Click. A valid index raises Click even if it was already selected.
    if (index >= 0)
        text_ = box_->itemText(index);
    showIndex(index);
    if (index >= 0)
        raiseClick();
    return true;
}

void ComboBox::picked(int index)
{
    if (quiet_ > 0 || index < 0 || index >= box_->count())
        return;
    if (locked_) {
        showIndex(listIndex_); // a locked box shows the list but keeps its choice
        return;
    }
    listIndex_ = index;
    text_ = box_->itemText(index);
    showIndex(index);
    raiseClick();
}

void ComboBox::edited(const QString &t)
{
    if (quiet_ > 0 || t == text_)
        return;
    text_ = t;
    // Typing leaves no item selected; the list's marker goes without touching what was typed.
    if (listIndex_ != -1 || box_->currentIndex() != -1) {
        listIndex_ = -1;
        QLineEdit *le = box_->lineEdit();
        // Setting index -1 empties the edit field and showIndex then writes the text back, which
        // sends the caret to the end. Without restoring it, typing in the middle of a word would
        // jump after one letter.
        const int caret = le->cursorPosition();
        showIndex(-1);
        le->setCursorPosition(caret);
    }
    raiseChange();
}

void ComboBox::setLocked(bool on)
{
    locked_ = on;
    if (QLineEdit *le = box_->lineEdit())
        le->setReadOnly(on);
}

void ComboBox::appearanceChanged()
{
    InputControl::appearanceChanged();
    applyPaletteColors(false);
}

void ComboBox::copyPropertiesFrom(const Control &other)
{
    InputControl::copyPropertiesFrom(other);
    auto *o = dynamic_cast<const ComboBox *>(&other);
    if (!o)
        return;
    if (o->style_ != style_) {
        // The style is assigned directly and the widget rebuilt before the lock is applied,
        // because only the editable style has an edit field to make read-only. The template's
        // items and selection are not copied.
        style_ = o->style_;
        buildWidget();
    }
    setLocked(o->locked_);
    // The template's text comes along without raising Change in the new element.
    text_ = o->style_ == DropDownList ? QString() : o->text_;
    showIndex(listIndex_);
}

} // namespace tk
