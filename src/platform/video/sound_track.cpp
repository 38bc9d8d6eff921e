/*
 * Decodes a file's sound ahead of playing, converts it to stereo floats at 48 kHz and queues it on
 * an SDL device. If the stream, the audio system or the device is missing, speaker_ stays 0 and
 * TopUp does nothing.
 */
#include "platform/video/sound_track.h"

#include <SDL.h>

extern "C" {
#include <libswresample/swresample.h>
}

namespace platform {
namespace {

constexpr int kSampleRate = 48'000;
constexpr int kChannels = 2;
constexpr Uint32 kBytesPerSample = kChannels * sizeof(float);
// Half a second: 48,000 * 8 / 2 = 192,000 bytes. Longer gaps between calls to TopUp can empty the
// queue.
constexpr Uint32 kBytesAhead = kSampleRate * kBytesPerSample / 2;

}  // namespace

SoundTrack::SoundTrack(const std::filesystem::path& file)
    : decoder_(StreamDecoder::Open(file, StreamDecoder::Kind::Sound)),
      resampler_(Own(swr_alloc(), swr_free)),
      audioStarted_(decoder_ && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // audioStarted_ also tells the destructor whether it owes SDL a matching quit.
    if (!audioStarted_) return;
    const SDL_AudioSpec format{
        .freq = kSampleRate, .format = AUDIO_F32SYS, .channels = kChannels, .samples = 1024};
    speaker_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens devices paused.
    if (speaker_ != 0) SDL_PauseAudioDevice(speaker_, 0);
}

SoundTrack::~SoundTrack() {
    if (speaker_ != 0) SDL_CloseAudioDevice(speaker_);
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundTrack::TopUp() {
    while (speaker_ != 0 && SDL_GetQueuedAudioSize(speaker_) < kBytesAhead) {
        const Owned<AVFrame> decoded = decoder_->Next();
        if (!decoded) return;
        const Owned<AVFrame> sound = Own(av_frame_alloc(), av_frame_free);
        sound->format = AV_SAMPLE_FMT_FLT;
        sound->sample_rate = kSampleRate;
        av_channel_layout_default(&sound->ch_layout, kChannels);
        // The first call sets up the resampler from both frames and allocates the output's
        // samples.
        if (swr_convert_frame(resampler_.get(), sound.get(), decoded.get()) < 0) return;
        SDL_QueueAudio(speaker_, sound->data[0], sound->nb_samples * kBytesPerSample);
    }
}

}  // namespace platform
