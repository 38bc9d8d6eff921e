/*
 * Plays the startup intro on a driven screen and checks what is seen, when the menu arrives and
 * how it is skipped, then tries the video player and the model reader on their own. The intro has
 * three forms, a film, a modelled pitcher and a drawn title, and falls back from one to the next
 * when a file is missing or damaged. Launch picks the form by hiding files, while Package puts
 * altered copies in the overlay folder beforehand. Captured warnings tell which step gave way.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/numbers.h"
#include "core/resources.h"
#include "core/text.h"
#include "frontend/intro/opening_video.h"
#include "frontend/intro/pitch_cinematic.h"
#include "frontend/intro/startup_intro.h"
#include "frontend/menus/main_menu.h"
#include "frontend/scene_names.h"
#include "platform/device.h"
#include "platform/video/video_player.h"
#include "tests/core/support/sandbox.h"
#include "tests/frontend/support/intro_fixtures.h"
#include "tests/ui/support/screen_driver.h"
#include "ui/scene.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kModelPath[] = "Intro/pitcher.glb";
constexpr float kStudioSeconds = 2.55f;

Files::Path FilmFixture() {
    return IntroFixtures() / StartupIntroVideo::kVideoRelativePath;
}

std::string PitcherFile() {
    return *Files::Read(IntroFixtures() / kModelPath);
}

/// How bright a pixel is, from 0 to 1; the place is in shares from the top left.
float BrightnessAt(const platform::Bitmap& shot, float x, float y) {
    // The green byte stands for the whole pixel. In a shot of 200 by 100, the place (0.5, 0.3) is
    // row 30 and column 100, so pixel 6100 and byte 24401.
    return shot.rgba[4 * (RoundToInt(y * shot.height) * shot.width + RoundToInt(x * shot.width)) +
                     1] /
           255.0f;
}

enum class Form { Film, Pitcher, Title };

class Intro : public testing::Test {
protected:
    // The audio setting belongs to the whole process, and a test below switches it to disk, so it
    // is set again for each test.
    Intro() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Resources::UseOverlay(package_);
    }
    // The overlay and the time scale are global and would carry over into the next test.
    ~Intro() override {
        Resources::UseOverlay({});
        Scheduler::Main().SetTimeScale(1.0f);
    }

    void Package(std::string_view path, std::string_view bytes) {
        ASSERT_TRUE(Files::CreateFolders((package_ / path).parent_path()));
        ASSERT_TRUE(Files::WriteAtomically(package_ / path, bytes));
    }

    /// The game ships both the film and the pitcher; the later forms play when they are missing.
    void Launch(Form form) {
        std::vector<std::string> missing;
        if (form != Form::Film) missing.emplace_back(StartupIntroVideo::kVideoRelativePath);
        if (form == Form::Title) missing.emplace_back(kModelPath);
        Resources::UseOverlay(package_, missing);
        ui::RegisterScene(scene::kMainMenu, BuildMainMenuScene);
        // With game time stopped, the intro has to run on real time, which is also what Elapsed
        // measures.
        Scheduler::Main().SetTimeScale(0.0f);
        startedAt_ = Scheduler::Main().RealTime();
        StartupIntroController::Play();
    }

    float Elapsed() const { return static_cast<float>(Scheduler::Main().RealTime() - startedAt_); }
    void RunTo(float time) {
        screen.RunUntil([&] { return Elapsed() >= time; });
    }

    /// Every wait of the intro may run a frame over.
    void ExpectMenuAt(float time) {
        screen.RunUntil([] { return !ui::Find("StartupIntro"); });
        EXPECT_NEAR(Elapsed(), time, 0.15f);
        EXPECT_EQ(ui::ActiveScene(), scene::kMainMenu);
        EXPECT_TRUE(screen.Find("StartButton"));
    }

    void Look(std::string_view name, float time) {
        RunTo(time);
        screen.Screenshot(name);
        EXPECT_THAT(screen.Problems(), IsEmpty()) << name;
    }

    ScreenDriver screen;
    LogCapture warnings{Log::Level::Warning};

private:
    Files::Path package_ = Files::DataFolder() / "package";
    double startedAt_ = 0.0;
};

TEST(IntroFiles, TheGameShipsItsFilmAndItsPitcher) {
    EXPECT_TRUE(Resources::Find(StartupIntroVideo::kVideoRelativePath));
    EXPECT_TRUE(Resources::Find(kModelPath));
}

TEST_F(Intro, TheDrawnBallWritesTheTitle) {
    Launch(Form::Title);
    Look("intro_studio", 1.5f);
    Look("intro_title_flight", kStudioSeconds + 0.4f);
    EXPECT_EQ(ui::Find("Title").Children().front().Text(), "PEN");
    Look("intro_title", 5.0f);
    EXPECT_TRUE(screen.Shows("PENNANTRY"));
    EXPECT_EQ(ui::ActiveScene(), "");
    // The title ends at 6.5 and takes 1.65 seconds to leave, so 7.9 falls within the exit and the
    // menu is due at 8.15.
    RunTo(7.9f);
    screen.Screenshot("intro_title_exit");
    ExpectMenuAt(6.5f + 1.65f);
    EXPECT_THAT(warnings.Lines(),
                ElementsAre(HasSubstr("오프닝 영상을 찾지"), HasSubstr("Intro/pitcher")));
}

TEST_F(Intro, ThePitchWritesTheTitle) {
    Launch(Form::Pitcher);
    Look("intro_pitcher_set", kStudioSeconds + 0.2f);
    const platform::Bitmap set = screen.Capture();
    EXPECT_LT(BrightnessAt(set, 0.1f, 0.1f), 0.02f) << "the night";
    EXPECT_GT(BrightnessAt(set, 0.5f, 0.3f), 0.4f) << "his shirt";
    EXPECT_GT(BrightnessAt(set, 0.3f, 0.93f), 0.1f) << "the mound";
    Look("intro_pitcher_stride", kStudioSeconds + 2.7f);
    Look("intro_pitcher_title", kStudioSeconds + 5.6f);

    screen.RunUntil([] { return ui::ActiveScene() == scene::kMainMenu; });
    // The menu is already the active scene under the intro, but its bottom edge must stay dark
    // until the cover is lifted.
    screen.RunFrames(3);
    EXPECT_LT(BrightnessAt(screen.Capture(), 0.5f, 0.95f), 0.03f) << "the menu shows too soon";
    ExpectMenuAt(kStudioSeconds + StartupIntro3D::Duration() + 0.75f);
}

TEST_F(Intro, TheFilmPlaysToItsEndInItsOwnShape) {
    Launch(Form::Film);
    RunTo(kStudioSeconds + 0.2f);
    const float beforeHoisting = BrightnessAt(screen.Capture(), 0.4f, 0.32f);
    Look("intro_film", kStudioSeconds + 2.0f);
    const platform::Bitmap hoisted = screen.Capture();
    EXPECT_GT(BrightnessAt(hoisted, 0.4f, 0.32f), beforeHoisting + 0.3f);
    // The picture's left edge lies between 0.11 and 0.14 of the width: dark on one side, lit on
    // the other. A film stretched to the screen would be lit at both.
    EXPECT_LT(BrightnessAt(hoisted, 0.11f, 0.7f), 0.06f) << "beside the film";
    EXPECT_GT(BrightnessAt(hoisted, 0.14f, 0.7f), 0.15f);
    ExpectMenuAt(kStudioSeconds + 3.0f + 0.75f);
    EXPECT_THAT(warnings.Lines(), IsEmpty());
}

TEST_F(Intro, AKeyOrAClickSkipsEachForm) {
    // The time to leave depends on when the press comes as well as on the form: the pitcher takes
    // 1.65 seconds after a press at 1.5 but 0.75 after one at 2.2, still before the studio's 2.55
    // are over.
    const struct {
        Form form;
        float pressAt;
        float exitSeconds;
    } cases[] = {{Form::Title, 3.0f, 1.65f},   {Form::Title, 5.0f, 1.65f},
                 {Form::Pitcher, 1.5f, 1.65f}, {Form::Pitcher, 2.2f, 0.75f},
                 {Form::Pitcher, 4.0f, 0.75f}, {Form::Film, 2.2f, 0.75f},
                 {Form::Film, 3.0f, 0.75f}};
    for (const auto& [form, pressAt, exitSeconds] : cases) {
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(pressAt);
            Launch(form);
            RunTo(pressAt);
            // The later presses must not reach the start button under the intro.
            for (int press = 0; press < 3; ++press) {
                byKey ? screen.Press(platform::Key::Other) : screen.ClickAt({800.0f, 335.0f});
                screen.RunSeconds(0.15f);
            }
            // The time counts from the first press; the two later ones neither restart nor shorten
            // the exit.
            ExpectMenuAt(pressAt + exitSeconds);
        }
    }
}

TEST_F(Intro, APressThatComesTooSoonIsForgotten) {
    Launch(Form::Title);
    RunTo(1.0f);
    screen.Press(platform::Key::Space);
    ExpectMenuAt(6.5f + 1.65f);
}

TEST_F(Intro, ADamagedFilmGivesWayToThePitcher) {
    // The damaged copy in the package is found even though Launch lists the film as missing: the
    // warning speaks of preparing it, not of finding it.
    Package(StartupIntroVideo::kVideoRelativePath, Files::Read(FilmFixture())->substr(0, 5000));
    Launch(Form::Pitcher);
    RunTo(3.0f);
    EXPECT_TRUE(ui::Find("StartupIntro3D"));
    EXPECT_THAT(warnings.Lines(), ElementsAre(HasSubstr("영상 준비가 끝나지 않아")));
}

TEST_F(Intro, ADamagedModelGivesWayToTheTitle) {
    Package(kModelPath, PitcherFile().substr(0, 5000));
    Launch(Form::Title);
    ExpectMenuAt(6.5f + 1.65f);
    EXPECT_THAT(warnings.Lines(), testing::Contains(HasSubstr("Intro/pitcher")));
}

TEST_F(Intro, APhoneWaitsForItsFilmAndTriesNothingElse) {
    platform::PretendDevice(platform::DeviceKind::Phone);
    Launch(Form::Pitcher);
    // The phone gives the film six seconds and then goes to the menu at 9.3, although the
    // pitcher's model is there to be used.
    ExpectMenuAt(kStudioSeconds + 6.0f + 0.75f);
    EXPECT_THAT(warnings.Lines(), ElementsAre(HasSubstr("영상 준비가 끝나지 않아")));
}

TEST_F(Intro, AModelWithoutAClipIsPassedOver) {
    // The new key has the same length, so the sizes stored in the file still hold and just the
    // clips go missing.
    Package(kModelPath, ReplaceAll(PitcherFile(), "\"animations\"", "\"animationz\""));
    EXPECT_FALSE(StartupIntro3D::TryCreate(ui::AddCanvas("Canvas")));
    EXPECT_THAT(warnings.Lines(), ElementsAre(HasSubstr("클립을 찾지 못했습니다")));
}

TEST_F(Intro, TheFilmIsHeard) {
    const Files::Path recording = Files::DataFolder() / "speaker.raw";
    ASSERT_TRUE(Files::CreateFolders(Files::DataFolder()));
    // SDL's disk driver writes the sound to a file instead of a speaker. It has to be chosen
    // before the player opens its audio, and the folder must exist by then.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const auto player = platform::VideoPlayer::Prepare(FilmFixture());
    ASSERT_TRUE(player);
    player->Advance(0.0f);
    const auto heard = [&] {
        const Result<std::string> sound = Files::Read(recording);
        return sound && sound->find_first_not_of('\0') != std::string::npos;
    };
    // Sound arrives in its own time, so the file is polled for up to five seconds until a byte
    // other than zero turns up.
    for (int tries = 0; tries < 500 && !heard(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(heard());
}

TEST(IntroModel, DamageIsRefusedOrHarmless) {
    const std::string file = PitcherFile();
    EXPECT_FALSE(platform::ReadModel(file.substr(0, file.size() / 2)));
    // These edits keep the file's length, so the reader must refuse them for what they say, such
    // as 999 where 169 are counted.
    EXPECT_FALSE(platform::ReadModel(ReplaceAll(file, "\"children\":[2]", "\"children\":[0]")));
    EXPECT_FALSE(platform::ReadModel(ReplaceAll(file, "\"count\":169", "\"count\":999")));
    EXPECT_FALSE(platform::ReadModel(ReplaceAll(file, "\"skin\":0", "\"skin\":7")));
    // The step grows with the place, 20, 25, 31, 38, 47 and on, which is dense near the start and
    // still reaches the end in few steps. A changed byte may leave a readable model; posing it
    // must then not crash.
    for (std::size_t place = 20; place < file.size(); place += place / 4) {
        const auto model = platform::ReadModel(std::string(file).replace(place, 1, "9"));
        if (model && !model->clips.empty()) intro::Pitcher(*model, model->clips.front()).Body(1.0f);
    }
}

TEST(IntroModel, AnyPitcherIsBroughtToSizeAndFollowed) {
    platform::Model model = *platform::ReadModel(PitcherFile());
    platform::Clip clip = model.clips.front();
    // Forty times the size, and throwing to the right.
    for (platform::Bone& bone : model.bones) ++bone.parent;
    for (platform::Track& track : clip.tracks) ++track.bone;
    for (platform::SkinnedMesh& mesh : model.meshes) {
        for (auto& joint : mesh.joints) ++joint.bone;
    }
    model.bones.insert(model.bones.begin(),
                       {"Root", -1, {5, 6, 7, 0}, {0, -1, 0, 1}, glm::vec4(40.0f)});

    const intro::Pitcher pitcher(model, clip);
    std::vector<float> heights;
    for (const platform::Solid& solid : pitcher.Body(intro::kClipStartOffset)) {
        for (const platform::MeshVertex& vertex : solid.mesh->vertices)
            heights.push_back(vertex.position.y);
    }
    EXPECT_NEAR(std::ranges::max(heights) - std::ranges::min(heights), 1.85f, 0.001f);
    EXPECT_NEAR(std::ranges::min(heights), 0.21f, 0.01f);
    EXPECT_GT(pitcher.Forward().x, 0.99f);
    EXPECT_GT(glm::dot(pitcher.GripPoint(intro::kClipRelease), pitcher.SideAxis()), 0.0f)
        << "a right-hander";

    // Without the bones it looks up by name, the pitcher falls back to facing +z, with the grip
    // 1.4 above the origin.
    model.bones[*model.FindBone("hips")].name = "Pelvis";
    model.bones[*model.FindBone("righthand")].name = "Hook";
    const intro::Pitcher unrigged(model, clip);
    EXPECT_EQ(unrigged.Forward(), glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(unrigged.GripPoint(1.0f), 1.4f * platform::kUp);
}

}  // namespace
