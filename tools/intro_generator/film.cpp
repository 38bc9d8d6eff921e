/*
 * Computes a short film from nothing but the time, pixel by pixel and sample by sample, and
 * encodes it with FFmpeg. WriteFilm opens the container, and an Encoder for each stream turns
 * frames into packets and passes them to the file. The order is fixed: both streams before the
 * header, the frames next, then the flush of each encoder, and the trailer last. An error that
 * reaches Check throws and ends the work.
 */
#include "tools/intro_generator/film.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <stdexcept>

#include "core/color.h"
#include "core/numbers.h"
#include "core/vec2.h"
#include "platform/video/stream_decoder.h"

namespace {

using platform::Own;
using platform::Owned;

// Width and height must be even, since the colour planes have half as many samples each way.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFrameRate = 30;
constexpr int kSampleRate = 44'100;
constexpr int kSeconds = 3;

// FFmpeg reports errors as negative numbers.
void Check(int outcome) {
    if (outcome < 0) throw std::runtime_error(fmt::format("the encoder failed with {}", outcome));
}

/// The picture is 1 high, and y runs up.
Color Scenery(Vec2 point, float time) {
    // Turns a depth within a shape, in picture heights, into coverage: 0 at the edge and 1 from
    // one pixel in, which softens the outline.
    const auto inside = [](float depth) { return Clamp01(depth * kHeight); };
    // 0 at the pole and 1 at the tip, where the cloth's half height has shrunk from 0.16 to
    // nothing.
    const float along = (point.x - 0.3f) / 0.8f;
    const float ripple = 9.0f * along - 7.0f * time;
    // Hoisted during the first second and a half. The wave grows with the distance from the pole,
    // so the cloth stays fast there.
    const float middle =
        Lerp(0.3f, 0.68f, Smooth01(time / 1.5f)) + 0.04f * along * std::sin(ripple);
    const float cloth = inside(0.16f * (1.0f - along) - std::abs(point.y - middle)) * inside(along);
    const float pole = inside(0.007f - std::abs(point.x - 0.295f)) * inside(0.88f - point.y);

    const Color sky = Lerp(Color::Hex(0x1B4256), Color::Hex(0x08131F), point.y);
    // The cosine is the slope of the wave's sine, so light and shade travel with the folds.
    const Color green =
        Lerp(Color::Hex(0x1E8A60), Color::Hex(0x3DDC9D), 0.5f + 0.5f * std::cos(ripple));
    // The pole goes on last and covers the edge of the cloth.
    return Lerp(Lerp(sky, green, cloth), Color::Hex(0xD5DDDA), pole);
}

void Paint(AVFrame& frame, float time) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color color = Scenery(
                Vec2{static_cast<float>(x), static_cast<float>(kHeight - y)} / kHeight, time);
            const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
            // Rows may be padded, so they are linesize apart and not kWidth. Luma runs from 16 to
            // 235.
            frame.data[0][y * frame.linesize[0] + x] =
                RoundToInt<std::uint8_t>(16.0f + 219.0f * luma);
            // Four pixels share one colour sample, and the last one painted stays. The factors
            // keep it within 16 and 240: pure blue has luma 0.114, which gives 128 + 126.4 *
            // 0.886, or 240.
            frame.data[1][y / 2 * frame.linesize[1] + x / 2] =
                RoundToInt<std::uint8_t>(128.0f + 126.4f * (color.b - luma));
            frame.data[2][y / 2 * frame.linesize[2] + x / 2] =
                RoundToInt<std::uint8_t>(128.0f + 159.8f * (color.r - luma));
        }
    }
}

/// A major chord, struck note by note.
float Chime(float time) {
    float sound = 0.0f;
    for (const float pitch : {392.0f, 493.9f, 587.3f}) {
        // At 0.3 s the first note is 0.3 s old, the second 0.05, and the third at -0.2 must be
        // silent: before its start the exponential would make it louder, not softer.
        if (time > 0.0f)
            sound += 0.2f * std::exp(-2.5f * time) * std::sin(2.0f * kPi * pitch * time);
        time -= 0.25f;
    }
    return sound;
}

