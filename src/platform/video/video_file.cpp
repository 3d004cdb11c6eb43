/*
 * Plays the pictures of an mp4 file into a texture, decoding one picture ahead. Open decodes the
 * first picture into next, and its size fixes that of the output. Show moves next into due for as
 * long as its time has come, then converts only the last one taken. FFmpeg's objects live in
 * State, each with an owner that frees it.
 */
#include "platform/video/video_file.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace tg {
namespace {

/// A video that can't be decoded in time runs slowly, so that the game does not.
constexpr int kMostPicturesAtOnce = 4;

template <auto Free>
struct Freeing {
  // These functions take the address of a pointer and set it to null, which here touches only the
  // local copy.
  void operator()(auto* pointer) const { Free(&pointer); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;
using Picture = Owned<AVFrame, av_frame_free>;

bool Fits(const AVFrame& picture) {
  return std::max(picture.width, picture.height) <= Texture::kLargest;
}

}  // namespace

struct VideoFile::State {
  bool OpenStream(const std::filesystem::path& file);
  bool DecodeNext();
  double TimeOfNext() const;
  void Convert(Texture& target);

  Owned<AVFormatContext, avformat_close_input> container;
  Owned<AVCodecContext, avcodec_free_context> decoder;
  Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
  std::unique_ptr<SwsContext, decltype(&sws_freeContext)> converter{nullptr, sws_freeContext};
  Picture due{av_frame_alloc()}, next{av_frame_alloc()}, rgba{av_frame_alloc()};
  int stream = 0;
  int64_t firstStamp = 0;
  bool hasNext = false;
};

bool VideoFile::State::OpenStream(const std::filesystem::path& file) {
  // Naming the format keeps a playlist in disguise from leading to other files or addresses.
  AVFormatContext* opened = nullptr;
  // The prefix keeps a colon in the path from being read as the end of a protocol name.
  const std::string address = "file:" + file.string();
  if (avformat_open_input(&opened, address.c_str(), av_find_input_format("mp4"), nullptr) < 0)
    return false;
  // Ownership begins only here, as a failed open has already freed its context.
  container.reset(opened);

  const AVCodec* codec = nullptr;
  stream = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (stream < 0) return false;
  decoder.reset(avcodec_alloc_context3(codec));
  // Limits the area before anything is decoded. Fits checks the sides afterwards, since a long,
  // thin picture can pass by area.
  decoder->max_pixels = int64_t{Texture::kLargest} * Texture::kLargest;
  return avcodec_parameters_to_context(decoder.get(), opened->streams[stream]->codecpar) >= 0 &&
         avcodec_open2(decoder.get(), codec, nullptr) >= 0;
}

bool VideoFile::State::DecodeNext() {
  while (true) {
    const int received = avcodec_receive_frame(decoder.get(), next.get());
    // EAGAIN means that the decoder needs another packet. Any other code but 0 is the end or an
    // error, and both stop the video.
    if (received != AVERROR(EAGAIN)) return received == 0 && Fits(*next);

    int sent = 0;
    if (av_read_frame(container.get(), packet.get()) < 0) {
      sent = avcodec_send_packet(decoder.get(), nullptr);  // asks for the pictures held back
    } else if (packet->stream_index == stream) {
      sent = avcodec_send_packet(decoder.get(), packet.get());
    }
    // Each packet that was read has to be let go, including those of other streams, which are
    // passed over with sent still at 0.
    av_packet_unref(packet.get());
    if (sent < 0) return false;
  }
}

double VideoFile::State::TimeOfNext() const {
  // With a time base of 1/600, a stamp of 620 after a first one of 20 is 1 second.
  return (double(next->best_effort_timestamp) - double(firstStamp)) *
         av_q2d(container->streams[stream]->time_base);
}

void VideoFile::State::Convert(Texture& target) {
  // The call reuses the old converter or frees it, so the pointer must give it up first. A picture
  // whose size changes midway is scaled to that of the first.
  converter.reset(sws_getCachedContext(converter.release(), due->width, due->height,
                                       AVPixelFormat(due->format), rgba->width, rgba->height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  // The converter needs padded rows, which a texture does not have.
  if (!converter || sws_scale(converter.get(), due->data, due->linesize, 0, due->height, rgba->data,
                              rgba->linesize) < 0)
    return;
  for (int y = 0; y < rgba->height; ++y) {
    const std::span<uint32_t> row = target.Row(y);
    // Rows in the frame may be longer than their pixels, so each is copied at the texture's width.
    // The target has to have the dimensions that Size gives.
    std::memcpy(row.data(), rgba->data[0] + ptrdiff_t{y} * rgba->linesize[0], row.size_bytes());
  }
}

VideoFile::VideoFile() : state(std::make_unique<State>()) {}

VideoFile::~VideoFile() = default;

std::unique_ptr<VideoFile> VideoFile::Open(const std::filesystem::path& file) {
  av_log_set_level(AV_LOG_QUIET);
  std::unique_ptr<VideoFile> video(new VideoFile);
  State& state = *video->state;
  if (!state.OpenStream(file) || !state.DecodeNext()) return nullptr;
  state.hasNext = true;
  state.firstStamp = state.next->best_effort_timestamp;
  state.rgba->format = AV_PIX_FMT_RGBA;
  state.rgba->width = state.next->width;
  state.rgba->height = state.next->height;
  if (av_frame_get_buffer(state.rgba.get(), 0) < 0) return nullptr;
  return video;
}

glm::ivec2 VideoFile::Size() const { return {state->rgba->width, state->rgba->height}; }

void VideoFile::Show(double seconds, Texture& target) {
  int taken = 0;
  // After four pictures the rest wait for later calls. If none has come due, the texture keeps
  // what it shows.
  for (; taken < kMostPicturesAtOnce && state->hasNext && state->TimeOfNext() <= seconds; ++taken) {
    // The swap also hands the old picture's frame to the decoder to be filled again.
    std::swap(state->due, state->next);
    state->hasNext = state->DecodeNext();
  }
  if (taken > 0) state->Convert(target);
}

}  // namespace tg
