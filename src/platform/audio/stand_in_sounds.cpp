/*
 * Turns a clip name into a synthesized sound in two steps: the name is matched to a kind, then
 * that kind's recipe is drawn into a sample buffer. StandInKindOf tries the exact names first,
 * then the two-number calls, then the numbered prefixes. MakeStandInSound hashes the name, and the
 * hash sets the pitch shift and seeds the noise, so nothing depends on earlier calls. Each recipe
 * in Make layers tones, noise or swells on its own Sketch and ends with Finish, which hands the
 * buffer over.
 */
#include "platform/audio/stand_in_sounds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace platform::audio {
namespace {

using Kind = StandInKind;

// Every clip name the client plays, by kind. The spoken calls of the Chan table sound as notices.
struct KindNames {
  Kind kind;
  std::initializer_list<std::string_view> names;
};
// Names match exactly, case included, so "ChatBai" and "Chatbai" each need an entry. A name listed
// under two kinds would take the first.
const KindNames kClips[] = {
    {Kind::kCard,
     {"DanhBai", "ChiaBai", "DealCard", "SortCard", "ChonBai", "latbai", "ChatBai", "Chatbai",
      "ChatDe", "MoDia"}},
    {Kind::kChip, {"cuoc", "allin", "TinhTien", "CuocDat", "ThuKB", "VoLo"}},
    {Kind::kButton, {"Ready", "StartGame", "vaothoatban", "BoLuot", "xem", "ChupAnh"}},
    {Kind::kTick, {"dongho", "Turn"}},
    {Kind::kWin, {"Thang", "VoTay", "nhanqua", "NhacNhanThuong", "NhacMoRuong", "NhacMoThe"}},
    {Kind::kLoss, {"Thua", "ThatVong"}},
    {Kind::kHit, {"TenLua", "Boom", "ChemRiu", "DaiBac", "Bua", "Dep"}},
    {Kind::kShake, {"XocDia"}},
    {Kind::kMusic, {"NhacNen"}},
    {Kind::kNotice,
     {"Chat",          "Kiss",          "Hoa",         "VQMM",         "AnGiDanhNay",
      "BaBon",         "BachDinh",      "BaChiu",      "BachThu",      "BachThuChi",
      "BaLeo",         "BaoVeCheoCanh", "BatChep",     "BaThienKhai",  "BaTom",
      "Bon",           "BonBon",        "BonChiu",     "BonLeo",       "BonThienKhai",
      "BonTom",        "BoTomOmLeo",    "CaKheo",      "CaLoiSanDinh", "Chi",
      "ChiChi",        "Chiu",          "ChiuChiu",    "Chiuu",        "ChongGay",
      "CoBon",         "CoChiu",        "CoThienKhai", "DiaU",         "DiNotLuon",
      "HaiBon",        "HaiChiu",       "HaiLeo",      "HaiThienKhai", "HaiTom",
      "HoaRoiCuaPhat", "KinhTuChi",     "Leo",         "NguChua",      "NguVanGoiChiChi",
      "NhaiRoi",       "TamDo",         "ThapThanh",   "ThienU",       "Thong",
      "Tom",           "TuXeBo",        "UBon",        "ULuon",        "UNhanhNao",
      "URoi",          "Xuong"}},
};

// Numbered variants: "Thang3", "Thua1", "Login2", the spoken "An1" .. "Duoi3".
constexpr std::pair<std::string_view, Kind> kNumbered[] = {
    {"Thang", Kind::kWin},   {"Thua", Kind::kLoss},  {"Login", Kind::kWin},   {"An", Kind::kNotice},
    {"Danh", Kind::kNotice}, {"Boc", Kind::kNotice}, {"Duoi", Kind::kNotice},
};

constexpr double kTau = 2 * std::numbers::pi;

// FNV-1a over the bytes. Unsigned arithmetic wraps by definition, and reading bytes as unsigned
// char keeps the result the same whether or not plain char is signed. Changing it changes the
// sound of almost every clip.
uint32_t NameHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

// The sound being made: samples added at times in seconds; a looping bed wraps round.
class Sketch {
 public:
  // The buffer has at least one sample, so the wrap in ForEach never divides by zero. A zero seed
  // becomes 1 because the noise generator would stay at zero forever.
  Sketch(int rate, double seconds, bool wrap, uint32_t seed)
      : rate_(rate),
        samples_(static_cast<size_t>(std::max(1.0, seconds * rate)), 0.0f),
        wrap_(wrap),
        seed_(seed ? seed : 1) {}

  // A tone with a short attack and an exponential decay (time constant `tau`), cut at `length`;
  // `second` is the weight of the octave above.
  void Tone(double at, double length, double freq, double amp, double tau, double second = 0) {
    // The level ramps up from zero over 4 ms, so a tone starts without a click; 2 ms in, the ramp
    // is at half.
    const double attack = 0.004;
    ForEach(at, length, [&](double t) {
      const double env = std::min(1.0, t / attack) * std::exp(-t / tau);
      return amp * env * (std::sin(kTau * freq * t) + second * std::sin(2 * kTau * freq * t));
    });
  }

