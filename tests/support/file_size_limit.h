// Holds files to a few bytes while the object lives, as a full disk does:
// writes past the limit fail with EFBIG. Root is held to it too (unlike to
// file permissions), and programs started meanwhile inherit it.
#pragma once

#include <sys/resource.h>

namespace testing_support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace testing_support
