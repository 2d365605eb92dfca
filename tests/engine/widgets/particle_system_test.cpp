/*
 * Loads particle systems from small definition files written into a temporary folder, steps the
 * engine's clock and checks the resulting counts, motion, colours, quads and log lines. The
 * fixture tests start from one baseline of motionless particles and override the keys under test,
 * so expected numbers can be worked out from that baseline. A helper writes the file, creates the
 * system by its name relative to the search root and adds it to the running scene, where advancing
 * the engine drives it. The last test skips systems and scene and checks the configuration reader
 * directly.
 */
#include "engine/widgets/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/resources/file_utils.h"
#include "engine/resources/plist.h"
#include "engine/resources/plist_value.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "tests/engine/widgets/particle_files.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_canvas.h"

using engine::ParticleSystem;
using engine::Vec2;
using widget_tests::integer;
using widget_tests::PlistEntries;
using widget_tests::real;
using widget_tests::text;

namespace {

// Still particles: no speed, no spread, one second of life, ten per second.
PlistEntries stillParticles() {
    // With no emissionRate key the rate is derived as 10 particles / 1 second = 10 per second. A
    // finish size of -1 keeps the start size, which is why a scaled quad can be expected at
    // exactly 8 times its scale. The colour goes from opaque red to opaque blue, since the
    // components left out count as 0.
    return {{"maxParticles", integer(10)},
            {"duration", real(-1)},
            {"emitterType", integer(0)},
            {"particleLifespan", real(1)},
            {"startParticleSize", real(8)},
            {"finishParticleSize", real(-1)},
            {"startColorRed", real(1)},
            {"startColorAlpha", real(1)},
            {"finishColorBlue", real(1)},
            {"finishColorAlpha", real(1)},
            {"speed", real(0)},
            {"angle", real(90)}};
}

// Takes the entries by value, so the caller's baseline stays as it was. A key already present is
// overwritten in place and a new one is appended, which keeps every key unique in the written
// file: changing duration replaces the -1, while gravityy is added at the end.
PlistEntries with(PlistEntries entries, const PlistEntries& changes) {
    for (const auto& change : changes) {
        bool replaced = false;
        for (auto& entry : entries) {
            if (entry.first == change.first) entry.second = change.second, replaced = true;
        }
        if (!replaced) entries.push_back(change);
    }
    return entries;
}

class ParticleTest : public testing_support::EngineTest {
protected:
    // The base set-up comes first because the scene is taken from its engine. The search root has
    // to point at the temporary folder before a system is created, as systems are named relative
    // to it.
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::instance().setSearchRoot(dir_.path());
        scene_ = engine().runScene();
    }

    // The file must be on disk before the system is created from it. The file writer makes no
    // folders, so a name like "fx/star.plist" needs its folder to exist already. The returned
    // pointer does not own the system: once the system has left the scene, a test must not use it.
    ParticleSystem* added(const std::string& name, const PlistEntries& entries) {
        widget_tests::writeParticleFile(dir_.path() / name, entries);
        ParticleSystem* system = ParticleSystem::create(name);
        scene_->addChild(system);
        return system;
    }

    // Centres of the drawn particle quads.
    std::vector<Vec2> drawnCentres() const {
        testing_support::RecordingCanvas canvas;
        testing_support::drawTree(scene_, canvas);
        std::vector<Vec2> centres;
        for (const auto& call : canvas.calls) {
            // A quad is six vertices, two triangles, with vertices 0 and 2 at opposite corners, so
            // their mean is the centre. Testing i + 5 against the size, rather than subtracting
            // from it, keeps the unsigned arithmetic from wrapping on an empty call.
            for (std::size_t i = 0; i + 5 < call.vertices.size(); i += 6) {
                centres.push_back((call.vertices[i].position + call.vertices[i + 2].position) * 0.5f);
            }
        }
        return centres;
    }

