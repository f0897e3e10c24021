// The window's libraries (SDL2, SDL2_ttf, fontconfig) opened when first used, so that headless
// runs, which never open a window, do not load them (nor X11, FreeType, HarfBuzz and GLib, which
// they bring). Every SDL, SDL_ttf and fontconfig function the program calls is defined here with
// the signature of its header and forwards to the library's own, looked up once by name in the
// library opened by its system name. The program is linked without those libraries.
//
// A function called while its library cannot be opened returns a zero value: the callers (the
// window, the fonts, the audio device) ask WindowLibrariesAvailable first and give up cleanly.
#include "platform/render/window_libraries.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <string>
#include <type_traits>

namespace platform::render {
namespace {

// Serves as the index into kLibraryNames and into the arrays in Open, so the values must stay
// consecutive from 0, and kLibraryCount, which sizes those arrays, must stay last. A new library
// also needs its name at the same position below and, if the program cannot do without it, a place
// in the loop of WindowLibrariesAvailable.
enum Library { kSdl, kSdlTtf, kFontconfig, kLibraryCount };
// In the order of Library. The names carry the ABI number at the end, which is how the runtime
// packages install them; a plain ".so" link usually comes only with development packages. An entry
// left out would be a null pointer, and dlopen(nullptr) does not fail: it returns the handle of
// the running program.
constexpr std::array<const char*, kLibraryCount> kLibraryNames = {
    "libSDL2-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libfontconfig.so.1"};

// The lasting outcome of the one attempt to open a library: a handle with an empty error, or a
// null handle with the reason. Success is judged by the handle, not by the text.
struct Opened {
  void* handle = nullptr;
  std::string error;
};

// Each library, opened once (and never closed: SDL's video and audio keep threads and the X
// libraries it opened alive for the rest of the process).
const Opened& Open(Library library) {
  // Function statics are built on the first call, so a forwarder works even when it is called from
  // the static initialiser of another source file. The elements never move and are not written
  // after their call_once is over, so the returned reference can be kept and read without a lock.
  static std::array<Opened, kLibraryCount> opened;
  // One flag for each library, not one for all: opening kSdlTtf opens kSdl from inside its own
  // call_once, and entering the same flag again there would deadlock. For the same reason opening
  // kSdl must never lead back to kSdlTtf.
  static std::array<std::once_flag, kLibraryCount> once;
  // Threads that arrive during the first attempt wait here and then see its result. The lambda
  // returns normally on failure too, so the flag counts as done and a failed library is not tried
  // again: one installed while the program runs is noticed only after a restart.
  std::call_once(once[library], [library] {
    Opened& out = opened[library];
    // SDL_ttf needs SDL itself: open that first so both share one copy.
    if (library == kSdlTtf && !Open(kSdl).handle) {
      // SDL's own reason is passed on, so whoever asks for SDL_ttf reads that SDL was what could
      // not be opened. This second Open(kSdl) only returns the stored result.
      out.error = Open(kSdl).error;
      return;
    }
    // RTLD_NOW resolves all the functions the library needs at once, so a broken installation
    // fails here, where a reason can be kept, and not in the middle of a later call. RTLD_LOCAL
    // keeps its symbols out of the global scope; the program reaches them through the handle.
    out.handle = dlopen(kLibraryNames[library], RTLD_NOW | RTLD_LOCAL);
    if (!out.handle) {
      // dlerror gives the pending message and clears it, so it is read once, right after the
      // failed dlopen, and copied before another dl call can replace it. It may return null, hence
      // the "?".
      const char* why = dlerror();
      out.error = std::string("cannot open ") + kLibraryNames[library] + ": " + (why ? why : "?");
    }
  });
  return opened[library];
}

// Opens the library if needed and gives the address of `name` in it, or nullptr. A library that
// could not be opened is passed over silently, because Opened::error already holds the reason. A
// missing function is printed, because WindowLibrariesAvailable checks whole libraries only and
// still returns true when, say, an older SDL2 lacks one function.
void* Find(Library library, const char* name) {
  const Opened& lib = Open(library);
  if (!lib.handle) return nullptr;
  // The search must go through the handle. This program defines functions with the very same
  // names, so a search of the global scope could find the forwarder itself, which would then call
  // itself without end.
  void* fn = dlsym(lib.handle, name);
  if (!fn) std::fprintf(stderr, "render: %s has no %s\n", kLibraryNames[library], name);
  return fn;
}

// The value a forwarder returns when there is no real function: 0, nullptr or the enumerator with
// value 0. It is not an error code: a 0 from SDL_InitSubSystem or TTF_Init means success, and
// SDL_GetError gives nullptr here instead of a string. Callers therefore have to ask
// WindowLibrariesAvailable and cannot rely on results. For void the branch is dropped and the
// function just ends.
template <typename T>
T Zero() {
  if constexpr (!std::is_void_v<T>) return T{};
}

}  // namespace

// Needs all three libraries, so a caller that only wants sound also gets false where fontconfig is
// missing. The loop stops at the first failure, leaves the later libraries unopened and reports
// that one reason; `why` is left untouched on success. Repeated calls are cheap, because Open
// keeps its results, failures included.
bool WindowLibrariesAvailable(std::string* why) {
  for (Library library : {kSdl, kSdlTtf, kFontconfig}) {
    const Opened& lib = Open(library);
    if (!lib.handle) {
      if (why) *why = lib.error;
      return false;
    }
  }
  return true;
}

}  // namespace platform::render

