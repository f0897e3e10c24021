// One offscreen frame of a lobby-like widget tree (about 300 widgets: a top bar with the avatar
// and gold, a grid of game buttons, a clipped list of 40 tables with chips and lock icons, a chat
// box, a fan of rotated cards and a bottom bar), drawn by the software renderer at 1280 x 720
// once the sprite and text caches are warm: the whole frame, an unchanged frame, a frame where one
// label changed, a table's frame where one card of the hand is lifted, and the floor (clear and
// copy one full-screen texture). RENDER_BENCH_PNG=<file>
// writes the frame as a PNG.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/test_world.h"
#include "platform/render/card_deck.h"
#include "platform/render/raster.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

namespace {

using platform::engine::Object;
using platform::engine::TestWorld;
using platform::engine::Vec3;
namespace ui = platform::ui;

ui::Sprite& AddSprite(Object& parent, const std::string& name, const std::string& sprite, float x,
                      float y, int w, int h, int depth) {
  Object& o = parent.AddChild(name);
  o.set_local_position({x, y, 0});
  auto& s = o.AddComponent<ui::Sprite>();
  s.set_sprite_name(sprite);
  s.SetDimensions(w, h);
  s.set_depth(depth);
  return s;
}

ui::Label& AddLabel(Object& parent, const std::string& name, const std::string& text, float x,
                    float y, int size, int depth, ui::Pivot pivot = ui::Pivot::kCenter) {
  Object& o = parent.AddChild(name);
  o.set_local_position({x, y, 0});
  auto& l = o.AddComponent<ui::Label>();
  l.set_raw_pivot(pivot);
  l.set_font_size(size);
  l.set_depth(depth);
  l.set_text(text);
  return l;
}

void AddButton(Object& parent, const std::string& name, const std::string& caption, float x,
               float y, int w, int h, int depth) {
  ui::Sprite& face = AddSprite(parent, name, "btn_" + name, x, y, w, h, depth);
  face.object().AddComponent<ui::BoxCollider>(
      Vec3{}, Vec3{static_cast<float>(w), static_cast<float>(h), 0});
  face.object().AddComponent<ui::Button>();
  AddLabel(face.object(), "Label", caption, 0, 0, h / 3, depth + 1);
}

int BuildLobby(Object& root) {
  AddSprite(root, "Background", "bg_lobby", 0, 0, 1280, 720, 0);
  // Top bar.
  Object& top = root.AddChild("TopBar");
  top.set_local_position({0, 320, 0});
  AddSprite(top, "Bar", "top_bar", 0, 0, 1280, 80, 1);
  Object& avatar = top.AddChild("Avatar");
  avatar.set_local_position({-580, 0, 0});
  auto& picture = avatar.AddComponent<ui::Texture>();
  picture.SetPicture("Avatar/ava2");
  picture.SetDimensions(64, 64);
  picture.set_depth(2);
  AddLabel(top, "lblName", "Nguyễn Văn An", -530, 14, 20, 2, ui::Pivot::kLeft);
  AddLabel(top, "lblGold", "[FFCC00]1250000[-] vàng", -530, -14, 18, 2, ui::Pivot::kLeft);
  AddSprite(top, "Level", "LevelTB5", -300, 0, 48, 48, 2);
  const char* tools[] = {"shop", "mail", "friends", "settings"};
  for (int i = 0; i < 4; ++i) AddButton(top, tools[i], tools[i], 200.0f + i * 120, 0, 110, 50, 2);
  // Game grid: 4 x 4.
  Object& games = root.AddChild("Games");
  games.set_local_position({-300, 60, 0});
  const char* names[] = {"Tiến Lên", "Sâm",      "Phỏm",    "Mậu Binh", "Poker",   "Liêng",
                         "Xì Tố",    "Chắn",     "Ba Cây",  "Bài Cào",  "Xì Dách", "Xóc Đĩa",
                         "Bầu Cua",  "Baccarat", "Tài Xỉu", "Vòng Quay"};
  for (int i = 0; i < 16; ++i) {
    AddButton(games, "game" + std::to_string(i), names[i], (i % 4) * 150.0f - 225,
              150.0f - (i / 4) * 100.0f, 140, 86, 2);
  }
  // A clipped list of tables.
  Object& list = root.AddChild("Tables");
  list.set_local_position({380, 20, 0});
  auto& panel = list.AddComponent<ui::Panel>();
  panel.depth = 1;
  panel.clipping = ui::Clipping::kSoftClip;
  panel.base_clip_size = {460, 480};
  for (int i = 0; i < 40; ++i) {
    Object& row = list.AddChild("Row" + std::to_string(i));
    row.set_local_position({0, 215.0f - i * 54.0f, 0});
    AddSprite(row, "Bg", i % 2 ? "row_odd" : "row_even", 0, 0, 450, 50, 1);
    AddLabel(row, "lblId", "Bàn " + std::to_string(101 + i), -210, 0, 18, 2, ui::Pivot::kLeft);
    AddLabel(row, "lblBet", "[FFCC00]" + std::to_string((i + 1) * 1000) + "[-]", -40, 0, 18, 2);
    AddLabel(row, "lblPlayers", std::to_string(i % 4 + 1) + "/4", 90, 0, 18, 2);
    AddSprite(row, "Chip", "Chip" + std::to_string(i % 13 + 1), 150, 0, 36, 36, 2);
    AddSprite(row, "Lock", i % 3 ? "mokhoaban" : "khoaban", 200, 0, 30, 30, 2);
  }
  // Chat box.
  Object& chat = root.AddChild("Chat");
  chat.set_local_position({-620, -125, 0});
  for (int i = 0; i < 10; ++i) {
    AddLabel(chat, "Line" + std::to_string(i),
             "[00FFCC]Người chơi " + std::to_string(i) + "[-]: xin chào mọi người", 0, -i * 18.0f,
             15, 3, ui::Pivot::kLeft);
  }
  // A fan of cards.
  Object& hand = root.AddChild("Hand");
  hand.set_local_position({-100, -230, 0});
  const char* suits[] = {"bich", "chuon", "ro", "co"};
  const char* ranks[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
  for (int i = 0; i < 13; ++i) {
    ui::Sprite& card =
        AddSprite(hand, "Card" + std::to_string(i), std::string(ranks[i]) + "_" + suits[i % 4],
                  (i - 6) * 30.0f, 0, 70, 98, 10 + i);
    card.object().set_local_euler_angles({0, 0, (6 - i) * 4.0f});
  }
  // Bottom bar.
  Object& bottom = root.AddChild("BottomBar");
  bottom.set_local_position({0, -330, 0});
  AddSprite(bottom, "Bar", "bottom_bar", 0, 0, 1280, 60, 1);
  const char* actions[] = {"Nạp vàng", "Sự kiện", "Quà tặng", "Xếp hạng", "Hộp thư", "Cài đặt"};
  for (int i = 0; i < 6; ++i) {
    AddButton(bottom, "act" + std::to_string(i), actions[i], -500.0f + i * 200, 0, 170, 44, 2);
  }
  return static_cast<int>(root.GetComponentsInChildren<ui::Widget>().size());
}

// The lobby in an offscreen window, drawn once so the caches are warm.
struct Lobby {
  TestWorld tw;
  std::unique_ptr<platform::render::Window> window;
  ui::Label* gold = nullptr;
  int widgets = 0;

  explicit Lobby(benchmark::State& state, bool atlases = true) {
    Object& root = tw->CreateObject("UI");
    root.AddComponent<ui::UiRoot>();
    widgets = BuildLobby(root);
    for (ui::Label* label : root.GetComponentsInChildren<ui::Label>()) {
      if (label->object().name() == "lblGold") gold = label;
    }
    tw.StepFrames(1);
    window = platform::render::Window::Open(tw.world(), {.offscreen = true, .atlases = atlases});
    if (!window) {
      state.SkipWithError("no offscreen renderer");
      return;
    }
    window->Draw(tw.world());
    if (const char* png = std::getenv("RENDER_BENCH_PNG")) window->SaveScreenshot(tw.world(), png);
  }
  void Count(benchmark::State& state) {
    state.counters["widgets"] = widgets;
    state.counters["drawn"] = window->last_widget_count();
    state.counters["commands"] = window->scene().stats().commands;
  }
};

// The whole lobby drawn again every frame, with or without the atlas pages.
void DrawWholeFrames(benchmark::State& state, bool atlases) {
  Lobby lobby(state, atlases);
  if (!lobby.window) return;
  for (auto _ : state) {
    lobby.window->Invalidate();
    lobby.window->Draw(lobby.tw.world());
  }
  lobby.Count(state);
}
void BM_LobbyFrame(benchmark::State& state) { DrawWholeFrames(state, true); }
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMillisecond);
void BM_LobbyFrameWithoutAtlases(benchmark::State& state) { DrawWholeFrames(state, false); }
BENCHMARK(BM_LobbyFrameWithoutAtlases)->Unit(benchmark::kMillisecond);

// Nothing changed: the scene is read and found the same; no list is made and nothing is drawn.
void BM_LobbyFrameUnchanged(benchmark::State& state) {
  Lobby lobby(state);
  if (!lobby.window) return;
  for (auto _ : state) lobby.window->Draw(lobby.tw.world());
  lobby.Count(state);
}
BENCHMARK(BM_LobbyFrameUnchanged)->Unit(benchmark::kMillisecond);

// The gold label counts up every frame: its box is drawn again.
void BM_LobbyFrameOneLabelChanged(benchmark::State& state) {
  Lobby lobby(state);
  if (!lobby.window || !lobby.gold) return;
  int64_t gold = 1250000;
  for (auto _ : state) {
    lobby.gold->set_text("[FFCC00]" + std::to_string(++gold) + "[-] vàng");
    lobby.window->Draw(lobby.tw.world());
  }
  lobby.Count(state);
}
BENCHMARK(BM_LobbyFrameOneLabelChanged)->Unit(benchmark::kMillisecond);

// A card table mid-hand: the player's thirteen cards (one picked), a pair on the table and the
// three other seats' backs, drawn whole every frame. RENDER_HAND_PNG=<file> writes it as a PNG
// (the README's picture of a hand, with the installed deck's faces).
void BM_HandFrame(benchmark::State& state) {
  TestWorld tw;
  Object& root = tw->CreateObject("UI");
  root.AddComponent<ui::UiRoot>();
  AddSprite(root, "Background", "bg-table", 0, 0, 1280, 720, 0);
  const char* hand[] = {"3_bich", "4_co",   "5_chuon", "6_ro",    "7_bich", "8_co", "9_chuon",
                        "10_ro",  "j_bich", "q_co",    "k_chuon", "1_ro",   "2_co"};
  for (int i = 0; i < 13; ++i) {
    AddSprite(root, "Card" + std::to_string(i), hand[i], (i - 6) * 62.0f,
              i == 9 ? -210.0f : -240.0f, 110, 150, 10 + i);
  }
  AddSprite(root, "Board0", "9_bich", -40, 20, 100, 136, 5);
  AddSprite(root, "Board1", "9_co", 40, 20, 100, 136, 6);
  for (int seat = 0; seat < 3; ++seat) {
    for (int i = 0; i < 5; ++i) {
      float along = (i - 2) * 14.0f;
      float x = seat == 0 ? -540 : seat == 1 ? along : 540;
      float y = seat == 1 ? 250 : along;
      ui::Sprite& back =
          AddSprite(root, "Back" + std::to_string(seat * 5 + i), "Back", x, y, 66, 90, 3 + i);
      back.object().set_local_euler_angles({0, 0, seat == 1 ? 0.0f : 90.0f});
    }
  }
  tw.StepFrames(1);
  auto window = platform::render::Window::Open(tw.world(), {.offscreen = true});
  if (!window) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  window->Draw(tw.world());
  if (const char* png = std::getenv("RENDER_HAND_PNG")) window->SaveScreenshot(tw.world(), png);
  for (auto _ : state) {
    window->Invalidate();
    window->Draw(tw.world());
  }
}
BENCHMARK(BM_HandFrame)->Unit(benchmark::kMillisecond);

// A card face made once at 200 x 280 (paper with rounded corners and some ink) scaled to the
// sizes a hand shows it at: the flip's widths 22 and 42, the card's own 140 x 196 and 100 x 140.
void BM_ResampleCardFace(benchmark::State& state) {
  using namespace platform::render;
  SurfacePtr face = NewArgbSurface(CardFaces::kFaceWidth, CardFaces::kFaceHeight);
  FillRoundedRect(face.get(), 1, 1, 198, 278, 14, {255, 255, 255, 255});
  StrokeRoundedRect(face.get(), 1, 1, 198, 278, 14, 2, {40, 40, 40, 255});
  for (int i = 0; i < 6; ++i)
    FillDisc(face.get(), 50.0f + i % 2 * 100, 50.0f + i / 2 * 90, 22, {200, 20, 30, 255});
  for (auto _ : state) {
    for (auto [w, h] : {std::pair{22, 196}, {42, 196}, {140, 196}, {100, 140}}) {
      benchmark::DoNotOptimize(Resample(*face, w, h));
    }
  }
}
BENCHMARK(BM_ResampleCardFace)->Unit(benchmark::kMicrosecond);

// The card faces of a hand dealt and flipped, from a warm cache folder as a later run has them:
// a deck's faces opened afresh, then thirteen faces and the back each asked for at the flip's
// sizes and the card's own. Needs the standard deck installed.
void BM_CardFacesOfAHandFromTheCache(benchmark::State& state) {
  using namespace platform::render;
  std::optional<std::filesystem::path> deck = FindCardDeck("");
  if (!deck || !CardDecksSupported()) {
    state.SkipWithError("no standard card deck or no librsvg");
    return;
  }
  const auto cache =
      std::filesystem::temp_directory_path() / ("render_bench_cards_" + std::to_string(::getpid()));
  const char* faces[] = {"3_spade", "3_club", "4_club", "5_club",  "6_club",
                         "7_club",  "8_club", "9_club", "10_club", "king_spade",
                         "1_spade", "1_club", "2_spade"};
  auto hand = [&] {
    CardFaces deck_faces(*deck, cache);
    for (const char* element : faces) {
      for (auto [w, h] : {std::pair{140, 196}, {118, 196}, {100, 140}}) {
        benchmark::DoNotOptimize(deck_faces.Face("back", w, h));
      }
      for (int w : {22, 42, 140}) benchmark::DoNotOptimize(deck_faces.Face(element, w, 196));
    }
  };
  {
    CardFaces warm(*deck, cache);  // fills the cache folder
    warm.Face("back", 140, 196);
    for (const char* element : faces) warm.Face(element, 140, 196);
  }
  for (auto _ : state) hand();
  std::filesystem::remove_all(cache);
}
BENCHMARK(BM_CardFacesOfAHandFromTheCache)->Unit(benchmark::kMillisecond);

// The same kind of hand on a table's two felt halves (over the lobby's backdrop, as a table is
// shown), the cards at the tables' size: one card of the fanned hand is lifted and put back
// in turn each frame, so that each frame redraws the boxes around it, with or without leaving
// out what later pictures paint over. Counters: the pixels of the boxes and those drawn over.
void DrawCardLifts(benchmark::State& state, bool skip_covered) {
  TestWorld tw;
  Object& root = tw->CreateObject("UI");
  root.AddComponent<ui::UiRoot>();
  AddSprite(root, "Backdrop", "bg_lobby", 0, 0, 1280, 720, 0);
  AddSprite(root, "Left", "bg-ban", -320, 0, 640, 720, 1);
  AddSprite(root, "Right", "bg-ban-phai", 320, 0, 640, 720, 1);
  const char* hand[] = {"3_bich", "4_co",   "5_chuon", "6_ro",    "7_bich", "8_co", "9_chuon",
                        "10_ro",  "j_bich", "q_co",    "k_chuon", "1_ro",   "2_co"};
  std::vector<ui::Sprite*> cards;
  for (int i = 0; i < 13; ++i) {
    cards.push_back(&AddSprite(root, "Card" + std::to_string(i), hand[i], (i - 6) * 79.0f, -250,
                               140, 196, 10 + i));
  }
  AddSprite(root, "Board0", "9_bich", -40, 20, 100, 140, 5);
  AddSprite(root, "Board1", "9_co", 40, 20, 100, 140, 6);
  for (int seat = 0; seat < 3; ++seat) {
    const float x = seat == 0 ? -540.0f : seat == 1 ? 0.0f : 540.0f;
    AddSprite(root, "Back" + std::to_string(seat), "Back", x, seat == 1 ? 250.0f : 0.0f, 100,
              140, 3);
  }
  tw.StepFrames(1);
  auto window = platform::render::Window::Open(
      tw.world(), {.offscreen = true, .card_deck = "none", .skip_covered = skip_covered});
  if (!window) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  window->Draw(tw.world());
  // Every position drawn once, so that the frames timed find their pictures made.
  for (ui::Sprite* card : cards) {
    Vec3 at = card->object().local_position();
    card->object().set_local_position({at.x, -220, 0});
    window->Draw(tw.world());
    card->object().set_local_position(at);
    window->Draw(tw.world());
  }
  size_t turn = 0;
  int64_t frames = 0;
  int64_t damage = 0;
  int64_t drawn = 0;
  for (auto _ : state) {
    Object& card = cards[(turn / 2) % cards.size()]->object();
    const Vec3 at = card.local_position();
    card.set_local_position({at.x, turn % 2 == 0 ? -220.0f : -250.0f, 0});
    ++turn;
    window->Draw(tw.world());
    ++frames;
    damage += window->scene().stats().damage_pixels;
    drawn += window->scene().stats().drawn_pixels;
  }
  state.counters["damage_px"] = static_cast<double>(damage) / static_cast<double>(frames);
  state.counters["drawn_px"] = static_cast<double>(drawn) / static_cast<double>(frames);
}
void BM_HandCardLifted(benchmark::State& state) { DrawCardLifts(state, true); }
BENCHMARK(BM_HandCardLifted)->Unit(benchmark::kMicrosecond);
void BM_HandCardLiftedDrawingEverything(benchmark::State& state) { DrawCardLifts(state, false); }
BENCHMARK(BM_HandCardLiftedDrawingEverything)->Unit(benchmark::kMicrosecond);

// The renderer's floor: clear the frame and copy one full-screen texture, with the same
// software renderer the offscreen window uses.
void BM_ClearAndCopyOneScreen(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  SDL_Texture* screen = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STATIC, 1280, 720)
                                 : nullptr;
  if (!screen) {
    state.SkipWithError("no software renderer");
  } else {
    std::vector<uint32_t> pixels(1280 * 720, 0xff204030u);
    SDL_UpdateTexture(screen, nullptr, pixels.data(), 1280 * 4);
    for (auto _ : state) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, screen, nullptr, nullptr);
      SDL_RenderFlush(renderer);
    }
  }
  if (screen) SDL_DestroyTexture(screen);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (target) SDL_FreeSurface(target);
}
BENCHMARK(BM_ClearAndCopyOneScreen)->Unit(benchmark::kMillisecond);

}  // namespace