    testing_support::TempDir dir_;
    // Not owned. It must be fetched again whenever the director is reset, as the randomness test
    // does.
    engine::Scene* scene_ = nullptr;
};

TEST_F(ParticleTest, EmitsAtItsRateUpToItsTotal) {
    ParticleSystem* system = added("still.plist", stillParticles());
    EXPECT_STREQ(system->typeName(), "Particles");
    EXPECT_EQ(system->getFileName(), "still.plist");
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 10);  // maxParticles / particleLifespan
    engine().advance(0.5);
    // 10 per second for half a second is 5; the tolerance of 1 allows for emission falling on
    // frame boundaries.
    EXPECT_NEAR(system->getParticleCount(), 5, 1);
    engine().advance(2);
    EXPECT_EQ(system->getParticleCount(), 10);
    // Lowering the total below the live count drops the surplus at once: 10 become 3 without any
    // time passing.
    system->setTotalParticles(3);
    EXPECT_EQ(system->getParticleCount(), 3);
    engine().advance(1);
    EXPECT_LE(system->getParticleCount(), 3);
    EXPECT_TRUE(system->isActive());
}

// Emission ends at 0.3 s, and a particle lives one second, so the last one is gone by about 1.3 s.
// The checks sit either side of that: at 0.4 s particles remain and the timer still runs, at 0.4 +
// 1.1 = 1.5 s both are gone.
TEST_F(ParticleTest, AFinishedSystemStopsItsTimerAndStaysUnlessToldToGo) {
    ParticleSystem* stays = added("burst.plist", with(stillParticles(), {{"duration", real(0.3)}}));
    ParticleSystem* goes = added("burst.plist", with(stillParticles(), {{"duration", real(0.3)}}));
    goes->setAutoRemoveOnFinish(true);
    engine().advance(0.4);
    EXPECT_FALSE(stays->isActive());
    EXPECT_GT(stays->getParticleCount(), 0);  // emitted ones play out
    EXPECT_TRUE(stays->isScheduled("particles"));
    engine().advance(1.1);
    EXPECT_EQ(stays->getParticleCount(), 0);
    EXPECT_FALSE(stays->isScheduled("particles"));
    EXPECT_EQ(stays->getParent(), scene_);
    // Of the two systems added only one is left, so the other removed itself; its pointer is not
    // touched from here on.
    EXPECT_EQ(scene_->getChildrenCount(), 1u);

    // A reset revives a finished system, including its timer: particles can appear again only if
    // it is scheduled once more.
    stays->resetSystem();
    EXPECT_TRUE(stays->isActive());
    engine().advance(0.2);
    EXPECT_GT(stays->getParticleCount(), 0);
    stays->stopSystem();
    EXPECT_FALSE(stays->isActive());
}

TEST_F(ParticleTest, TheGameCanSetDurationAndTotalAfterLoading) {
    ParticleSystem* system = added("endless.plist", stillParticles());
    system->setDuration(0.5f);
    system->setTotalParticles(1000000);
    EXPECT_EQ(system->getTotalParticles(), engine::ParticleConfig::kMaxParticles);
    engine().advance(0.6);
    EXPECT_FALSE(system->isActive());
    // NaN is no usable duration and turns into -1, the endless setting, instead of being stored
    // and spoiling later comparisons.
    system->setDuration(NAN);
    EXPECT_EQ(system->getDuration(), -1);
    system->setTotalParticles(-5);
    EXPECT_EQ(system->getTotalParticles(), 0);
}

TEST_F(ParticleTest, RunsOnlyWhileRunningAndNotPaused) {
    widget_tests::writeParticleFile(dir_.path() / "still.plist", stillParticles());
    // This system never joins the scene, so no parent keeps it alive and the test has to hold the
    // reference itself.
    engine::RefPtr<ParticleSystem> loose = ParticleSystem::create("still.plist");
    ParticleSystem* inScene = added("still.plist", stillParticles());
    engine().advance(0.5);
    EXPECT_EQ(loose->getParticleCount(), 0);
    const int before = inScene->getParticleCount();
    // Without the pause the count would climb from about 5 to about 10 in the next half second, so
    // an unchanged count shows that the system stood still.
    engine::Director::instance().pause();
    engine().advance(0.5);
    EXPECT_EQ(inScene->getParticleCount(), before);
}

