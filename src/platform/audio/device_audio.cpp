/*
 * Plays sound events through an SDL audio device, and decides whether a world uses that device or
 * keeps its recording backend. Submit runs on the caller's thread: it resolves the clip to
 * samples, from the cache, a WAV file or a generated sound, and queues a command. SDL's audio
 * thread takes the queue in Callback, applies it to the mixer and fills the stream. The mutex
 * guards only the queue handed between them; once the device runs, the mixer belongs to the audio
 * thread and the clip cache to the submitting side.
 */
#include "platform/audio/device_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/render/window_libraries.h"

namespace platform::audio {
namespace {

constexpr const char* kTag = "audio";

// ALSA's library prints its own errors to stderr while SDL probes for a device (eight lines on a
// machine without sound). While the device opens its error handler is a silent one; what went
// wrong is still told, once, by our own log line. The library is the one SDL loads by name, so
// nothing links against it; without it there is nothing to silence.
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

class QuietAlsa {
 public:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  // Each step may fail quietly: without the library or the symbol the members stay null, and the
  // destructor skips what was never done.
  QuietAlsa() {
    library_ = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library_) return;
    set_handler_ = reinterpret_cast<int (*)(Handler)>(
        ::dlsym(library_, "snd_lib_error_set_handler"));
    if (set_handler_) set_handler_(&SilentAlsaError);
  }
  ~QuietAlsa() {
    if (set_handler_) set_handler_(nullptr);  // the library's own handler again
    if (library_) ::dlclose(library_);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  void* library_ = nullptr;
  int (*set_handler_)(Handler) = nullptr;
};

// Clip names come from the code, but only plain names ever become file names.
bool PlainName(std::string_view name) {
  // Dots and slashes are refused, so "door_open-2" passes while "../door" can't lead out of the
  // sounds folder. The unsigned char parameter matters, as isalnum is undefined for negative
  // values.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '-';
  });
}

}  // namespace

std::unique_ptr<DeviceAudioBackend> DeviceAudioBackend::Open(const DeviceAudioOptions& options,
                                                             std::string* error) {
  const auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (std::string missing; !platform::render::WindowLibrariesAvailable(&missing)) return fail(missing);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Lives until Open returns, so it covers both the subsystem start and the device opening.
  const QuietAlsa quiet;
  // Remembers whether this call starts the subsystem, so that audio already started elsewhere is
  // not shut down by this backend.
  const bool started = SDL_WasInit(SDL_INIT_AUDIO) == 0;
  if (started && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return fail(std::string("cannot start SDL audio: ") + SDL_GetError());
  }
  SDL_AudioSpec want{};
  want.freq = options.sample_rate > 0 ? options.sample_rate : 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // The clamp also makes the cast lossless: 0 becomes 64 and 100000 becomes 8192, which fits 16
  // bits.
  want.samples = static_cast<Uint16>(std::clamp(options.buffer_frames, 64, 8192));
  want.callback = &DeviceAudioBackend::Callback;
  SDL_AudioSpec have{};
  // The backend is made before the device runs, so the callback's `this` is set in advance.
  std::unique_ptr<DeviceAudioBackend> backend(new DeviceAudioBackend(options, started));
  want.userdata = backend.get();
  // Only the rate and the buffer size may differ from the request. SDL converts any other
  // difference, so Callback can count on stereo floats.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device == 0) {
    std::string why = std::string("cannot open an audio device: ") + SDL_GetError();
    // The subsystem is shut down just below, so the destructor, which runs on return, must not do
    // it a second time.
    backend->quit_subsystem_ = false;
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(std::move(why));
  }
  backend->device_ = device;
  backend->sample_rate_ = have.freq;
  // The mixer needs the rate the device really got. Replacing it without the lock works because
  // SDL opens devices paused and no callback runs yet.
  backend->mixer_ = Mixer(have.freq);
  const char* driver = SDL_GetCurrentAudioDriver();
  backend->driver_ = driver ? driver : "";
  // From here on the audio thread may call Callback, so everything it reads must be set above.
  SDL_PauseAudioDevice(device, 0);
  return backend;
}

DeviceAudioBackend::DeviceAudioBackend(DeviceAudioOptions options, bool quit_subsystem)
    : options_(std::move(options)), quit_subsystem_(quit_subsystem), mixer_(0) {}

