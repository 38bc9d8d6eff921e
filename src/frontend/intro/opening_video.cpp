/*
 * Plays the packaged film on an image that fills in once a player is ready. TryCreate settles
 * whether there is anything to try, and Play returns true when the intro is over and false when
 * another form should take its place. Desktop and phone differ in what a missing or unplayable
 * film leads to.
 */
#include "frontend/intro/opening_video.h"

#include <utility>

#include "core/log.h"
#include "core/resources.h"
#include "platform/device.h"
#include "platform/video/video_player.h"

namespace {

constexpr float kPrepareTimeoutSeconds = 6.0f;

/// A phone cannot look into its package: there the film is always tried, and has its full time.
bool AlwaysTriesFilm() {
    return platform::Device() == platform::DeviceKind::Phone;
}

ui::Picture BlankScreen() {
    return ui::MakePicture(16, 9, [](int, int) { return kWhite; });
}

}  // namespace

std::optional<StartupIntroVideo> StartupIntroVideo::TryCreate(ui::Node parent) {
    if (!parent) return std::nullopt;
    const std::optional<std::filesystem::path> file = Resources::Find(kVideoRelativePath);
    if (!file && !AlwaysTriesFilm()) {
        Log::Warning("[IntroVideo] 오프닝 영상을 찾지 못했습니다: {}", kVideoRelativePath);
        return std::nullopt;
    }
    return StartupIntroVideo(parent, file.value_or(""));
}

StartupIntroVideo::StartupIntroVideo(ui::Node parent, std::filesystem::path file)
    : file_(std::move(file)),
      surface_(parent.AddImage("StartupIntroVideo", nullptr).KeepAspect()) {}

RoutineOf<bool> StartupIntroVideo::Play(intro::SkipTest skipRequested) {
    // A skip counts as played, so no other form of the intro follows it.
    if (skipRequested()) co_return true;
    const auto player = platform::VideoPlayer::Prepare(file_);
    if (!player) co_return co_await GiveUp(skipRequested);

    surface_.Image(player->Picture());
    // The first picture gets a frame on screen before the film's time advances.
    do {
        co_await NextFrame();
        player->Advance(intro::FrameSeconds());
    } while (player->IsPlaying() && !skipRequested());
    co_return true;
}

RoutineOf<bool> StartupIntroVideo::GiveUp(intro::SkipTest skipRequested) {
    if (AlwaysTriesFilm()) {
        // The phone shows a blank picture for up to six seconds, and a skip cuts that short.
        surface_.Image(BlankScreen());
        co_await intro::WaitOrSkip(kPrepareTimeoutSeconds, skipRequested);
        if (skipRequested()) co_return true;
    }
    Log::Warning("[IntroVideo] 영상 준비가 끝나지 않아 오프닝을 건너뜁니다.");
    // On a desktop this is false and hands over to another form; on a phone the intro counts as
    // done.
    co_return AlwaysTriesFilm();
}
