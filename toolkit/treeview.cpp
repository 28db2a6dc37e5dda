/*
 * Shows a tree of numbered, optionally keyed nodes through a QTreeWidget whose painting and mouse
 * handling are replaced. Each Node is paired with one QTreeWidgetItem: the item holds text,
 * expansion and selection and carries the node's number, by which nodeOf finds the way back. A
 * click runs from the widget's press and release handlers through nodeClickedInWidget to
 * nodeClick, while selection by code goes through selectQuietly and raises nothing. TreeView
 * copies its style bits and icon size into the widget, where the delegate and drawBranches read
 * them, so the copies must change together.
 */
#include "toolkit/treeview.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

namespace tk {

namespace {

// An item without this data reads as 0, a number no node has, so nodeOf answers nullptr for it.
constexpr int kNodeIndexRole = Qt::UserRole + 1;

// The label highlight of the selected node, focused and unfocused.
const QColor kSelectedFocused(51, 153, 255);
const QColor kSelectedIdle(217, 217, 217);
const QColor kLines(160, 160, 160);

// Storing and looking up must both go through this, so that "Book" and "BOOK" meet at one entry of
// byKey_.
QString foldKey(const QString &k)
{
    return k.toCaseFolded();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ImageList

int ImageList::add(const QPixmap &picture, const QString &key)
{
    QPixmap p = picture;
    // A null picture is stored as it is and still takes a number. Others are stretched without
    // keeping their proportions: 32 x 16 becomes 16 x 16 in a list of that size.
    if (!p.isNull() && p.size() != size_)
        p = p.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pictures_.push_back(p);
    keys_.push_back(key);
    return count();
}

// Numbers start at 1, the vector at 0. A number out of range, such as the 0 of a node without an
// image, gives a null pixmap, which applyImage turns into no icon.
QPixmap ImageList::picture(int index) const
{
    if (index < 1 || index > count())
        return {};
    return pictures_[static_cast<size_t>(index - 1)];
}

// add() accepts a key twice, so the first picture with a matching key wins. Pictures added without
// a key cannot be found here.
int ImageList::indexOf(const QString &key) const
{
    if (key.isEmpty())
        return 0;
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].compare(key, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i) + 1;
    return 0;
}

void ImageList::setImageSize(const QSize &s)
{
    // The platform fixes the size with the first picture.
    if (pictures_.empty() && s.isValid())
        size_ = s;
}

// The size stays, but with the list empty setImageSize takes effect again. Nodes keep the icons
// they already show until applyImage runs for them.
void ImageList::clear()
{
    pictures_.clear();
    keys_.clear();
}

// ---------------------------------------------------------------------------------------------
// The widget

class TreeWidget : public QTreeWidget {
public:
    explicit TreeWidget(TreeView *owner);
    TreeView *owner() const { return owner_; }
    int styleBits = 0;
    // Follows the image list's size, whatever it is; 16 x 16 is only the starting value.
    QSize iconSize16{16, 16};

protected:
    void drawBranches(QPainter *p, const QRect &rect, const QModelIndex &index) const override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    // Gives the selection back to the node selected before a press (none: no selection).
    void selectAgain(QTreeWidgetItem *before);

    TreeView *owner_;
    // The node whose label took the last left press; null when the coming release cannot be a
    // click.
    QTreeWidgetItem *pressed_ = nullptr;
    // The node selected before a press that selected another: a press that ends as no click
    // (released elsewhere, dragged away) gives the selection back, as the platform's tree,
    // which selects on the release of a click and never on a drag.
    bool pressSelected_ = false;
    // Read only while pressSelected_ is true; null means that nothing was current before the
    // press.
    QTreeWidgetItem *beforePress_ = nullptr;
};

namespace {

// Draws a node the way the platform's tree does: picture, then the text on its own small
// background, the highlight covering the text only.
class NodeDelegate : public QStyledItemDelegate {
public:
    explicit NodeDelegate(TreeWidget *view) : QStyledItemDelegate(view), view_(view) {}

