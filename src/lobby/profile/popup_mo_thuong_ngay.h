#pragma once

// The daily reward: nine face-down cards; the player picks one, the server answers with the
// reward of that card and of the eight others, the cards turn over one by one, and the chosen
// reward flies to the collect button, where it is added. Built by the lobby controller; destroyed
// once hidden.

#include <cstdint>
#include <string_view>
#include <vector>

#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

class Popup_MoThuongNgay : public platform::engine::Component, public net::IPopup_MoThuongNgay {
 public:
  static constexpr std::string_view kTemplate = "Popup_MoThuongNgay";
  static constexpr int kCards = 9;
  template <class T>
  using Ref = platform::engine::Ref<T>;

  std::vector<Ref<platform::ui::SkeletalAnimation>> goItems;
  std::vector<Ref<platform::ui::Sprite>> listSprKTrung;
  std::vector<Ref<platform::ui::Label>> ListLblKTrung;
  Ref<platform::ui::SkeletalAnimation> goItemsTrung;
  Ref<platform::ui::Sprite> sprVatPham;
  Ref<platform::ui::Label> lblItemsName;
  Ref<platform::engine::Object> panelVatPhamKTrung;
  Ref<platform::engine::Object> btnClaim;
  Ref<platform::engine::Object> lblHuongDan;
  Ref<platform::engine::Object> GoContent;
  int32_t idHom = 0;
  int theChon = -1;
  int64_t loaiThuong = -1;
  int64_t giaTriThuong = 0;

  void SetRuong(int32_t id);
  void ClickMoThe(int card);
  void MoThuongNgay(const net::OperationResponse& r) override;
  void ClickClaim();
  void Close();

  bool waiting() const { return waiting_; }
  bool credited() const { return credited_; }

 protected:
  void OnDisable() override;

 private:
  void KhoaCacThe(bool locked);
  platform::engine::Routine LatCacTheConLai(std::vector<int64_t> kinds,
                                            std::vector<int64_t> amounts);
  platform::engine::Routine ChayHieuUngMoThe();
  // Adds the chosen reward, once.
  void CongThuong();

  bool waiting_ = false;
  bool granted_ = false;
  bool credited_ = false;
};

}  // namespace lobby
