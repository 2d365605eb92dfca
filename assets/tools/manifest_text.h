// The text of assets/manifest as it stood when the program was built.
#pragma once

#include <string_view>

namespace assets {

std::string_view builtInManifest();

}  // namespace assets
