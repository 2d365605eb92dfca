// The game's test fixture: the engine harness plus everything a fresh launch
// of the game has (zeroed globals, a settings store in a temporary data
// folder, a recording audio backend, a fake host), and helpers to open a
// screen and to read what it played and called.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/recording_audio_backend.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/fake_host.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

class GameTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    FakeHost& host() { return *host_; }
    engine::RecordingAudioBackend& audio() { return *audio_; }

    // Runs the scene and returns its first layer as the screen class.
    template <typename ScreenClass>
    ScreenClass* open(engine::Scene* scene) {
        engine().runScene(scene);
        return screenOf<ScreenClass>(scene);
    }
    template <typename ScreenClass>
    static ScreenClass* screenOf(engine::Scene* scene) {
        if (scene == nullptr) return nullptr;
        for (const auto& child : scene->getChildren()) {
            if (auto* s = dynamic_cast<ScreenClass*>(child.get())) return s;
        }
        return nullptr;
    }
    // The screen class of the running scene's first layer ("" when none).
    std::string runningClass() const;

    // Effect files played since the last call, oldest first.
    std::vector<std::string> takeEffects();
    // Host method names called since the last call, oldest first.
    std::vector<std::string> takeHostCalls();

    // What a second launch sees: the store read afresh from the same folder.
    void reopenStore();
    const std::filesystem::path& dataDir() const { return data_.path(); }

private:
    TempDir data_;
    FakeHost* host_ = nullptr;
    engine::RecordingAudioBackend* audio_ = nullptr;
    std::size_t hostCallsSeen_ = 0;
};

}  // namespace testing_support
