/*
 * Checks the audio engine through a recording backend that notes requests instead of being
 * listened to. The fixture installs the recorder in the engine singleton and points the file
 * search at a temporary folder with three small files; tests then call the engine and compare its
 * answers with the recorder's state and events. Both the backend and the search root are
 * process-wide, so they have to be put back after a test. Taking the events empties the record, so
 * a later look shows just what came after.
 */
#include "engine/audio/audio_engine.h"

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/recording_audio_backend.h"
#include "engine/resources/file_utils.h"
#include "engine/scene/director.h"
#include "tests/support/late_assets.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    // Remembers the old search root before replacing it, so that TearDown can restore it for other
    // tests in the same process.
    void SetUp() override {
        previousRoot_ = FileUtils::instance().searchRoot();
        FileUtils::instance().setSearchRoot(assets_.path());
        // The content is a single letter, because these tests need the files to be found, not
        // decoded.
        for (const char* name : {"click.mp3", "tune.mp3", "other.mp3"}) std::ofstream(assets_.path() / name) << "x";
        // The clock reads now_ at the time it is called, so a test sets event times by changing
        // that field. It also ties the backend to this fixture, which must outlive it.
        auto backend = std::make_unique<RecordingAudioBackend>([this] { return now_; });
        // The plain pointer has to be taken before the move below empties the unique_ptr.
        recorder_ = backend.get();
        audio().setBackend(std::move(backend));
    }
    // The recorder goes first, while the fixture its clock points to still exists. A null backend
    // makes the engine fall back to a fresh recording one.
    void TearDown() override {
        audio().setBackend(nullptr);
        FileUtils::instance().setSearchRoot(previousRoot_);
    }

    static AudioEngine& audio() { return AudioEngine::instance(); }

    // Takes the recorded events and drops their times, so that tests can compare plain lists. A
    // second call returns only events recorded since the first.
    std::vector<AudioEvent::Variant> whats() {
        std::vector<AudioEvent::Variant> result;
        for (auto& event : recorder_->takeEvents()) result.push_back(std::move(event.what));
        return result;
    }

    testing_support::TempDir assets_;
    testing_support::LogCapture log_;
    std::filesystem::path previousRoot_;
    // Becomes invalid as soon as a test installs another backend.
    RecordingAudioBackend* recorder_ = nullptr;  // owned by the audio engine
    double now_ = 0.0;
};

TEST_F(AudioEngineTest, AnEffectIsPlayedAsAskedAndGetsItsOwnId) {
    const unsigned first = audio().playEffect("click.mp3");
    const unsigned second = audio().playEffect("click.mp3", true, 1.5f, -0.5f, 0.25f);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    // The first entry shows the defaults that playEffect fills in when just a name is given: no
    // loop, then 1, 0 and 1.
    const std::vector<AudioEvent::Variant> expected = {
        EffectEvent{"click.mp3", false, 1.0f, 0.0f, 1.0f},
        EffectEvent{"click.mp3", true, 1.5f, -0.5f, 0.25f},
    };
    EXPECT_EQ(whats(), expected);
    EXPECT_TRUE(log_.warnings().empty());
}

TEST_F(AudioEngineTest, AMissingFilePlaysNothingIsRecordedAndWarnsOnce) {
    // Music that can be found starts first, so the failed request further down has something it
    // must not interrupt.
    audio().playBackgroundMusic("tune.mp3", true);
    EXPECT_EQ(audio().playEffect("gone.mp3"), 0u);
    EXPECT_EQ(audio().playEffect("gone.mp3"), 0u);
    audio().playBackgroundMusic("gone_music.mp3", true);

    // Two requests for the same missing effect give one warning, while another missing name gets
    // its own. Neither name contains the other, so the counts do not mix.
    EXPECT_EQ(log_.count("gone.mp3"), 1);
    EXPECT_EQ(log_.count("gone_music.mp3"), 1);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(recorder_->musicFile(), "tune.mp3") << "the music that plays goes on";
    // Requests for missing files are recorded too, the effect once per call, although nothing is
    // played and the returned id is 0.
    const std::vector<AudioEvent::Variant> expected = {
        MusicEvent{MusicOp::Play, "tune.mp3"},
        EffectEvent{"gone.mp3"},
        EffectEvent{"gone.mp3"},
        MusicEvent{MusicOp::Play, "gone_music.mp3"},
    };
    EXPECT_EQ(whats(), expected);
}