  // A noise burst with an exponential decay; `smooth` 0..1 darkens it (a one-pole low-pass).
  void Noise(double at, double length, double amp, double tau, double smooth) {
    // The filter state carries over from sample to sample, so ForEach must call the function in
    // time order. With `smooth` at 0.8, each output keeps 80% of the last one and takes 20% of the
    // new noise.
    float low = 0;
    ForEach(at, length, [&](double t) {
      const float white = NextNoise();
      low = static_cast<float>(smooth) * low + static_cast<float>(1 - smooth) * white;
      return amp * std::exp(-t / tau) * low;
    });
  }

  // A pad chord note that swells and dies within [at, at + length).
  void Swell(double at, double length, double freq, double amp) {
    // The squared sine is zero at both ends and peaks halfway, so neighbouring chords can meet
    // without a click.
    ForEach(at, length, [&](double t) {
      const double s = std::sin(std::numbers::pi * t / length);
      return amp * s * s * std::sin(kTau * freq * t);
    });
  }

  // Moves the samples out, so the sketch must not be drawn on afterwards.
  ClipSamples Finish() {
    if (!wrap_) {
      // A short fade at the end, so a cut decay does not click.
      const size_t fade = std::min(samples_.size(), static_cast<size_t>(rate_ / 500));
      // Counts back from the end: the last sample is multiplied by 0. At 48000 Hz the fade covers
      // 96 samples, or 2 ms; below 500 Hz `fade` is 0 and the loop, with its division, never runs.
      for (size_t i = 0; i < fade; ++i) {
        samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
      }
    }
    for (float& s : samples_) s = std::clamp(s, -1.0f, 1.0f);
    return {rate_, std::move(samples_)};
  }

 private:
  // Adds fn(t) to the buffer, with t counted from the start of this sound rather than of the clip.
  // Without wrapping, whatever runs past the end is dropped. With wrapping it lands at the start:
  // a note at 7.5 s lasting 1.2 s in an 8 s bed rings on through the first 0.7 s.
  template <typename Fn>
  void ForEach(double at, double length, Fn fn) {
    const auto start = static_cast<long>(std::lround(at * rate_));
    const auto count = static_cast<long>(std::lround(length * rate_));
    const auto size = static_cast<long>(samples_.size());
    for (long i = 0; i < count; ++i) {
      long j = start + i;
      if (wrap_) {
        j %= size;
      } else if (j >= size) {
        break;
      }
      samples_[static_cast<size_t>(j)] += static_cast<float>(fn(static_cast<double>(i) / rate_));
    }
  }

  // A 32-bit xorshift step, scaled from the unsigned range to -1..1. It advances the seed, so the
  // order of Noise calls within a recipe affects the result.
  float NextNoise() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_) / 2147483648.0f - 1.0f;
  }

  int rate_;
  std::vector<float> samples_;
  bool wrap_;
  uint32_t seed_;
};

// Equal temperament: 12 semitones up doubles 440 to 880 Hz, and 3 up gives about 523 Hz.
double Note(int semitones_from_a4) { return 440.0 * std::pow(2.0, semitones_from_a4 / 12.0); }

