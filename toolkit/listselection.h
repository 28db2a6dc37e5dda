// The selected item of a list (the combo box's and the list box's, -1 for none) as items come
// and go: it moves with its item, and removing the selected item leaves nothing selected.
#pragma once

namespace tk {

inline int selectionAfterInsert(int selected, int insertedAt)
{
    return selected >= insertedAt ? selected + 1 : selected;
}

inline int selectionAfterRemove(int selected, int removedAt)
{
    if (removedAt == selected)
        return -1;
    return removedAt < selected ? selected - 1 : selected;
}

} // namespace tk
