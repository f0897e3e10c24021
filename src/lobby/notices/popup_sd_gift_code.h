#pragma once

// Gift codes: the gift-code popup (a code input with its redeem button, the fan page link, and
// the codes the server set aside for the player, each with a receive button) and the
// reward-received popup (up to three reward slots with a collect button), which also shows the
// gold the server granted the player outside play.

#include <cstdint>
#include <string>
#include <vector>

#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

// A row of the received codes (template "prefabGiftcode").
class ItemGiftcode : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "prefabGiftcode";

  platform::engine::Ref<platform::ui::Label> lblContent;
  platform::engine::Ref<platform::ui::Label> lblNgayGui;
  platform::engine::Ref<platform::engine::Object> btnNhan;
  std::string maGift;

  void SetContent(const std::string& code, const std::string& content, const std::string& date);
  void ClickNhan();
};

// The gift-code popup (template "Popup_SDGift").
class Popup_SDGiftCode : public platform::engine::Component, public net::IPopup_SDGiftCode {
 public:
  static constexpr const char* kTemplate = "Popup_SDGift";
  // The client setting holding the fan page's address; without it the fan page button is hidden.
  static constexpr std::string_view kFanpageSetting = "fanpage_url";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::ui::InputField> inputma;
  std::string linkfanpage;
  Ref<platform::engine::Object> lblKcoGC;
  Ref<platform::ui::Toggle> togNhap;
  Ref<platform::ui::Toggle> togNhan;
  Ref<platform::engine::Object> scrollGC;
  Ref<platform::engine::Object> btnVaoFanpage;

  void ClickDoiThuong();
  void ClickGCNhan();
  void VaoFanpage();
  void ClickTat();
  void ThietLapDSMaThuong(const net::OperationResponse& r) override;

 protected:
  void Awake() override;
  void OnDisable() override;
};

// The reward-received popup (template "Popup_Giftcode").
class Panel_DoiMaGiftCode : public platform::engine::Component, public net::IPanel_DoiMaGiftCode {
 public:
  static constexpr const char* kTemplate = "Popup_Giftcode";
  template <class T>
  using Ref = platform::engine::Ref<T>;

  Ref<platform::engine::Object> ItemPhanThuong1;
  Ref<platform::engine::Object> ItemPhanThuong2;
  Ref<platform::engine::Object> ItemPhanThuong3;
  Ref<platform::ui::Sprite> phanthuong1;
  Ref<platform::ui::Sprite> phanthuong2;
  Ref<platform::ui::Sprite> phanthuong3;
  Ref<platform::ui::Label> lbl1;
  Ref<platform::ui::Label> lbl2;
  Ref<platform::ui::Label> lbl3;
  Ref<platform::engine::Object> aniNen;
  Ref<platform::engine::Object> goNhanQua;  // the collect button, with its label
  Ref<platform::ui::Label> lblLyDo;
  bool laQuaGiftCode = false;
  int64_t soTienCong = 0;

  // A redeemed code's rewards; kinds outside 1..3 are skipped.
  void SetContent(const std::vector<int32_t>& kinds, const std::vector<int64_t>& amounts) override;
  // A gold grant of the server, with its reason.
  void ThietLapCongGoldTuServer(int64_t amount, const std::string& reason);
  void ClickNhanThuong();

 private:
  Ref<platform::engine::Object> Slot(size_t i) const;
  Ref<platform::ui::Sprite> SlotSprite(size_t i) const;
  Ref<platform::ui::Label> SlotLabel(size_t i) const;
  void SetCollectLabel(const std::string& text);
  void Show();
};

void RegisterGiftCodeTemplates(platform::engine::Resources& resources);

}  // namespace lobby