TEST_F(ParticleTest, GravityAndRadiusModesMoveParticles) {
    // One particle with a one-second life would give a derived rate of 1 per second and nothing to
    // look at after half a second. The explicit rate of 100 makes it due within the first
    // hundredth of a second, so its age is close to the time advanced.
    ParticleSystem* falling = added(
        "fall.plist",
        with(stillParticles(), {{"gravityy", real(-100)}, {"maxParticles", integer(1)}, {"emissionRate", real(100)}}));
    engine().advance(0.5);
    ASSERT_EQ(falling->getParticleCount(), 1);
    // g t^2 / 2 for the half second it has lived, within a frame's stepping.
    EXPECT_NEAR(falling->particles()[0].position.y, -0.5 * 100 * 0.5 * 0.5, 1);
    // Velocity is gravity times age: -100 * 0.5 = -50.
    EXPECT_NEAR(falling->particles()[0].velocity.y, -50, 0.1);

    // In this mode the radius shrinks from 100 to 0 over the two-second life, so after one second
    // it is near 100 - 50 = 50, inside the 40 to 70 bounds. The position must lie on the circle of
    // that radius whatever angle it has turned to.
    ParticleSystem* circling = added("circle.plist", with(stillParticles(), {{"emitterType", integer(1)},
                                                                             {"maxParticles", integer(1)},
                                                                             {"maxRadius", real(100)},
                                                                             {"minRadius", real(0)},
                                                                             {"rotatePerSecond", real(90)},
                                                                             {"particleLifespan", real(2)},
                                                                             {"emissionRate", real(100)}}));
    engine().advance(1.0);
    ASSERT_EQ(circling->getParticleCount(), 1);
    const engine::Particle& p = circling->particles()[0];
    EXPECT_NEAR(p.position.length(), p.radius, 1e-3);
    EXPECT_LT(p.radius, 70);
    EXPECT_GT(p.radius, 40);
}

TEST_F(ParticleTest, ColourAndSizeChangeOverLife) {
    ParticleSystem* slow = added("slow.plist", with(stillParticles(), {{"maxParticles", integer(1)}}));
    engine().advance(0.9);
    EXPECT_EQ(slow->getParticleCount(), 0);  // at one per second the first is due after a second
    ParticleSystem* system =
        added("fade.plist",
              with(stillParticles(),
                   {{"maxParticles", integer(1)}, {"finishParticleSize", real(0)}, {"emissionRate", real(100)}}));
    engine().advance(0.5);
    ASSERT_EQ(system->getParticleCount(), 1);
    const engine::Particle& p = system->particles()[0];
    // Halfway through a one-second life red has fallen from 1 to 0.5, blue has risen from 0 to 0.5
    // and the size has gone from 8 to 4. The per-second steps are end minus start over the life:
    // (0 - 1) / 1 = -1 and (0 - 8) / 1 = -8.
    EXPECT_NEAR(p.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.b, 0.5f, 0.02f);
    EXPECT_NEAR(p.size, 4, 0.2f);
    EXPECT_FLOAT_EQ(p.colorPerSecond.r, -1);
    EXPECT_FLOAT_EQ(p.sizePerSecond, -8);
}

