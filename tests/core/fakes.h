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
