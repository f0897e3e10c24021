#include "platform/render/window.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/engine/log.h"
#include "platform/render/fonts.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window_libraries.h"
#include "platform/ui/input.h"

namespace platform::render {
namespace {

constexpr std::string_view kTag = "render";

struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// D-Bus, which SDL's video start-up opens, keeps one buffer it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

LogicalSize LogicalSizeOf(engine::World& world) {
  int height = 720;
  for (engine::Object* top : world.top_level()) {
    if (auto* root = top->GetComponentInChildren<ui::UiRoot>(true)) {
      if (root->manual_height > 0) height = root->manual_height;
      break;
    }
  }
  return {(height * 16 + 8) / 9, height};
}

struct Window::Impl {
  WindowOptions options;
  bool offscreen = false;
  LogicalSize logical;
  SurfacePtr surface;  // offscreen target
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  std::shared_ptr<Fonts> fonts;
  std::unique_ptr<SceneRenderer> scene;
  // A window is drawn in software into its own surface, which keeps its pixels between frames:
  // a frame draws only what changed and sends only that box to the display. (Presenting whole
  // frames through a GL renderer costs a core or more where GL itself runs in software.)
  bool reattach = false;   // the window's size changed: its surface is a new one
  bool show_again = true;  // the whole window must be sent again (first frame, exposed)
  bool mouse_down = false;
  std::vector<SDL_Rect> shown;  // the last frame's damage in window pixels

  ~Impl() {
    scene.reset();
    renderer.reset();
    window.reset();
    fonts.reset();
  }

  // A renderer and a scene renderer for the target: the offscreen surface, or the window's
  // surface as it is now. False with SDL's reason when it cannot be made.
  bool Attach(std::string* why) {
    scene.reset();
    renderer.reset();
    SDL_Surface* target = surface.get();
    if (window) {
      target = SDL_GetWindowSurface(window.get());
      if (!target) {
        *why = std::string("no surface for the window: ") + SDL_GetError();
        return false;
      }
      SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));  // the bars
    }
    renderer.reset(SDL_CreateSoftwareRenderer(target));
    if (!renderer) {
      *why = std::string("no software renderer: ") + SDL_GetError();
      return false;
    }
    // Letterboxing, and mouse positions in logical pixels.
    SDL_RenderSetLogicalSize(renderer.get(), logical.width, logical.height);
    scene = std::make_unique<SceneRenderer>(renderer.get(), *fonts, options.card_deck,
                                            options.card_cache);
    scene->use_atlases = options.atlases;
    scene->skip_covered = options.skip_covered;
    show_again = true;
    return true;
  }

  // Draws what changed; true when anything did.
  bool Render(engine::World& world) {
    ui::Input::Of(world).SetScreenSize(logical.width, logical.height);
    if (reattach) {
      reattach = false;
      std::string why;
      if (!Attach(&why)) {
        LogOnce(LogLevel::kError, kTag, "attach", why);
        return false;
      }
    }
    if (!scene) return false;
    return scene->Draw(world) || (window && show_again);
  }