// The web page brings the sounds after its first frame: music asked for
// before its file came starts when it comes, as paused or not as it was left.
TEST_F(AudioEngineTest, MusicAskedForBeforeItsFileArrivedStartsWhenItHas) {
    testing_support::LateAssets late;
    late.delayFile("tune.mp3");
    late.delayFile("click.mp3");
    Scheduler& scheduler = Director::instance().scheduler();
    // This file is present and plays at once. The request after it replaces it, which shows as a
    // Stop of other.mp3 ahead of the Play of tune.mp3.
    audio().playBackgroundMusic("other.mp3");
    audio().playBackgroundMusic("tune.mp3", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying()) << "it is on its way";
    EXPECT_EQ(audio().playEffect("click.mp3"), 0u) << "a late effect is skipped";
    scheduler.update(0.1f);
    // Nothing has started yet, so the pause must be remembered. On arrival it appears in the
    // record as Play followed directly by Pause.
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    late.arrive("tune.mp3");
    // The waiting request gets its chance to notice the file when the scheduler is updated.
    scheduler.update(0.1f);
    EXPECT_EQ(recorder_->musicState(), MusicState::Paused);
    audio().resumeBackgroundMusic();
    // There is no entry for click.mp3: an effect still on its way is skipped without a record,
    // unlike a missing one.
    const std::vector<AudioEvent::Variant> expected = {
        MusicEvent{MusicOp::Play, "other.mp3"},  MusicEvent{MusicOp::Stop, "other.mp3"},
        MusicEvent{MusicOp::Play, "tune.mp3"},   MusicEvent{MusicOp::Pause, "tune.mp3"},
        MusicEvent{MusicOp::Resume, "tune.mp3"},
    };
    EXPECT_EQ(whats(), expected);
    EXPECT_TRUE(recorder_->musicLoops());
    // A timer left behind would go on looking for a file that has already been dealt with.
    EXPECT_EQ(scheduler.timerCount(), 0u) << "nothing is left waiting";
}

