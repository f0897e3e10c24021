#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/fonts.h"
#include "platform/render/raster.h"

namespace platform::render {

// No rig art ships with the client, so a skeletal animation is drawn as a stand-in face made by
// the painter: a ribbon or a badge with the clip's own text, shown while the clip plays. The
// faces live in one table (skeleton_faces.cpp), looked up by the skeleton's data and the clip's
// name; a table that plays new clips adds its rows there.
enum class FaceLook {
  kNone,        // drawn by the widgets around it already: nothing of its own
  kGoodRibbon,  // a gold ribbon: a win, a first place, a declaration won
  kBadRibbon,   // a dark red ribbon: a loss, a last place, a declaration failed
  kBadge,       // a small pill over a seat (a thrown item landing, the dealer)
  kUnknown,     // a clip with no row: its name on a grey pill
};

struct SkeletonFace {
  std::string_view skeleton;  // the skeleton data it belongs to; empty: any skeleton
  std::string_view clip;      // the clip (animation) name
  std::string_view text;      // what the face says (a second line after '\n')
  FaceLook look = FaceLook::kNone;
  // The face's box in the skeleton object's local units, centred `offset_y` above its origin.
  float width = 0;
  float height = 0;
  float offset_y = 0;
  // After the clip ends the face keeps its last frame until the object is hidden, as a rig holds
  // its last pose (the result banners stay until the seat or the table clears them).
  bool holds = false;
  // Its entrance: grows from `pop_from` of its size and fades in over `pop_seconds`; a face
  // that does not hold fades out over its last `fade_out_seconds`.
  float pop_from = 1;
  float pop_seconds = 0;
  float fade_out_seconds = 0;
};

// Every row of the table, in order.
std::span<const SkeletonFace> SkeletonFaces();

// The face of `clip` on a skeleton of `skeleton` data: the row naming both, else a row for any
// skeleton, else nothing (the caller draws the clip's name with UnknownFace).
const SkeletonFace* FindSkeletonFace(std::string_view skeleton, std::string_view clip);
// A stand-in for a clip with no row: its name, on a grey pill.
SkeletonFace UnknownFace(std::string_view clip);

// The face's scale and alpha `time` seconds into a clip of `length` seconds (no length: it runs
// until stopped); nothing once it has ended and does not hold.
struct FaceFrame {
  float scale = 1;
  float alpha = 1;
};
std::optional<FaceFrame> FaceFrameAt(const SkeletonFace& face, float time,
                                     std::optional<float> length, bool complete);

// The face painted at `width` x `height` pixels (its look and text).
SurfacePtr PaintSkeletonFace(const SkeletonFace& face, int width, int height, Fonts& fonts);

}  // namespace platform::render