    // Paints everything itself and never calls the base paint, which would highlight the whole
    // row. With the row at x = 0 and a 16 pixel icon, the icon starts at 1, the text background at
    // 19 and the text at 21; without an icon the background starts at 1.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QRect r = opt.rect;
        p->save();
        int x = r.left() + 1;
        const QSize icon = view_->iconSize16;
        if (!opt.icon.isNull()) {
            const QRect ir(x, r.top() + (r.height() - icon.height()) / 2, icon.width(), icon.height());
            opt.icon.paint(p, ir, Qt::AlignCenter, view_->isEnabled() ? QIcon::Normal : QIcon::Disabled);
            x += icon.width() + 2;
        }
        const QFontMetrics fm(opt.font);
        const QRect tr(x, r.top(), fm.horizontalAdvance(opt.text) + 5, r.height());
        const bool selected = view_->selectionModel() && view_->selectionModel()->isSelected(index);
        const bool focused = view_->hasFocus();
        const bool showSelection = selected && (focused || (view_->styleBits & TreeView::ShowSelAlways));
        QColor text = opt.palette.color(QPalette::Text);
        // The colours are settled in rising priority: the tree's text colour, the node's own,
        // white on the focused highlight, and last the disabled colour. An unfocused highlight
        // replaces the node's background but keeps its text colour.
        if (const QVariant fg = index.data(Qt::ForegroundRole); fg.isValid())
            text = fg.value<QBrush>().color();
        if (showSelection) {
            p->fillRect(tr, focused ? kSelectedFocused : kSelectedIdle);
            if (focused)
                text = Qt::white;
        } else if (const QVariant bg = index.data(Qt::BackgroundRole); bg.isValid()) {
            p->fillRect(tr, bg.value<QBrush>());
        }
        if (!view_->isEnabled())
            text = opt.palette.color(QPalette::Disabled, QPalette::Text);
        p->setFont(opt.font);
        p->setPen(text);
        p->drawText(tr.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, opt.text);
        if (focused && view_->currentIndex() == index) {
            QPen pen(showSelection ? QColor(255, 255, 255, 160) : QColor(90, 90, 90));
            pen.setStyle(Qt::DotLine);
            p->setPen(pen);
            // drawRect paints its right and bottom edges one pixel beyond the rectangle's size,
            // hence the -1.
            p->drawRect(tr.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }

    // Must cover what paint draws, since the column takes its width from here. For a text 40
    // pixels wide and a 16 pixel icon it gives 1 + 16 + 2 + 40 + 6 = 65, while the painted
    // background ends at 64. Room for the icon is counted even for a node without one.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QFontMetrics fm(opt.font);
        const QSize icon = view_->iconSize16;
        const int w = 1 + icon.width() + 2 + fm.horizontalAdvance(opt.text) + 6;
        return QSize(w, std::max(icon.height(), fm.height()) + 2);
    }

private:
    TreeWidget *view_;
};

// One pixel in two, the platform's dotted tree line; the parity follows the absolute
// position so that lines of neighbouring rows join up.
void dottedVertical(QPainter *p, int x, int y0, int y1)
{
    // Both ends are included, to suit QRect::bottom(). With x = 9, y0 = 0 and y1 = 4 the points
    // fall at y = 1 and 3, and a row starting at 5 goes on at 5.
    for (int y = y0; y <= y1; ++y)
        if (((x + y) & 1) == 0)
            p->drawPoint(x, y);
}

void dottedHorizontal(QPainter *p, int x0, int x1, int y)
{
    for (int x = x0; x <= x1; ++x)
        if (((x + y) & 1) == 0)
            p->drawPoint(x, y);
}

// An invalid index has no model and so counts as having no sibling.
bool hasNextSibling(const QModelIndex &i)
{
    return i.model() && i.row() + 1 < i.model()->rowCount(i.parent());
}

} // namespace

TreeWidget::TreeWidget(TreeView *owner) : owner_(owner)
{
    setColumnCount(1);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    // The column is as wide as its widest row rather than the window, so long texts bring up the
    // horizontal scroll bar.
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Lets Qt use one row's height for all of them; sizeHint fits this by counting the icon's
    // height for nodes without a picture too.
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setExpandsOnDoubleClick(true);
    setAnimated(false);
    setIndentation(19);
    setIconSize(iconSize16);
    setAllColumnsShowFocus(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(new NodeDelegate(this));
}

// Draws the lines and the +/- box in the space left of a node, one column per level. With
// rect.left() = 0, an indentation of 19 and LinesAtRoot set, a top-level node has its column at x
// = 9 and its child at 28; the child's horizontal line ends at 36.
void TreeWidget::drawBranches(QPainter *p, const QRect &rect, const QModelIndex &index) const
{
    const int indent = indentation();
    const bool atRoot = styleBits & TreeView::LinesAtRoot;
    int depth = 0;
    for (QModelIndex a = index.parent(); a.isValid(); a = a.parent())
        ++depth;
    // Without LinesAtRoot the top level has no column, and a node at depth 1 moves to x = 9. This
    // has to agree with setRootIsDecorated, which makes Qt leave out the same column.
    const int firstDepth = atRoot ? 0 : 1; // depth of the leftmost column drawn
    if (depth < firstDepth)
        return;
    const auto columnX = [&](int d) { return rect.left() + (d - firstDepth) * indent + indent / 2; };
    const int midY = rect.top() + rect.height() / 2;

    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    if (styleBits & TreeView::HasLines) {
        p->setPen(kLines);
        // The lines of the ancestors that have more children below this row.
        QModelIndex a = index.parent();
        // Here a is always the ancestor at depth d, so both step together. Column d gets a line
        // through this row only if that ancestor has a sibling further down.
        for (int d = depth - 1; d >= firstDepth; --d, a = a.parent())
            if (hasNextSibling(a))
                dottedVertical(p, columnX(d), rect.top(), rect.bottom());
        const int cx = columnX(depth);
        // The very first node has nothing above it to join, so its line starts at the middle; a
        // last sibling's line ends there.
        const bool firstOfAll = depth == 0 && index.row() == 0;
        dottedVertical(p, cx, firstOfAll ? midY : rect.top(), hasNextSibling(index) ? rect.bottom() : midY);
        dottedHorizontal(p, cx, rect.left() + (depth - firstDepth + 1) * indent - 2, midY);
    }
    if ((styleBits & TreeView::HasButtons) && model()->hasChildren(index)) {
        const int cx = columnX(depth);
        // Drawn after the lines so that the fill covers them. The outline reaches from cx - 4 to
        // cx + 4, which centres it on the column.
        const QRect box(cx - 4, midY - 4, 8, 8);
        p->fillRect(box, palette().color(QPalette::Base));
        p->setPen(QColor(145, 145, 145));
        p->drawRect(box);
        p->setPen(QColor(30, 30, 30));
        p->drawLine(cx - 2, midY, cx + 2, midY);
        if (!isExpanded(index))
            p->drawLine(cx, midY - 2, cx, midY + 2);
    }
    p->restore();
}

// Lets Qt handle a left press, then compares the current node before and after to decide whether
// it may become a click, must be undone, or changed nothing. The click itself waits for
// mouseReleaseEvent.
void TreeWidget::mousePressEvent(QMouseEvent *e)
{
    pressed_ = nullptr;
    // Only the left button selects, as on the platform; the right one is left to MouseDown.
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    const QPoint pos = e->position().toPoint();
    QTreeWidgetItem *item = itemAt(pos);
    // The item's rectangle begins right of the branch columns, so a press on the lines or the box
    // has a smaller x.
    const bool onLabel = item && pos.x() >= visualItemRect(item).left();
    QTreeWidgetItem *before = currentItem();
    QTreeWidget::mousePressEvent(e);
    pressSelected_ = false;
    if (onLabel && currentItem() == item) {
        pressed_ = item;
        pressSelected_ = before != item;
        beforePress_ = before;
    } else if (currentItem() != before) {
        // Beside a node, on the lines left of its picture, the platform's tree selects nothing
        // (its +/- box only opens or closes the node).
        selectAgain(before);
    }
}

void TreeWidget::selectAgain(QTreeWidgetItem *before)
{
    // The tree stays where the learner is looking, also when that node is scrolled away.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    if (before) {
        setCurrentItem(before);
    } else {
        // Qt keeps the current item and the selection apart, so both are dropped.
        setCurrentItem(nullptr);
        clearSelection();
    }
    setAutoScroll(scrolls);
}

// NodeClick is raised only if the button comes up over the row where it went down. Otherwise a
// selection made by the press is taken back, unless another node has become current meanwhile.
void TreeWidget::mouseReleaseEvent(QMouseEvent *e)
{
    QTreeWidget::mouseReleaseEvent(e);
    QTreeWidgetItem *pressed = pressed_;
    pressed_ = nullptr;
    const bool pressSelected = std::exchange(pressSelected_, false);
    if (e->button() != Qt::LeftButton || !pressed)
        return;
    if (itemAt(e->position().toPoint()) == pressed) {
        // The press state is already reset when the handler runs, and the item is not used here
        // after it returns.
        owner_->nodeClickedInWidget(pressed);
        return;
    }
    if (pressSelected && currentItem() == pressed)
        selectAgain(beforePress_);
}

void TreeWidget::mouseMoveEvent(QMouseEvent *e)
{
    // Dragging over the nodes does not move the selection, as on the platform.
    if (e->buttons() != Qt::NoButton) {
        e->accept();
        return;
    }
    QTreeWidget::mouseMoveEvent(e);
}

// Qt sends press, release, double click, release. Forgetting the press here keeps the last release
// from raising a second NodeClick for the same node.
void TreeWidget::mouseDoubleClickEvent(QMouseEvent *e)
{
    pressed_ = nullptr;
    pressSelected_ = false;
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(e);
}

// ---------------------------------------------------------------------------------------------
// Node

QString Node::text() const
{
    return item_->text(0);
}

void Node::setText(const QString &t)
{
    item_->setText(0, t);
}

// The number is kept even if the list has no such picture; one added to the list later shows only
// when applyImage runs again.
void Node::setImage(int picture)
{
    image_ = picture;
    tree_->applyImage(*this);
}

int Node::backColor() const
{
    return backColor_ >= 0 ? backColor_ : tree_->backColor();
}

void Node::setBackColor(int c)
{
    // The mask keeps the stored value from being negative, since a negative one means not set:
    // 0xFF0000FF becomes 0x0000FF. A colour once set can therefore be replaced but not unset.
    backColor_ = c & 0xFFFFFF;
    tree_->applyColors(*this);
}

int Node::foreColor() const
{
    return foreColor_ >= 0 ? foreColor_ : tree_->foreColor();
}

void Node::setForeColor(int c)
{
    foreColor_ = c & 0xFFFFFF;
    tree_->applyColors(*this);
}

int Node::children() const
{
    return item_->childCount();
}

Node *Node::child() const
{
    return item_->childCount() > 0 ? tree_->nodeOf(item_->child(0)) : nullptr;
}

Node *Node::next() const
{
    if (QTreeWidgetItem *p = item_->parent()) {
        const int i = p->indexOfChild(item_);
        return i + 1 < p->childCount() ? tree_->nodeOf(p->child(i + 1)) : nullptr;
    }
    // An item without a parent is a top-level one, whose siblings are held by the widget.
    QTreeWidget *w = item_->treeWidget();
    if (!w)
        return nullptr;
    const int i = w->indexOfTopLevelItem(item_);
    return i + 1 < w->topLevelItemCount() ? tree_->nodeOf(w->topLevelItem(i + 1)) : nullptr;
}

QString Node::fullPath() const
{
    QStringList parts;
    // Walks upward and prepends, so the top-level text comes first: with the default separator,
    // "Page" under "Book" gives Book\Page.
    for (const Node *n = this; n; n = n->parent_)
        parts.prepend(n->text());
    return parts.join(tree_->pathSeparator());
}

bool Node::expanded() const
{
    return item_->isExpanded();
}

void Node::setExpanded(bool on)
{
    item_->setExpanded(on);
}

bool Node::selected() const
{
    return item_->isSelected();
}

void Node::setSelected(bool on)
{
    if (on)
        tree_->selectQuietly(this);
    else if (item_->isSelected())
        item_->setSelected(false);
}

// Opens the ancestors only; the node's own expansion and the selection stay as they are.
void Node::ensureVisible()
{
    for (Node *a = parent_; a; a = a->parent_)
        a->item_->setExpanded(true);
    if (QTreeWidget *w = item_->treeWidget())
        w->scrollToItem(item_);
}

// ---------------------------------------------------------------------------------------------
// Nodes

Node *Nodes::find(const Ref &r) const
{
    // A key goes before a number; a Ref built from a Node carries just its number.
    if (!r.key.isEmpty())
        return item(r.key);
    return item(r.index);
}

// Both refusals come before anything is changed. A parent of 0, an empty key or a null Node means
// top level, whereas -1, or 5 in a tree of three nodes, is an unknown parent and refused.
Node *Nodes::add(const Ref &parent, const QString &key, const QString &text, int image)
{
    Node *p = nullptr;
    if (!parent.isNone()) {
        p = find(parent);
        if (!p)
            return nullptr;
    }
    const QString folded = foldKey(key);
    if (!key.isEmpty() && byKey_.contains(folded))
        return nullptr;
    // Nodes are never removed singly, so the number is also the place in nodes_ plus one, which
    // item() relies on.
    const int index = count() + 1;
    // The item is complete before it joins the tree, so the view hears of it once.
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kNodeIndexRole, index);
    auto node = std::unique_ptr<Node>(new Node(tree_, item, index, key, p));
    node->image_ = image;
    Node *n = node.get();
    nodes_.push_back(std::move(node));
    // Nodes without a key stay out of the map, so there can be many of them.
    if (!key.isEmpty())
        byKey_.insert(folded, n);
    tree_->applyImage(*n);
    // From here the Qt tree owns the item, while nodes_ owns the Node.
    if (p)
        p->item_->addChild(item);
    else
        tree_->tree_->addTopLevelItem(item);
    return n;
}

Node *Nodes::item(int index) const
{
    if (index < 1 || index > count())
        return nullptr;
    return nodes_[static_cast<size_t>(index - 1)].get();
}

Node *Nodes::item(const QString &key) const
{
    if (key.isEmpty())
        return nullptr;
    return byKey_.value(foldKey(key), nullptr);
}

// Deletes the items first, then the map of plain pointers, then the Nodes it pointed to. Every
// Node pointer handed out before becomes invalid, and numbering starts again at 1.
void Nodes::clear()
{
    tree_->tree_->clear();
    byKey_.clear();
    nodes_.clear();
}

// ---------------------------------------------------------------------------------------------
// TreeView

TreeView::TreeView()
{
    width_ = 2885;
    height_ = 2400;
    auto w = std::make_unique<TreeWidget>(this);
    // A plain pointer for use here; ownership of the widget passes on through setWidget.
    tree_ = w.get();
    tree_->styleBits = style_;
    tree_->setRootIsDecorated(style_ & LinesAtRoot);
    QWidget *viewport = tree_->viewport();
    setWidget(std::move(w), {viewport});
}

TreeView::~TreeView()
{
    // The items go with the widget, before the nodes that point at them.
    releaseWidget();
    tree_ = nullptr;
}

Node *TreeView::nodeOf(const QTreeWidgetItem *item) const
{
    if (!item)
        return nullptr;
    return nodes_.item(item->data(0, kNodeIndexRole).toInt());
}

void TreeView::setImageList(const ImageList *list)
{
    imageList_ = list;
    // Without a list the last icon size stays, so the row height does not change, but the nodes
    // lose their icons.
    if (list)
        tree_->iconSize16 = list->imageSize();
    tree_->setIconSize(tree_->iconSize16);
    for (const auto &n : nodes_.nodes_)
        applyImage(*n);
}

// Nodes with the same image number share one cached icon. The pixmap's cacheKey is stored with it,
// so a different picture under the same number, as after a change of list, makes a new icon.
void TreeView::applyImage(Node &n)
{
    const QPixmap pm = imageList_ ? imageList_->picture(n.image_) : QPixmap();
    if (pm.isNull()) {
        n.item_->setIcon(0, QIcon());
        return;
    }
    std::pair<qint64, QIcon> &icon = icons_[n.image_];
    if (icon.second.isNull() || icon.first != pm.cacheKey())
        icon = {pm.cacheKey(), QIcon(pm)};
    n.item_->setIcon(0, icon.second);
}

// Writes only colours set on the node itself. The others are left to the palette, so a later
// change of the tree's colours still reaches them.
void TreeView::applyColors(Node &n)
{
    if (n.backColor_ >= 0)
        n.item_->setBackground(0, toQColor(n.backColor_));
    if (n.foreColor_ >= 0)
        n.item_->setForeground(0, toQColor(n.foreColor_));
}

Node *TreeView::selectedItem() const
{
    const QList<QTreeWidgetItem *> sel = tree_->selectedItems();
    return sel.isEmpty() ? nullptr : nodeOf(sel.front());
}

void TreeView::selectQuietly(Node *n)
{
    // A node chosen by code shows: its book opens. No NodeClick, which is the learner's.
    for (Node *a = n->parent_; a; a = a->parent_)
        a->item_->setExpanded(true);
    // In single selection mode making the item current also selects it and deselects the previous
    // one.
    tree_->setCurrentItem(n->item_);
    tree_->scrollToItem(n->item_);
}

bool TreeView::setSelectedItem(int index)
{
    return setSelectedItem(nodes_.item(index));
}

// Null and nodes of another tree are refused, because selectQuietly uses the node's item without
// checking.
bool TreeView::setSelectedItem(Node *node)
{
    if (!node || node->tree_ != this)
        return false;
    selectQuietly(node);
    return true;
}

void TreeView::setWindowStyle(int bits)
{
    style_ = bits;
    tree_->styleBits = bits;
    tree_->setRootIsDecorated(bits & LinesAtRoot);
    tree_->viewport()->update();
}

int TreeView::indentation() const
{
    return static_cast<int>(toTwips(tree_->indentation()));
}

// The widget keeps whole pixels, so indentation() may return a slightly different number of twips.
// Negative values become 0.
void TreeView::setIndentation(double twips)
{
    tree_->setIndentation(std::max(0, toPixels(twips)));
}

// The point counts from the widget's corner, so it is moved into the viewport first; the frame and
// the scroll bars give nullptr. Unlike a mouse press, a point on the lines beside a node still
// finds that node.
Node *TreeView::hitTest(double x, double y) const
{
    const QPoint inWidget(toPixels(x), toPixels(y));
    const QPoint inViewport = tree_->viewport()->mapFrom(tree_, inWidget);
    if (!tree_->viewport()->rect().contains(inViewport))
        return nullptr;
    return nodeOf(tree_->itemAt(inViewport));
}

void TreeView::nodeClickedInWidget(QTreeWidgetItem *item)
{
    Node *n = nodeOf(item);
    if (n && nodeClick)
        nodeClick(*n);
}

void TreeView::appearanceChanged()
{
    InputControl::appearanceChanged();
    // There is no widget before the constructor has made it, nor after the destructor has released
    // it.
    if (!tree_)
        return;
    QPalette p = tree_->palette();
    const QColor back = toQColor(backColor_);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Window, back);
    // The Disabled group is left alone, since the delegate takes the text colour of a disabled
    // tree from it.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::Text, toQColor(foreColor_));
    // The nodes draw their own highlight on the text alone; the row highlight stays out of it.
    p.setColor(QPalette::Highlight, Qt::transparent);
    p.setColor(QPalette::HighlightedText, toQColor(foreColor_));
    tree_->setPalette(p);
    tree_->viewport()->setAutoFillBackground(true);
}

} // namespace tk