  // A point in window pixels in logical pixels (the inverse of the letterboxing).
  ui::Vec2 ToLogical(int x, int y) const {
    if (!window || !renderer) return {static_cast<float>(x), static_cast<float>(y)};
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer.get(), &viewport);
    float sx = 1;
    float sy = 1;
    SDL_RenderGetScale(renderer.get(), &sx, &sy);
    return {static_cast<float>(x) / sx - static_cast<float>(viewport.x),
            static_cast<float>(y) / sy - static_cast<float>(viewport.y)};
  }

  // Sends the window's changed pixels to the display.
  void Show() {
    if (!window || !scene) return;
    if (show_again) {
      show_again = false;
      SDL_UpdateWindowSurface(window.get());
      return;
    }
    const std::vector<SDL_Rect>& damage = scene->stats().damage_rects;
    if (damage.empty()) return;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer.get(), &viewport);
    float sx = 1;
    float sy = 1;
    SDL_RenderGetScale(renderer.get(), &sx, &sy);
    SDL_Surface* target = SDL_GetWindowSurface(window.get());
    const SDL_Rect all{0, 0, target ? target->w : 0, target ? target->h : 0};
    shown.clear();
    for (const SDL_Rect& d : damage) {
      // In window pixels, with a pixel more around for the smoothing of the scaled copy.
      SDL_Rect box{static_cast<int>(std::floor(static_cast<float>(d.x + viewport.x) * sx)) - 1,
                   static_cast<int>(std::floor(static_cast<float>(d.y + viewport.y) * sy)) - 1, 0,
                   0};
      box.w =
          static_cast<int>(std::ceil(static_cast<float>(d.x + d.w + viewport.x) * sx)) + 1 - box.x;
      box.h =
          static_cast<int>(std::ceil(static_cast<float>(d.y + d.h + viewport.y) * sy)) + 1 - box.y;
      SDL_Rect on_window;
      if (SDL_IntersectRect(&box, &all, &on_window)) shown.push_back(on_window);
    }
    if (!shown.empty()) {
      SDL_UpdateWindowSurfaceRects(window.get(), shown.data(), static_cast<int>(shown.size()));
    }
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(engine::World& world, const WindowOptions& options,
                                     std::string* error) {
  auto fail = [error](std::string why) -> std::unique_ptr<Window> {
    LogError(kTag, why);
    if (error) *error = std::move(why);
    return nullptr;
  };
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  impl->offscreen = options.offscreen;
  impl->logical = LogicalSizeOf(world);
  const int lw = impl->logical.width;
  const int lh = impl->logical.height;
  if (std::string missing; !WindowLibrariesAvailable(&missing)) return fail(missing);
  // The program handles its own signals; scaled drawing is smoothed.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The window's surface is the display's own (shared memory on X11), not a GL texture that
  // would be uploaded and presented whole.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (options.offscreen) {
    impl->surface = NewArgbSurface(lw, lh);
    if (!impl->surface)
      return fail(std::string("cannot make the offscreen surface: ") + SDL_GetError());
  } else {
    if (!DisplayAvailable()) return fail("no display to open a window on (DISPLAY is not set)");
    // Video stays up for the rest of the process once started: quitting it unloads the X
    // libraries that SDL opened, and their allocations would then read as leaks.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      return fail(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    int ww = options.window_width > 0 ? options.window_width : lw;
    int wh = options.window_height > 0 ? options.window_height : lh;
    impl->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, ww, wh,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
    if (!impl->window) return fail(std::string("cannot open the window: ") + SDL_GetError());
    SDL_StartTextInput();
  }
  impl->fonts = Fonts::Shared();
  std::string why;
  if (!impl->Attach(&why)) return fail(why);
  ui::Input::Of(world).SetScreenSize(lw, lh);
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

bool Window::offscreen() const { return impl_->offscreen; }
LogicalSize Window::logical_size() const { return impl_->logical; }
int Window::last_widget_count() const { return impl_->scene ? impl_->scene->stats().widgets : 0; }
const SceneRenderer& Window::scene() const { return *impl_->scene; }
const std::vector<std::string>& Window::drawn_texts() const { return impl_->scene->drawn_texts(); }
unsigned Window::window_id() const {
  return impl_->window ? SDL_GetWindowID(impl_->window.get()) : 0;
}

