#pragma once

// Device seams: vibration, the URL opener, the picture picker and the device facts. Each has an
// interface, a desktop implementation and a recording fake.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/main_thread_queue.h"
#include "platform/services/web/picture.h"

namespace platform::services {

// ---- Vibration ----

class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual void Vibrate() = 0;
};

class DesktopVibration : public Vibration {
 public:
  void Vibrate() override {}  // a desktop has nothing to shake
};

class FakeVibration : public Vibration {
 public:
  void Vibrate() override { ++count; }
  int count = 0;
};

// ---- URL opener ----

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the URL was refused or could not be handed on.
  virtual bool OpenUrl(std::string_view url) = 0;
};

// The schemes the client may open: http and https (with a host) and the messenger's own
// "fb-messenger://" links; nothing with white space or control characters. file:, javascript:,
// data: and every other scheme are refused.
bool IsOpenableUrl(std::string_view url);

// Hands the URL to the desktop's opener ("xdg-open" by default) as one argument of a directly
// spawned process: no shell sees it, so nothing in the URL can run a command.
class DesktopUrlOpener : public UrlOpener {
 public:
  explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  bool OpenUrl(std::string_view url) override;

 private:
  std::string program_;
};

class FakeUrlOpener : public UrlOpener {
 public:
  // Records URLs that pass IsOpenableUrl, as the desktop would open them.
  bool OpenUrl(std::string_view url) override;
  std::vector<std::string> opened;
  std::vector<std::string> refused;
  bool fail = false;
};

// ---- Picture picker ----

struct PickedPicture {
  Picture picture;
  std::string path;
};

class PicturePicker {
 public:
  virtual ~PicturePicker() = default;
  // `done` runs on the main thread with the chosen picture, or std::nullopt when the player
  // cancelled or the file was not a picture.
  virtual void PickPicture(std::function<void(std::optional<PickedPicture>)> done) = 0;
};

// The desktop picks a file path (from `choose_path`: a file dialog, a command-line argument, a
// test), reads the file (up to `max_bytes`) and decodes it.
class DesktopPicturePicker : public PicturePicker {
 public:
  using ChoosePath = std::function<std::optional<std::filesystem::path>()>;
  DesktopPicturePicker(MainThreadQueue& queue, ChoosePath choose_path,
                       size_t max_bytes = 16u << 20);
  void PickPicture(std::function<void(std::optional<PickedPicture>)> done) override;

 private:
  MainThreadQueue& queue_;
  ChoosePath choose_path_;
  size_t max_bytes_;
};

class FakePicturePicker : public PicturePicker {
 public:
  void PickPicture(std::function<void(std::optional<PickedPicture>)> done) override;
  // Finishes the open pick.
  void Answer(std::optional<PickedPicture> picked);
  bool picking() const { return static_cast<bool>(pending_); }
  int picks = 0;

 private:
  std::function<void(std::optional<PickedPicture>)> pending_;
};

// ---- Device facts ----

enum class NetworkReachability {
  kNotReachable = 0,
  kViaCarrierDataNetwork = 1,
  kViaLocalAreaNetwork = 2,
};

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  // Stable across runs on this device, and not the raw machine id.
  virtual std::string UniqueId() = 0;
  virtual std::string Model() = 0;
  virtual std::string Name() = 0;
  virtual std::string OperatingSystem() = 0;
  // The local zone's offset from UTC now, in hours (7 for Vietnam, 5.5 for India).
  virtual double UtcOffsetHours() = 0;
  virtual NetworkReachability Reachability() = 0;
};

// UniqueId is the first 32 hex digits of SHA-256(salt, machine id) where the machine id is
// /etc/machine-id (or the D-Bus one); without one, a random id kept in `data_folder`. Model from
// the firmware's product name, Name from the host name, OperatingSystem from uname and
// os-release, reachability from the network interfaces that are up (loopback aside).
class DesktopDeviceInfo : public DeviceInfo {
 public:
  struct Options {
    std::string salt = "casino-client/device-id";
    std::filesystem::path machine_id_file = "/etc/machine-id";
    std::filesystem::path data_folder;  // for the fallback id
  };
  DesktopDeviceInfo() : DesktopDeviceInfo(Options{}) {}
  explicit DesktopDeviceInfo(Options options) : options_(std::move(options)) {}

  std::string UniqueId() override;
  std::string Model() override;
  std::string Name() override;
  std::string OperatingSystem() override;
  double UtcOffsetHours() override;
  NetworkReachability Reachability() override;

 private:
  Options options_;
  std::optional<std::string> unique_id_;
};

class FakeDeviceInfo : public DeviceInfo {
 public:
  std::string UniqueId() override { return unique_id; }
  std::string Model() override { return model; }
  std::string Name() override { return name; }
  std::string OperatingSystem() override { return operating_system; }
  double UtcOffsetHours() override { return utc_offset_hours; }
  NetworkReachability Reachability() override { return reachability; }

  std::string unique_id = "0123456789abcdef0123456789abcdef";
  std::string model = "Test Model";
  std::string name = "test-device";
  std::string operating_system = "Android OS 13 / API-33";
  double utc_offset_hours = 7;
  NetworkReachability reachability = NetworkReachability::kViaLocalAreaNetwork;
};

}  // namespace platform::services