TEST_F(ParticleTest, RandomnessIsTheSameAfterEveryReset) {
    const PlistEntries spread = with(stillParticles(), {{"speed", real(50)},
                                                        {"speedVariance", real(40)},
                                                        {"angleVariance", real(180)},
                                                        {"particleLifespanVariance", real(0.5)}});
    const auto run = [&] {
        // Resetting the director discards its view and scene, so both are set up again before a
        // system is added. Both runs go through the same steps, which lets the positions be
        // compared exactly, without a tolerance.
        engine::Director::instance().reset();
        engine::Director::instance().setOpenGLView(std::make_unique<engine::View>(engine::Size{1024, 768}));
        scene_ = engine().runScene();
        ParticleSystem* system = added("spread.plist", spread);
        engine().advance(0.7);
        std::vector<float> xs;
        for (const auto& p : system->particles()) xs.push_back(p.position.x);
        return xs;
    };
    const std::vector<float> first = run();
    ASSERT_GT(first.size(), 3u);
    // Guards the comparison below: if the variances had no effect, two runs would agree without
    // showing anything about the random sequence.
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(run(), first);
}

TEST_F(ParticleTest, PositionTypeDecidesWhetherParticlesFollowTheSystem) {
    const auto centresAfterMove = [&](int positionType) {
        // Leaves just the new system in the scene, so the centres drawn afterwards belong to it
        // alone.
        scene_->removeAllChildren();
        ParticleSystem* system = added("p" + std::to_string(positionType) + ".plist",
                                       with(stillParticles(), {{"positionType", integer(positionType)}}));
        system->setPosition(100, 100);
        engine().advance(0.5);
        // Moved after the last advance, so no particle is emitted at the new place. Any drawn at x
        // = 300 was carried there by the system.
        system->setPosition(300, 100);
        return drawnCentres();
    };
    const std::vector<Vec2> free = centresAfterMove(0), grouped = centresAfterMove(2);
    ASSERT_FALSE(free.empty());
    ASSERT_FALSE(grouped.empty());
    for (const Vec2 c : free) EXPECT_NEAR(c.x, 100, 1e-3);     // left behind
    for (const Vec2 c : grouped) EXPECT_NEAR(c.x, 300, 1e-3);  // carried along
}

TEST_F(ParticleTest, DrawsQuadsOfTheirSizeTimesTheScale) {
    ParticleSystem* system =
        added("still.plist", with(stillParticles(), {{"maxParticles", integer(1)}, {"emissionRate", real(100)}}));
    system->setPosition(50, 60);
    system->setScale(2);
    engine().advance(0.2);
    testing_support::RecordingCanvas canvas;
    testing_support::drawTree(scene_, canvas);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].kind, engine::TextureRef::Kind::SoftDot);
    EXPECT_EQ(canvas.calls[0].blend, engine::BlendMode::Alpha);
    // Size 8 times scale 2 gives 16. The particle has no speed, so its quad stays centred on the
    // system's own position.
    EXPECT_NEAR(canvas.extent().size.width, 16, 1e-3);
    EXPECT_NEAR(canvas.extent().midX(), 50, 1e-3);
}

TEST_F(ParticleTest, TexturesAndBlendComeFromTheFile) {
    testing_support::LogCapture log;
    // The picture is written before the definition files, which need the fx folder to be there.
    testing_support::writePicture(dir_.path() / "fx" / "star.png", 8, 8);
    // The texture name is looked up beside the definition file: "star.png" named in fx/star.plist
    // becomes "fx/star.png".
    ParticleSystem* textured = added("fx/star.plist", with(stillParticles(), {{"textureFileName", text("star.png")},
                                                                              {"blendFuncSource", integer(770)},
                                                                              {"blendFuncDestination", integer(1)}}));
    // A texture name that climbs out of the root does not stop the system: it still draws, with
    // the soft dot in place of a picture. The single warning expected below belongs to this file,
    // so the valid texture must log none.
    ParticleSystem* escaping =
        added("fx/escape.plist", with(stillParticles(), {{"textureFileName", text("../../etc/passwd")}}));
    engine().advance(0.3);
    testing_support::RecordingCanvas canvas;
    textured->draw(canvas, engine::AffineTransform::identity());
    escaping->draw(canvas, engine::AffineTransform::identity());
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].kind, engine::TextureRef::Kind::Picture);
    EXPECT_EQ(canvas.calls[0].picture, "fx/star.png");
    EXPECT_EQ(canvas.calls[0].blend, engine::BlendMode::Additive);
    EXPECT_EQ(canvas.calls[1].kind, engine::TextureRef::Kind::SoftDot);
    EXPECT_EQ(log.count("not usable"), 1);
}

