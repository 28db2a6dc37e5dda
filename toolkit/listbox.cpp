/*
 * Keeps a selected index of its own beside a QListWidget and turns selection changes into Click
 * events. Changes made by code run with quiet_ raised, so the widget's selection signal is
 * ignored, and showIndex then brings the widget into line with listIndex_. Only setListIndex and a
 * change made in the widget itself raise Click.
 */
#include "toolkit/listbox.h"

#include "toolkit/listselection.h"

#include <QListWidget>
#include <QScrollBar>

namespace tk {

ListBox::ListBox()
{
    auto w = std::make_unique<QListWidget>();
    list_ = w.get();
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this] { selectionChangedInWidget(); });
    QWidget *viewport = list_->viewport();
    setWidget(std::move(w), {viewport});
}

ListBox::~ListBox()
{
    // Done here, while the members that the connected lambda reaches through this still exist.
    releaseWidget();
}

void ListBox::showIndex(int index)
{
    // A counter rather than a flag, so quiet sections may nest without an inner one ending the
    // outer.
    ++quiet_;
    if (index < 0) {
        list_->clearSelection();
    } else {
        list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        list_->scrollToItem(list_->item(index));
    }
    --quiet_;
}

void ListBox::selectionChangedInWidget()
{
    if (quiet_ > 0)
        return;
    const QList<QListWidgetItem *> sel = list_->selectedItems();
    const int row = sel.isEmpty() ? -1 : list_->row(sel.front());
    // The index is stored before Click is raised, so a handler reads the new selection. Losing the
    // selection stores -1 and raises nothing.
    if (row == listIndex_)
        return;
    listIndex_ = row;
    if (row >= 0)
        raiseClick();
}

bool ListBox::addItem(const QString &item, int index)
{
    const int count = list_->count();
    if (index < -1 || index > count)
        return false;
    const int at = index < 0 ? count : index;
    ++quiet_;
    list_->insertItem(at, item);
    --quiet_;
    // The widget may move its own selection during an insert, so the index is worked out here and
    // shown again. With item 2 selected, inserting at 1 or 2 gives 3, and inserting at 3 leaves 2.
    listIndex_ = selectionAfterInsert(listIndex_, at);
    showIndex(listIndex_);
    return true;
}

bool ListBox::removeItem(int index)
{
    if (index < 0 || index >= list_->count())
        return false;
    ++quiet_;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete list_->takeItem(index);
    --quiet_;
    listIndex_ = selectionAfterRemove(listIndex_, index);
    showIndex(listIndex_);
    return true;
}

void ListBox::clear()
{
    ++quiet_;
    list_->clear();
    --quiet_;
    listIndex_ = -1;
}

int ListBox::listCount() const
{
    return list_->count();
}

QString ListBox::list(int index) const
{
    if (index < 0 || index >= list_->count())
        return {};
    return list_->item(index)->text();
}

bool ListBox::setList(int index, const QString &item)
{
    if (index < 0 || index >= list_->count())
        return false;
    list_->item(index)->setText(item);
    return true;
}

bool ListBox::setListIndex(int index)
{
    if (index < -1 || index >= list_->count())
        return false;
    listIndex_ = index;
    // showIndex silences the widget's signal, which leaves the raiseClick below as the single
    // Click, even for an item already selected.
    showIndex(index);
    if (index >= 0)
        raiseClick();
    return true;
}

QString ListBox::text() const
{
    return list(listIndex_);
}

int ListBox::topIndex() const
{
    // Probes a point just inside the viewport's top-left corner; an empty list has no item there
    // and gives 0.
    QListWidgetItem *top = list_->itemAt(2, 2);
    return top ? list_->row(top) : 0;
}

void ListBox::setTopIndex(int index)
{
    if (index < 0 || index >= list_->count())
        return;
    list_->scrollToItem(list_->item(index), QAbstractItemView::PositionAtTop);
}

void ListBox::appearanceChanged()
{
    InputControl::appearanceChanged();
    applyPaletteColors(false);
}

void ListBox::copyPropertiesFrom(const Control &other)
{
    InputControl::copyPropertiesFrom(other);
}

} // namespace tk