DeviceAudioBackend::~DeviceAudioBackend() {
  // Closing waits for the audio thread, which uses the mixer.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (quit_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DeviceAudioBackend::Callback(void* self, std::uint8_t* stream, int length) {
  auto& backend = *static_cast<DeviceAudioBackend*>(self);
  {
    // The lock covers just the swap, so a submitter never waits for mixing. taken_ was cleared by
    // the previous call, so pending_ comes back empty but with its capacity kept.
    std::lock_guard lock(backend.mutex_);
    backend.taken_.swap(backend.pending_);
  }
  for (const MixCommand& command : backend.taken_) backend.mixer_.Apply(command);
  backend.taken_.clear();
  // A frame is two floats, 8 bytes: a stream of 8192 bytes holds 1024 frames.
  const int frames = length / static_cast<int>(2 * sizeof(float));
  backend.mixer_.Mix(reinterpret_cast<float*>(stream), frames);
  backend.frames_mixed_ += static_cast<std::uint64_t>(frames);
}

void DeviceAudioBackend::Submit(const SoundEvent& event) {
  MixCommand command{event, nullptr};
  if (event.kind == SoundEvent::Kind::kPlay || event.kind == SoundEvent::Kind::kPlayOneShot) {
    // Done before the lock is taken, because a first use may read and convert a file, and the
    // audio thread would wait for it.
    command.samples = Find(event.clip);
  }
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(command));
}

double DeviceAudioBackend::ClipLength(std::string_view clip) {
  const auto samples = Find(clip);
  return samples ? samples->length() : 0;
}

// Looks in the cache, then for a file, then for a generated sound, so a file takes precedence over
// a generated one.
std::shared_ptr<const ClipSamples> DeviceAudioBackend::Find(std::string_view clip) {
  if (auto it = clips_.find(clip); it != clips_.end()) return it->second;
  std::shared_ptr<const ClipSamples> samples = LoadFile(clip);
  if (!samples) {
    if (auto made = MakeStandInSound(clip, sample_rate_)) {
      samples = std::make_shared<const ClipSamples>(std::move(*made));
    }
  }
  if (!samples) {
    LogOnce(LogLevel::kWarning, kTag, clip,
            "clip '" + std::string(clip) + "' is missing; it plays nothing");
  }
  // A null result is stored too, so a missing clip is not searched for on disk at each play.
  clips_.emplace(std::string(clip), samples);
  return samples;
}

std::shared_ptr<const ClipSamples> DeviceAudioBackend::LoadFile(std::string_view clip) {
  if (options_.sounds_folder.empty() || !PlainName(clip)) return nullptr;
  const std::filesystem::path path = options_.sounds_folder / (std::string(clip) + ".wav");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &bytes)) {
    LogWarning(kTag, "cannot read " + path.string() + ": " + SDL_GetError());
    return nullptr;
  }
  // To mono float at the device's rate.
  SDL_AudioCVT cvt;
  std::shared_ptr<ClipSamples> out;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1,
                        sample_rate_) >= 0) {
    // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes
    // with a len_mult of 4 need 4000.
    std::vector<Uint8> buffer(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult));
    std::copy(data, data + bytes, buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) == 0) {
      out = std::make_shared<ClipSamples>();
      out->sample_rate = sample_rate_;
      const auto* floats = reinterpret_cast<const float*>(buffer.data());
      // len_cvt is the converted size in bytes: 4000 bytes are 1000 mono samples.
      out->samples.assign(floats, floats + cvt.len_cvt / static_cast<int>(sizeof(float)));
    }
  }
  SDL_FreeWAV(data);
  if (!out) LogWarning(kTag, "cannot convert " + path.string() + ": " + SDL_GetError());
  return out;
}

// Each early return leaves the world's current backend in place, so a missing device costs the
// sound but doesn't stop the program.
void ChooseAudioBackend(engine::World& world, bool want_device, const DeviceAudioOptions& options) {
  Audio& audio = Audio::Of(world);
  if (!want_device) {
    LogInfo(kTag, "no window: sounds are recorded, not played");
    return;
  }
  std::string error;
  auto backend = DeviceAudioBackend::Open(options, &error);
  if (!backend) {
    LogWarning(kTag, error + "; sounds are recorded, not played");
    return;
  }
  LogInfo(kTag, "playing through SDL's " + backend->driver() + " driver at " +
                    std::to_string(backend->sample_rate()) + " Hz");
  audio.set_backend(std::move(backend));
}

}  // namespace platform::audio