bool Window::PumpEvents(engine::World& world) {
  if (impl_->offscreen) return true;
  ui::Input& input = ui::Input::Of(world);
  input.SetScreenSize(impl_->logical.width, impl_->logical.height);
  const auto inside = [this](float x, float y) {
    return x >= 0 && y >= 0 && x < static_cast<float>(impl_->logical.width) &&
           y < static_cast<float>(impl_->logical.height);
  };
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) impl_->reattach = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED) {
          impl_->show_again = true;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SendApplicationFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SendApplicationFocus(false);
        break;
      case SDL_MOUSEBUTTONDOWN: {
        if (e.button.button != SDL_BUTTON_LEFT) break;
        ui::Vec2 at = impl_->ToLogical(e.button.x, e.button.y);
        // A press on the bars reaches nothing.
        if (!inside(at.x, at.y)) break;
        impl_->mouse_down = true;
        input.Post({ui::InputEvent::Kind::kPointerDown, at, {}});
        break;
      }
      case SDL_MOUSEMOTION:
        if (impl_->mouse_down) {
          input.Post(
              {ui::InputEvent::Kind::kPointerMove, impl_->ToLogical(e.motion.x, e.motion.y), {}});
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !impl_->mouse_down) break;
        impl_->mouse_down = false;
        input.Post(
            {ui::InputEvent::Kind::kPointerUp, impl_->ToLogical(e.button.x, e.button.y), {}});
        break;
      case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
          case SDLK_ESCAPE:
          case SDLK_AC_BACK:
            input.Post({ui::InputEvent::Kind::kBack, {}, {}});
            break;
          case SDLK_BACKSPACE:
            input.Post({ui::InputEvent::Kind::kText, {}, "\b"});
            break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
            input.Post({ui::InputEvent::Kind::kText, {}, "\n"});
            break;
          default:
            break;
        }
        break;
      case SDL_TEXTINPUT:
        input.Post({ui::InputEvent::Kind::kText, {}, e.text.text});
        break;
      default:
        break;
    }
  }
  return open;
}

bool Window::Draw(engine::World& world) {
  if (!impl_->Render(world)) return false;
  impl_->Show();
  return true;
}

void Window::Invalidate() {
  if (impl_->scene) impl_->scene->Invalidate();
  impl_->show_again = true;
}

std::optional<services::Picture> Window::Capture(engine::World& world) {
  impl_->Render(world);
  impl_->Show();
  SDL_Renderer* r = impl_->renderer.get();
  if (!r) return std::nullopt;
  // Read the whole output, bars included: without the logical size the viewport is all of it.
  SDL_RenderSetLogicalSize(r, 0, 0);
  SDL_RenderSetViewport(r, nullptr);
  services::Picture picture;
  SDL_GetRendererOutputSize(r, &picture.width, &picture.height);
  bool ok = picture.width > 0 && picture.height > 0;
  if (ok) {
    picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
    // RGBA32 is R, G, B, A in memory order whatever the host.
    ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                              picture.width * 4) == 0;
    if (!ok) LogError(kTag, std::string("cannot read the frame back: ") + SDL_GetError());
  }
  SDL_RenderSetLogicalSize(r, impl_->logical.width, impl_->logical.height);
  if (!ok) return std::nullopt;
  return picture;
}

bool Window::SaveScreenshot(engine::World& world, const std::string& path) {
  std::optional<services::Picture> frame = Capture(world);
  if (!frame) return false;
  std::optional<std::vector<uint8_t>> png = services::EncodePng(*frame);
  if (!png) {
    LogError(kTag, "cannot encode the screenshot");
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  out.close();
  if (!out) {
    LogError(kTag, "cannot write the screenshot " + path);
    return false;
  }
  LogInfo(kTag, "screenshot written to " + path);
  return true;
}

ui::Vec2 Window::LogicalToWindow(ui::Vec2 logical) const {
  if (!impl_->window) return logical;
  SDL_Renderer* r = impl_->renderer.get();
  SDL_Rect viewport;
  SDL_RenderGetViewport(r, &viewport);
  float sx = 1;
  float sy = 1;
  SDL_RenderGetScale(r, &sx, &sy);
  return {(logical.x + static_cast<float>(viewport.x)) * sx,
          (logical.y + static_cast<float>(viewport.y)) * sy};
}

bool DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace platform::render
