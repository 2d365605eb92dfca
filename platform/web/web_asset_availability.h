// What of the game's files has arrived in the web page: the page brings them
// in packages after the first frame (asset_packages.js), and this answers
// the engine from there.
#pragma once

#include "engine/resources/asset_availability.h"

namespace holiday {

class WebAssetAvailability final : public engine::AssetAvailability {
public:
    bool groupArrived(std::string_view group) const override;
    float groupProgress(std::string_view group) const override;
    bool fileArrived(std::string_view name) const override;
    void hurry(std::string_view group) override;
};

}  // namespace holiday
