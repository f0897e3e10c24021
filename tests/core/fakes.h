#pragma once

#include <string>
#include <vector>

#include "core/ui_hooks.h"

namespace core::testing {

struct ShownToast {
  std::string text;
  float seconds = 0;
};

class RecordingToast : public IToastSink {
 public:
  void Show(std::string_view text, float seconds) override {
    shown.push_back({std::string(text), seconds});
  }
  std::vector<ShownToast> shown;
};

class RecordingMessageBox : public IMessageBox {
 public:
  void Show(MessageBoxRequest request) override { shown.push_back(std::move(request)); }
  std::vector<MessageBoxRequest> shown;
};

}  // namespace core::testing

#include <optional>

#include "core/session/avatar.h"

namespace core::testing {

// Records each download; a test finishes them by index with a picture or a failure.
class FakePictureLoader : public IPictureLoader {
 public:
  struct Pending {
    std::string url;
    Done done;
    bool cancelled = false;
  };

  Request Load(const std::string& url, Done done) override {
    auto pending = std::make_shared<Pending>(Pending{url, std::move(done)});
    requests.push_back(pending);
    return Request([pending] { pending->cancelled = true; });
  }

  // Downloads asked for and neither finished nor cancelled.
  int open() const {
    int n = 0;
    for (const auto& r : requests) n += (!r->cancelled && r->done) ? 1 : 0;
    return n;
  }

  // Finishes request `index` as the loader would (the callback is taken out before it runs and
  // is dropped when the request was cancelled).
  void Finish(std::size_t index, std::optional<platform::services::Picture> picture) {
    auto& r = *requests.at(index);
    Done done = std::exchange(r.done, nullptr);
    if (!r.cancelled && done) done(std::move(picture));
  }

  static platform::services::Picture Sized(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 0xff)};
  }

  std::vector<std::shared_ptr<Pending>> requests;
};

}  // namespace core::testing
