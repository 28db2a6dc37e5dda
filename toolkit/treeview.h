// The tree control with its image list, over QTreeWidget.
//
// Nodes are numbered from 1 in the order they were added, top-level and child nodes alike, and
// keep their number for the tree's life. Keys are optional and unique, compared without regard
// to case. FullPath joins the texts from the top-level node down with pathSeparator() ("\").
//
// Selection: a node selected by code (Node::setSelected, TreeView::setSelectedItem) opens its
// ancestors so that it shows and raises nothing. A left click by the learner on a node selects
// it and then raises NodeClick with that node; clicks on a node's +/- box only open or close it;
// moving with the keys changes the selection without NodeClick.
//
// Colours: the tree's BackColor is the colour of its whole window, rows and empty area alike
// (what the platform's TVM_SETBKCOLOR message sets); a node's BackColor and ForeColor colour its
// own row, and until they are set the node takes the tree's.
#pragma once

#include "toolkit/inputcontrol.h"

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace tk {

class TreeView;
class TreeWidget;

// Pictures numbered from 1, all drawn at one size (16 x 16 unless set before the first add).
class ImageList {
public:
    int add(const QPixmap &picture, const QString &key = {}); // the new picture's number
    int count() const { return static_cast<int>(pictures_.size()); }
    QPixmap picture(int index) const; // null outside 1..count
    int indexOf(const QString &key) const; // 0 when unknown
    QSize imageSize() const { return size_; }
    void setImageSize(const QSize &s);
    void clear();

private:
    QSize size_{16, 16};
    std::vector<QPixmap> pictures_;
    std::vector<QString> keys_;
};

class Node {
public:
    int index() const { return index_; }
    QString key() const { return key_; }
    QString text() const;
    void setText(const QString &t);
    int image() const { return image_; }
    void setImage(int picture);

    // -1 until set: the node shows the tree's colours.
    int backColor() const;
    void setBackColor(int c);
    int foreColor() const;
    void setForeColor(int c);

    int children() const; // how many child nodes
    Node *parent() const { return parent_; }
    Node *child() const;  // the first child, or nullptr
    Node *next() const;   // the next sibling, or nullptr
    QString fullPath() const;

    bool expanded() const;
    void setExpanded(bool on);
    bool selected() const;
    void setSelected(bool on); // by code: no NodeClick
    void ensureVisible();

    TreeView *treeView() const { return tree_; }
    QTreeWidgetItem *item() const { return item_; }

private:
    friend class Nodes;
    friend class TreeView;
    Node(TreeView *tree, QTreeWidgetItem *item, int index, const QString &key, Node *parent)
        : tree_(tree), item_(item), index_(index), key_(key), parent_(parent) {}

    TreeView *tree_;
    QTreeWidgetItem *item_;
    int index_;
    QString key_;
    Node *parent_;
    int image_ = 0;
    int backColor_ = -1;
    int foreColor_ = -1;
};

class Nodes {
public:
    // Names the relative of a new node: none (top level), a node number or a key.
    struct Ref {
        Ref() : index(0) {}
        Ref(int i) : index(i) {}
        Ref(const QString &k) : index(0), key(k) {}
        Ref(const char *k) : index(0), key(QString::fromUtf8(k)) {}
        Ref(const Node *n) : index(n ? n->index() : 0) {}
        int index;
        QString key;
        bool isNone() const { return index == 0 && key.isEmpty(); }
    };

    // A new node: top level when parent is none, else the parent's last child. Refused
    // (nullptr, nothing added) when the parent is unknown or the key is already taken.
    Node *add(const Ref &parent = {}, const QString &key = {}, const QString &text = {}, int image = 0);
    int count() const { return static_cast<int>(nodes_.size()); }
    Node *item(int index) const; // 1-based; nullptr outside 1..count
    Node *item(const QString &key) const;
    Node *operator()(int index) const { return item(index); }
    Node *operator()(const QString &key) const { return item(key); }
    void clear();

private:
    friend class TreeView;
    explicit Nodes(TreeView *tree) : tree_(tree) {}
    Node *find(const Ref &r) const;

    TreeView *tree_;
    std::vector<std::unique_ptr<Node>> nodes_;
    QHash<QString, Node *> byKey_;
};

class TreeView : public InputControl {
public:
    // The window style bits the tree draws by (the platform's tree-view style numbers).
    enum StyleBit { HasButtons = 0x1, HasLines = 0x2, LinesAtRoot = 0x4, ShowSelAlways = 0x20 };

    TreeView();
    ~TreeView() override;

    Nodes &nodes() { return nodes_; }
    const Nodes &nodes() const { return nodes_; }

    const ImageList *imageList() const { return imageList_; }
    void setImageList(const ImageList *list); // the list must outlive the tree or be replaced

    Node *selectedItem() const;
    bool setSelectedItem(int index); // by code: no NodeClick; false for an unknown node
    bool setSelectedItem(Node *node);

    QString pathSeparator() const { return separator_; }
    void setPathSeparator(const QString &s) { separator_ = s; }

    int windowStyle() const { return style_; }
    void setWindowStyle(int bits);
    bool hasLines() const { return style_ & HasLines; }
    void setHasLines(bool on) { setWindowStyle(on ? style_ | HasLines : style_ & ~HasLines); }

    int indentation() const; // twips
    void setIndentation(double twips);

    // The node at a point of the tree (twips), or nullptr.
    Node *hitTest(double x, double y) const;

    // NodeClick has no place among the common events: the tree keeps its own handler.
    std::function<void(Node &node)> nodeClick;

    // The learner's click on a node, as the widget reports it (also for tests).
    void nodeClickedInWidget(QTreeWidgetItem *item);

protected:
    void appearanceChanged() override;

private:
    friend class Node;
    friend class Nodes;
    Node *nodeOf(const QTreeWidgetItem *item) const;
    void applyImage(Node &n);
    void applyColors(Node &n);
    void selectQuietly(Node *n);

    TreeWidget *tree_ = nullptr;
    Nodes nodes_{this};
    const ImageList *imageList_ = nullptr;
    // One icon for every node that shows the same picture, made again when the picture changes.
    QHash<int, std::pair<qint64, QIcon>> icons_;
    QString separator_ = QStringLiteral("\\");
    int style_ = HasButtons | HasLines | LinesAtRoot | ShowSelAlways;
};

} // namespace tk
