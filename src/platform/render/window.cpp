#include "platform/render/window.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/render/fonts.h"
#include "platform/render/scene_renderer.h"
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
  bool offscreen = false;
  LogicalSize logical;
  SurfacePtr surface;  // offscreen target
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  std::shared_ptr<Fonts> fonts;
  std::unique_ptr<SceneRenderer> scene;
  // The window's picture at the logical size, kept between frames (the window's own back
  // buffer is not): frames draw what changed into it and copy it to the screen.
  TexturePtr picture;
  bool show_again = true;  // the screen needs the picture copied again (first frame, exposed)
  bool mouse_down = false;

  ~Impl() {
    scene.reset();
    picture.reset();
    renderer.reset();
    window.reset();
    fonts.reset();
  }

  // Draws what changed; true when the screen must be shown again.
  bool Render(engine::World& world) {
    ui::Input::Of(world).SetScreenSize(logical.width, logical.height);
    if (!picture) return scene->Draw(world);
    SDL_Renderer* r = renderer.get();
    SDL_SetRenderTarget(r, picture.get());
    bool changed = scene->Draw(world);
    SDL_SetRenderTarget(r, nullptr);
    if (!changed && !show_again) return false;
    show_again = false;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);  // the bars
    SDL_RenderCopy(r, picture.get(), nullptr, nullptr);
    return true;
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
  impl->offscreen = options.offscreen;
  impl->logical = LogicalSizeOf(world);
  const int lw = impl->logical.width;
  const int lh = impl->logical.height;
  // The program handles its own signals; scaled drawing is smoothed.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (options.offscreen) {
    impl->surface = NewArgbSurface(lw, lh);
    if (!impl->surface)
      return fail(std::string("cannot make the offscreen surface: ") + SDL_GetError());
    impl->renderer.reset(SDL_CreateSoftwareRenderer(impl->surface.get()));
    if (!impl->renderer) return fail(std::string("no software renderer: ") + SDL_GetError());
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
    impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!impl->renderer) impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, 0));
    if (!impl->renderer) return fail(std::string("no renderer for the window: ") + SDL_GetError());
    SDL_StartTextInput();
  }
  // Letterboxing, and mouse positions in logical pixels.
  SDL_RenderSetLogicalSize(impl->renderer.get(), lw, lh);
  impl->fonts = Fonts::Shared();
  impl->scene =
      std::make_unique<SceneRenderer>(impl->renderer.get(), *impl->fonts, options.card_deck);
  if (!options.offscreen) {
    impl->picture.reset(SDL_CreateTexture(impl->renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, lw, lh));
    if (!impl->picture) {
      return fail(std::string("cannot make the window's picture: ") + SDL_GetError());
    }
  }
  ui::Input::Of(world).SetScreenSize(lw, lh);
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

bool Window::offscreen() const { return impl_->offscreen; }
LogicalSize Window::logical_size() const { return impl_->logical; }
int Window::last_widget_count() const { return impl_->scene->stats().widgets; }
const SceneRenderer& Window::scene() const { return *impl_->scene; }
const std::vector<std::string>& Window::drawn_texts() const {
  return impl_->scene->drawn_texts();
}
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
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED) {
          impl_->show_again = true;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SendApplicationFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SendApplicationFocus(false);
        break;
      case SDL_MOUSEBUTTONDOWN: {
        if (e.button.button != SDL_BUTTON_LEFT) break;
        float x = static_cast<float>(e.button.x);
        float y = static_cast<float>(e.button.y);
        // A press on the bars reaches nothing.
        if (!inside(x, y)) break;
        impl_->mouse_down = true;
        input.Post({ui::InputEvent::Kind::kPointerDown, {x, y}, {}});
        break;
      }
      case SDL_MOUSEMOTION:
        if (impl_->mouse_down) {
          input.Post({ui::InputEvent::Kind::kPointerMove,
                      {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                      {}});
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !impl_->mouse_down) break;
        impl_->mouse_down = false;
        input.Post({ui::InputEvent::Kind::kPointerUp,
                    {static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                    {}});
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
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // The driver dropped what textures held: draw the whole picture again.
        impl_->scene->Invalidate();
        impl_->show_again = true;
        break;
      default:
        break;
    }
  }
  return open;
}

bool Window::Draw(engine::World& world) {
  if (!impl_->Render(world)) return false;
  if (!impl_->offscreen) SDL_RenderPresent(impl_->renderer.get());
  return true;
}

std::optional<services::Picture> Window::Capture(engine::World& world) {
  impl_->Render(world);
  impl_->show_again = true;  // reading the frame back may leave the screen as it pleases
  SDL_Renderer* r = impl_->renderer.get();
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
  if (!impl_->offscreen) SDL_RenderPresent(r);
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
