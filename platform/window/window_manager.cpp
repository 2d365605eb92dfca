#include "platform/window/window_manager.h"

#include <SDL2/SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace holiday {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// The window the property `check` of `window` names, or None.
::Window checkWindow(Display* display, ::Window window, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window named = None;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr && type == XA_WINDOW && format == 32 && count == 1)
        named = *reinterpret_cast<const ::Window*>(data);
    if (data != nullptr) XFree(data);
    return named;
}

}  // namespace
#endif

bool hasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    // A manager that has gone leaves the root's property naming a window
    // that no longer names itself.
    const ::Window named = checkWindow(display, DefaultRootWindow(display), check);
    return named != None && checkWindow(display, named, check) == named;
#else
    static_cast<void>(window);
    return true;
#endif
}

}  // namespace holiday
