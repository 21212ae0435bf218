// Frame durations and tags: the names a tag may have, and the frame commands' effect on the
// animation against the list model of the frames (support/frame_model.h), one command after
// another from random animations.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "document/animation.h"
#include "support/frame_model.h"

namespace {

TEST(TagNameTest, NamesAcceptedAndRefused) {
  const struct {
    std::string Name;
    bool Valid;
  } cases[] = {
      {"walk", true},
      {"_", true},
      {"Run_2", true},
      {"a1234567890123456789012345678901", true},  // 32
      {"a12345678901234567890123456789012", false},  // 33
      {"", false},
      {"2run", false},
      {"run-left", false},
      {"run left", false},
      {"r\xC3\xBCn", false},
      {std::string("ru\0n", 4), false},
  };
  for (const auto& c : cases) EXPECT_EQ(ValidTagName(c.Name), c.Valid) << c.Name;
}

TEST(TagNameTest, SetsOfTagsRefusedForTheirReason) {
  const TTag walk{"walk", 0, 3, TTagDirection::Forward};
  const struct {
    std::vector<TTag> Tags;
    TTagCheck Expected;
  } cases[] = {
      {{}, TTagCheck::Ok},
      {{walk, {"run", 3, 3, TTagDirection::PingPong}, {"last", 127, 127, TTagDirection::Reverse}}, TTagCheck::Ok},
      {{walk, {"walk", 5, 6, TTagDirection::Forward}}, TTagCheck::DuplicateName},
      {{walk, {"Walk", 5, 6, TTagDirection::Forward}}, TTagCheck::Ok},  // names tell case apart
      {{{"run", 4, 3, TTagDirection::Forward}}, TTagCheck::BadRange},
      {{{"run", -1, 3, TTagDirection::Forward}}, TTagCheck::BadRange},
      {{{"run", 0, 128, TTagDirection::Forward}}, TTagCheck::BadRange},
      {{{"run", 0, 1, TTagDirection(3)}}, TTagCheck::BadRange},
      {{{"9lives", 0, 1, TTagDirection::Forward}}, TTagCheck::BadName},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckTags(c.Tags), c.Expected) << c.Tags.size();

  std::vector<TTag> many;
  for (int i = 0; i <= MaxTags; ++i) many.push_back({"t" + std::to_string(i), 0, 0, TTagDirection::Forward});
  EXPECT_EQ(CheckTags(std::span(many).first(MaxTags)), TTagCheck::Ok);
  EXPECT_EQ(CheckTags(many), TTagCheck::TooMany);
}

TEST(AnimationTest, UsesNothingNewOnlyWithoutTagsAndOtherDurations) {
  TAnimation a;
  EXPECT_TRUE(a.UsesNothingNew());
  a.Durations[127] = 101;  // a hidden frame's counts too
  EXPECT_FALSE(a.UsesNothingNew());
  a.Durations[127] = DefaultDuration;
  a.Tags.push_back({"t", 0, 0, TTagDirection::Forward});
  EXPECT_FALSE(a.UsesNothingNew());
}

// Cases that show the rules one at a time: the frames at 0-based indices, tags [first, last].
TEST(AnimationTest, TagsFollowTheirPictures) {
  TAnimation a;
  a.Tags = {{"a", 2, 4, TTagDirection::Forward}, {"b", 6, 6, TTagDirection::Reverse}};
  auto spans = [](const TAnimation& x) {
    std::string s;
    for (const TTag& t : x.Tags) s += t.Name + std::to_string(t.First) + "-" + std::to_string(t.Last) + " ";
    return s;
  };
  EXPECT_EQ(spans(AnimationAfterInsert(a, 8, 3)), "a2-5 b7-7 ");  // put between its frames: joins
  EXPECT_EQ(spans(AnimationAfterInsert(a, 8, 5)), "a2-4 b7-7 ");  // after the last: does not
  EXPECT_EQ(spans(AnimationAfterDuplicate(a, 8, 4)), "a2-5 b7-7 ");  // the copy of its last joins
  EXPECT_EQ(spans(AnimationAfterDuplicate(a, 8, 5)), "a2-4 b7-7 ");
  EXPECT_EQ(spans(AnimationAfterDelete(a, 8, 6)), "a2-4 ");  // its only frame gone: the tag goes
  EXPECT_EQ(spans(AnimationAfterDelete(a, 8, 2)), "a2-3 b5-5 ");
  EXPECT_EQ(spans(AnimationAfterMove(a, 8, 6, 3)), "a2-5 b3-3 ");  // moved in: the span grows
  EXPECT_EQ(spans(AnimationAfterMove(a, 8, 4, 0)), "a0-4 b6-6 ");  // moved away: it spans the gap
  const int reversed[] = {7, 6, 5, 4, 3, 2, 1, 0};
  EXPECT_EQ(spans(AnimationAfterReorder(a, reversed)), "a3-5 b1-1 ");

  TAnimation hidden;
  hidden.Tags = {{"end", 127, 127, TTagDirection::Forward}};
  hidden.Durations[127] = 7;
  const TAnimation pushed = AnimationAfterInsert(hidden, 3, 0);
  EXPECT_TRUE(pushed.Tags.empty());  // the store's last frame is pushed out
  EXPECT_EQ(pushed.Durations[127], DefaultDuration);
}

TEST(AnimationTest, RefusedArgumentsLeaveItAsItWas) {
  TAnimation a;
  a.Durations[0] = 5;
  a.Tags = {{"a", 0, 1, TTagDirection::Forward}};
  EXPECT_EQ(AnimationAfterInsert(a, 128, 0), a);
  EXPECT_EQ(AnimationAfterInsert(a, 3, 4), a);
  EXPECT_EQ(AnimationAfterDuplicate(a, 3, 3), a);
  EXPECT_EQ(AnimationAfterDelete(a, 1, 0), a);
  EXPECT_EQ(AnimationAfterDelete(a, 3, 3), a);
  EXPECT_EQ(AnimationAfterMove(a, 3, 0, 3), a);
  const int notAPermutation[] = {0, 0, 1};
  const int outOfRange[] = {0, 3, 1};
  EXPECT_EQ(AnimationAfterReorder(a, notAPermutation), a);
  EXPECT_EQ(AnimationAfterReorder(a, outOfRange), a);
  EXPECT_EQ(AnimationAfterReorder(a, {}), a);
}

TAnimation RandomAnimation(std::mt19937& rng) {
  TAnimation a;
  for (auto& d : a.Durations) d = std::uint16_t(std::uniform_int_distribution<int>(1, 65535)(rng));
  const int tags = std::uniform_int_distribution<int>(0, 6)(rng);
  for (int i = 0; i < tags; ++i) {
    int first = std::uniform_int_distribution<int>(0, 127)(rng);
    int last = std::min(127, first + std::uniform_int_distribution<int>(0, 5)(rng));
    if (rng() % 4 == 0) first = last = 127 - int(rng() % 3);  // near the store's end
    a.Tags.push_back({"t" + std::to_string(i), first, last, TTagDirection(rng() % 3)});
  }
  return a;
}

// Each command on the animation the one before left, checked against the model of that one
// command; the frame count moves as the commands move it.
TEST(AnimationTest, RandomCommandsAgainstTheModel) {
  std::mt19937 rng(2023);
  for (int run = 0; run < 200; ++run) {
    TAnimation a = RandomAnimation(rng);
    int count = std::uniform_int_distribution<int>(1, 128)(rng);
    for (int i = 0; i < 30; ++i) {
      const TFrameList same = IdentityFrames();
      TFrameList list = same;
      TAnimation after;
      std::string what;
      switch (rng() % 5) {
        case 0: {
          if (count == MaxFrames) continue;
          const int at = std::uniform_int_distribution<int>(0, count)(rng);
          list = ModelInsert(same, count, at, ClearPicture);
          after = AnimationAfterInsert(a, count, at);
          what = "insert at " + std::to_string(at);
          ++count;
          break;
        }
        case 1: {
          if (count == MaxFrames) continue;
          const int source = std::uniform_int_distribution<int>(0, count - 1)(rng);
          list = ModelInsert(same, count, source + 1, source);
          after = AnimationAfterDuplicate(a, count, source);
          what = "duplicate " + std::to_string(source);
          ++count;
          break;
        }
        case 2: {
          if (count == 1) continue;
          const int at = std::uniform_int_distribution<int>(0, count - 1)(rng);
          list = ModelDelete(same, count, at);
          after = AnimationAfterDelete(a, count, at);
          what = "delete " + std::to_string(at);
          --count;
          break;
        }
        case 3: {
          const int from = std::uniform_int_distribution<int>(0, count - 1)(rng);
          const int to = std::uniform_int_distribution<int>(0, count - 1)(rng);
          std::vector<int> order(static_cast<std::size_t>(count));
          std::iota(order.begin(), order.end(), 0);
          order.erase(order.begin() + from);
          order.insert(order.begin() + to, from);
          list = ModelReorder(same, order);
          after = AnimationAfterMove(a, count, from, to);
          what = "move " + std::to_string(from) + " to " + std::to_string(to);
          break;
        }
        default: {
          std::vector<int> order(static_cast<std::size_t>(count));
          std::iota(order.begin(), order.end(), 0);
          std::shuffle(order.begin(), order.end(), rng);
          list = ModelReorder(same, order);
          after = AnimationAfterReorder(a, order);
          what = "reorder";
          break;
        }
      }
      ASSERT_EQ(after, ModelAnimation(a, list)) << "run " << run << ", " << what << " at count " << count;
      ASSERT_EQ(CheckTags(after.Tags), TTagCheck::Ok);
      a = after;
    }
  }
}

}  // namespace
