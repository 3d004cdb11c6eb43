/*
 * Runs baked sounds through the mixer's streams and checks the samples that come out. The first
 * two tests pull samples straight from an AudioStream, so they need no device and no waiting. The
 * last two open a device through SDL, whose driver is picked by environment variables that must be
 * set before Audio::OpenDevice. One of them reads back what the disk driver wrote, the other
 * expects the open to fail and the game to carry on.
 */
#include "platform/audio/audio.h"

#include <unistd.h>
#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "foundation/audio/audio_manager.h"
#include "platform/audio/audio_stream.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/engine/frame.h"
#include "support/game_test.h"
#include "support/scoped_environment.h"

namespace tg {
namespace {

using Samples = std::vector<float>;
using AudioTest = GameTest;

constexpr int kSamplesPerSecond = AudioStream::kSampleRate * AudioStream::kChannels;

// The length is rounded to whole frames before it is multiplied by the channels, so a buffer can't
// end in the middle of a frame.
Samples Next(AudioStream& stream, float seconds) {
  Samples samples(std::lround(seconds * AudioStream::kSampleRate) * AudioStream::kChannels);
  stream.Fill(samples);
  return samples;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST_F(AudioTest, AStreamLoopsWithoutAGapHoldsItsPlaceAndFadesOutWhenStopped) {
  const auto file = BakedFolder() / "sound/door_open.ogg";
  AudioStream once(file, 1, false), looping(file, 1, true);
  // Five seconds outlast the clip, so the buffer ends in silence. With that trimmed off, the size
  // of `whole` is the offset at which the second round of the loop must begin.
  Samples whole = Next(once, 5);
  EXPECT_TRUE(once.IsOver());
  while (whole.back() == 0) whole.pop_back();

  looping.paused = true;
  EXPECT_EQ(Peak(Next(looping, 1)), 0);
  looping.paused = false;
  // An empty request must not move the stream on: the next fill still has to begin with the clip's
  // first sample.
  Next(looping, 0);
  const Samples twice = Next(looping, 5);
  EXPECT_TRUE(std::equal(whole.begin(), whole.end(), twice.begin()));
  EXPECT_TRUE(std::equal(whole.begin(), whole.end(), twice.begin() + whole.size()));

  // Stopping fades out: the next two seconds still hold sound, but the stream is over by their
  // end.
  looping.stopped = true;
  EXPECT_GT(Peak(Next(looping, 2)), 0);
  EXPECT_TRUE(looping.IsOver());
}

TEST_F(AudioTest, EveryBakedSoundIsAudibleAndUnclippedWithCleanEnds) {
  for (const AudioPackClip& pack : AudioPackClip::All()) {
    SCOPED_TRACE(pack.name);
    AudioStream stream(pack.audioClip.file, 1, false);
    const Samples samples = Next(stream, pack.audioClip.length);
    EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.01), testing::Lt(0.99)));
    // Both samples belong to the first channel. A loop may end anywhere near its start, while
    // other sounds need both ends near zero: ends of 0.20 and 0.21 suit a loop, but add up to 0.41
    // otherwise.
    const float first = samples.front(), last = samples[samples.size() - AudioStream::kChannels];
    EXPECT_LT(pack.loop ? std::abs(first - last) : std::abs(first) + std::abs(last), 0.03);
  }
}

// SDL's "disk" driver writes what would be heard to a file.
TEST_F(AudioTest, ACrowdOfSoundsReachesTheDeviceWithoutClipping) {
  const std::string heard = fmt::format("{}heard-{}.raw", testing::TempDir(), getpid());
  const ScopedEnvironment driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", heard);
  Audio::OpenDevice();
  ASSERT_THAT(TakeLog(), testing::IsEmpty());

  for (int i = 0; i < 40; ++i) AudioManager::PlaySoundStatic("door_close", true);
  // Waits for one more second of sound, counted in bytes, for at most about 20 seconds (1000 tries
  // of 20 ms).
  const auto enough = std::filesystem::file_size(heard) + sizeof(float) * kSamplesPerSecond;
  for (int tries = 0; tries < 1000 && std::filesystem::file_size(heard) < enough; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EndRun();

  const std::string bytes = ReadFile(heard);
  std::filesystem::remove(heard);
  // The division rounds down, so a float cut off at the end of the file is left out of the copy.
  Samples samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), std::span(samples).size_bytes());
  // The lower bound shows that the crowd really was loud, without which staying below 1 would
  // prove little.
  EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.9), testing::Lt(1)));
}

TEST_F(AudioTest, WithoutADeviceTheGameWarnsAndPlaysOn) {
  const ScopedEnvironment driver("SDL_AUDIODRIVER", "none");
  Audio::OpenDevice();
  EXPECT_EQ(Log::ErrorCount(), 0);
  EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::StartsWith("Playing without sound")));
  EXPECT_TRUE(AudioManager::PlaySoundStatic("click_ui")->IsPlaying());
}

}  // namespace
}  // namespace tg