TEST_F(AudioEngineTest, StoppedMusicThatHadNotArrivedNeverStarts) {
    testing_support::LateAssets late;
    late.delayFile("tune.mp3");
    audio().playBackgroundMusic("tune.mp3", true);
    // The stop has to cancel the waiting request as well, or the file's arrival would start music
    // nobody wants any more.
    audio().stopBackgroundMusic();
    late.arrive("tune.mp3");
    // Without this update a request that was still waiting would go unnoticed and the test would
    // pass for the wrong reason.
    Director::instance().scheduler().update(0.1f);
    EXPECT_EQ(recorder_->musicState(), MusicState::Stopped);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, MissingMusicDoesNotStartFromSilence) {
    // Nothing is playing beforehand, so a true answer below could come only from the missing file
    // being taken as started.
    audio().playBackgroundMusic("gone_music.mp3", true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(recorder_->musicState(), MusicState::Stopped);
}

TEST_F(AudioEngineTest, MusicPlaysPausesResumesAndStops) {
    using Op = void (AudioEngine::*)();
    // One request and the state the music must be in after it. The text names the step in a
    // failure message.
    struct Step {
        const char* what;
        std::function<void()> act;
        MusicState state;
    };
    // Wraps an engine method without arguments as a callable step. Playing needs arguments, so
    // those steps are written as lambdas.
    const auto call = [](Op op) { return [op] { (AudioEngine::instance().*op)(); }; };
    // The steps build on each other: each begins in the state the one before it left, so inserting
    // or moving one changes what the later ones test.
    const std::vector<Step> steps = {
        {"pause while stopped", call(&AudioEngine::pauseBackgroundMusic), MusicState::Stopped},
        {"resume while stopped", call(&AudioEngine::resumeBackgroundMusic), MusicState::Stopped},
        {"play", [] { AudioEngine::instance().playBackgroundMusic("tune.mp3", true); }, MusicState::Playing},
        {"resume while playing", call(&AudioEngine::resumeBackgroundMusic), MusicState::Playing},
        {"pause", call(&AudioEngine::pauseBackgroundMusic), MusicState::Paused},
        {"pause again", call(&AudioEngine::pauseBackgroundMusic), MusicState::Paused},
        {"resume", call(&AudioEngine::resumeBackgroundMusic), MusicState::Playing},
        {"pause before another play", call(&AudioEngine::pauseBackgroundMusic), MusicState::Paused},
        {"play another", [] { AudioEngine::instance().playBackgroundMusic("other.mp3"); }, MusicState::Playing},
        {"stop", call(&AudioEngine::stopBackgroundMusic), MusicState::Stopped},
        {"resume after stop", call(&AudioEngine::resumeBackgroundMusic), MusicState::Stopped},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(recorder_->musicState(), step.state) << step.what;
        // Paused counts as not playing, so the answer is true in just one of the three states.
        EXPECT_EQ(audio().isBackgroundMusicPlaying(), step.state == MusicState::Playing) << step.what;
    }
    EXPECT_EQ(recorder_->musicFile(), "");
    // Eleven steps give eleven events. Requests that change nothing are recorded as well, and
    // playing another file over a paused one adds no separate Stop.
    EXPECT_EQ(recorder_->events().size(), steps.size()) << "every request is recorded";
}

TEST_F(AudioEngineTest, MusicEventsNameTheCurrentFile) {
    audio().playBackgroundMusic("tune.mp3", true);
    EXPECT_TRUE(recorder_->musicLoops());
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    audio().stopBackgroundMusic();
    // The second stop finds no current file, so its event carries an empty name.
    audio().stopBackgroundMusic();
    const std::vector<AudioEvent::Variant> expected = {
        MusicEvent{MusicOp::Play, "tune.mp3"},   MusicEvent{MusicOp::Pause, "tune.mp3"},
        MusicEvent{MusicOp::Resume, "tune.mp3"}, MusicEvent{MusicOp::Stop, "tune.mp3"},
        MusicEvent{MusicOp::Stop, ""},
    };
    EXPECT_EQ(whats(), expected);
}

TEST_F(AudioEngineTest, PausedMusicCountsAsNotPlayingSoTheStartBlockRestartsIt) {
    // Starts the music and sets the volumes unless music is already playing, so repeated calls do
    // not restart it.
    const auto musicStart = [] {
        if (AudioEngine::instance().isBackgroundMusicPlaying()) return;
        AudioEngine::instance().playBackgroundMusic("tune.mp3", true);
        AudioEngine::instance().setBackgroundMusicVolume(0.5f);
        AudioEngine::instance().setEffectsVolume(1.2f);
    };
    musicStart();
    musicStart();
    audio().pauseBackgroundMusic();
    // The second call above added nothing, but after the pause the guard lets this one through.
    // The record is three start events, the pause, then the same three again, with Play and not
    // Resume.
    musicStart();
    const std::vector<AudioEvent::Variant> start = {
        MusicEvent{MusicOp::Play, "tune.mp3"},
        VolumeEvent{VolumeChannel::Music, 0.5f},
        VolumeEvent{VolumeChannel::Effects, 1.2f},
    };
    std::vector<AudioEvent::Variant> expected = start;
    expected.push_back(MusicEvent{MusicOp::Pause, "tune.mp3"});
    expected.insert(expected.end(), start.begin(), start.end());
    EXPECT_EQ(whats(), expected);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, VolumesReadBackAsAskedAndNonNumbersAreIgnored) {
    EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 1.0f);
    audio().setBackgroundMusicVolume(0.5f);
    audio().setEffectsVolume(1.2f);
    // NaN and infinity must leave the last good volume in place. They reach the recorder as no
    // event, so two events remain from the valid calls, and each bad value gives one warning.
    audio().setBackgroundMusicVolume(std::nanf(""));
    audio().setEffectsVolume(INFINITY);
    EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 1.2f);
    EXPECT_FLOAT_EQ(recorder_->musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(recorder_->effectsVolume(), 1.2f);
    EXPECT_EQ(recorder_->events().size(), 2u);
    EXPECT_EQ(log_.warnings().size(), 2u);

    // Volumes do not carry over to a new backend: the music volume reads 1 again after 0.5.
    audio().setBackend(nullptr);
    EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 1.0f);
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(&audio().backend()), nullptr);
    // The recorder it pointed to went away with the replaced backend.
    recorder_ = nullptr;
}

TEST_F(AudioEngineTest, AllEffectsStopPauseAndResume) {
    audio().pauseAllEffects();
    EXPECT_TRUE(recorder_->effectsPaused());
    audio().resumeAllEffects();
    EXPECT_FALSE(recorder_->effectsPaused());
    audio().pauseAllEffects();
    audio().stopAllEffects();
    // Stopping also lifts the pause, so effects started later are not held back. The record shows
    // just the Stop, with no Resume before it.
    EXPECT_FALSE(recorder_->effectsPaused());
    const std::vector<AudioEvent::Variant> expected = {EffectsEvent{EffectsOp::Pause}, EffectsEvent{EffectsOp::Resume},
                                                       EffectsEvent{EffectsOp::Pause}, EffectsEvent{EffectsOp::Stop}};
    EXPECT_EQ(whats(), expected);
}

