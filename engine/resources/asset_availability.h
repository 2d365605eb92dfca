// Whether the game's files have arrived. Where the files sit on disk (the
// desktop, the phone) every one is there from the start. A runner that
// brings them in after the first frame (the web page fetches them in
// packages) installs an availability that says which have come, so that a
// screen can wait for its pictures instead of opening without them.
//
// Files come in groups: the sections of the asset manifest, named by their
// title up to any ':' or '(' ("Main menu", "Card making").
#pragma once

#include <memory>
#include <string_view>

namespace engine {

class AssetAvailability {
public:
    virtual ~AssetAvailability() = default;

    // Whether every file of `group` has arrived.
    virtual bool groupArrived(std::string_view group) const = 0;
    // How much of the download that brings `group` has come, 0 to 1.
    virtual float groupProgress(std::string_view group) const = 0;
    // Whether the asset file `name` has arrived.
    virtual bool fileArrived(std::string_view name) const = 0;
    // Someone waits for `group`: bring it before the others still to come.
    virtual void hurry(std::string_view group) = 0;
};

// The availability in force; until one is installed, everything has arrived.
AssetAvailability& assetAvailability();
// Installs `availability`; null goes back to everything having arrived.
void setAssetAvailability(std::unique_ptr<AssetAvailability> availability);

}  // namespace engine
