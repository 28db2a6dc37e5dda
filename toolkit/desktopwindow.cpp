#include "toolkit/desktopwindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#ifdef KOLVANE_HAVE_XCB
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>
#endif

namespace tk {

#ifdef KOLVANE_HAVE_XCB
namespace {

// xcb hands out replies allocated with malloc, so they are released with free, not delete.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Null before the application object exists and on platforms other than X11. Qt owns the
// connection; callers must not close it.
xcb_connection_t *x11Connection()
{
    if (!qGuiApp)
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The 0 (only_if_exists) makes the server create an unknown name, so XCB_ATOM_NONE here means that
// the request failed.
xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                         &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t window)
{
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The window that the check property of window names, if any.
std::optional<xcb_window_t> checkWindowOf(xcb_connection_t *c, xcb_window_t window, xcb_atom_t check)
{
    // A window that has gone is an error to catch here, not one for Qt's log.
    xcb_generic_error_t *error = nullptr;
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, check, XCB_ATOM_WINDOW, 0, 1), &error), &std::free);
    std::free(error);
    if (!reply || reply->type != XCB_ATOM_WINDOW ||
        xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
        return std::nullopt;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// A window manager announces itself on the root window by a window of its own, which names
// itself the same way: a manager that has gone leaves the root's property behind, but not
// that window.
bool windowManagerRunning(xcb_connection_t *c, xcb_window_t root)
{
    const xcb_atom_t check = internAtom(c, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const std::optional<xcb_window_t> own = checkWindowOf(c, root, check);
    return own && checkWindowOf(c, *own, check) == own;
}

struct Box {
    int x, y, w, h;
    // Edges that only touch do not count: x 0 with w 100 against x 100 fails at 100 < 100.
    bool overlaps(const Box &o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Empty when the window is unmapped or already destroyed, which can happen between listing and
// asking. The position is relative to the parent, so only boxes of siblings can be compared.
std::optional<Box> viewableBox(xcb_connection_t *c, xcb_window_t w)
{
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
    if (!g)
        return std::nullopt;
    return Box{g->x, g->y, g->width, g->height};
}

bool ownWindow(const xcb_setup_t *setup, xcb_window_t w)
{
    return (w & ~setup->resource_id_mask) == setup->resource_id_base;
}

void stackAbove(xcb_connection_t *c, xcb_window_t w, xcb_window_t sibling)
{
    const uint32_t values[] = {sibling, XCB_STACK_MODE_ABOVE};
    xcb_configure_window(c, w, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
}

// Puts the window just above the highest window of another program that overlaps it, and
// those of this program's own windows that lay between the two and overlap it (its settings
// window, a message box, a pop-up) over it again, in their order: the window is never put over
// its own program's windows. True when it was moved.
bool raiseIfCovered(QWidget *window)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window->isVisible() || window->isMinimized() || !(window->windowFlags() & Qt::WindowStaysOnTopHint))
        return false;
    const auto w = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = rootOf(c, w);
    if (root == XCB_WINDOW_NONE || windowManagerRunning(c, root))
        return false;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    int at = 0; // bottom first
    while (at < count && children[at] != w)
        ++at;
    const std::optional<Box> ours = viewableBox(c, w);
    if (at == count || !ours)
        return false;
    const xcb_setup_t *setup = xcb_get_setup(c);
    const auto covers = [&](xcb_window_t other) {
        const std::optional<Box> box = viewableBox(c, other);
        return box && box->overlaps(*ours);
    };
    int cover = -1;
    for (int i = count - 1; i > at && cover < 0; --i)
        if (!ownWindow(setup, children[i]) && covers(children[i]))
            cover = i;
    if (cover < 0)
        return false;
    stackAbove(c, w, children[cover]);
    xcb_window_t below = w;
    for (int i = at + 1; i < cover; ++i)
        if (ownWindow(setup, children[i]) && covers(children[i])) {
            stackAbove(c, children[i], below);
            below = children[i];
        }
    xcb_flush(c);
    return true;
}

// Listens on a connection of its own for the stacking of the screen's top-level windows (their
// mapping, moves, resizes and restacking, as the root window's substructure notifications):
// on Qt's connection each of those would make Qt take the screens afresh. After each batch of
// notifications every kept window is checked once.
class StackWatch : public QObject {
public:
    static StackWatch *instance()
    {
        static StackWatch *watch = new StackWatch; // lives as long as the program
        return watch->c_ ? watch : nullptr;
    }

    void keep(QWidget *window)
    {
        windows_.push_back(window);
        QObject::connect(window, &QObject::destroyed, this, [this, window] { std::erase(windows_, window); });
        checkSoon();
    }

private:
    // A window of another program that puts itself back over ours on every move would make the
    // two take turns without end: past this many moves a second, the next check waits for the
    // second's end.
    static constexpr int kMovesPerSecond = 20;

    StackWatch()
    {
        int screen = 0;
        xcb_connection_t *c = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screen && it.rem > 0; ++i)
            xcb_screen_next(&it);
        if (it.rem == 0) {
            xcb_disconnect(c);
            return;
        }
        c_ = c;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, it.data->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
        auto *notifier = new QSocketNotifier(xcb_get_file_descriptor(c_), QSocketNotifier::Read, this);
        QObject::connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
            bool stacking = false;
            while (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
                const uint8_t type = e->response_type & 0x7f;
                stacking =
                    stacking || type == XCB_MAP_NOTIFY || type == XCB_CONFIGURE_NOTIFY || type == XCB_CIRCULATE_NOTIFY;
                std::free(e);
            }
            if (xcb_connection_has_error(c_))
                notifier->setEnabled(false);
            if (stacking)
                checkSoon();
        });
        second_.start();
    }

    void checkSoon(int afterMs = 0)
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(afterMs, this, [this] {
            pending_ = false;
            check();
        });
    }

