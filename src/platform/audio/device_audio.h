#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/mixer.h"
#include "platform/audio/stand_in_sounds.h"

namespace platform::engine {
class World;
}

namespace platform::audio {

struct DeviceAudioOptions {
  // A clip NAME plays the file NAME.wav of this folder when there is one, else its stand-in.
  std::filesystem::path sounds_folder;
  int sample_rate = 48000;  // asked of the device; it may give another
  int buffer_frames = 512;  // per callback, about 11 ms at 48 kHz
};

// The backend that is heard: SDL's audio device, fed by a mixer on SDL's audio thread. The frame
// loop's events reach the mixer at its next buffer. Clips are found once and kept: a recorded
// file when one is there, the stand-in sound otherwise; a clip with neither plays nothing and is
// logged once.
class DeviceAudioBackend final : public AudioBackend {
 public:
  // The default device (or the one SDL_AUDIODRIVER names); null, with the reason in `error`,
  // when none can be opened.
  static std::unique_ptr<DeviceAudioBackend> Open(const DeviceAudioOptions& options,
                                                  std::string* error);
  ~DeviceAudioBackend() override;
  DeviceAudioBackend(const DeviceAudioBackend&) = delete;
  DeviceAudioBackend& operator=(const DeviceAudioBackend&) = delete;

  void Submit(const SoundEvent& event) override;
  double ClipLength(std::string_view clip) override;

  int sample_rate() const { return sample_rate_; }
  const std::string& driver() const { return driver_; }
  // Stereo frames handed to the device so far: where in its output the next event can start.
  std::uint64_t frames_mixed() const { return frames_mixed_.load(); }

 private:
  DeviceAudioBackend(DeviceAudioOptions options, bool quit_subsystem);
  static void Callback(void* self, std::uint8_t* stream, int length);
  std::shared_ptr<const ClipSamples> Find(std::string_view clip);
  std::shared_ptr<const ClipSamples> LoadFile(std::string_view clip);

  DeviceAudioOptions options_;
  std::uint32_t device_ = 0;
  int sample_rate_ = 0;
  std::string driver_;
  bool quit_subsystem_;
  // Main thread: the clips found so far (null for a missing one).
  std::map<std::string, std::shared_ptr<const ClipSamples>, std::less<>> clips_;
  // Handed from the main thread to the audio thread.
  std::mutex mutex_;
  std::vector<MixCommand> pending_;
  // Audio thread only.
  std::vector<MixCommand> taken_;
  Mixer mixer_;
  std::atomic<std::uint64_t> frames_mixed_{0};
};

// Gives the world its audio: the device when `want_device` and one opens, the recording backend
// otherwise (no device is never fatal). The choice is logged once.
void ChooseAudioBackend(engine::World& world, bool want_device, const DeviceAudioOptions& options);

}  // namespace platform::audio
