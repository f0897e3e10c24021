// Skeletal animations drawn as their stand-in faces: the clip's text while it plays, kept or gone
// after its length, its entrance, an unknown clip's name, and rigs that draw nothing of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/render/skeleton_faces.h"
#include "platform/render/sprite_painter.h"
#include "platform/ui/anim/animation.h"
#include "render_fixture.h"

namespace platform::render {
namespace {

using testing::RenderTest;

// Puts rigs into the fixture's scene and asks its window which texts the latest frame drew. Rigs
// added by one test stay in the scene until the test ends, so a loop over cases has to hide each
// before the next.
class SkeletonFaceTest : public RenderTest {
 protected:
  // Builds a playing rig with one clip of the given length. Data, clip and animation name are all
  // set before Initialize(true), which has to find them in place. The scene object owns the
  // component, so the returned reference lasts as long as that object.
  ui::SkeletalAnimation& AddRig(std::string data, std::string clip, float length,
                                ui::Vec2 at = {0, 0}) {
    engine::Object& o = root().AddChild("rig" + std::to_string(rigs_++));
    o.set_local_position({at.x, at.y, 0});
    auto& rig = o.AddComponent<ui::SkeletalAnimation>();
    rig.skeleton_data = std::move(data);
    // Reads clip before the next line moves it away; with the two swapped, the clip would be
    // defined under a moved-from name.
    rig.DefineAnimation(clip, length);
    rig.animation_name = std::move(clip);
    rig.Initialize(true);
    return rig;
  }

