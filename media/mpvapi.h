// libmpv, opened at run time. Its library brings a few hundred shared objects with it; linked
// into the programs they would all be loaded before main runs. preloadMpv() starts opening it
// on a thread of its own; mpvApi() waits for that and answers nullptr where libmpv cannot be
// opened (the default engine then cannot be created).
//
// The opening holds the system's library lock for the whole of its length (some 70-120 ms):
// meanwhile every other thread that starts a thread or opens a library waits. A program that
// needs no sound before its first frame therefore opens it only after that frame (engines.h),
// and its players take their commands meanwhile (whenMpvOpened).
#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

#include <functional>
#include <optional>

class QObject;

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
// The outcome of the opening if it has ended, without waiting: nullopt while libmpv is being
// opened or before anyone asked for it.
std::optional<const MpvApi *> mpvApiIfOpened();

// done runs on the GUI thread once the opening has ended (in the next turn of the event loop
// when it already has), with its outcome, unless context is gone by then. It does not start
// the opening.
void whenMpvOpened(QObject *context, std::function<void(const MpvApi *)> done);

// Whether libmpv is in the folder the program was built against: the default engine is then
// expected to open, before its library has been opened. Where the library lives elsewhere the
// answer is no, and the caller waits for the opening itself.
bool mpvLibraryInstalled();

} // namespace media
