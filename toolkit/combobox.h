// The combo box: an edit field over a drop-down list (style 0) or a pick-only drop-down list
// (style 2), over QComboBox.
//
// Events as the forms rely on them: setting ListIndex to an item, by code or by a pick in the
// list (mouse or arrow keys), raises Click once, also when the item was already selected;
// setting ListIndex to -1 raises nothing. Setting Text raises no Click; it raises Change when
// the text differs, and typing in the edit field raises Change for every edit. Adding items
// leaves Text and ListIndex as they are. A box with no items still takes the focus and raises
// KeyDown, which is how the text views use theirs as key sinks.
#pragma once

#include "toolkit/inputcontrol.h"

#include <QStringList>

class QComboBox;

namespace tk {

class ComboBox : public InputControl {
public:
    enum Style { DropDownCombo = 0, SimpleCombo = 1, DropDownList = 2 };

    explicit ComboBox(int style = DropDownCombo);
    ~ComboBox() override;

    int style() const { return style_; }
    void setStyle(int s);

    QString text() const;
    void setText(const QString &t);

    // Design data names a box's text as its caption; set that way it raises nothing.
    void setCaptionText(const QString &t) override;

    // Items are numbered from 0. Out-of-range indexes are refused (false, nothing changes).
    void addItem(const QString &item, int index = -1);
    bool removeItem(int index);
    void clear(); // empties the list and the edit field; no event
    int listCount() const;
    QString list(int index) const; // empty for an index outside the list
    bool setList(int index, const QString &item);

    int listIndex() const { return listIndex_; }
    bool setListIndex(int index);

    bool locked() const { return locked_; }
    void setLocked(bool on);

    void copyPropertiesFrom(const Control &other) override;

protected:
    void appearanceChanged() override;

private:
    void buildWidget();
    void picked(int index); // the learner chose an item
    void edited(const QString &t);
    void showIndex(int index); // put the list's selection there without any event

    QComboBox *box_ = nullptr;
    int style_ = DropDownCombo;
    int listIndex_ = -1;
    QString text_; // style 0: the edit field's text
    int quiet_ = 0;
    bool locked_ = false;
};

} // namespace tk
