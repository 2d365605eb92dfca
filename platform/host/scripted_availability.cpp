/*
 * Keeps the arrival state of the game's file groups as told from outside and answers by group or
 * by file. Just the groups still on their way are stored, so a group without an entry counts as
 * arrived with progress 1. The built-in manifest supplies each file's group and the order for
 * listing them.
 */
#include "platform/host/scripted_availability.h"

#include <algorithm>

#include "assets/tools/manifest.h"
#include "assets/tools/manifest_text.h"

namespace holiday {

ScriptedAvailability::ScriptedAvailability() {
    for (assets::Entry& entry : assets::parseManifest(assets::builtInManifest()).entries) {
        // The section is copied here before the next line moves it away. A run of files A, A, B
        // adds A and B once each.
        if (order_.empty() || order_.back() != entry.section) order_.push_back(entry.section);
        sectionOf_.emplace(std::move(entry.name), std::move(entry.section));
    }
}

// Returns whether anything changed. Progress 0.4 gives true, 0.4 again false, arrived true, and
// arrived again false.
bool ScriptedAvailability::set(const AssetsState& state) {
    const auto it = groups_.find(state.group);
    if (state.arrived) {
        if (it == groups_.end()) return false;
        groups_.erase(it);
        return true;
    }
    if (it != groups_.end() && it->second.progress == state.progress) return false;
    groups_[state.group] = state;
    return true;
}

std::vector<AssetsState> ScriptedAvailability::waiting() const {
    std::vector<AssetsState> states;
    for (const std::string& section : order_)
        if (const auto it = groups_.find(section); it != groups_.end()) states.push_back(it->second);
    // Groups the manifest does not name, last.
    for (const auto& [group, state] : groups_)
        if (std::find(order_.begin(), order_.end(), group) == order_.end()) states.push_back(state);
    return states;
}

bool ScriptedAvailability::groupArrived(std::string_view group) const { return groups_.find(group) == groups_.end(); }

float ScriptedAvailability::groupProgress(std::string_view group) const {
    const auto it = groups_.find(group);
    return it == groups_.end() ? 1 : it->second.progress;
}

bool ScriptedAvailability::fileArrived(std::string_view name) const {
    const auto it = sectionOf_.find(name);
    // A name the manifest lacks counts as arrived, so nothing waits for it.
    return it == sectionOf_.end() || groupArrived(it->second);
}

void ScriptedAvailability::hurry(std::string_view group) {
    if (hurry_) hurry_(group);
}

}  // namespace holiday