TEST_F(ParticleTest, MissingOrUnusableFilesGiveAnInactiveEmptySystem) {
    testing_support::LogCapture log;
    // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
    // the file closed before anything loads it.
    std::ofstream(dir_.path() / "junk.plist") << "<<< not xml";
    widget_tests::writeParticleFile(dir_.path() / "empty.plist", {});
    std::ofstream(dir_.path() / "list.plist") << "<plist><array><integer>1</integer></array></plist>";
    for (const char* name : {"nowhere.plist", "junk.plist", "empty.plist", "list.plist", "../outside.plist"}) {
        ParticleSystem* system = ParticleSystem::create(name);
        scene_->addChild(system);
        // Asking for a restart must not bring a system without usable settings to life. Creation
        // still returns an object that can be added and queried.
        system->resetSystem();
        engine().advance(0.5);
        EXPECT_FALSE(system->isActive()) << name;
        EXPECT_EQ(system->getParticleCount(), 0) << name;
        EXPECT_FALSE(system->isScheduled("particles")) << name;
        EXPECT_GE(log.count(name), 1) << name;
    }
}

TEST(ParticleConfig, BadValuesWarnAndFallBackOrClamp) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    // There is no fixture here, so the test points the shared search root at its own folder.
    engine::FileUtils::instance().setSearchRoot(dir.path());
    // Values of the right type but out of range are mostly clamped to the nearest limit: 1e12
    // particles to the maximum, size 1e9 to 4096, red 3 to 1. Values with no sensible nearest
    // limit take the default instead, such as NaN life and infinite speed becoming 0.
    widget_tests::writeParticleFile(dir.path() / "bad.plist", {{"maxParticles", real(1e12)},
                                                               {"duration", real(-7)},
                                                               {"emitterType", integer(5)},
                                                               {"positionType", text("free")},
                                                               {"particleLifespan", "<real>nan</real>"},
                                                               {"startParticleSize", real(1e9)},
                                                               {"speed", "<real>inf</real>"},
                                                               {"startColorRed", real(3)},
                                                               {"finishParticleSize", real(-0.5)},
                                                               {"emissionRate", real(-4)}});
    const engine::ParticleConfig c = engine::readParticleConfig(engine::loadPlist("bad.plist"), "bad.plist");
    EXPECT_EQ(c.maxParticles, engine::ParticleConfig::kMaxParticles);
    EXPECT_EQ(c.duration, engine::ParticleConfig::kEndless);
    EXPECT_EQ(c.mode, engine::ParticleConfig::Mode::Gravity);
    EXPECT_EQ(c.positionType, engine::ParticleConfig::PositionType::Free);
    EXPECT_EQ(c.life.base, 0);
    EXPECT_EQ(c.startSize.base, 4096);
    EXPECT_EQ(c.speed.base, 0);
    EXPECT_EQ(c.startColor.base.r, 1);
    EXPECT_EQ(c.endSize.base, 0);
    EXPECT_EQ(c.emissionRate, 0);
    // These keys must be reported exactly once. The negative duration and finish size are
    // corrected too, but are left out of this list, so the test demands no warning for them.
    for (const char* key : {"maxParticles", "emitterType", "positionType", "particleLifespan", "startParticleSize",
                            "speed", "startColorRed", "emissionRate"}) {
        EXPECT_EQ(log.count(std::string("bad.plist\": ") + key), 1) << key;
    }
}

}  // namespace
