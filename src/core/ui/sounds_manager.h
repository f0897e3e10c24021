#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"

namespace core {

// Every named sound effect of the manager, one clip field each (the clip of the same name).
#define CORE_SOUND_CLIPS(X)                                                                        \
  X(Dep)                                                                                           \
  X(NhacMoRuong) X(NhacNhanThuong) X(NhacMoThe) X(TenLua) X(Boom) X(Kiss) X(Hoa) X(ChemRiu)        \
      X(DaiBac) X(VoTay) X(ThuKB) X(VoLo) X(DanhBai) X(BoLuot) X(Thang) X(Thua) X(Chat)            \
          X(StartGame) X(ChonBai) X(ChiaBai) X(ChupAnh) X(ChatBai) X(TinhTien) X(Turn) X(XocDia)   \
              X(MoDia) X(SortCard) X(DealCard) X(Ready) X(cuoc) X(allin) X(xem) X(latbai)          \
                  X(vaothoatban) X(dongho) X(nhanqua) X(Bua) X(Chatbai) X(ChatDe) X(VQMM)          \
                      X(AnGiDanhNay) X(BaBon) X(BachDinh) X(BaChiu) X(BachThu) X(BachThuChi)       \
                          X(BaLeo) X(BaoVeCheoCanh) X(BatChep) X(BaThienKhai) X(BaTom) X(Bon)      \
                              X(BonBon) X(BonChiu) X(BonLeo) X(BonThienKhai) X(BonTom)             \
                                  X(BoTomOmLeo) X(CaKheo) X(CaLoiSanDinh) X(Chi) X(ChiChi) X(Chiu) \
                                      X(ChiuChiu) X(Chiuu) X(ChongGay) X(CoBon) X(CoChiu)          \
                                          X(CoThienKhai) X(CuocDat) X(DiaU) X(DiNotLuon) X(HaiBon) \
                                              X(HaiChiu) X(HaiLeo) X(HaiThienKhai) X(HaiTom)       \
                                                  X(HoaRoiCuaPhat) X(KinhTuChi) X(Leo) X(NguChua)  \
                                                      X(NguVanGoiChiChi) X(NhaiRoi) X(TamDo)       \
                                                          X(ThapThanh) X(ThatVong) X(ThienU)       \
                                                              X(Thong) X(Tom) X(TuXeBo) X(UBon)    \
                                                                  X(ULuon) X(UNhanhNao) X(URoi)    \
                                                                      X(Xuong) X(NhacNen)

// The one holder of the app's sound clips and of the background-music player. Screens and tables
// play effects through the static Play with one of the named clips; PlayRandom picks a numbered
// variant of a jingle; FadeOut and FadeIn lower and raise the music; GetAudio and ChayAudio give
// an object its own source for sounds it starts and stops itself.
class Sounds_Manager : public platform::engine::Component {
 public:
  using AudioClip = platform::audio::AudioClip;
  using AudioSource = platform::audio::AudioSource;
  using OptionalClip = std::optional<AudioClip>;

  // The manager that started last, or null.
  static Sounds_Manager* Instance();
  // When false, Play plays nothing.
  static bool Enable();
  // The listener's volume 1 when on, else 0 (which silences the music too); and Enable.
  static void setEnable(bool on);

  // Plays the clip once through the one-shot player, when Enable is true. A missing clip (an
  // empty one) or a missing manager plays nothing.
  static void Play(const OptionalClip& clip, float volume = 1, float pitch = 1);
  static void Play(const AudioClip& clip, float volume = 1, float pitch = 1);
  // "Login", "Thang" and "Thua" get a random number from 1 to count - 1 appended; other names are
  // used as they are. The last clip of Nhac with the resulting name, or none. It only chooses.
  OptionalClip PlayRandom(std::string_view name, int count) const;

  // The object's audio source (added when it has none) set to the clip, looping and volume, not
  // playing on wake; not started.
  static AudioSource& GetAudio(platform::engine::Object& object, const AudioClip& clip, bool loop,
                               float volume);
  // The same, started at once.
  static AudioSource& ChayAudio(platform::engine::Object& object, const AudioClip& clip, bool loop,
                                float volume);

  // Routines that the caller runs on its own component. FadeOut lowers the music linearly to
  // silence in `seconds`, stops it, puts its volume back and then plays `clip` once (whatever
  // Enable says). FadeIn starts the music from silence and raises it by 0.2 per `seconds`, so a
  // fade-in of 1 s takes 5 s.
  static platform::engine::Routine FadeOut(float seconds, OptionalClip clip);
  static platform::engine::Routine FadeIn(float seconds);

  platform::engine::Ref<AudioSource> SoundBackground;
  // The one-shot player.
  platform::engine::Ref<AudioSource> OneShot;
  // The numbered variants searched by PlayRandom (Thang1.., Thua1..).
  std::vector<AudioClip> Nhac;

#define CORE_SOUND_FIELD(name) OptionalClip name;
  CORE_SOUND_CLIPS(CORE_SOUND_FIELD)
#undef CORE_SOUND_FIELD

  // The spoken variants of the Chan table.
  std::vector<AudioClip> An;
  std::vector<AudioClip> Danh;
  std::vector<AudioClip> Boc;
  std::vector<AudioClip> Duoi;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Plays on the one-shot player whatever Enable says.
  void PlayOnce(const AudioClip& clip, float volume, float pitch);
};

// The manager's template "Sounds_Manager": the music source (clip "NhacNen", looping) and the
// one-shot player, with every clip field set to the clip of its own name and the numbered
// variants Thang1..Thang8, Thua1..Thua3 and Login1..Login3 in Nhac.
void RegisterSoundsManagerTemplate(platform::engine::Resources& resources);

}  // namespace core
