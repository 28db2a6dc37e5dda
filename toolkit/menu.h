// Menu objects: the option menus live on a menu form that is never shown and are popped up
// over the main window. An item keeps its state (caption, check mark, enabled, visible) for the
// whole run; the pop-up shows that state as it stands at the moment the menu opens.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace tk {

class Menu {
public:
    Menu() = default;
    explicit Menu(const QString &name, const QString &caption = QString());
    Menu(const Menu &) = delete;
    Menu &operator=(const Menu &) = delete;
    ~Menu();

    QString name() const { return name_; }
    void setName(const QString &n) { name_ = n; }

    // Kept exactly as given, "&" accelerators included; shown with Qt's mnemonic rules, which
    // are the same ("&&" is a literal ampersand). The caption "-" makes a separator line.
    QString caption() const { return caption_; }
    void setCaption(const QString &c) { caption_ = c; }
    bool isSeparator() const { return caption_ == QLatin1String("-"); }

    bool checked() const { return checked_; }
    void setChecked(bool c) { checked_ = c; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // Sub-items, top to bottom. add(Menu&) appends an item that lives elsewhere (a member of
    // the same form, declared after this one or outliving it); add(name, caption) creates one
    // owned by this menu. Either returns the item. An item already in another menu moves.
    Menu &add(Menu &item);
    Menu &add(const QString &name, const QString &caption);
    Menu &addSeparator(const QString &name = QString());
    void remove(Menu &item);
    const std::vector<Menu *> &items() const { return items_; }
    Menu *parent() const { return parent_; }

    // This menu or the first descendant with that name, depth first; nullptr when none.
    Menu *find(const QString &name);
    // Whether item is one of this menu's descendants (not the menu itself).
    bool contains(const Menu *item) const;

    // The Click event. The system also calls item handlers directly as procedures.
    std::function<void()> onClick;
    void click();

private:
    QString name_;
    QString caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    Menu *parent_ = nullptr;
    std::vector<Menu *> items_;
    std::vector<std::unique_ptr<Menu>> owned_;
};

// The caption as the learner reads it: single "&" marks removed, "&&" turned into "&".
QString plainCaption(const QString &caption);

// PopupMenu: shows the sub-items of top through the installed modal host, at the mouse pointer
// or at a global position in pixels, and returns once the menu is closed. When the learner
// chooses an item, its Click handler has run to its end by then; a dismissed menu runs nothing.
// Returns whether an item was chosen.
bool popupMenu(Menu &top);
bool popupMenu(Menu &top, const QPoint &globalPixels);

} // namespace tk
