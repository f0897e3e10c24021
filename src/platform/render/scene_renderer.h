#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/world.h"
#include "platform/render/card_deck.h"
#include "platform/render/fonts.h"
#include "platform/render/raster.h"
#include "platform/render/sprite_painter.h"
#include "platform/services/web/picture.h"
#include "platform/ui/geometry.h"

namespace platform::ui {
class Label;
class Panel;
class SkeletalAnimation;
class Sprite;
class Texture;
class Widget;
}  // namespace platform::ui

namespace platform::render {

// Draws the widget tree of a world into an SDL renderer whose output is the input module's
// screen (the logical size), so that what is drawn at a point is what a tap there reaches.
//
// Every visible label, sprite and texture is drawn, back to front in the order the input module
// hit-tests in reverse: panel sorting order, panel depth, widget depth, then tree order. A widget
// takes the alpha of everything above it (final_alpha) and is clipped by every clipping panel
// above it. Sprites and named pictures are painted once per name and on-screen size by the sprite
// painter (card faces and the back by the card deck when one is installed) and cached as
// textures; text is cached per run, size and style. Entries not drawn for a while are dropped.
//
// A frame first reads what its picture is made of (each visible object's name, transform and
// drawing components, as values, so a field written directly counts as much as a setter) and
// compares it with the last frame's: when nothing differs, no list of commands is made and
// nothing is drawn. Otherwise it is recorded as a list of draw commands (a widget whose object
// and the objects above it are unchanged takes its commands from the last frame) and compared with
// the last one: an unchanged list draws nothing (the target keeps its picture), a changed one
// redraws only the boxes where the two differ. The target must therefore keep its pixels between
// frames (an offscreen surface, or a target texture the window copies to the screen).
class SceneRenderer {
 public:
  struct Stats {
    int widgets = 0;              // in this frame's picture
    int art_painted = 0;          // sprite pictures painted this frame (cache misses)
    int text_rendered = 0;        // text runs rendered this frame (cache misses)
    int commands = 0;             // draw commands of the picture
    int drawn = 0;                // of them, drawn this frame (0 when nothing changed)
    bool changed = false;         // the picture differs from the last frame's
    SDL_Rect damage{0, 0, 0, 0};  // the box around everything redrawn
    // What was redrawn: a few rectangles, two merged only where one costs no more pixels than
    // both (two small changes far apart stay two small boxes).
    std::vector<SDL_Rect> damage_rects;
    int64_t damage_pixels = 0;  // their areas, summed
    // The pixels the drawn commands were drawn over, summed (less what later ones paint over).
    int64_t drawn_pixels = 0;
    size_t cached_textures = 0;
    // Nothing in the scene changed since the last frame: no list of commands was made.
    bool reused = false;
    // Widgets whose commands were last frame's, taken as they were (their object and those
    // above it unchanged).
    int reused_widgets = 0;
  };

  // `card_deck`: the deck setting (see FindCardDeck); "none" keeps the stand-in card faces.
  // `card_cache`: a folder where the faces rendered once are kept for later runs (CardFaces).
  SceneRenderer(SDL_Renderer* renderer, Fonts& fonts, std::string card_deck = {},
                std::filesystem::path card_cache = {});
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws what changed since the last frame into the renderer's current target (all of it on
  // the first frame and after Invalidate). True when anything was drawn.
  bool Draw(engine::World& world);
  // The next frame is drawn whole (the target lost its picture).
  void Invalidate() { invalidated_ = true; }
  const Stats& stats() const { return stats_; }
  // The texts of the picture: every label's printed lines and the texts painted on art (an
  // avatar's initial, a chip's value), in drawing order. Object names never appear here unless a
  // label shows one.
  const std::vector<std::string>& drawn_texts() const { return drawn_texts_; }
  // The open card deck, once a card face was rendered from it (nullptr without, and while every
  // face came from the cache).
  const CardDeck* card_deck() const { return faces_ ? faces_->deck() : nullptr; }
  // The deck's faces, once a card was drawn with a deck found (nullptr before).
  const CardFaces* card_faces() const { return faces_ ? &*faces_ : nullptr; }

  Rgba background = kFeltColor;
  // Small art and text runs go on shared atlas pages (off: a texture each, for comparison).
  bool use_atlases = true;
  // In a damage box, what later commands paint over whatever is under them is not drawn (off:
  // everything is, for comparison).
  bool skip_covered = true;

