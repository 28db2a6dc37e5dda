/*
 * Fills a table of libmpv function pointers once per process, on a thread started through
 * std::async. The outcome, the table or null, sits in a shared future: callers block on it, or
 * check the opened flag first. When the opening ends, a call queued to the application object runs
 * the waiters on the GUI thread. Their list has no lock, so whenMpvOpened() must be called on that
 * thread too.
 */
#include "media/mpvapi.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <atomic>
#include <dlfcn.h>
#include <future>
#include <mutex>
#include <vector>

namespace media {

namespace {

const char *const kLibraryNames[] = {"libmpv.so.2", "libmpv.so.1"};

const MpvApi *open()
{
    // Never closed: mpv's threads may outlive any owner of ours until the process ends.
    void *lib = nullptr;
    // The first name that loads wins; once lib is set, the remaining names are passed over.
    for (const char *name : kLibraryNames)
        if (!lib)
            lib = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return nullptr;
    static MpvApi api;
    bool complete = true;
    auto get = [&](auto &fn, const char *name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
        // One missing symbol turns the whole result null, so a caller with a table need not check
        // its single pointers.
        complete = complete && fn;
    };
    get(api.create, "mpv_create");
    get(api.initialize, "mpv_initialize");
    get(api.terminate_destroy, "mpv_terminate_destroy");
    get(api.set_option_string, "mpv_set_option_string");
    get(api.set_wakeup_callback, "mpv_set_wakeup_callback");
    get(api.wait_event, "mpv_wait_event");
    get(api.wakeup, "mpv_wakeup");
    get(api.command_async, "mpv_command_async");
    get(api.set_property, "mpv_set_property");
    get(api.set_property_string, "mpv_set_property_string");
    get(api.set_property_async, "mpv_set_property_async");
    get(api.get_property, "mpv_get_property");
    get(api.observe_property, "mpv_observe_property");
    get(api.render_context_create, "mpv_render_context_create");
    get(api.render_context_set_update_callback, "mpv_render_context_set_update_callback");
    get(api.render_context_update, "mpv_render_context_update");
    get(api.render_context_render, "mpv_render_context_render");
    get(api.render_context_free, "mpv_render_context_free");
    return complete ? &api : nullptr;
}

std::once_flag started;
std::shared_future<const MpvApi *> loaded;
// Also true after a failed opening: it tells that the attempt has ended, not that it succeeded.
std::atomic<bool> opened{false};

// The GUI thread's alone: the opening thread only asks it to run them.
std::vector<std::pair<QPointer<QObject>, std::function<void(const MpvApi *)>>> waiters;

void runWaiters()
{
    const MpvApi *api = loaded.get();
    // A waiter may add waiters of its own: they run in a later turn.
    auto waiting = std::move(waiters);
    waiters.clear();
    for (auto &[context, done] : waiting)
        if (context)
            done(api);
}

void runWaitersLater()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { runWaiters(); }, Qt::QueuedConnection);
}

const MpvApi *openAndTell()
{
    const MpvApi *api = open();
    // Must be set before the waiters' run is posted: a waiter added after that run must find it
    // true and post another, or it would never be called.
    opened = true;
    runWaitersLater();
    return api;
}

} // namespace

void preloadMpv()
{
    std::call_once(started, [] { loaded = std::async(std::launch::async, openAndTell).share(); });
}

const MpvApi *mpvApi()
{
    preloadMpv();
    return loaded.get();
}

std::optional<const MpvApi *> mpvApiIfOpened()
{
    if (!opened)
        return std::nullopt;
    return loaded.get();
}

void whenMpvOpened(QObject *context, std::function<void(const MpvApi *)> done)
{
    waiters.emplace_back(context, std::move(done));
    // An extra run does no harm, as it finds the list empty.
    if (opened)
        runWaitersLater();
}

bool mpvLibraryInstalled()
{
    for (const char *name : kLibraryNames)
        if (QFileInfo::exists(QStringLiteral(KOLVANE_MPV_LIBDIR "/") + QLatin1String(name)))
            return true;
    return false;
}

} // namespace media
