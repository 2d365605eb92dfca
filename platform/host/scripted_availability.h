// What of the game's files has arrived, as a script says or as the web page
// saw it at the start of a frame: per group (a section of the asset
// manifest) arrived, or waiting with a share of its download in. A group it
// was told nothing of has arrived, as on the desktop; a file has arrived
// when its section has. The web page copies its packages' state in before
// each of its frames, so the game sees it change only between frames, where
// a recording can say so.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset_availability.h"
#include "platform/script/script_command.h"

namespace holiday {

class ScriptedAvailability final : public engine::AssetAvailability {
public:
    ScriptedAvailability();

    // False when the group already stood so.
    bool set(const AssetsState& state);
    // The groups not arrived, in the manifest's order.
    std::vector<AssetsState> waiting() const;
    // Where a screen that waits for a group asks for it first (the web page's packages).
    void setHurry(std::function<void(std::string_view group)> hurry) { hurry_ = std::move(hurry); }

    bool groupArrived(std::string_view group) const override;
    float groupProgress(std::string_view group) const override;
    bool fileArrived(std::string_view name) const override;
    void hurry(std::string_view group) override;

private:
    std::map<std::string, AssetsState, std::less<>> groups_;  // the groups not arrived
    std::map<std::string, std::string, std::less<>> sectionOf_;
    std::vector<std::string> order_;  // the sections in the manifest's order
    std::function<void(std::string_view)> hurry_;
};

}  // namespace holiday