    void check()
    {
        if (second_.elapsed() >= 1000) {
            second_.restart();
            moves_ = 0;
        }
        if (moves_ >= kMovesPerSecond) {
            checkSoon(int(1000 - second_.elapsed()));
            return;
        }
        for (QWidget *w : std::vector<QWidget *>(windows_))
            moves_ += raiseIfCovered(w);
    }

    xcb_connection_t *c_ = nullptr;
    std::vector<QWidget *> windows_;
    bool pending_ = false;
    QElapsedTimer second_;
    int moves_ = 0;
};

} // namespace
#endif

void setTaskbarEntry(QWidget *window, bool shown)
{
#ifdef KOLVANE_HAVE_XCB
    xcb_connection_t *c = window ? x11Connection() : nullptr;
    if (!c)
        return;
    const auto w = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = internAtom(c, "_NET_WM_STATE");
    const xcb_atom_t skip[2] = {internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"), internAtom(c, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE || skip[1] == XCB_ATOM_NONE)
        return;
    if (!window->isVisible()) {
        // Not mapped yet: the window manager reads the property when the window is mapped (Qt
        // adds its own states to it then, keeping these).
        std::vector<xcb_atom_t> atoms;
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, state, XCB_ATOM_ATOM, 0, 1024), nullptr), &std::free);
        if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
            // The value length is in bytes: 8 bytes give two atoms.
            atoms.assign(data, data + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
        }
        // Both atoms go first, so repeated calls add no duplicates and other states survive.
        std::erase_if(atoms, [&](xcb_atom_t a) { return a == skip[0] || a == skip[1]; });
        if (!shown)
            atoms.insert(atoms.end(), std::begin(skip), std::end(skip));
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, state, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atoms.size()),
                            atoms.data());
    } else {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = w;
        event.type = state;
        event.data.data32[0] = shown ? 0 : 1; // remove / add
        event.data.data32[1] = skip[0];
        event.data.data32[2] = skip[1];
        event.data.data32[3] = 1; // from an application
        // Sent to the root with the substructure masks, since that is where a window manager
        // listens for such requests.
        xcb_send_event(c, 0, rootOf(c, w), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
    }
    // xcb buffers requests; without the flush the change could sit unsent until something else
    // writes.
    xcb_flush(c);
#else
    (void)window;
    (void)shown;
#endif
}

bool minimisedOffScreen(QWidget *window)
{
#ifdef KOLVANE_HAVE_XCB
    if (xcb_connection_t *c = window ? x11Connection() : nullptr)
        return windowManagerRunning(c, rootOf(c, static_cast<xcb_window_t>(window->winId())));
#endif
    (void)window;
    return true;
}

void keepAboveWithoutWindowManager(QWidget *window)
{
#ifdef KOLVANE_HAVE_XCB
    const char *kept = "tkKeptAbove";
    if (!window || !x11Connection() || window->property(kept).toBool())
        return;
    if (StackWatch *watch = StackWatch::instance()) {
        window->setProperty(kept, true);
        watch->keep(window);
    }
#else
    (void)window;
#endif
}

void takeFocusWithoutWindowManager(QWidget *window)
{
#ifdef KOLVANE_HAVE_XCB
    xcb_connection_t *c = window ? x11Connection() : nullptr;
    if (!c || !window->isVisible())
        return;
    const auto w = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = rootOf(c, w);
    // Focus can only go to a window on the screen.
    if (root == XCB_WINDOW_NONE || windowManagerRunning(c, root) || !viewableBox(c, w))
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, w, XCB_CURRENT_TIME);
    xcb_flush(c);
#else
    (void)window;
#endif
}

} // namespace tk
