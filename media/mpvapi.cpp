#include "media/mpvapi.h"

#include <dlfcn.h>
#include <future>
#include <mutex>

namespace media {

namespace {

const MpvApi *open()
{
    // Never closed: mpv's threads may outlive any owner of ours until the process ends.
    void *lib = dlopen("libmpv.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        lib = dlopen("libmpv.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return nullptr;
    static MpvApi api;
    bool complete = true;
    auto get = [&](auto &fn, const char *name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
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

} // namespace

void preloadMpv()
{
    std::call_once(started, [] { loaded = std::async(std::launch::async, open).share(); });
}

const MpvApi *mpvApi()
{
    preloadMpv();
    return loaded.get();
}

} // namespace media
