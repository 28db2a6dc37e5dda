/*
 * Builds a tree of menu items in which order and ownership are kept apart. items_ lists the
 * children in display order, while owned_ holds just those this menu must destroy; parent_ links
 * upwards and has to agree with the parent's items_. Adding, removing and destroying keep these in
 * step. Popping up is passed to the installed modal host.
 */
#include "toolkit/menu.h"

#include "toolkit/modal.h"

#include <algorithm>

namespace tk {

Menu::Menu(const QString &name, const QString &caption) : name_(name), caption_(caption) {}

Menu::~Menu()
{
    // Children first lose their parent, so that the owned ones, destroyed with owned_, do not
    // reach back into a menu that is half gone.
    for (Menu *child : items_)
        child->parent_ = nullptr;
    items_.clear();
    // An item that lives elsewhere may go before its parent, so it takes itself out of the
    // parent's list.
    if (parent_) {
        auto &siblings = parent_->items_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

Menu &Menu::add(Menu &item)
{
    // Also refuses an ancestor of this menu, which would close the tree into a loop and make find
    // and contains run without end.
    if (&item == this || item.contains(this))
        return item; // a menu cannot hold itself
    // Holds an owned item alive between leaving the old parent and joining the new one. Adding an
    // item again to the same menu moves it to the end.
    std::unique_ptr<Menu> ownership;
    if (Menu *old = item.parent_) {
        auto owned = std::find_if(old->owned_.begin(), old->owned_.end(),
                                  [&item](const auto &p) { return p.get() == &item; });
        if (owned != old->owned_.end()) {
            ownership = std::move(*owned);
            old->owned_.erase(owned);
        }
        old->items_.erase(std::remove(old->items_.begin(), old->items_.end(), &item), old->items_.end());
    }
    item.parent_ = this;
    items_.push_back(&item);
    if (ownership)
        owned_.push_back(std::move(ownership));
    return item;
}

Menu &Menu::add(const QString &name, const QString &caption)
{
    owned_.push_back(std::make_unique<Menu>(name, caption));
    Menu &item = *owned_.back();
    item.parent_ = this;
    items_.push_back(&item);
    return item;
}

Menu &Menu::addSeparator(const QString &name)
{
    return add(name, QStringLiteral("-"));
}

void Menu::remove(Menu &item)
{
    if (item.parent_ != this)
        return;
    items_.erase(std::remove(items_.begin(), items_.end(), &item), items_.end());
    item.parent_ = nullptr;
    // Destroys the item if this menu owns it, so the caller's reference is then dead; an item that
    // lives elsewhere is only detached. The links are cut first, so its destructor finds no parent
    // to reach into.
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                                [&item](const auto &p) { return p.get() == &item; }),
                 owned_.end());
}

Menu *Menu::find(const QString &name)
{
    if (name_ == name)
        return this;
    for (Menu *child : items_)
        if (Menu *found = child->find(name))
            return found;
    return nullptr;
}

bool Menu::contains(const Menu *item) const
{
    for (const Menu *p = item ? item->parent_ : nullptr; p; p = p->parent_)
        if (p == this)
            return true;
    return false;
}

void Menu::click()
{
    if (onClick) {
        // The handler may reassign onClick (or rebuild the menu); run a copy.
        const std::function<void()> handler = onClick;
        handler();
    }
}

// "Save && &Close" gives "Save & Close"; a lone "&" at the very end is dropped.
QString plainCaption(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue; // a single "&" marks the next letter as the accelerator and is not shown
        }
        out += caption[i];
    }
    return out;
}

bool popupMenu(Menu &top)
{
    return modalHost().popupMenu(top, std::nullopt);
}

bool popupMenu(Menu &top, const QPoint &globalPixels)
{
    return modalHost().popupMenu(top, globalPixels);
}

} // namespace tk
