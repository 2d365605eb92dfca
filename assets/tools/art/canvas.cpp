/*
 * Keeps one process-wide table of drawing functions by kind name, filled as Registration objects
 * are constructed and read by the lookups. A clash stops nothing; it is stored as a message for
 * the caller to collect.
 */
#include "assets/tools/art/canvas.h"

#include <map>

namespace assets::art {
namespace {

struct Registry {
    std::map<std::string, Drawing, std::less<>> drawings;
    std::vector<std::string> errors;
};

// Built on first use, so registrations from any file's static objects find it.
Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void drawInPlaceOf(cairo_t* cr, const Placement& from, const Placement& into) {
    // A 200 x 100 picture centred on a full-screen one shifts by (412, 334), its top-left corner
    // there.
    cairo_translate(cr, (from.centreX - from.w / 2) - (into.centreX - into.w / 2),
                    (into.centreY + into.h / 2) - (from.centreY + from.h / 2));
}

Registration::Registration(std::string_view kind, Drawing drawing) {
    auto& r = registry();
    // emplace leaves an existing entry alone, so the first drawing registered keeps the name.
    if (!r.drawings.emplace(std::string(kind), drawing).second) {
        r.errors.push_back("drawing kind '" + std::string(kind) + "' is registered twice");
    }
}

Drawing findDrawing(std::string_view kind) {
    const auto& drawings = registry().drawings;
    const auto it = drawings.find(kind);
    return it == drawings.end() ? nullptr : it->second;
}

std::vector<std::string> registrationErrors() { return registry().errors; }

std::vector<std::string> registeredKinds() {
    std::vector<std::string> kinds;
    for (const auto& [kind, drawing] : registry().drawings) kinds.push_back(kind);
    return kinds;
}

}  // namespace assets::art
