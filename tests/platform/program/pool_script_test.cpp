// The pool cleaning activity played through by the `holiday` program, from
// the level list to the tenth toy, with the script a child's finger follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/platform/program/program_runner.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testing_support::findImage;

namespace {

// Depth first, with the node itself tried before its children. The pointer leads into the caller's
// JSON and is good only as long as that lives. A node may lack `class`, but one without `children`
// makes at() throw.
const json* findLayer(const json& node, const std::string& screenClass) {
    if (node.value("class", "") == screenClass) return &node;
    for (const json& child : node.at("children")) {
        if (const json* found = findLayer(child, screenClass)) return found;
    }
    return nullptr;
}

// `loop` must match exactly, so the default counts only effects played once, and a looping effect
// is missed unless true is passed.
int countEffect(const std::vector<json>& lines, const std::string& file, bool loop = false) {
    int count = 0;
    for (const json& l : lines) {
        if (l.value("ev", "") == "effect" && l.at("file") == file && l.at("loop") == loop) ++count;
    }
    return count;
}

TEST(PoolPlay, TheScriptCleansAndFillsThePoolAndPlacesEveryToy) {
    const std::string script = testing_support::committedScript("pool.script");
    // committedScript gives an empty text for a file it cannot open; this stops the test before it
    // plays nothing.
    ASSERT_FALSE(script.empty());
    testing_support::TempDir data;
    testing_support::TempDir shots;
    const auto run = testing_support::runHoliday({"--headless", "--script", "-", "--data-dir", data.path().string(),
                                                  "--seed", "5", "--screenshot-dir", shots.path().string()},
                                                 script);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = run.json();
    ASSERT_FALSE(lines.empty());

    EXPECT_EQ(countEffect(lines, "item_dust.mp3"), 1);
    EXPECT_EQ(countEffect(lines, "pour_water.mp3", true), 1);
    EXPECT_EQ(countEffect(lines, "shower.mp3", true), 1);
    // Ten, the same as the number of toys counted in the pool below.
    EXPECT_EQ(countEffect(lines, "coloring_selected.mp3"), 10);
    // Each pouring loop ends once, with every effect as the tools go back:
    // no stop of one effect follows that names no file.
    for (const json& l : lines) {
        // `effects` is a kind of its own, apart from the `effect` lines counted above. Dump lines
        // have no `ev` and fall out through the default.
        if (l.value("ev", "") == "effects" && l.contains("file")) {
            EXPECT_NE(l.at("file"), "") << l.dump();
        }
    }

    // The script has to end with `dump`, since the final state is read from the last line. `pool`
    // and `next` point into this line, so `lines` must outlive them.
    const json& dump = lines.back();
    ASSERT_TRUE(dump.contains("stack"));
    const json* pool = findLayer(dump.at("stack").back(), "Swimingpool");
    ASSERT_NE(pool, nullptr);
    int poolToysShown = 0;
    for (const json& child : pool->at("children")) {
        const std::string image = child.value("image", "");
        // The two toy prefixes differ right after "view_", so a toy on the panel is never counted
        // as one in the pool. Hidden toys are left out, and only direct children of the layer are
        // looked at.
        if (image.rfind("swiming_pool_clean_view_toyes_", 0) == 0 && child.at("visible")) ++poolToysShown;
        if (image.rfind("swiming_pool_clean_view_panel_toyes_", 0) == 0) {
            EXPECT_EQ(child.at("x"), 2000.0) << image;  // the panel has gone
        }
        if (image == "swiming_pool_clean_view_dust_water.png") {
            EXPECT_EQ(child.at("sx"), 0.0);
        }
    }
    EXPECT_EQ(poolToysShown, 10);
    // findImage searches the whole subtree, so the button may sit deeper than the toys.
    const json* next = findImage(*pool, "holiday_new_next_btn.png");
    ASSERT_NE(next, nullptr);
    EXPECT_LT(next->at("y").get<double>(), 768);
    // Only the presence of the pictures is checked, not what they show.
    for (const char* shot : {"pool_opening.png", "pool_emptying.png", "pool_done.png"}) {
        EXPECT_TRUE(std::filesystem::exists(shots.path() / shot)) << shot;
    }
}

}  // namespace
