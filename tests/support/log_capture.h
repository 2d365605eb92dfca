// Collects engine log lines for the lifetime of the object.
#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& warnings() const { return warnings_; }
    // Number of warnings whose text contains `needle`.
    int count(const std::string& needle) const;

private:
    std::vector<std::string> warnings_;
    engine::LogSink previous_;
};

}  // namespace testing_support