 private:
  enum class ItemKind { kSprite, kTexture, kLabel, kSkeleton };
  struct Item {
    const ui::Widget* widget;  // nullptr for a skeleton
    const ui::SkeletalAnimation* skeleton = nullptr;
    ItemKind kind;
    int sorting_order;
    int panel_depth;
    int depth;
    int order;
    int clip = -1;        // the innermost clipping panel above it (index in clip_links_)
    bool button = false;  // its object is a button
    bool operator==(const Item&) const = default;
  };
  // A clipping panel of the tree and the one above it.
  struct ClipLink {
    const ui::Panel* panel;
    const engine::Object* object;
    int parent;
  };
  // What a component is to the renderer, found once per concrete type (kWidget: a widget of
  // another kind, which draws nothing but fades what is under it).
  enum class Role { kLabel, kSprite, kTexture, kPanel, kButton, kSkeleton, kWidget, kOther };
  Role RoleOfComponent(const engine::Component& component);
  // Adds to this frame's signature what drawing reads of the component. For a label, where its
  // text's words start.
  uint32_t SignComponent(const engine::Component& component, Role role);
  struct Cached {
    TexturePtr texture;           // its own texture, when it is not on an atlas page
    SDL_Texture* page = nullptr;  // else the atlas page it is on
    int page_index = -1;
    SDL_Rect rect{0, 0, 0, 0};  // where on the page
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel fully opaque: drawn without blending at full alpha
    // Rectangles of the picture (its own coordinates) where every pixel is fully opaque: the
    // widest through its middle row and the tallest through its middle column (a card's
    // rounded corners leave a cross). Empty when there is none or it was not looked for.
    std::array<SDL_Rect, 2> solid{};
    // Every pixel of this colour (a dimming backdrop): drawn as a filled rectangle where it is
    // not turned, and kept as a tiny texture for the rest, whatever its size on screen.
    std::optional<Rgba> uniform;
    uint64_t id = 0;  // unique among the cached textures, for the turned copies
    uint64_t last_used = 0;
    std::string text;  // the text painted on it (art only)
    SDL_Texture* tex() const { return page ? page : texture.get(); }
    // A point of the picture (0..1, v downwards) in the coordinates of tex().
    SDL_FPoint Uv(float u, float v) const;
  };
  using CacheMap = std::unordered_map<std::string, Cached>;
  // An object's own words in the signature (its name, transform and components, not its
  // children's), the labels of its subtree in labels_ (labels_begin to labels_end) and the
  // object above it.
  struct Chain {
    int parent;
    uint32_t begin;
    uint32_t end;
    uint32_t labels_begin = 0;
    uint32_t labels_end = 0;
  };
  // What a widget's commands follow from, beyond its own object and those above it: nothing
  // else, the labels of its object's subtree too (a game tile: its title), or of its parent's (an
  // avatar: a name label beside it); kNever for what is drawn from more (cards, rigs).
  enum class Reach : uint8_t { kNever, kChain, kOwnLabels, kParentLabels };
  // What a widget drew last frame, to take again while it and the objects above it are the same.
  struct Memo {
    const void* widget = nullptr;
    int chain = -1;
    size_t commands_begin = 0;
    size_t commands_end = 0;
    size_t texts_begin = 0;
    size_t texts_end = 0;
    std::vector<Cached*> touched;
    std::optional<SDL_Rect> clip;
    uint64_t epoch = 0;
    Reach reach = Reach::kNever;
  };
  // A page of the atlas the small art and the text runs share, so that draws batch: filled by
  // shelves, emptied whole once nothing on it is in use.
  struct AtlasPage {
    TexturePtr texture;
    int shelf_x = 0;
    int shelf_y = 0;
    int shelf_h = 0;
    int live = 0;
    std::vector<std::pair<CacheMap*, std::string>> keys;
  };
  struct PictureEntry {
    std::weak_ptr<const services::Picture> source;
    Cached cached;
  };
  // Screen corners of a quad: top-left, top-right, bottom-right, bottom-left.
  using Corners = std::array<SDL_FPoint, 4>;
  // One SDL call of the picture: a copy of a texture's rectangle, or triangles.
  struct Command {
    bool geometry = false;
    bool fill = false;  // a rectangle of `color` (dst), no texture
    SDL_Texture* texture = nullptr;
    uint64_t texture_id = 0;
    SDL_Rect src{0, 0, 0, 0};
    SDL_FRect dst{0, 0, 0, 0};
    SDL_Color color{255, 255, 255, 255};
    bool blend = true;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::optional<SDL_Rect> clip;
    SDL_Rect bounds{0, 0, 0, 0};  // the pixels it can touch, clip applied
    // Screen rectangles whose every pixel it sets whatever was under it (clip applied; empty
    // when none), and whether drawing it in parts (each part clipped) gives the same pixels.
    std::array<SDL_Rect, 2> solid{};
    bool cuts_exactly = false;
    bool SameAs(const Command& other) const;
  };
  struct LabelSpace;
  // What a frame's picture is made of, word by word: each visible object's name, transform and
  // drawing components, and the output's size. Two frames with the same words make the same
  // list of commands.
  struct Signature {
    // The words are buffer[0, size): the buffer only grows, so a frame writes its words into
    // the storage of the frame before it, with one check for room per Add.
    std::vector<uint32_t> buffer;
    size_t size = 0;
    // The pictures named by address in the words, kept alive while the words are compared.
    std::vector<std::shared_ptr<const services::Picture>> pictures;
    void Clear() {
      size = 0;
      pictures.clear();
    }
    const uint32_t* at(size_t index) const { return buffer.data() + index; }
    bool SameWords(const Signature& other) const {
      return size == other.size &&
             (size == 0 || std::memcmp(at(0), other.at(0), size * sizeof(uint32_t)) == 0);
    }
    // Room for `n` more words, for the caller to write.
    uint32_t* Extend(size_t n) {
      if (size + n > buffer.size()) [[unlikely]] Grow(n);
      uint32_t* room = buffer.data() + size;
      size += n;
      return room;
    }
    void Grow(size_t n);
    // The words of a text added at `index` (its length, then its bytes).
    size_t TextWords(size_t index) const { return 1 + (buffer[index] + 3) / 4; }
    static uint32_t Word(uint32_t v) { return v; }
    static uint32_t Word(int v) { return static_cast<uint32_t>(v); }
    static uint32_t Word(float v) { return std::bit_cast<uint32_t>(v); }
    template <typename... T>
    void AddWords(T... values) {
      uint32_t* room = Extend(sizeof...(T));
      ((*room++ = Word(values)), ...);
    }
    void Add(uint32_t v) { AddWords(v); }
    void Add(int v) { AddWords(v); }
    void Add(float v) { AddWords(v); }
    void Add(std::string_view text) {
      const size_t n = (text.size() + 3) / 4;
      uint32_t* room = Extend(1 + n);
      room[0] = static_cast<uint32_t>(text.size());
      if (n == 0) return;
      room[n] = 0;  // the last word's padding
      std::memcpy(room + 1, text.data(), text.size());
    }
    void Add(ui::Color c) { AddWords(c.r, c.g, c.b, c.a); }
  };

