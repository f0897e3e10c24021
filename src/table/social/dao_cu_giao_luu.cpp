/*
 * Plays the items that players throw at each other and builds the panel that throws them. An item
 * pressed in the panel only sends a request; the animation starts when the server's event reaches
 * SuDungDaoCuGiaoLuu, which turns the two uids into positions. CreateDaoCu then makes a ClassDCGL
 * under the HUD's GiftsArea, and that object flies, shows its effect and destroys itself. DCGLBan
 * is a second, self-timed kind of throw with a launcher, a projectile and an explosion.
 * HinhCuaDaoCu decides which kinds have a picture, for the panel's buttons as well as for the
 * flight.
 */
#include "table/social/dao_cu_giao_luu.h"

#include <algorithm>
#include <cmath>

#include "core/session/lop_luu_tru_chung.h"
#include "core/tool.h"
#include "core/ui/layout_kit.h"
#include "core/ui/tool_effect.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/send_data.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/tween/tweens.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_chung.h"
#include "table/ban_choi_tong_quan.h"
#include "table/nguoi_choi_chinh.h"
#include "table/popup_depth.h"

namespace table {
namespace {

using platform::engine::Object;
using platform::engine::Quat;
using platform::engine::Vec3;
using S = core::Sounds_Manager;

// Where an item lands when the event names no single target.
constexpr Vec3 kGiuaBan{0, 256, 0};

}  // namespace

// The strings do not follow the enumerator names: Dep flies as "icon-bom" and plays "bom", Boom
// flies as "icon-bua" and plays "dep". The sound is a pointer to a member of Sounds_Manager, so it
// can be named here without an instance. A kind that is not listed gives nullopt, and CreateDaoCu
// then shows nothing.
std::optional<HinhDaoCu> HinhCuaDaoCu(int32_t kind) {
  switch (static_cast<DaoCuGiaoLuu>(kind)) {
    case DaoCuGiaoLuu::Dep:
      return HinhDaoCu{"icon-bom", "bom", &S::Dep};
    case DaoCuGiaoLuu::CaChua:
      return HinhDaoCu{"icon-thuoc", "beer", &S::VoLo};
    case DaoCuGiaoLuu::Boom:
      return HinhDaoCu{"icon-bua", "dep", &S::Bua};
    case DaoCuGiaoLuu::Kiss:
      return HinhDaoCu{"icon-kiss", "kiss", &S::Kiss};
    case DaoCuGiaoLuu::Hoa:
      return HinhDaoCu{"icon-hoa", "hoa", &S::Hoa};
    case DaoCuGiaoLuu::Cho:
      return HinhDaoCu{"icon-nuoc", "dam boc", &S::ChemRiu};
    case DaoCuGiaoLuu::Banh:
      return HinhDaoCu{"icon-na", "ten lua", &S::DaiBac};
    case DaoCuGiaoLuu::ThuKB:
      return HinhDaoCu{"iconHopThu_LaThu", "", &S::ThuKB};
    case DaoCuGiaoLuu::Like:
      return HinhDaoCu{"icon-tay", "hand", &S::VoTay};
    default:
      return std::nullopt;
  }
}

// --- The flying item ---

void ClassDCGL::XuLyDaoCuGL(DaoCuGiaoLuu kind, Vec3 start, Vec3 end, S::OptionalClip clip) {
  loaiDaoCu = kind;
  amThanh = std::move(clip);
  const auto hinh = HinhCuaDaoCu(static_cast<int32_t>(kind));
  if (spriteBay && hinh) {
    spriteBay->set_sprite_name(std::string(hinh->spriteBay));
    spriteBay->MakePixelPerfect();
    spriteBay->object().SetActive(true);
  }
  // ThuKB has no effect animation; its own picture stays up after landing.
  if (hinh && kind != DaoCuGiaoLuu::ThuKB) tenHieuUng = std::string(hinh->hieuUng);
  if (ani) ani->object().SetActive(false);
  object().SetActive(true);
  platform::engine::Ref<ClassDCGL> self(this);
  core::Tool_Effect::Move_Ob(object(), start, end, kThoiGianBay, [self] {
    if (self) self->HienHieuUngDaoCu();
  });
}

void ClassDCGL::HienHieuUngDaoCu() {
  if (loaiDaoCu != DaoCuGiaoLuu::ThuKB) {
    if (ani) {
      ani->object().SetActive(true);
      // Name and loop are set before the state is cleared and initialised, so that the restart
      // begins with this item's effect.
      ani->animation_name = tenHieuUng;
      ani->loop = false;
      ani->ClearState();
      ani->Initialize(true);
    }
    if (spriteBay) spriteBay->object().SetActive(false);
  }
  S::Play(amThanh);
  platform::tween::TweenOptions options;
  // The delay leaves the landed item on view; the end of the tween is what destroys it, for ThuKB
  // as for the items with an effect.
  options.delay = 1;
  platform::engine::Ref<ClassDCGL> self(this);
  options.on_complete = [self] {
    if (self) self->world().Destroy(&self->object());
  };
  platform::tween::Tweens::Of(object()).Fade(object(), 1, 1, options);
}

void ClassDCGL::Xoachip() { object().SetActive(false); }

// --- The projectile ---

Quat DCGLBan::HuongLen(Vec3 direction) {
  // Turning about the depth axis only: the angle from up to the direction in the x-y plane.
  if (direction.x == 0 && direction.y == 0) return Quat::Identity();
  // Up (0, 1) gives 0 degrees, right (1, 0) gives -90 and left (-1, 0) gives 90, as a positive
  // turn about z runs counter-clockwise.
  const float degrees = std::atan2(-direction.x, direction.y) * 180.0f / 3.14159265f;
  return Quat::AngleAxis(degrees, {0, 0, 1});
}

// Holds both animations until ChayHieuUng and NoDaoCu start them.
void DCGLBan::Awake() {
  if (!hieuUngBan) hieuUngBan = object().GetComponent<platform::ui::FrameAnimation>();
  if (hieuUngBan) hieuUngBan->Pause();
  if (hieuungno) hieuungno->Pause();
}

// Timeline from the call: the launcher plays for 0.5 s, the projectile then flies for 0.8 s,
// NoDaoCu sets off the explosion at about 1.3 s, and the object is destroyed at about 2.5 s, which
// leaves some 1.2 s for the explosion.
void DCGLBan::ChayHieuUng(Vec3 start, Vec3 end, S::OptionalClip clip, bool explosion_sound) {
  amThanh = std::move(clip);
  S::Play(amThanh);
  coTiengNo = explosion_sound;
  S::Play(amThanh);
  object().SetActive(true);
  if (hieuUngBan) {
    hieuUngBan->ResetToBeginning();
    hieuUngBan->Pause();
  }
  // A start equal to the end leaves the launcher unrotated.
  const Quat turn = HuongLen(end - start);
  object().set_rotation(turn);
  if (hieuungno) {
    Object& no = hieuungno->object();
    // The launcher's turn is undone so that the explosion stands upright. This comes before the
    // position, which reads the resulting rotation.
    no.set_local_rotation(turn.Inverse());
    const Vec3 scale = no.lossy_scale();
    const Vec3 at = end + Vec3{0, 30, 0};
    // With an upright rotation and a scale of 0.5, an end of (100, 200, 0) is lifted to (100, 230,
    // 0) and placed at (50, 115, 0).
    no.set_position(no.rotation().Rotate({at.x * scale.x, at.y * scale.y, at.z * scale.z}));
    no.SetActive(false);
  }
  if (Dan) {
    Dan->SetActive(false);
    // The start point is local, so it turns with the launcher.
    Dan->set_local_position({14, 81, 0});
  }
  if (hieuUngBan) hieuUngBan->Play();
  platform::engine::Ref<DCGLBan> self(this);
  Invoke("BayDaoCu", 0.5, [self] {
    if (!self) return;
    if (self->hieuUngBan) {
      // Only the launcher's own animation and sprite are switched off: deactivating the object
      // would also hide the projectile and the explosion, which are its children.
      self->hieuUngBan->Pause();
      self->hieuUngBan->set_enabled(false);
    }
    if (auto* sprite = self->object().GetComponent<platform::ui::Sprite>())
      sprite->set_enabled(false);
    if (self->Dan && self->hieuungno) {
      self->Dan->SetActive(true);
      core::Tool_Effect::Move_ObPosition(*self->Dan, self->Dan->position(),
                                         self->hieuungno->object().position(), 0.8f, [self] {
                                           if (self) self->NoDaoCu();
                                         });
    }
    // Started outside the test above, so the object is removed even when it has no projectile or
    // explosion.
    self->Invoke("Xoa", 2, [self] {
      if (self) self->world().Destroy(&self->object());
    });
  });
}

void DCGLBan::NoDaoCu() {
  if (Dan) Dan->SetActive(false);
  if (coTiengNo) {
    if (auto* sounds = S::Instance()) S::Play(sounds->Boom);
  }
  if (hieuungno) {
    hieuungno->object().SetActive(true);
    hieuungno->Play();
  }
}

// --- The base table's side ---

void BanChoi_Chung::SuDungDaoCuGiaoLuu(const EventData& e) {
  constexpr auto tag = static_cast<int32_t>(net::HanhDong::DungDaoCuGiaoLuu);
  const auto target = net::detail::ReadNumberInt(e.parameters, 2, tag);
  const auto thrower = net::detail::ReadNumberInt(e.parameters, 1, tag);
  const auto kind = net::detail::ReadNumberInt(e.parameters, 3, tag);
  if (!target || !thrower || !kind) return;
  NguoiChoi_Chinh* from = TimNguoiChoiTheoID(*thrower);
  if (!from) {
    net::detail::Skipped(tag, "a thrower without a seat");
    return;
  }
  Vec3 end = kGiuaBan;
  // -1 stands for no single seat, so it is not looked up and the item goes to kGiuaBan; any other
  // uid must have a seat.
  if (*target != -1) {
    NguoiChoi_Chinh* to = TimNguoiChoiTheoID(*target);
    if (!to) {
      net::detail::Skipped(tag, "a target without a seat");
      return;
    }
    end = to->object().local_position();
  }
  CreateDaoCu(*kind, from->object().local_position(), end, 0);
}

void BanChoi_Chung::CreateDaoCu(int32_t kind, Vec3 start, Vec3 end, int32_t) {
  const auto hinh = HinhCuaDaoCu(kind);
  BanChoi_TongQuan* hud = HUD();
  // Checked before the object is made, so an unlisted kind or an absent HUD leaves nothing behind.
  if (!hinh || !hud || !hud->GiftsArea) return;
  const float scale = kind == static_cast<int32_t>(DaoCuGiaoLuu::ThuKB) ? 1.4f : 1.0f;
  Object* item = core::Tool::TaoDoiTuong(ClassDCGL::kTemplate, hud->GiftsArea.get(),
                                         {scale, scale, scale}, start);
  if (!item) return;
  S::OptionalClip clip;
  // Resolves the member pointer from HinhCuaDaoCu on the live manager; without a manager the clip
  // stays empty.
  if (auto* sounds = S::Instance()) clip = sounds->*(hinh->amThanh);
  if (auto* dcgl = item->GetComponent<ClassDCGL>()) {
    dcgl->XuLyDaoCuGL(static_cast<DaoCuGiaoLuu>(kind), start, end, std::move(clip));
  }
}

// --- The panel ---

void Panel_DCGL::SetContent(int32_t uid, Vec3 position) {
  // Kept for later presses, which send it as the target or ask for its profile. -1 is no player,
  // so the profile button is hidden for it.
  idnc = uid;
  object().set_local_position(position);
  BanChoi_TongQuan::Hien(btnInFo, uid != -1);
  // Each opening starts on the emoticon tab, whichever tab was left open.
  BanChoi_TongQuan::Hien(DCGL, false);
  BanChoi_TongQuan::Hien(EMO, true);
  object().SetActive(true);
}

void Panel_DCGL::ClickXemThongTin() {
  net::SendData::MXemThongTinNCCungBan(idnc);
  Close();
}

void Panel_DCGL::Close() {
  // The lobby hides the panel when there is one; without a lobby the panel hides itself.
  if (ISanh* lobby = Sanh()) {
    lobby->DongPanelNemDaoCu();
  } else {
    object().SetActive(false);
  }
}

// The panel stays open, so several items can be thrown in a row.
void Panel_DCGL::NemDaoCu(DaoCuGiaoLuu kind) {
  net::SendData::SuDungDaoCuGiaoLuu(static_cast<int32_t>(kind), idnc);
}

// An emoticon is sent as an ordinary chat message, not as an item, and so carries no target.
void Panel_DCGL::GuiBieuCam(std::string_view code) {
  net::SendData::MChat(code);
  Close();
}

// --- Layouts ---

Panel_DCGL& BuildPanelDCGL(platform::engine::TemplateBuilder& b, Object& root,
                           const std::string& path) {
  using namespace core::layout;
  auto& panel = root.AddComponent<Panel_DCGL>();
  AddPanel(root, kPopupOverTableDepth);
  AddSprite(root, "bg-dcgl", 420, 260, 1);
  // The button callbacks outlive this function, so they hold Refs and not the local references.
  platform::engine::Ref<Panel_DCGL> self(panel);
  platform::engine::Ref<Object> emo_ref, items_ref;
  Object& emo = Node(root, "EMO");
  Object& items = Node(root, "DCGL");
  emo_ref = emo;
  items_ref = items;
  struct Emote {
    const char* name;
    const char* code;
  };
  const Emote emotes[] = {{"ClickChatNheRang", ":VIP24:"}, {"ClickChatChatChem", ":VIP3:"},
                          {"ClickChatKhoc", ":VIP7:"},     {"ClickNgacNhien", ":VIP9:"},
                          {"ClickPhanNo", ":VIP12:"},      {"ClickThapHuong", ":VIP19:"},
                          {"ClickLike", ":VIP10:"},        {"ClickMoHoi", ":VIP21:"}};
  for (size_t i = 0; i < std::size(emotes); ++i) {
    const std::string code = emotes[i].code;
    // Four to a row: i = 5 is column 1 of the second row, at (-50, -50).
    const Vec3 at{-150.0f + 100.0f * static_cast<float>(i % 4), 40.0f - 90.0f * (i / 4 ? 1 : 0), 0};
    auto& button = AddButton(emo, emotes[i].name, at, 80, 80, "", [self, code] {
      if (self) self->GuiBieuCam(code);
    });
    // The emoticon's first frame on its button.
    AddSprite(Node(button.object(), "icon"),
              std::string(NguoiChoi_Chinh::MapToVipEmo(code)) + "0", 60, 60, 4);
  }
  struct Item {
    const char* name;
    DaoCuGiaoLuu kind;
  };
  const Item kinds[] = {{"Dep", DaoCuGiaoLuu::Dep},       {"Bua", DaoCuGiaoLuu::Bua},
                        {"CaChua", DaoCuGiaoLuu::CaChua}, {"Bia", DaoCuGiaoLuu::Bia},
                        {"Boom", DaoCuGiaoLuu::Boom},     {"Kiss", DaoCuGiaoLuu::Kiss},
                        {"Hoa", DaoCuGiaoLuu::Hoa},       {"Cho", DaoCuGiaoLuu::Cho},
                        {"TenLua", DaoCuGiaoLuu::TenLua}, {"Chai", DaoCuGiaoLuu::Chai},
                        {"But", DaoCuGiaoLuu::But},       {"NemBanh", DaoCuGiaoLuu::Banh},
                        {"Trung", DaoCuGiaoLuu::Trung},   {"Like", DaoCuGiaoLuu::Like},
                        {"NemDa", DaoCuGiaoLuu::NemDa},   {"NemShit", DaoCuGiaoLuu::NemShit},
                        {"BatTay", DaoCuGiaoLuu::BatTay}};
  for (size_t i = 0; i < std::size(kinds); ++i) {
    const DaoCuGiaoLuu kind = kinds[i].kind;
    // Seven to a row: i = 9 is column 2 of the second row, at x = -170 + 114 = -56 and y = 0. The
    // 17 kinds take up rows at 60, 0 and -60.
    const Vec3 at{-170.0f + 57.0f * static_cast<float>(i % 7),
                  60.0f - 60.0f * static_cast<float>(i / 7), 0};
    // A kind without a picture still gets its button and sends its number.
    auto& button = AddButton(items, kinds[i].name, at, 54, 54, "", [self, kind] {
      if (self) self->NemDaoCu(kind);
    });
    // The picture that flies, where the item has one.
    if (const auto hinh = HinhCuaDaoCu(static_cast<int32_t>(kind))) {
      AddSprite(Node(button.object(), "icon"), std::string(hinh->spriteBay), 42, 42, 4);
    }
  }
  items.SetActive(false);
  AddButton(root, "tabEMO", {-80, 110, 0}, 140, 40, platform::ui::Localize("bieucam"),
            [emo_ref, items_ref] {
              BanChoi_TongQuan::Hien(emo_ref, true);
              BanChoi_TongQuan::Hien(items_ref, false);
            });
  AddButton(root, "tabDCGL", {80, 110, 0}, 140, 40, platform::ui::Localize("daocu"),
            [emo_ref, items_ref] {
              BanChoi_TongQuan::Hien(emo_ref, false);
              BanChoi_TongQuan::Hien(items_ref, true);
            });
  AddButton(root, "btnInFo", {-150, -110, 0}, 140, 40, platform::ui::Localize("xemthongtin"),
            Call(panel, &Panel_DCGL::ClickXemThongTin));
  AddButton(root, "btnClose", {190, 110, 0}, 40, 40, "X", Call(panel, &Panel_DCGL::Close));
  // With the path "a/b" the child "DCGL" is wired as "a/b/DCGL"; an empty path leaves "DCGL".
  auto under = [&path](const std::string& child) {
    return path.empty() ? child : path + "/" + child;
  };
  b.Wire(&panel.btnInFo, under("btnInFo"));
  b.Wire(&panel.DCGL, under("DCGL"));
  b.Wire(&panel.EMO, under("EMO"));
  return panel;
}

void RegisterDaoCuTemplates(platform::engine::Resources& resources) {
  using namespace core::layout;
  resources.RegisterTemplate(std::string(ClassDCGL::kTemplate), [](platform::engine::
                                                                       TemplateBuilder& b) {
    Object& root = b.root();
    auto& item = root.AddComponent<ClassDCGL>();
    AddSprite(Node(root, "spriteBay"), "icon-hoa", 60, 60, 20);
    Object& ani = Node(root, "ani");
    auto& skeleton = ani.AddComponent<platform::ui::SkeletalAnimation>();
    // These names must cover every non-empty effect name in HinhCuaDaoCu, since ClassDCGL plays
    // that name on landing.
    for (const char* name : {"bom", "beer", "dep", "kiss", "hoa", "dam boc", "ten lua", "hand"}) {
      skeleton.DefineAnimation(name, 1.0f);
    }
    b.Wire(&item.spriteBay, "spriteBay");
    b.Wire(&item.ani, "ani");
  });
  resources.RegisterTemplate(std::string(DCGLBan::kTemplate),
                             [](platform::engine::TemplateBuilder& b) {
                               Object& root = b.root();
                               AddSprite(root, "ban0", 80, 80, 20);
                               // This sits on the root itself, because DCGLBan::Awake looks for
                               // the launcher animation on its own object.
                               root.AddComponent<platform::ui::FrameAnimation>();
                               auto& ban = root.AddComponent<DCGLBan>();
                               AddSprite(Node(root, "Dan"), "dan", 30, 30, 21);
                               Object& no = Node(root, "hieuungno");
                               AddSprite(no, "no0", 120, 120, 22);
                               no.AddComponent<platform::ui::FrameAnimation>();
                               b.Wire(&ban.Dan, "Dan");
                               b.Wire(&ban.hieuungno, "hieuungno");
                             });
}

}  // namespace table
