/*
 * Handles the raising, lighting and naming of a card that is clicked. The raised card lives in the
 * session store rather than in a member, so a click on one card can lower another; OnClick reads
 * that store, lowers the remembered card and then overwrites it. DaSang and LaLaDau act as latches
 * that make later dimming or depth calls do nothing.
 */
#include "games/chan/chan_card.h"

#include <any>

#include "core/session/lop_luu_tru_chung.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/anim/tweener.h"

namespace games::chan {
namespace {

constexpr std::string_view kTag = "ChanCard";

// The raised card the session store remembers; empty when none or when it is gone.
platform::engine::Ref<ChanCard> LaBaiTruoc() {
  // The pointer form of any_cast gives null for an empty store or one holding another type, so
  // neither throws and both read as no card.
  auto& stored = core::LopLuuTruChung::getInst().LaBaiTruoc;
  if (auto* ref = std::any_cast<platform::engine::Ref<ChanCard>>(&stored)) return *ref;
  return {};
}

void NhoLaBaiTruoc(ChanCard* card) {
  auto& stored = core::LopLuuTruChung::getInst().LaBaiTruoc;
  if (card) {
    stored = platform::engine::Ref<ChanCard>(card);
  } else {
    stored.reset();
  }
}

}  // namespace

void ChanCard::PlayPosition(bool forward) {
  if (auto* t = GetComponent<platform::ui::TweenPosition>()) t->Play(forward);
}

void ChanCard::OnClick() {
  if (auto previous = LaBaiTruoc(); previous && previous->object().name() != object().name()) {
    previous->PlayPosition(false);
    previous->DuocChon = false;
  }
  // Stored only after the earlier card was read and lowered, since this overwrites the sole
  // reference to it.
  NhoLaBaiTruoc(this);
  if (DuocChon) {
    PlayPosition(false);
    NhoLaBaiTruoc(nullptr);
    DuocChon = false;
  } else {
    PlayPosition(true);
    DuocChon = true;
  }
}

// Example: "a_x_2" gives mRank "1" and mSuitName "x", the part after a second underscore being
// dropped. tenbai keeps the full "a_x_2", so sosanh matches the raw name and not the converted
// rank.
void ChanCard::createInfo(std::string_view name) {
  if (name.empty()) return;
  const auto cut = name.find('_');
  if (cut == std::string_view::npos) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "no underscore",
                      "a card name without \"_\" is not a rank and a suit; it is ignored");
    return;
  }
  tenbai = std::string(name);
  const std::string_view rank = name.substr(0, cut);
  mRank = rank == "a" ? "1" : std::string(rank);
  const std::string_view rest = name.substr(cut + 1);
  mSuitName = std::string(rest.substr(0, rest.find('_')));
}

void ChanCard::setActive(bool on) {
  if (cardUI) cardUI->object().SetActive(on);
  if (card) card->SetActive(on);
}

void ChanCard::setActiveBorder(bool on) {
  if (border_card) border_card->object().SetActive(on);
}

void ChanCard::setActiveMask(bool on) {
  if (mask) mask->object().SetActive(on);
  if (!on) DaSang = false;
}

void ChanCard::mobaidi() {
  if (DaSang) return;
  setActiveBorder(false);
  if (mask) mask->object().SetActive(true);
}

void ChanCard::sangbai() {
  DaSang = true;
  setActiveBorder(true);
  // Switches the mask directly because setActiveMask(false) would clear the DaSang set above, and
  // the next mobaidi would dim the card.
  if (mask) mask->object().SetActive(false);
}

void ChanCard::DeptLaBaiDau() {
  LaLaDau = true;
  if (cardUI) cardUI->set_depth(10);
}

void ChanCard::DeptLaBaiHai() {
  // A card marked by DeptLaBaiDau stays at depth 10, whichever order the two calls come in.
  if (!LaLaDau && cardUI) cardUI->set_depth(11);
}

void ChanCard::setUIPos(Vec3 v) {
  if (cardUI) cardUI->object().set_local_position(v);
}

void ChanCard::removeUI() {
  if (cardUI) world().Destroy(&cardUI->object());
  if (border_card) world().Destroy(&border_card->object());
}

}  // namespace games::chan
