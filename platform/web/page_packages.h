// What the page has of the game's files (asset_packages.js brings them in
// packages after the first frame), copied into the game session before each
// browser frame: the game sees a package arrive only there, between frames,
// where a recording says so (`assets` lines), and the replay sees it at the
// same frame. A screen that waits for a group hurries its package.
#pragma once

#include <string>
#include <vector>

namespace holiday {

class GameSession;

class PagePackages {
public:
    // Copies the state in at once (before the launch, what the game starts with).
    explicit PagePackages(GameSession& session);
    // Before each browser frame; nothing more once every package is in.
    void copyIn();

private:
    GameSession& session_;
    std::vector<std::string> groups_;
    bool allIn_ = false;
};

}  // namespace holiday