// Defines one forwarder. `params` and `args` are passed in their own parentheses, so their commas
// do not split the macro's arguments, and `real args` becomes a plain call. The static is set on
// the first call, thread-safely, and keeps a null result too, so a missing function is printed
// once. SDL_Delay(5), for example, first runs Find(kSdl, "SDL_Delay"), which may open SDL, then
// calls real(5); later calls go straight to real.
#define CASINO_FORWARD(library, ret, name, params, args)           \
  extern "C" ret name params {                                     \
    static const auto real = reinterpret_cast<decltype(&::name)>(  \
        platform::render::Find(platform::render::library, #name)); \
    if (!real) return platform::render::Zero<ret>();               \
    return real args;                                              \
  }

// An SDL, SDL_ttf or fontconfig function the program starts to call needs a line in this list, or
// the link fails. Its types must match the header, whose declaration is visible here, so a
// differing signature does not compile. Names that are macros in the headers appear as what they
// expand to: SDL_BlitSurface arrives as SDL_UpperBlit, and SDL_LoadWAV as SDL_RWFromFile followed
// by SDL_LoadWAV_RW.
CASINO_FORWARD(kSdl, int, SDL_BuildAudioCVT,
               (SDL_AudioCVT * cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate,
                SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate),
               (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate))
CASINO_FORWARD(kSdl, void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
CASINO_FORWARD(kSdl, int, SDL_ConvertAudio, (SDL_AudioCVT * cvt), (cvt))
CASINO_FORWARD(kSdl, SDL_Surface*, SDL_ConvertSurfaceFormat,
               (SDL_Surface * src, Uint32 pixel_format, Uint32 flags), (src, pixel_format, flags))
CASINO_FORWARD(kSdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
               (Uint32 flags, int width, int height, int depth, Uint32 format),
               (flags, width, height, depth, format))
CASINO_FORWARD(kSdl, SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface))
CASINO_FORWARD(kSdl, SDL_Texture*, SDL_CreateTexture,
               (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
               (renderer, format, access, w, h))
CASINO_FORWARD(kSdl, SDL_Texture*, SDL_CreateTextureFromSurface,
               (SDL_Renderer * renderer, SDL_Surface* surface), (renderer, surface))
CASINO_FORWARD(kSdl, SDL_Window*, SDL_CreateWindow,
               (const char* title, int x, int y, int w, int h, Uint32 flags),
               (title, x, y, w, h, flags))
CASINO_FORWARD(kSdl, void, SDL_Delay, (Uint32 ms), (ms))
CASINO_FORWARD(kSdl, void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
CASINO_FORWARD(kSdl, void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
CASINO_FORWARD(kSdl, void, SDL_DestroyWindow, (SDL_Window * window), (window))
CASINO_FORWARD(kSdl, int, SDL_FillRect, (SDL_Surface * dst, const SDL_Rect* rect, Uint32 color),
               (dst, rect, color))
CASINO_FORWARD(kSdl, void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
CASINO_FORWARD(kSdl, void, SDL_FreeWAV, (Uint8 * audio_buf), (audio_buf))
CASINO_FORWARD(kSdl, const char*, SDL_GetCurrentAudioDriver, (void), ())
CASINO_FORWARD(kSdl, const char*, SDL_GetError, (void), ())
CASINO_FORWARD(kSdl, Uint64, SDL_GetPerformanceCounter, (void), ())
CASINO_FORWARD(kSdl, Uint64, SDL_GetPerformanceFrequency, (void), ())
CASINO_FORWARD(kSdl, SDL_Texture*, SDL_GetRenderTarget, (SDL_Renderer * renderer), (renderer))
CASINO_FORWARD(kSdl, int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h),
               (renderer, w, h))
CASINO_FORWARD(kSdl, SDL_Window*, SDL_GetWindowFromID, (Uint32 id), (id))
CASINO_FORWARD(kSdl, Uint32, SDL_GetWindowID, (SDL_Window * window), (window))
CASINO_FORWARD(kSdl, SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * window), (window))
CASINO_FORWARD(kSdl, SDL_bool, SDL_HasIntersection, (const SDL_Rect* A, const SDL_Rect* B), (A, B))
CASINO_FORWARD(kSdl, int, SDL_InitSubSystem, (Uint32 flags), (flags))
CASINO_FORWARD(kSdl, SDL_bool, SDL_IntersectRect,
               (const SDL_Rect* A, const SDL_Rect* B, SDL_Rect* result), (A, B, result))
CASINO_FORWARD(kSdl, SDL_AudioSpec*, SDL_LoadWAV_RW,
               (SDL_RWops * src, int freesrc, SDL_AudioSpec* spec, Uint8** audio_buf,
                Uint32* audio_len),
               (src, freesrc, spec, audio_buf, audio_len))
CASINO_FORWARD(kSdl, int, SDL_LockSurface, (SDL_Surface * surface), (surface))
CASINO_FORWARD(kSdl, Uint32, SDL_MapRGB, (const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b),
               (format, r, g, b))
CASINO_FORWARD(kSdl, SDL_AudioDeviceID, SDL_OpenAudioDevice,
               (const char* device, int iscapture, const SDL_AudioSpec* desired,
                SDL_AudioSpec* obtained, int allowed_changes),
               (device, iscapture, desired, obtained, allowed_changes))
CASINO_FORWARD(kSdl, void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on),
               (dev, pause_on))
CASINO_FORWARD(kSdl, int, SDL_PollEvent, (SDL_Event * event), (event))
CASINO_FORWARD(kSdl, int, SDL_PushEvent, (SDL_Event * event), (event))
CASINO_FORWARD(kSdl, int, SDL_QueryTexture,
               (SDL_Texture * texture, Uint32* format, int* access, int* w, int* h),
               (texture, format, access, w, h))
CASINO_FORWARD(kSdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
CASINO_FORWARD(kSdl, SDL_RWops*, SDL_RWFromFile, (const char* file, const char* mode), (file, mode))
CASINO_FORWARD(kSdl, int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
CASINO_FORWARD(kSdl, int, SDL_RenderCopy,
               (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                const SDL_Rect* dstrect),
               (renderer, texture, srcrect, dstrect))
CASINO_FORWARD(kSdl, int, SDL_RenderCopyF,
               (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                const SDL_FRect* dstrect),
               (renderer, texture, srcrect, dstrect))
CASINO_FORWARD(kSdl, int, SDL_RenderFillRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
               (renderer, rect))
CASINO_FORWARD(kSdl, int, SDL_RenderFillRectF, (SDL_Renderer * renderer, const SDL_FRect* rect),
               (renderer, rect))
CASINO_FORWARD(kSdl, int, SDL_RenderFlush, (SDL_Renderer * renderer), (renderer))
CASINO_FORWARD(kSdl, int, SDL_RenderGeometry,
               (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                int num_vertices, const int* indices, int num_indices),
               (renderer, texture, vertices, num_vertices, indices, num_indices))
CASINO_FORWARD(kSdl, void, SDL_RenderGetLogicalSize, (SDL_Renderer * renderer, int* w, int* h),
               (renderer, w, h))
CASINO_FORWARD(kSdl, void, SDL_RenderGetScale,
               (SDL_Renderer * renderer, float* scaleX, float* scaleY), (renderer, scaleX, scaleY))
CASINO_FORWARD(kSdl, void, SDL_RenderGetViewport, (SDL_Renderer * renderer, SDL_Rect* rect),
               (renderer, rect))
CASINO_FORWARD(kSdl, int, SDL_RenderReadPixels,
               (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                int pitch),
               (renderer, rect, format, pixels, pitch))
CASINO_FORWARD(kSdl, int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
               (renderer, rect))
CASINO_FORWARD(kSdl, int, SDL_RenderSetLogicalSize, (SDL_Renderer * renderer, int w, int h),
               (renderer, w, h))
CASINO_FORWARD(kSdl, int, SDL_RenderSetViewport, (SDL_Renderer * renderer, const SDL_Rect* rect),
               (renderer, rect))
CASINO_FORWARD(kSdl, SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
CASINO_FORWARD(kSdl, int, SDL_SetRenderDrawBlendMode,
               (SDL_Renderer * renderer, SDL_BlendMode blendMode), (renderer, blendMode))
CASINO_FORWARD(kSdl, int, SDL_SetRenderDrawColor,
               (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
               (renderer, r, g, b, a))
CASINO_FORWARD(kSdl, int, SDL_SetRenderTarget, (SDL_Renderer * renderer, SDL_Texture* texture),
               (renderer, texture))
CASINO_FORWARD(kSdl, int, SDL_SetSurfaceBlendMode, (SDL_Surface * surface, SDL_BlendMode blendMode),
               (surface, blendMode))
CASINO_FORWARD(kSdl, int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha),
               (texture, alpha))
CASINO_FORWARD(kSdl, int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode blendMode),
               (texture, blendMode))
CASINO_FORWARD(kSdl, int, SDL_SetTextureColorMod,
               (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b), (texture, r, g, b))
CASINO_FORWARD(kSdl, void, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h))
CASINO_FORWARD(kSdl, void, SDL_StartTextInput, (void), ())
CASINO_FORWARD(kSdl, void, SDL_UnionRect, (const SDL_Rect* A, const SDL_Rect* B, SDL_Rect* result),
               (A, B, result))
CASINO_FORWARD(kSdl, void, SDL_UnlockSurface, (SDL_Surface * surface), (surface))
CASINO_FORWARD(kSdl, int, SDL_UpdateTexture,
               (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
               (texture, rect, pixels, pitch))
CASINO_FORWARD(kSdl, int, SDL_UpdateWindowSurface, (SDL_Window * window), (window))
CASINO_FORWARD(kSdl, int, SDL_UpdateWindowSurfaceRects,
               (SDL_Window * window, const SDL_Rect* rects, int numrects),
               (window, rects, numrects))
CASINO_FORWARD(kSdl, int, SDL_UpperBlit,
               (SDL_Surface * src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect),
               (src, srcrect, dst, dstrect))
CASINO_FORWARD(kSdl, Uint32, SDL_WasInit, (Uint32 flags), (flags))

CASINO_FORWARD(kSdlTtf, void, TTF_CloseFont, (TTF_Font * font), (font))
CASINO_FORWARD(kSdlTtf, int, TTF_Init, (void), ())
CASINO_FORWARD(kSdlTtf, TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize))
CASINO_FORWARD(kSdlTtf, void, TTF_Quit, (void), ())
CASINO_FORWARD(kSdlTtf, SDL_Surface*, TTF_RenderUTF8_Blended,
               (TTF_Font * font, const char* text, SDL_Color fg), (font, text, fg))
CASINO_FORWARD(kSdlTtf, void, TTF_SetFontStyle, (TTF_Font * font, int style), (font, style))
CASINO_FORWARD(kSdlTtf, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h),
               (font, text, w, h))

CASINO_FORWARD(kFontconfig, FcBool, FcConfigSubstitute,
               (FcConfig * config, FcPattern* p, FcMatchKind kind), (config, p, kind))
CASINO_FORWARD(kFontconfig, void, FcDefaultSubstitute, (FcPattern * pattern), (pattern))
CASINO_FORWARD(kFontconfig, FcPattern*, FcFontMatch,
               (FcConfig * config, FcPattern* p, FcResult* result), (config, p, result))
CASINO_FORWARD(kFontconfig, FcBool, FcInit, (void), ())
CASINO_FORWARD(kFontconfig, FcPattern*, FcNameParse, (const FcChar8* name), (name))
CASINO_FORWARD(kFontconfig, void, FcPatternDestroy, (FcPattern * p), (p))
CASINO_FORWARD(kFontconfig, FcResult, FcPatternGetString,
               (const FcPattern* p, const char* object, int n, FcChar8** s), (p, object, n, s))
