/*
 * Turns off ALSA's own error printing by handing the library, looked up at run time, a handler
 * with an empty body; on Emscripten the call does nothing.
 */
#include "platform/window/alsa_quiet.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace holiday {

#ifndef __EMSCRIPTEN__
namespace {

// ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void quietAlsaHandler(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silenceAlsaErrors() {
    // The static's initialiser runs once, on the first call, so later calls neither load the
    // library nor set the handler again, even after a failure.
    static const bool done = [] {
        // Never closed: ALSA keeps the handler only while it stays loaded.
        void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (alsa == nullptr) return false;
        auto* setHandler = reinterpret_cast<AlsaSetErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler != nullptr && setHandler(&quietAlsaHandler) == 0;
    }();
    static_cast<void>(done);
}
#else
void silenceAlsaErrors() {}
#endif

}  // namespace holiday
