// The animation steps a user's request builds, and the requests they refuse.

#include <gtest/gtest.h>

#include "history/animation_step.h"

namespace {

TAnimation TwoTags() {
  TAnimation a;
  a.Tags = {{"walk", 0, 3, TTagDirection::Forward}, {"run", 4, 5, TTagDirection::PingPong}};
  return a;
}

TEST(AnimationStepTest, RefusedTagRequestsSayWhy) {
  const TAnimation a = TwoTags();
  const struct {
    const char* Name;
    TAnimationEdit Edit;
    TTagCheck Expected;
  } cases[] = {
      {"add a taken name", MakeAddTagStep(a, {"run", 0, 0, TTagDirection::Forward}), TTagCheck::DuplicateName},
      {"add a bad name", MakeAddTagStep(a, {"run!", 0, 0, TTagDirection::Forward}), TTagCheck::BadName},
      {"add last before first", MakeAddTagStep(a, {"jump", 3, 2, TTagDirection::Forward}), TTagCheck::BadRange},
      {"rename onto another", MakeChangeTagStep(a, "walk", {"run", 0, 3, TTagDirection::Forward}),
       TTagCheck::DuplicateName},
      {"change a missing tag", MakeChangeTagStep(a, "jump", {"jump", 0, 3, TTagDirection::Forward}),
       TTagCheck::BadName},
      {"change past the store", MakeChangeTagStep(a, "walk", {"walk", 0, 128, TTagDirection::Forward}),
       TTagCheck::BadRange},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.Edit.Check, c.Expected) << c.Name;
    EXPECT_EQ(c.Edit.Step, nullptr) << c.Name;
  }
  EXPECT_NE(TagCheckText(TTagCheck::DuplicateName)[0], '\0');
}

TEST(AnimationStepTest, RequestsThatChangeNothingMakeNoStep) {
  const TAnimation a = TwoTags();
  const TAnimationEdit same = MakeChangeTagStep(a, "walk", a.Tags[0]);
  EXPECT_EQ(same.Check, TTagCheck::Ok);
  EXPECT_EQ(same.Step, nullptr);
  EXPECT_EQ(MakeRemoveTagStep(a, "jump"), nullptr);
  const int frames[] = {0, 1};
  EXPECT_EQ(MakeDurationStep(a, frames, DefaultDuration), nullptr);
  const int outside[] = {0, 128};
  EXPECT_EQ(MakeDurationStep(a, outside, 50), nullptr);
  EXPECT_EQ(MakeDurationStep(a, frames, 0), nullptr);
  EXPECT_EQ(MakeDurationStep(a, frames, 65536), nullptr);
}

TEST(AnimationStepTest, StepsTouchOnlyTheAnimation) {
  auto doc = std::make_unique<TSpriteDocument>();
  const int frames[] = {7};
  auto step = MakeDurationStep(doc->Animation, frames, 1);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->Text(), "Set frame duration");
  step->Redo(*doc);
  EXPECT_EQ(doc->Animation.Durations[7], 1);
  const TDocumentChange change = step->Change();
  EXPECT_TRUE(change.Animation);
  EXPECT_FALSE(change.HasPixels() || change.Settings || change.CurrentFrame);
  step->Undo(*doc);
  EXPECT_TRUE(doc->Animation.UsesNothingNew());
}

}  // namespace
