// The user-defaults store: integer and boolean values by key, kept in one XML
// file in the data folder. Every write is durable before it returns; a corrupt
// file is moved aside and the last good copy is read instead.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.xml";

    static UserDefault& instance();

    // Points the store at a folder (created when missing) and loads its file.
    // Until this is called the store keeps its values in memory only.
    void setStorageFolder(const std::filesystem::path& folder);
    std::filesystem::path filePath() const;

    int getIntegerForKey(std::string_view key, int defaultValue = 0) const;
    bool getBoolForKey(std::string_view key, bool defaultValue = false) const;
    void setIntegerForKey(std::string_view key, int value);
    void setBoolForKey(std::string_view key, bool value);

    // Called after every write with the key and the value written.
    using Value = std::variant<int, bool>;
    using WriteObserver = std::function<void(std::string_view key, const Value& value)>;
    void setWriteObserver(WriteObserver observer);

    // Forgets every value and the folder (a fresh process).
    void reset();

private:
    UserDefault() = default;
    void load();
    void save() const;

    std::filesystem::path folder_;
    std::map<std::string, std::string, std::less<>> values_;  // stored as text, as in the file
    WriteObserver observer_;
};

}  // namespace engine
