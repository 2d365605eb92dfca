// Calls into the platform host: static methods named by class path, method
// name and JNI signature, with int and string arguments and a void or string
// result. A failed lookup is reported through the return value, never thrown.
// The backend is pluggable: the JNI one inside the app, the simulated host of
// the desktop program, and the test fake.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::host {

using Arg = std::variant<int, std::string>;

struct Method {
    std::string_view classPath;  // e.g. "org/example/Host", slash-separated as JNI wants it
    std::string_view name;
    std::string_view signature;  // JNI signature, e.g. "(I)Ljava/lang/String;"
};

// Outcome of a string-returning call.
struct StringResult {
    bool found = false;                // the class and method were resolved and called
    std::optional<std::string> value;  // empty when not found or when the host returned null
};

class Backend {
public:
    virtual ~Backend() = default;
    // Returns false when the class or method cannot be resolved.
    virtual bool callVoid(const Method& method, std::span<const Arg> args) = 0;
    virtual StringResult callString(const Method& method, std::span<const Arg> args) = 0;
};

// What the observer sees of each call (the program's event log).
struct CallRecord {
    std::string classPath;
    std::string name;
    std::string signature;
    std::vector<Arg> args;
    bool found = false;
    bool returnsString = false;
    std::optional<std::string> result;
};

// The process-wide front through which every host call goes.
class HostCall {
public:
    // Installs the backend; null installs one on which every lookup fails.
    static void setBackend(std::unique_ptr<Backend> backend);
    static Backend& backend();

    static bool callVoid(const Method& method, std::span<const Arg> args = {});
    static StringResult callString(const Method& method, std::span<const Arg> args = {});

    using Observer = std::function<void(const CallRecord&)>;
    static void setObserver(Observer observer);
};

// A backend with no host at all: every lookup fails.
class AbsentHost final : public Backend {
public:
    bool callVoid(const Method&, std::span<const Arg>) override { return false; }
    StringResult callString(const Method&, std::span<const Arg>) override { return {}; }
};

}  // namespace engine::host