  // Matches whole strings: a face of two lines is two entries, and searching for "Báo Sâm thành
  // công" would not find them.
  bool Drawn(const std::string& text) {
    const auto& texts = window().drawn_texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

 private:
  // Gives each rig's object its own name: rig0, rig1 and so on.
  int rigs_ = 0;
};

TEST_F(SkeletonFaceTest, AFaceShowsItsClipsTextAndHoldsOrEndsAfterItsLength) {
  struct Case {
    const char* data;
    const char* clip;
    // One entry for each line of the face, top line first.
    std::vector<std::string> texts;
    bool holds;
  };
  const std::vector<Case> cases = {
      {"HieuUngThangBan", "Thang to", {"Thắng"}, true},
      {"HieuUngThua", "Bet", {"Bét"}, true},
      {"HieuUngThang", "Nhat", {"Nhất"}, true},
      {"HieuUngThangBan", "Bao sam thanh cong", {"Báo Sâm", "thành công"}, true},
      {"HieuUngThuaBan", "Bao sam that bai", {"Báo Sâm", "thất bại"}, true},
      {"HieuUngThang", "U", {"Ù"}, true},
      {"", "bom", {"Bùm!"}, false},  // a thrown item lands, then goes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.data) + " / " + c.clip);
    ui::SkeletalAnimation& rig = AddRig(c.data, c.clip, 1.0f);
    const SkeletonFace* face = FindSkeletonFace(c.data, c.clip);
    ASSERT_NE(face, nullptr);
    // Halfway through the 1 second clip.
    test_world().Step(0.5);
    services::Picture mid = Frame();
    for (const std::string& text : c.texts) EXPECT_TRUE(Drawn(text)) << text;
    // The face covers its box: its centre is not the felt.
    EXPECT_FALSE(Near(At(mid, {0, face->offset_y}), kFeltColor, 20));
    // Brings the total to 1.5 seconds, past the clip's 1 second, so it has stopped and only a
    // holding face may still show.
    test_world().Step(1.0);
    Frame();
    EXPECT_FALSE(rig.is_playing());
    EXPECT_EQ(Drawn(c.texts.front()), c.holds);
    // Hidden before the next case: two rows begin with "Báo Sâm", and a face left showing would
    // satisfy the second row's check by itself.
    rig.object().SetActive(false);
    Frame();
    EXPECT_FALSE(Drawn(c.texts.front()));
  }
}

TEST_F(SkeletonFaceTest, TheEntranceGrowsAndFadesInAndAnItemFadesOut) {
  const SkeletonFace* banner = FindSkeletonFace("HieuUngThangBan", "Thang to");
  ASSERT_NE(banner, nullptr);
  // With no entrance time, the start and half-way samples below would be the same moment.
  ASSERT_GT(banner->pop_seconds, 0);
  auto start = FaceFrameAt(*banner, 0, 2.0f, false);
  ASSERT_TRUE(start);
  EXPECT_FLOAT_EQ(start->alpha, 0);
  EXPECT_FLOAT_EQ(start->scale, banner->pop_from);
  auto half = FaceFrameAt(*banner, banner->pop_seconds / 2, 2.0f, false);
  ASSERT_TRUE(half);
  EXPECT_GT(half->scale, banner->pop_from);
  EXPECT_LT(half->scale, 1);
  // Five seconds into a two second clip, the entrance is long over, and a holding face stays at
  // full size and opacity.
  auto held = FaceFrameAt(*banner, 5, 2.0f, true);
  ASSERT_TRUE(held);
  EXPECT_FLOAT_EQ(held->scale, 1);
  EXPECT_FLOAT_EQ(held->alpha, 1);

  const SkeletonFace* item = FindSkeletonFace("", "kiss");
  ASSERT_NE(item, nullptr);
  // Samples the middle of the fade. With a fade of 0.4 seconds, for example, that is 0.8 of the 1
  // second clip, where 0.2 of 0.4 is left and alpha is 0.5.
  auto late = FaceFrameAt(*item, 1.0f - item->fade_out_seconds / 2, 1.0f, false);
  ASSERT_TRUE(late);
  EXPECT_NEAR(late->alpha, 0.5f, 0.01f);
  // The end is exclusive: at exactly the clip's length an item already has no frame.
  EXPECT_FALSE(FaceFrameAt(*item, 1.0f, 1.0f, true));
  // A clip with no length runs until stopped: its face stays.
  EXPECT_TRUE(FaceFrameAt(*item, 30, std::nullopt, false));
}

// Two rigs over two frames give four occasions to log the clip, yet one line is expected. The
// count of drawn names is 2, not 4, because the window's list covers the latest frame.
TEST_F(SkeletonFaceTest, AnUnknownClipDrawsItsNameAndIsLoggedOnce) {
  ScopedLogCapture log;
  AddRig("HieuUngThang", "Vo dich", 0, {-200, 0});
  AddRig("HieuUngThang", "Vo dich", 0, {200, 0});
  Frame();
  Frame();
  EXPECT_EQ(std::count(window().drawn_texts().begin(), window().drawn_texts().end(), "Vo dich"), 2);
  int said = 0;
  for (const LogLine& line : log.lines()) {
    if (line.text.find("\"Vo dich\"") != std::string::npos) ++said;
  }
  EXPECT_EQ(said, 1);
}

TEST_F(SkeletonFaceTest, LobbyRigsAndStoppedOnesDrawNothingOfTheirOwn) {
  AddRig("GameTiles", "TLMN", 2);
  AddRig("RuongThuong", "Ruong mo", 0.8f);
  AddRig("TienBay", "animation", 1);
  // This clip has a face, as the first test shows, so the empty picture below comes from
  // ClearState and not from a missing table row.
  ui::SkeletalAnimation& idle = AddRig("HieuUngThang", "Nhat", 2);
  idle.ClearState();
  services::Picture p = Frame();
  EXPECT_TRUE(window().drawn_texts().empty());
  EXPECT_TRUE(Near(At(p, {0, 0}), kFeltColor, 2));
}

TEST(SkeletonFacesTable, EveryRowThatDrawsHasATextAndASize) {
  for (const SkeletonFace& face : SkeletonFaces()) {
    // Rows with no look are there to draw nothing, so they need neither text nor size.
    if (face.look == FaceLook::kNone) continue;
    SCOPED_TRACE(std::string(face.skeleton) + " / " + std::string(face.clip));
    EXPECT_FALSE(face.text.empty());
    EXPECT_GT(face.width, 0);
    EXPECT_GT(face.height, 0);
  }
}

}  // namespace
}  // namespace platform::render