ClipSamples Make(Kind kind, uint32_t hash, int rate) {
  // Variants of one kind differ by a few per cent in pitch.
  const double d = 1 + (static_cast<int>(hash % 7) - 3) * 0.02;
  // `d` runs from 0.94 to 1.06 in steps of 0.02; a remainder of 5 gives 1.04 and moves the
  // button's 880 Hz to 915.2 Hz. The shake and the music do not use it.
  switch (kind) {
    case Kind::kCard: {
      Sketch s(rate, 0.1, false, hash);
      s.Noise(0, 0.09, 0.5, 0.014, 0.35);
      s.Tone(0, 0.06, 170 * d, 0.2, 0.018);
      return s.Finish();
    }
    case Kind::kChip: {
      Sketch s(rate, 0.2, false, hash);
      for (double at : {0.0, 0.07}) {
        s.Tone(at, 0.1, 3200 * d, 0.28, 0.022);
        s.Tone(at, 0.1, 4730 * d, 0.14, 0.016);
      }
      return s.Finish();
    }
    case Kind::kButton: {
      Sketch s(rate, 0.07, false, hash);
      s.Tone(0, 0.07, 880 * d, 0.45, 0.016);
      return s.Finish();
    }
    case Kind::kTick: {
      Sketch s(rate, 0.05, false, hash);
      s.Tone(0, 0.05, 1500 * d, 0.45, 0.006);
      s.Noise(0, 0.02, 0.2, 0.003, 0.1);
      return s.Finish();
    }
    case Kind::kWin: {
      Sketch s(rate, 0.75, false, hash);
      const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
      // The last note starts at 0.3 s and lasts 0.45 s, ending exactly with the 0.75 s clip;
      // longer notes need a longer Sketch.
      for (int i = 0; i < 4; ++i) s.Tone(0.1 * i, 0.45, Note(notes[i]) * d, 0.26, 0.14, 0.3);
      return s.Finish();
    }
    case Kind::kLoss: {
      Sketch s(rate, 0.85, false, hash);
      const int notes[] = {-2, -6, -9};  // G4 Eb4 C4
      for (int i = 0; i < 3; ++i) s.Tone(0.2 * i, 0.45, Note(notes[i]) * d, 0.3, 0.18, 0.2);
      return s.Finish();
    }
    case Kind::kNotice: {
      Sketch s(rate, 0.5, false, hash);
      s.Tone(0, 0.35, Note(19) * d, 0.26, 0.1);      // E6
      s.Tone(0.12, 0.38, Note(14) * d, 0.26, 0.12);  // B5
      return s.Finish();
    }
    case Kind::kHit: {
      Sketch s(rate, 0.4, false, hash);
      s.Noise(0, 0.4, 0.6, 0.07, 0.8);
      s.Tone(0, 0.3, 70 * d, 0.35, 0.09);
      return s.Finish();
    }
    case Kind::kShake: {
      Sketch s(rate, 0.65, false, hash);
      for (int i = 0; i < 8; ++i) {
        // Each burst takes its own three bits of the hash, giving a delay of 0 to 28 ms. The last
        // burst ends by 0.583 s, inside the 0.65 s clip.
        const double jitter = static_cast<double>((hash >> (i * 3)) & 7) * 0.004;
        s.Noise(0.075 * i + jitter, 0.03, 0.35, 0.008, 0.2);
      }
      return s.Finish();
    }
    case Kind::kMusic: {
      // Four chords of two seconds (C, Am, F, G), a soft pad under a plucked arpeggio.
      constexpr double kChord = 2.0;
      const std::array<std::array<int, 3>, 4> chords = {{
          {-9, -5, -2},    // C4 E4 G4
          {-12, -9, -5},   // A3 C4 E4
          {-16, -12, -9},  // F3 A3 C4
          {-14, -10, -7},  // G3 B3 D4
      }};
      Sketch s(rate, kChord * chords.size(), true, hash);
      for (size_t c = 0; c < chords.size(); ++c) {
        const double at = kChord * static_cast<double>(c);
        for (int note : chords[c]) s.Swell(at, kChord, Note(note), 0.035);
        for (int step = 0; step < 4; ++step) {
          // The fourth step returns to the chord's first note, and 12 lifts the arpeggio an octave
          // above the pad: the first chord plays C5 E5 G5 C5.
          const int note = chords[c][static_cast<size_t>(step % 3)] + 12;
          s.Tone(at + 0.5 * step, 1.2, Note(note), 0.06, 0.25);
        }
      }
      return s.Finish();
    }
  }
  return {rate, {}};
}

}  // namespace

std::optional<StandInKind> StandInKindOf(std::string_view clip) {
  for (const KindNames& group : kClips) {
    for (std::string_view name : group.names) {
      if (name == clip) return group.kind;
    }
  }
  // The Chan calling voices "XuongCuoc_<cuoc>_<count>".
  if (constexpr std::string_view kCuoc = "XuongCuoc_"; clip.starts_with(kCuoc)) {
    const std::string_view rest = clip.substr(kCuoc.size());
    const size_t sep = rest.find('_');
    // The empty check matters because all_of is true for an empty range. Characters go to isdigit
    // as unsigned char, since negative values are undefined there.
    auto digits = [](std::string_view s) {
      return !s.empty() && std::all_of(s.begin(), s.end(),
                                       [](unsigned char c) { return std::isdigit(c) != 0; });
    };
    // "XuongCuoc_12_3" passes, while "XuongCuoc_12_3_4" does not, because everything after the
    // first separator must be digits.
    if (sep != std::string_view::npos && digits(rest.substr(0, sep)) &&
        digits(rest.substr(sep + 1))) {
      return Kind::kNotice;
    }
  }
  for (const auto& [prefix, kind] : kNumbered) {
    // At least one character must follow the prefix, so a bare "Login" is unknown, while a bare
    // "Thang" was already found in the exact table.
    if (clip.size() <= prefix.size() || !clip.starts_with(prefix)) continue;
    const std::string_view number = clip.substr(prefix.size());
    if (std::all_of(number.begin(), number.end(),
                    [](unsigned char c) { return std::isdigit(c) != 0; })) {
      return kind;
    }
  }
  return std::nullopt;
}

std::optional<ClipSamples> MakeStandInSound(std::string_view clip, int sample_rate) {
  const std::optional<StandInKind> kind = StandInKindOf(clip);
  // A rate of zero or less also gives nullopt, even for a known name.
  if (!kind || sample_rate <= 0) return std::nullopt;
  return Make(*kind, NameHash(clip), sample_rate);
}

}  // namespace platform::audio