  // The visible widgets in drawing order.
  const std::vector<Item>& Collect(engine::World& world);
  std::optional<SDL_Rect> ClipOf(int link, engine::World& world);
  void DrawTexture(const ui::Texture& texture, engine::World& world);
  void DrawLabel(const ui::Label& label, engine::World& world);
  void DrawGlyphLabel(const ui::Label& label, const LabelSpace& space);
  // A skeletal animation's stand-in face (skeleton_faces.h) while its clip shows.
  void DrawSkeleton(const ui::SkeletalAnimation& skeleton, engine::World& world);
  void DrawArt(const ui::Widget& widget, engine::World& world, const std::string& name, bool button,
               const ui::Sprite* fill);
  void Record(Command command);
  // `unblended`: a part where the picture is opaque, copied without blending.
  void Execute(const Command& command, const SDL_Rect& damage, bool unblended = false);
  // What the item's commands follow from.
  Reach Reusable(const Item& item) const;
  // Whether an object's chain to the top has the same words now as `then` had last frame.
  bool SameChain(int now, int then);
  // Takes last frame's commands for the item (the index-th drawn) when nothing they came from
  // changed.
  bool Reuse(const Item& item, size_t index, int chain, const std::optional<SDL_Rect>& clip);
  // Notes a picture the widget being recorded draws (for when its commands are taken again).
  void Touch(Cached& cached) {
    if (touched_) touched_->push_back(&cached);
  }
  // Notes which pixels the command sets whatever is under it, and whether it can be drawn in
  // parts: an unscaled copy or a fill on whole pixels.
  static void MarkSolid(Command& command, const Cached* source);
  // Draws the commands of the frame that touch the damage box, leaving out what later commands
  // paint over.
  void DrawBox(const SDL_Rect& box, bool find_covered);
  // Draws the cached texture (its sub-rectangle `uv`, 0..1 with v downwards) onto the quad, with
  // a colour per corner.
  void DrawQuad(const Cached& source, const Corners& quad, SDL_FRect uv,
                const std::array<SDL_Color, 4>& colors);
  // A turned (rotated or sheared) quad of one colour, from a copy baked once per shape: the
  // software renderer fills triangles far slower than it copies pixels.
  void DrawTurned(const Cached& source, const Corners& quad, SDL_FRect uv, SDL_Color color);
  // Makes the entry's texture from the surface: on an atlas page when it is small enough, else
  // a texture of its own. `map` and `key` name the entry for when its page is emptied.
  void Fill(Cached& entry, SurfacePtr surface, bool check_opaque, CacheMap* map = nullptr,
            const std::string& key = {});
  bool PlaceOnPage(Cached& entry, const SDL_Surface& surface, CacheMap* map,
                   const std::string& key);
  void ResetPage(size_t index);
  // A fan of triangles from points[0], in the quad's uv space.
  void DrawFan(const Cached& source, const Corners& quad, const std::vector<ui::Vec2>& uv_points,
               SDL_Color color);
  Cached* ArtTexture(const std::string& key, const SpriteArt& art);
  // The deck's rendering of a card sprite; nullptr when the name is no card of a deck or no
  // deck is installed (said once in the log).
  SurfacePtr DeckArt(const std::string& name, int width, int height);
  Cached* TextTexture(const std::string& text, int line_height, uint8_t style);
  void SetClip(const std::optional<SDL_Rect>& clip);
  // Adds a box to the frame's damage, merging where that saves pixels.
  void AddDamage(SDL_Rect box, const SDL_Rect& screen);
  void Evict();
  void EvictLarge();
  void KeepFewCardSizes(const std::string& name, const std::string& key);
  // Lets the deck's faces go once no card picture is left (called by Evict).
  void ForgetCardFacesWhenGone();
  // A picture of the card already made, for a card changing size; nullptr to make its own.
  Cached* WhileResizing(const ui::Widget& widget, const std::string& name, int width, int height);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  std::string deck_setting_;
  std::filesystem::path card_cache_;
  std::optional<CardFaces> faces_;
  bool deck_tried_ = false;
  Stats stats_;
  std::vector<Command> commands_;
  std::vector<Command> last_commands_;
  // DrawBox's lists, kept to spare their allocations.
  std::vector<SDL_Rect> covers_;
  std::vector<SDL_Rect> pieces_;
  std::vector<std::pair<size_t, int>> box_plan_;
  std::vector<SDL_Rect> plan_pieces_;
  std::vector<std::string> drawn_texts_;
  bool invalidated_ = true;
  Signature signature_;
  Signature last_signature_;
  // For each shown label, in the order GetComponentsInChildren finds them, where its object's
  // name and its text are in the signature: what a tile's title and an avatar's initial are
  // read from.
  struct LabelWords {
    uint32_t name;
    uint32_t text;
  };
  std::vector<LabelWords> labels_;
  std::vector<LabelWords> last_labels_;
  // The last frame drew a card from a picture of another size while it changed size.
  bool scaled_while_resizing_ = false;
  std::vector<Chain> chains_;
  std::vector<Chain> last_chains_;
  std::vector<int> collected_chains_;
  std::vector<int> sorted_chains_;
  // Per item drawn (in drawing order), what it drew; last frame's are found by the same index
  // while the items stay the same, else through last_memo_index_ (made when first needed).
  std::vector<Memo> memos_;
  std::vector<Memo> last_memos_;
  std::unordered_map<const void*, size_t> last_memo_index_;
  bool last_memo_index_made_ = false;
  // Per chain of this frame, the chain of the last frame found to have the same words up to
  // the top (+1), or found not to (-1 - it); 0 while not compared.
  std::vector<int> chain_verdicts_;
  // While walking: the roles of the components of the objects being walked, and the alphas
  // above the object that are not 1 (see Collect).
  std::vector<Role> walk_roles_;
  std::vector<float> alpha_factors_;
  std::vector<std::string> last_drawn_texts_;
  std::vector<Cached*>* touched_ = nullptr;
  // The output's size and the settings are as in the last frame.
  bool same_picture_words_ = false;
  // Bumped whenever a cached picture may have gone: what a memo points at is then unsure.
  uint64_t cache_epoch_ = 0;
  // The draw list as collected in tree order, and its sorted order, kept while the tree's
  // widgets and their sort keys stay the same.
  std::vector<Item> last_collected_;
  std::vector<size_t> sorted_order_;
  std::vector<Item> collected_;
  std::vector<Item> sorted_;
  uint64_t frame_ = 0;
  CacheMap art_;
  CacheMap text_;
  CacheMap turned_;
  // Per card sprite name, the keys of its pictures in art_, oldest first.
  std::unordered_map<std::string, std::vector<std::string>> card_sizes_;
  // The size each card widget last missed the cache at, and when.
  struct Resizing {
    int width = 0;
    int height = 0;
    uint64_t frame = 0;
  };
  std::unordered_map<const ui::Widget*, Resizing> resizing_;
  std::vector<AtlasPage> pages_;
  uint64_t next_id_ = 1;
  std::unordered_map<const services::Picture*, PictureEntry> pictures_;
  std::vector<ClipLink> clip_links_;
  std::vector<std::optional<std::optional<SDL_Rect>>> clip_rects_;  // this frame's, once found
  std::vector<std::pair<const std::type_info*, Role>> roles_;
  std::unordered_map<std::string, bool> unknown_clips_logged_;
  std::optional<SDL_Rect> current_clip_;
};

}  // namespace platform::render
