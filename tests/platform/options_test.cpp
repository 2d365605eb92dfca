/*
 * Hands argument lists to holiday::parseOptions and checks the options, the help and version flags
 * and the error text that come back; an empty error means the list was accepted. The default data
 * folder also depends on the environment and the user's account, so one test takes HOME and
 * XDG_DATA_HOME away for its duration and works out the expected folder from the account itself.
 */
#include "platform/options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace {

// The list holds the options alone, without the program's name in front; the program's path is the
// second argument and the same for every test.
holiday::ParsedOptions parse(std::vector<std::string> args) { return holiday::parseOptions(args, "/nowhere/holiday"); }

TEST(Options, ReadsEveryOption) {
    // A lone "-" has to pass as the value of --script and --log, although it starts like an
    // option.
    const auto p =
        parse({"--headless", "--script", "-", "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--window", "1280x720",
               "--screenshot-dir", "/tmp/s", "--seed", "42", "--renderer", "software", "--log", "-"});
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.script, "-");
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_EQ(p.options.assetsDir, "/tmp/a");
    // Tells a folder the user named from one the program would look for by itself.
    EXPECT_TRUE(p.options.assetsGiven);
    EXPECT_EQ(p.options.log, "-");
    EXPECT_EQ(p.options.window, (engine::Size{1280, 720}));
    EXPECT_EQ(p.options.screenshotDir, std::filesystem::path("/tmp/s"));
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.renderer, holiday::RendererChoice::Software);
    EXPECT_EQ(parse({"--renderer", "gpu"}).options.renderer, holiday::RendererChoice::Gpu);
}

TEST(Options, TheMonkeyIsGuidedOnlyWhenAsked) {
    EXPECT_FALSE(parse({"--headless", "--monkey", "10"}).options.guided);
    const auto p = parse({"--headless", "--monkey", "10", "--guided"});
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_TRUE(p.options.guided);
    EXPECT_EQ(p.options.monkeyEvents, 10u);
}

TEST(Options, AValueMayFollowAnEqualsSign) {
    // --help and --version only set their flags here: parsing goes on, and the values given beside
    // them are kept.
    const auto p = parse({"--window=640x480", "--script=-", "--log=events.jsonl", "--help", "--version"});
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_EQ(p.options.window, (engine::Size{640, 480}));
    EXPECT_EQ(p.options.script, "-");
    EXPECT_EQ(p.options.log, "events.jsonl");
    EXPECT_TRUE(p.help);
    EXPECT_TRUE(p.version);
}

TEST(Options, TheWindowSidesRunFrom64To16384) {
    // Both limits are inclusive, and one window tests the two at once. 63 and 16385 each miss by
    // one, with the other side in range so that it cannot be the cause.
    EXPECT_EQ(parse({"--window", "64x16384"}).options.window, (engine::Size{64, 16384}));
    EXPECT_FALSE(parse({"--window", "63x100"}).error.empty());
    EXPECT_FALSE(parse({"--window", "100x16385"}).error.empty());
}

TEST(Options, DefaultsToA1024By768WindowAndTheUsersDataFolder) {
    const auto p = parse({});
    ASSERT_TRUE(p.error.empty());
    EXPECT_FALSE(p.options.headless);
    EXPECT_EQ(p.options.window, (engine::Size{1024, 768}));
    EXPECT_EQ(p.options.renderer, holiday::RendererChoice::Auto);
    EXPECT_FALSE(p.options.log);
    EXPECT_FALSE(p.options.assetsGiven);
    // Compared with the function and not with a fixed path, since the folder differs from user to
    // user.
    EXPECT_EQ(p.options.dataDir, holiday::defaultDataDir());
    EXPECT_FALSE(p.options.dataDir.empty());
}

// Unsets an environment variable for the object's lifetime.
class UnsetVariable {
public:
    explicit UnsetVariable(const char* name) : name_(name) {
        // The value is copied before unsetenv, which may invalidate the pointer getenv gave. A
        // variable that was not set leaves saved_ empty and so stays unset afterwards, while one
        // set to an empty text is restored as such.
        if (const char* value = std::getenv(name)) saved_ = value;
        ::unsetenv(name);
    }
    ~UnsetVariable() {
        if (saved_) ::setenv(name_, saved_->c_str(), 1);
    }
    // A copy would restore the variable a second time, perhaps while another object still needs it
    // unset.
    UnsetVariable(const UnsetVariable&) = delete;
    UnsetVariable& operator=(const UnsetVariable&) = delete;

private:
    // Not copied, so the name must outlive the object; the string literals used below do.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(Options, WithoutHomeTheDataFolderIsTheUsersOwnNeverASharedOne) {
    // Both go, since either could name the data folder. They are named objects so that they last
    // to the end of the test, and the destructors put the values back even on the early return.
    const UnsetVariable home("HOME"), xdg("XDG_DATA_HOME");
    const auto p = parse({});
    // Asked after parse, because the result lies in static storage that another getpwuid call may
    // overwrite.
    const passwd* user = ::getpwuid(::geteuid());
    // No account, no home entry or one that is not an absolute path: there is no folder to fall
    // back on, so an error has to name the option that helps.
    if (user == nullptr || user->pw_dir == nullptr || *user->pw_dir != '/') {
        EXPECT_NE(p.error.find("--data-dir"), std::string::npos) << "no home at all: say which option to pass";
        return;
    }
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_EQ(p.options.dataDir, std::filesystem::path(user->pw_dir) / ".local" / "share" / "holiday");
    EXPECT_NE(p.options.dataDir.parent_path(), std::filesystem::temp_directory_path());
}

TEST(Options, RejectsBadValues) {
    // Besides malformed values, the list holds options with their value missing, an unknown
    // option, two that exclude each other, and --guided without the --monkey it depends on.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--window", "1280"},
                                                                  {"--window", "0x0"},
                                                                  {"--seed", "-1"},
                                                                  {"--monkey", "many"},
                                                                  {"--script"},
                                                                  {"--frobnicate"},
                                                                  {"--renderer", "opengl"},
                                                                  {"--renderer"},
                                                                  {"--script", "a", "--monkey", "3"},
                                                                  {"--guided"}}) {
        EXPECT_FALSE(parse(args).error.empty()) << args.front();
    }
}

}  // namespace
