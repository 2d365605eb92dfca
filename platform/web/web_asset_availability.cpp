#include "platform/web/web_asset_availability.h"

#include <emscripten/emscripten.h>

#include <string>

#include "engine/resources/file_utils.h"

// HolidayPackages is the page's (asset_packages.js).
EM_JS(int, holiday_group_arrived, (const char* group), { return HolidayPackages.groupArrived(UTF8ToString(group)); });
EM_JS(double, holiday_group_progress, (const char* group),
      { return HolidayPackages.groupProgress(UTF8ToString(group)); });
EM_JS(void, holiday_hurry, (const char* group), { HolidayPackages.hurry(UTF8ToString(group)); });

namespace holiday {

bool WebAssetAvailability::groupArrived(std::string_view group) const {
    return holiday_group_arrived(std::string(group).c_str()) != 0;
}

float WebAssetAvailability::groupProgress(std::string_view group) const {
    return static_cast<float>(holiday_group_progress(std::string(group).c_str()));
}

// A package's loader puts all its files in the file system at once, as it arrives.
bool WebAssetAvailability::fileArrived(std::string_view name) const {
    return engine::FileUtils::instance().isFileExist(name);
}

void WebAssetAvailability::hurry(std::string_view group) { holiday_hurry(std::string(group).c_str()); }

}  // namespace holiday
