/*
 * Owns a uniquely named temporary folder, deleted with its contents on destruction.
 */
#include "tests/support/temp_dir.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace testing_support {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "holiday-test-XXXXXX").string();
    // mkdtemp replaces the X's in `pattern` itself.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // With `ec`, a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
