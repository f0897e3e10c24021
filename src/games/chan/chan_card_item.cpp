/*
 * Drives one card widget through tweeners that Awake finds on its own object. A typical motion
 * rewinds the tweener forwards, writes its end points and duration, samples the start so the card
 * shows there at once, and samples the end too when the duration is zero. Settings stay on the
 * tweeners between calls, so onSortCard runs with a duration left by an earlier motion, and
 * onSelectCard relies on the raised place that DatQuat stored.
 */
#include "games/chan/chan_card_item.h"

#include "platform/engine/world.h"

namespace games::chan {
namespace {

using platform::engine::Object;
using platform::engine::Vec3;
using platform::ui::Tweener;

// At the start, playing forwards (the toolkit's reset keeps the direction last played).
void DatVeDau(Tweener& t) {
  // The direction comes first: after onSelectCard(false) the tween runs backwards, and a reset in
  // that direction would put it at its far end.
  t.PlayForward();
  t.ResetToBeginning();
}

// A tween of no duration lands at once; the toolkit finishes it on the next frame.
void ChayNgayNeuTucThi(Tweener& t) {
  if (t.duration <= 0) t.Sample(1, false);
}

}  // namespace

void ChanCardItem::Awake() {
  Position = GetComponent<platform::ui::TweenPosition>();
  Scale = GetComponent<platform::ui::TweenScale>();
  Rotation = GetComponent<platform::ui::TweenRotation>();
  Tweenalpha = GetComponent<platform::ui::TweenAlpha>();
  boxclider = GetComponent<platform::ui::BoxCollider>();
  // A picture already wired by the template is kept; the lookup only serves a widget without one.
  if (!Background) Background = GetComponent<platform::ui::Sprite>();
}

void ChanCardItem::ThietLap() {
  object().SetActive(true);
  for (Tweener* t :
       {static_cast<Tweener*>(Position.get()), static_cast<Tweener*>(Scale.get()),
        static_cast<Tweener*>(Rotation.get()), static_cast<Tweener*>(Tweenalpha.get())}) {
    if (!t) continue;
    DatVeDau(*t);
    // Must follow DatVeDau, which leaves the tweener playing.
    t->set_enabled(false);
  }
  // Scale and rotation are written after the loop so that they win over whatever start values the
  // rewound tweeners put on the object. The position is not set here.
  object().set_local_scale(Vec3::One());
  object().set_local_euler_angles({});
  ResetMau();
  SetLeoGiua(true);
}

void ChanCardItem::show(const std::string& sprite, EndCallback click) {
  object().SetActive(true);
  ResetMau();
  ActionWhenClick = std::move(click);
  if (Background) Background->set_sprite_name(sprite);
}

void ChanCardItem::SetLeoGiua(bool centred) {
  if (Background) {
    Background->set_raw_pivot(centred ? platform::ui::Pivot::kCenter
                                      : platform::ui::Pivot::kBottom);
  }
  if (boxclider) {
    // With the pivot at the bottom the picture rises from the origin, so the box centre goes up by
    // half the height: 220 / 2 = 110. Centred, both share the origin.
    boxclider->center = centred ? Vec3{} : Vec3{0, kCao / 2.0f, 0};
    boxclider->set_enabled(!centred);
  }
}

void ChanCardItem::AddLaiRotation() {
  if (Rotation) world().Destroy(Rotation.get());
  // Rotation must point at the new component, as the other methods reach the tweener only through
  // this field.
  auto& fresh = object().AddComponent<platform::ui::TweenRotation>();
  fresh.set_enabled(false);
  Rotation = &fresh;
}

void ChanCardItem::SetMauBai(Color colour) {
  if (Background) Background->set_color(colour);
}

void ChanCardItem::SetDepth(int depth) {
  if (Background) Background->set_depth(depth);
}

void ChanCardItem::BatTatBox(bool on) {
  if (boxclider) boxclider->set_enabled(on);
}

std::string ChanCardItem::TenLa() const {
  return Background ? Background->sprite_name() : std::string();
}

void ChanCardItem::OnClick() {
  if (ActionWhenClick) {
    // Running the copy keeps the callable alive if the action calls show, which replaces
    // ActionWhenClick while it is still executing.
    auto action = ActionWhenClick;  // the action may give the widget a new one
    action();
  }
}

void ChanCardItem::hide() { object().SetActive(false); }

// Position must not be null; the callers check it. The end points are written after the rewind, so
// Sample(0) is what moves the card to the new start in this same call.
void ChanCardItem::BatDauDiChuyen(Vec3 from, Vec3 to, float duration, bool world) {
  auto& t = *Position;
  DatVeDau(t);
  t.from = from;
  t.to = to;
  t.world_space = world;
  t.duration = duration;
  t.Sample(0, false);
  ChayNgayNeuTucThi(t);
}

void ChanCardItem::onMoveCard(Vec3 from, Vec3 to, float duration, EndCallback done, bool world) {
  if (!Position) return;
  // Drops listeners of an earlier move, which would otherwise run when this one ends.
  Position->ClearOnFinished();
  BatDauDiChuyen(from, to, duration, world);
  // Added after the move is set up, yet still in time for a zero duration, because the finish
  // comes on the next frame. An empty `done` adds nothing.
  if (done) Position->AddOnFinished(std::move(done), true);
}

void ChanCardItem::onMoveCard3(Vec3 from, Vec3 to, float duration, bool world) {
  if (!Position) return;
  BatDauDiChuyen(from, to, duration, world);
  Ref<ChanCardItem> self = this;
  Position->AddOnFinished(
      [self] {
        if (self) self->hide();
      },
      true);
}

void ChanCardItem::DatQuat(Vec3 raised, Vec3 euler, float duration) {
  // Kept even when there is no position tweener; onSelectCard later uses it as the raised end.
  vectoTo = raised;
  if (Rotation) {
    DatVeDau(*Rotation);
    Rotation->to = euler;
    Rotation->duration = duration;
    ChayNgayNeuTucThi(*Rotation);
  }
  if (Position) BatDauDiChuyen(raised, kTamQuat, duration, false);
}

// Neither duration is set here. After DatQuat with 0.5 both tweens take 0.5; after a later
// onSelectCard the position takes 0.2. The rotation repeats its last end points.
void ChanCardItem::onSortCard(Vec3 to) {
  if (Position) {
    auto& t = *Position;
    DatVeDau(t);
    t.from = {};
    t.world_space = false;
    t.to = to;
    t.Sample(0, false);
    ChayNgayNeuTucThi(t);
  }
  if (Rotation) {
    DatVeDau(*Rotation);
    ChayNgayNeuTucThi(*Rotation);
  }
}

void ChanCardItem::onSelectCard(bool up) {
  if (!Position) return;
  auto& t = *Position;
  // The end points are the same for both directions, centre to raised; only Play(up) decides which
  // way the tween runs. Without a rewind, a card reversed in mid-travel turns back from where it
  // is.
  t.to = vectoTo;
  t.from = kTamQuat;
  t.set_enabled(true);
  t.world_space = false;
  t.duration = 0.2f;
  t.Play(up);
}

void ChanCardItem::onRotation(Vec3 euler, float duration) {
  if (!Rotation) return;
  auto& t = *Rotation;
  DatVeDau(t);
  t.to = euler;
  t.duration = duration;
  ChayNgayNeuTucThi(t);
}

void ChanCardItem::onScale(Vec3 from, Vec3 to, float duration, EndCallback done) {
  if (!Scale) return;
  auto& t = *Scale;
  DatVeDau(t);
  // Clearing has to come before `done` is added at the end, or the new callback would be lost with
  // the old ones.
  t.ClearOnFinished();
  t.from = from;
  t.to = to;
  t.ignore_time_scale = false;
  t.duration = duration;
  t.delay = 0;
  t.PlayForward();
  t.Sample(0, false);
  ChayNgayNeuTucThi(t);
  if (done) t.AddOnFinished(std::move(done), true);
}

void ChanCardItem::onZoomIn(float duration, Vec3 target) {
  Ref<ChanCardItem> self = this;
  onScale(Vec3::One(), target, duration, [self, target] {
    // Writes the exact target once the tween has finished, provided the widget still exists.
    if (self) self->object().set_local_scale(target);
  });
}

void ChanCardItem::onZoomOut(float duration, Vec3 target) {
  Ref<ChanCardItem> self = this;
  // The current scale is read as an argument, before onScale rewinds the tweener, so the zoom
  // starts from the size on screen.
  onScale(object().local_scale(), target, duration, [self, target] {
    if (self) self->object().set_local_scale(target);
  });
}

void RegisterChanCardItemTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(ChanCardItem::kTemplate, [](platform::engine::TemplateBuilder& b) {
    Object& root = b.root();
    auto& picture = root.AddComponent<platform::ui::Sprite>();
    picture.SetDimensions(ChanCardItem::kRong, ChanCardItem::kCao);
    auto& box = root.AddComponent<platform::ui::BoxCollider>(
        Vec3{}, Vec3{ChanCardItem::kRong, ChanCardItem::kCao, 0});
    // Off to match the centred look; SetLeoGiua(false) turns it on for a standing card.
    box.set_enabled(false);
    for (Tweener* t :
         std::initializer_list<Tweener*>{&root.AddComponent<platform::ui::TweenPosition>(),
                                         &root.AddComponent<platform::ui::TweenScale>(),
                                         &root.AddComponent<platform::ui::TweenRotation>(),
                                         &root.AddComponent<platform::ui::TweenAlpha>()}) {
      t->set_enabled(false);
    }
    auto& card = root.AddComponent<ChanCardItem>();
    // The empty path names the root itself, where the picture sits.
    b.Wire(&card.Background, "");
  });
}

// A card's place in the returned pool equals the number in its name: prefix "p" and count 3 give
// p0, p1 and p2. A count of zero or less gives an empty pool.
std::vector<platform::engine::Ref<ChanCardItem>> TaoBoLaBaiChan(Object& parent, int count,
                                                                const std::string& prefix) {
  std::vector<platform::engine::Ref<ChanCardItem>> pool;
  for (int i = 0; i < count; ++i) {
    Object* made = parent.world().Instantiate(ChanCardItem::kTemplate, &parent);
    // The pool ends at the first failed instantiation, so callers may get fewer than `count`
    // cards, but never a null entry from a failed one.
    if (!made) break;
    made->set_name(prefix + std::to_string(i));
    made->SetActive(false);
    auto* card = made->GetComponent<ChanCardItem>();
    card->LaLaDanh = true;
    pool.emplace_back(card);
  }
  return pool;
}

}  // namespace games::chan
