/*
 * Reads one stream of a media file and decodes it with FFmpeg. Open picks the stream and prepares
 * its codec; Next then draws frames from the codec and calls Feed whenever it wants another
 * packet.
 */
#include "platform/video/stream_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace platform {

std::unique_ptr<StreamDecoder> StreamDecoder::Open(const std::filesystem::path& file, Kind kind) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* format = nullptr;
    // The prefix keeps a path with a colon in it from being taken for a protocol.
    if (avformat_open_input(&format, ("file:" + file.string()).c_str(), nullptr, nullptr) < 0)
        return nullptr;
    auto decoder = std::make_unique<StreamDecoder>();
    // Owned from here on, so the early returns below close the file.
    decoder->file_ = Own(format, avformat_close_input);

    const AVCodec* codec = nullptr;
    const AVMediaType type = kind == Kind::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    if (avformat_find_stream_info(format, nullptr) < 0) return nullptr;
    decoder->stream_ = av_find_best_stream(format, type, -1, -1, &codec, 0);
    if (decoder->stream_ < 0) return nullptr;

    decoder->codec_ = Own(avcodec_alloc_context3(codec), avcodec_free_context);
    decoder->packet_ = Own(av_packet_alloc(), av_packet_free);
    AVCodecContext* context = decoder->codec_.get();
    context->thread_count = 0;  // As many as the machine has.
    if (avcodec_parameters_to_context(context, format->streams[decoder->stream_]->codecpar) < 0 ||
        avcodec_open2(context, codec, nullptr) < 0) {
        return nullptr;
    }
    return decoder;
}

Owned<AVFrame> StreamDecoder::Next() {
    Owned<AVFrame> frame = Own(av_frame_alloc(), av_frame_free);
    while (true) {
        const int outcome = avcodec_receive_frame(codec_.get(), frame.get());
        if (outcome == 0) return frame;
        // EAGAIN means that the codec needs more input: a packet may yield no frame yet, or
        // several. Other outcomes, the end included, stop here.
        if (outcome != AVERROR(EAGAIN) || !Feed()) return nullptr;
    }
}

float StreamDecoder::TimeOf(const AVFrame& frame) const {
    // With a time base of 1/90000 and a start of 900, time stamp 4500 is due at 0.04 seconds.
    const AVStream& stream = *file_->streams[stream_];
    const double start =
        stream.start_time == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(stream.start_time);
    return static_cast<float>((static_cast<double>(frame.best_effort_timestamp) - start) *
                              av_q2d(stream.time_base));
}

/// Hands the codec the stream's next packet, or tells it that none will follow.
bool StreamDecoder::Feed() {
    // Passes over packets of other streams, releasing each before the next is read into the same
    // place.
    do {
        av_packet_unref(packet_.get());
        // The null packet makes the codec give out the frames it still holds back.
        if (av_read_frame(file_.get(), packet_.get()) < 0)
            return avcodec_send_packet(codec_.get(), nullptr) == 0;
    } while (packet_->stream_index != stream_);
    return avcodec_send_packet(codec_.get(), packet_.get()) == 0;
}

}  // namespace platform
