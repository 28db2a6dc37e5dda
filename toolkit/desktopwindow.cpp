#include "toolkit/desktopwindow.h"

#include <QGuiApplication>
#include <QTimer>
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

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t *x11Connection()
{
    if (!qGuiApp)
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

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
    bool overlaps(const Box &o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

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

void raiseIfCovered(QWidget *window)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window->isVisible() || window->isMinimized() || !(window->windowFlags() & Qt::WindowStaysOnTopHint))
        return;
    const auto w = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = rootOf(c, w);
    if (root == XCB_WINDOW_NONE || windowManagerRunning(c, root))
        return;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
    if (!tree)
        return;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    int at = 0; // bottom first
    while (at < count && children[at] != w)
        ++at;
    const std::optional<Box> ours = viewableBox(c, w);
    if (at == count || !ours)
        return;
    // Our own windows above it (its pop-up menu, a tooltip) belong there.
    const xcb_setup_t *setup = xcb_get_setup(c);
    for (int i = at + 1; i < count; ++i) {
        if ((children[i] & ~setup->resource_id_mask) == setup->resource_id_base)
            continue;
        const std::optional<Box> other = viewableBox(c, children[i]);
        if (other && other->overlaps(*ours)) {
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
            xcb_flush(c);
            return;
        }
    }
}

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
            atoms.assign(data, data + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
        }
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
        xcb_send_event(c, 0, rootOf(c, w), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
    }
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
    const QString name = QStringLiteral("keepAbove");
    if (!window || !x11Connection() || window->findChild<QTimer *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *timer = new QTimer(window);
    timer->setObjectName(name);
    timer->setInterval(250);
    QObject::connect(timer, &QTimer::timeout, window, [window] { raiseIfCovered(window); });
    timer->start();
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