/// One stream of the file.
class Encoder {
public:
    Encoder(AVFormatContext& file, AVCodecID id, void (*configure)(AVCodecContext&))
        : file_(file),
          stream_(*avformat_new_stream(&file, nullptr)),
          codec_(Own(avcodec_alloc_context3(avcodec_find_encoder(id)), avcodec_free_context)) {
        configure(*codec_);
        // MP4 keeps the codec's setup in the file header and not in the packets; the encoder must
        // know before it is opened.
        codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(codec_.get(), nullptr, nullptr));
        Check(avcodec_parameters_from_context(stream_.codecpar, codec_.get()));
    }

    // Serves pictures and sound alike, as the sizes that do not apply are 0 in the codec. The time
    // stamp counts in the codec's time base: pictures for one, samples for the other.
    Owned<AVFrame> NewFrame(int timeStamp) const {
        Owned<AVFrame> frame = Own(av_frame_alloc(), av_frame_free);
        frame->pts = timeStamp;
        frame->format = stream_.codecpar->format;
        frame->width = codec_->width;
        frame->height = codec_->height;
        frame->nb_samples = codec_->frame_size;
        frame->ch_layout = codec_->ch_layout;
        Check(av_frame_get_buffer(frame.get(), 0));
        return frame;
    }

    /// Null ends the stream.
    void Write(const AVFrame* frame) {
        // One frame may yield no packet or several, since an encoder can hold frames back.
        Check(avcodec_send_frame(codec_.get(), frame));
        const Owned<AVPacket> packet = Own(av_packet_alloc(), av_packet_free);
        while (avcodec_receive_packet(codec_.get(), packet.get()) == 0) {
            // The file takes its length from the last packet's.
            if (packet->duration == 0) packet->duration = 1;
            // The muxer may choose another time base for the stream when it writes the header.
            av_packet_rescale_ts(packet.get(), codec_->time_base, stream_.time_base);
            packet->stream_index = stream_.index;
            // Takes over the packet's data and leaves it blank for the next round.
            Check(av_interleaved_write_frame(&file_, packet.get()));
        }
    }

private:
    AVFormatContext& file_;
    AVStream& stream_;
    Owned<AVCodecContext> codec_;
};

}  // namespace

void WriteFilm(const std::filesystem::path& file) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* opened = nullptr;
    Check(avformat_alloc_output_context2(&opened, nullptr, "mp4", nullptr));
    const Owned<AVFormatContext> output(opened, avformat_free_context);
    Encoder pictures(*output, AV_CODEC_ID_MPEG4, [](AVCodecContext& codec) {
        codec.width = kWidth;
        codec.height = kHeight;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, kFrameRate};
        codec.bit_rate = 2'000'000;
    });
    Encoder sound(*output, AV_CODEC_ID_AAC, [](AVCodecContext& codec) {
        codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec.sample_rate = kSampleRate;
        codec.time_base = {1, kSampleRate};
        av_channel_layout_default(&codec.ch_layout, 1);
    });
    Check(avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(output.get(), nullptr));

    for (int index = 0; index < kSeconds * kFrameRate; ++index) {
        const Owned<AVFrame> frame = pictures.NewFrame(index);
        Paint(*frame, static_cast<float>(index) / kFrameRate);
        pictures.Write(frame.get());
    }
    // The inner loop moves the sample on by whole frames, so the sound runs a little over: 130
    // frames of 1024 make 133,120 samples where three seconds need 132,300.
    for (int sample = 0; sample < kSeconds * kSampleRate;) {
        const Owned<AVFrame> frame = sound.NewFrame(sample);
        for (float& level :
             std::span(reinterpret_cast<float*>(frame->data[0]), frame->nb_samples)) {
            level = Chime(static_cast<float>(sample++) / kSampleRate);
        }
        sound.Write(frame.get());
    }
    // Brings out the packets still held back, which must be in the file before the trailer
    // completes it.
    pictures.Write(nullptr);
    sound.Write(nullptr);
    Check(av_write_trailer(output.get()));
    Check(avio_closep(&output->pb));
}