// A loop lives until it is stopped, alone or with every effect; a one-shot
// effect or a missing file is no loop.
TEST_F(AudioEngineTest, ALoopIsLiveUntilAStopEndsIt) {
    const unsigned shot = audio().playEffect("click.mp3");
    const unsigned first = audio().playEffect("tune.mp3", true);
    const unsigned second = audio().playEffect("other.mp3", true);
    EXPECT_FALSE(audio().isLoopLive(shot));
    // The missing file returns id 0, which is never a live loop, even though a loop was asked for.
    EXPECT_FALSE(audio().isLoopLive(audio().playEffect("missing.mp3", true)));
    EXPECT_FALSE(audio().isLoopLive(0));
    audio().pauseAllEffects();
    // A paused loop still counts as live; it would sound again after a resume.
    EXPECT_TRUE(audio().isLoopLive(first));
    audio().stopEffect(first);
    EXPECT_FALSE(audio().isLoopLive(first));
    EXPECT_TRUE(audio().isLoopLive(second));
    audio().stopAllEffects();
    EXPECT_FALSE(audio().isLoopLive(second));
    const unsigned third = audio().playEffect("tune.mp3", true);
    // Replacing the backend ends the loops it was playing, so ids handed out earlier must stop
    // counting as live. recorder_ is no longer valid from here on.
    audio().setBackend(std::make_unique<RecordingAudioBackend>());
    EXPECT_FALSE(audio().isLoopLive(third));
}

TEST_F(AudioEngineTest, EventsCarryTheClockAndAreTakenOnce) {
    now_ = 1.25;
    audio().playEffect("click.mp3");
    now_ = 2.5;
    audio().stopAllEffects();
    const std::vector<AudioEvent> events = recorder_->takeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_DOUBLE_EQ(events[0].t, 1.25);
    EXPECT_DOUBLE_EQ(events[1].t, 2.5);
    EXPECT_TRUE(recorder_->takeEvents().empty());
}

TEST_F(AudioEngineTest, AnUntakenRecordStaysBoundedAndKeepsTheNewestEvents) {
    // Three times the limit makes the record overflow repeatedly, not just once.
    const std::size_t limit = RecordingAudioBackend::kMaxKeptEvents;
    for (std::size_t i = 0; i < 3 * limit; ++i) {
        // The clock numbers the events 0, 1, 2 and so on, so the times below show which events
        // were kept.
        now_ = static_cast<double>(i);
        audio().playEffect("click.mp3");
    }
    const std::vector<AudioEvent>& kept = recorder_->events();
    EXPECT_LE(kept.size(), limit);
    // Old events may be dropped in blocks, but at least half of the limit must remain after an
    // overflow.
    EXPECT_GE(kept.size(), limit / 2);
    ASSERT_FALSE(kept.empty());
    EXPECT_DOUBLE_EQ(kept.back().t, static_cast<double>(3 * limit - 1));
    EXPECT_EQ(recorder_->droppedEvents() + kept.size(), 3 * limit) << "every event is kept or counted";
    // Consecutive numbers prove that the dropped events came from the old end and left no gap in
    // the middle.
    for (std::size_t i = 1; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].t, kept[i - 1].t + 1) << "in order, none lost between";
}

// These words are part of the written event log, so renaming an enum value must not change them.
TEST(AudioEventNames, MatchTheEventLog) {
    EXPECT_EQ(toString(EffectsOp::Stop), "stop");
    EXPECT_EQ(toString(EffectsOp::Pause), "pause");
    EXPECT_EQ(toString(EffectsOp::Resume), "resume");
    EXPECT_EQ(toString(MusicOp::Play), "play");
    EXPECT_EQ(toString(MusicOp::Pause), "pause");
    EXPECT_EQ(toString(MusicOp::Resume), "resume");
    EXPECT_EQ(toString(MusicOp::Stop), "stop");
    EXPECT_EQ(toString(VolumeChannel::Music), "music");
    EXPECT_EQ(toString(VolumeChannel::Effects), "effects");
}

}  // namespace
}  // namespace engine
