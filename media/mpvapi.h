// libmpv, opened at run time. Its library brings a few hundred shared objects with it; linked
// into the programs they would all be loaded before main runs. preloadMpv() starts opening it
// on a thread of its own while the window is built; mpvApi() waits for that and answers nullptr
// where libmpv cannot be opened (the default engine then cannot be created).
#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

namespace media {

struct MpvApi {
    decltype(&::mpv_create) create;
    decltype(&::mpv_initialize) initialize;
    decltype(&::mpv_terminate_destroy) terminate_destroy;
    decltype(&::mpv_set_option_string) set_option_string;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback;
    decltype(&::mpv_wait_event) wait_event;
    decltype(&::mpv_wakeup) wakeup;
    decltype(&::mpv_command_async) command_async;
    decltype(&::mpv_set_property) set_property;
    decltype(&::mpv_set_property_string) set_property_string;
    decltype(&::mpv_set_property_async) set_property_async;
    decltype(&::mpv_get_property) get_property;
    decltype(&::mpv_observe_property) observe_property;
    decltype(&::mpv_render_context_create) render_context_create;
    decltype(&::mpv_render_context_set_update_callback) render_context_set_update_callback;
    decltype(&::mpv_render_context_update) render_context_update;
    decltype(&::mpv_render_context_render) render_context_render;
    decltype(&::mpv_render_context_free) render_context_free;
};

// Starts opening libmpv, once; later calls do nothing.
void preloadMpv();
// The opened library, waiting for it if need be; nullptr when it cannot be opened.
const MpvApi *mpvApi();

} // namespace media
