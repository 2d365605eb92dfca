#include "engine/resources/asset_availability.h"

namespace engine {
namespace {

class EverythingArrived final : public AssetAvailability {
public:
    bool groupArrived(std::string_view) const override { return true; }
    float groupProgress(std::string_view) const override { return 1; }
    bool fileArrived(std::string_view) const override { return true; }
    void hurry(std::string_view) override {}
};

std::unique_ptr<AssetAvailability>& installed() {
    static std::unique_ptr<AssetAvailability> availability = std::make_unique<EverythingArrived>();
    return availability;
}

}  // namespace

AssetAvailability& assetAvailability() { return *installed(); }

void setAssetAvailability(std::unique_ptr<AssetAvailability> availability) {
    // Replacing destroys the previous object, so a reference from assetAvailability() must not be
    // kept across this call.
    installed() = availability ? std::move(availability) : std::make_unique<EverythingArrived>();
}

}  // namespace engine
