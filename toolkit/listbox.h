// The list box, over QListWidget: one selected item at most.
//
// Setting ListIndex to an item by code raises Click once, also when the item was already
// selected; a selection by the learner (mouse or keys) raises Click when it moves to another
// item; ListIndex -1 clears the selection and raises nothing. Adding or removing items keeps
// the selected item selected (its index moves with it); removing it leaves no selection.
#pragma once

#include "toolkit/inputcontrol.h"

class QListWidget;

namespace tk {

class ListBox : public InputControl {
public:
    ListBox();
    ~ListBox() override;

    // Items are numbered from 0. Out-of-range indexes are refused (false, nothing changes).
    bool addItem(const QString &item, int index = -1);
    bool removeItem(int index);
    void clear();
    int listCount() const;
    QString list(int index) const; // empty for an index outside the list
    bool setList(int index, const QString &item);

    int listIndex() const { return listIndex_; }
    bool setListIndex(int index);
    QString text() const; // the selected item, or empty

    // TopIndex: the item shown in the first row.
    int topIndex() const;
    void setTopIndex(int index);

    void copyPropertiesFrom(const Control &other) override;

protected:
    void appearanceChanged() override;

private:
    void selectionChangedInWidget();
    void showIndex(int index);

    QListWidget *list_ = nullptr;
    int listIndex_ = -1;
    int quiet_ = 0;
};

} // namespace tk
