/*
 * Turns numeric message-box styles, menu trees and BGR colours into Qt dialogs and their results
 * back into codes, Menu pointers and numbers. The free functions MsgBox and chooseColor go to the
 * installed host, or to a Qt one when none is set. A message box takes its buttons, default and
 * close answer from the same style value, so those rule functions must agree. For menus, choose
 * only shows and picks, while ModalHost::popupMenu decides whether the pick may still run. The
 * installed host, the title and the list of open boxes are shared across the process.
 */
#include "toolkit/modal.h"

#include "toolkit/menu.h"
#include "toolkit/session.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <map>
#include <vector>

namespace tk {

// ---- message box rules ----

std::vector<int> msgBoxButtons(int style)
{
    // The low three bits pick the button set: 3 + 32 + 256 = 291 gives 3, Yes/No/Cancel. The
    // values 6 and 7 fall to OK alone.
    switch (style & 0x7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int msgBoxDefaultButton(int style)
{
    const std::vector<int> buttons = msgBoxButtons(style);
    const std::size_t which = static_cast<std::size_t>((style >> 8) & 0x3);
    // Yes/No with the second button as default is 4 + 256 = 260: bits 8 and 9 give 1, so No. A
    // flag past the end, such as 512 on a box with OK alone, gives the first button.
    return which < buttons.size() ? buttons[which] : buttons.front();
}

int msgBoxCloseAnswer(int style)
{
    // Each answer must be among the buttons msgBoxButtons gives for the same style, or msgBox
    // would find no button to set as the escape button.
    switch (style & 0x7) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel: return vbCancel;
    case vbYesNo: return vbNo;
    case vbAbortRetryIgnore: return vbAbort;
    default: return vbOK;
    }
}

QString msgBoxButtonText(int code)
{
    switch (code) {
    case vbOK: return QStringLiteral("确定");
    case vbCancel: return QStringLiteral("取消");
    case vbAbort: return QStringLiteral("中止");
    case vbRetry: return QStringLiteral("重试");
    case vbIgnore: return QStringLiteral("忽略");
    case vbYes: return QStringLiteral("是");
    case vbNo: return QStringLiteral("否");
    default: return QString();
    }
}

QPoint msgBoxTopLeft(QSize box, const std::optional<QRect> &owner, const QRect &screen)
{
    QRect r(QPoint(0, 0), box);
    if (owner) {
        r.moveCenter(owner->center());
        // The whole box must fit on the screen's area; one pixel outside sends it to the middle of
        // the screen.
        if (screen.contains(r))
            return r.topLeft();
    }
    r.moveCenter(screen.center());
    return r.topLeft();
}

namespace {
QString &programTitle()
{
    static QString title;
    return title;
}
} // namespace

QString applicationTitle()
{
    return programTitle();
}

void setApplicationTitle(const QString &title)
{
    programTitle() = title;
}

// ---- ModalHost ----

ModalHost::~ModalHost() = default;

namespace {

// Compares pointers only: an item removed while the pop-up was open must not be touched.
bool holds(const Menu &menu, const Menu *item)
{
    // Descends only through children still in the menu; item itself is never dereferenced, and top
    // does not count as its own descendant.
    for (const Menu *child : menu.items())
        if (child == item || holds(*child, item))
            return true;
    return false;
}

} // namespace

bool ModalHost::popupMenu(Menu &top, std::optional<QPoint> globalPixels)
{
    // Code run by a timer while a menu is open can get here again; it is turned away before the
    // flag is touched.
    if (popupOpen_)
        return false;
    struct Open {
        bool &flag;
        explicit Open(bool &f) : flag(f) { flag = true; }
        ~Open() { flag = false; }
    };
    Menu *chosen = nullptr;
    {
        // The inner scope clears the flag before the Click handler runs, so that handler may open
        // a pop-up of its own.
        Open open(popupOpen_);
        chosen = choose(top, globalPixels);
    }
    // Timers ran while the menu was open: the item must still be there and still choosable.
    if (!chosen || !holds(top, chosen))
        return false;
    // The item may have become a separator or gained sub-items while the menu was open.
    if (chosen->isSeparator() || !chosen->items().empty())
        return false;
    // A disabled or hidden parent blocks the item too. The walk stops before top, whose own state
    // does not matter.
    for (const Menu *m = chosen; m && m != &top; m = m->parent())
        if (!m->enabled() || !m->visible())
            return false;
    chosen->click();
    return true;
}

// ---- QtModalHost ----

namespace {

QMessageBox::ButtonRole roleOf(int code)
{
    switch (code) {
    case vbOK:
    case vbRetry:
    case vbIgnore: return QMessageBox::AcceptRole;
    case vbYes: return QMessageBox::YesRole;
    case vbNo: return QMessageBox::NoRole;
    default: return QMessageBox::RejectRole;
    }
}

QMessageBox::Icon iconOf(int style)
{
    // The icons are values, not single flags: 48 is 16 and 32 together, so the masked number is
    // compared whole.
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

void fillMenu(QMenu &qmenu, const Menu &menu)
{
    for (Menu *item : menu.items()) {
        if (!item->visible())
            continue;
        if (item->isSeparator()) {
            qmenu.addSeparator();
            continue;
        }
        // The action that opens a submenu gets no data, so choose never takes it for an item.
        if (!item->items().empty()) {
            QMenu *sub = qmenu.addMenu(item->caption());
            sub->menuAction()->setEnabled(item->enabled());
            fillMenu(*sub, *item);
            continue;
        }
        QAction *action = qmenu.addAction(item->caption());
        action->setEnabled(item->enabled());
        // Only checked items are checkable: an unchecked item shows no empty box.
        action->setCheckable(item->checked());
        action->setChecked(item->checked());
        // The pointer travels as a plain integer; choose turns it back, and popupMenu checks it
        // with holds before using it.
        action->setData(QVariant::fromValue(reinterpret_cast<quintptr>(item)));
    }
}

QColor toQColor(int bgr)
{
    // Red is the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int toBgr(const QColor &c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

namespace {

// A message box placed once its size is known, just before it is mapped.
class PlacedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *e) override
    {
        // The base class runs first, so the move below has the last word on the position.
        QMessageBox::showEvent(e);
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        std::optional<QRect> ownerRect;
        if (owner)
            ownerRect = owner->frameGeometry();
        move(msgBoxTopLeft(frameGeometry().size(), ownerRect, screen->availableGeometry()));
    }
};

} // namespace

namespace {
// The boxes open now, innermost last.
std::vector<QMessageBox *> openBoxes;
} // namespace

int QtModalHost::msgBox(const QString &prompt, int buttons, const QString &title)
{
    PlacedMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    QString text = prompt;
    // The pairs go first; otherwise "\r\n" would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    box.setIcon(iconOf(buttons));

    std::map<QAbstractButton *, int> codes;
    const int defaultCode = msgBoxDefaultButton(buttons);
    const int closeCode = msgBoxCloseAnswer(buttons);
    for (int code : msgBoxButtons(buttons)) {
        QPushButton *b = box.addButton(msgBoxButtonText(code), roleOf(code));
        codes[b] = code;
        if (code == defaultCode)
            box.setDefaultButton(b);
        if (code == closeCode)
            box.setEscapeButton(b);
    }
    // The list holds a pointer to a local object, so it must be erased as soon as exec returns.
    openBoxes.push_back(&box);
    box.exec();
    std::erase(openBoxes, &box);
    const auto it = codes.find(box.clickedButton());
    // A box ended by closeMessageBoxes has no clicked button, and the lookup falls back to the
    // close answer.
    return it != codes.end() ? it->second : closeCode;
}

// The list does not change during the loop: done only ends a box's event loop, and msgBox erases
// its entry later, after exec returns.
void QtModalHost::closeMessageBoxes()
{
    // No button is clicked: each box answers with its close answer.
    for (QMessageBox *box : openBoxes)
        box->done(QDialog::Rejected);
}

std::optional<int> QtModalHost::chooseColor(int initialBgr)
{
    QColorDialog dialog(toQColor(initialBgr), QApplication::activeWindow());
    // The captions set below reach only Qt's own widgets, so a native dialog would not show them.
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    dialog.setWindowTitle(QStringLiteral("颜色"));
    if (auto *box = dialog.findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("确定"));
        if (QPushButton *cancel = box->button(QDialogButtonBox::Cancel))
            cancel->setText(QStringLiteral("取消"));
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return toBgr(dialog.selectedColor());
}

Menu *QtModalHost::choose(Menu &top, std::optional<QPoint> globalPixels)
{
    // Built anew at every pop-up, so it shows the items exactly as they stand now.
    QMenu qmenu;
    fillMenu(qmenu, top);
    // With nothing to choose, no menu opens and the result is the same as a dismissal.
    if (qmenu.isEmpty())
        return nullptr;
    QAction *chosen = qmenu.exec(globalPixels ? *globalPixels : QCursor::pos());
    if (!chosen || !chosen->data().isValid())
        return nullptr;
    return reinterpret_cast<Menu *>(chosen->data().value<quintptr>());
}

// ---- installation and call sites ----

namespace {
ModalHost *installedHost = nullptr;
}

ModalHost &modalHost()
{
    if (installedHost)
        return *installedHost;
    static QtModalHost qtHost;
    return qtHost;
}

void setModalHost(ModalHost *h)
{
    installedHost = h;
}

int MsgBox(const QString &prompt, int buttons, const QString &title)
{
    // closeMessageBoxes reaches only boxes already open; this keeps later ones from holding up the
    // start.
    if (sessionEndWaiting())
        return msgBoxCloseAnswer(buttons);
    return modalHost().msgBox(prompt, buttons, title.isEmpty() ? applicationTitle() : title);
}

std::optional<int> chooseColor(int initialBgr)
{
    return modalHost().chooseColor(initialBgr);
}

} // namespace tk
