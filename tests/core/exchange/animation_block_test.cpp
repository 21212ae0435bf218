// The project file's animation block: documents with durations and tags saved and read back,
// every damaged block refused with the document left as it was, and a document without them
// saved byte for byte as an earlier version saved it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "exchange/project_document.h"
#include "support/document_compare.h"
#include "support/random_fill.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

TBytes Text(const std::string& s) { return {s.begin(), s.end()}; }

TBytes LE16(unsigned v) { return {std::uint8_t(v), std::uint8_t(v >> 8)}; }

// A record as the block holds it: tag, little-endian length, payload.
TBytes Record(const std::string& tag, const TBytes& payload, std::uint32_t length) {
  TBytes r = Text(tag);
  for (int i = 0; i < 4; ++i) r.push_back(std::uint8_t(length >> (8 * i)));
  r.insert(r.end(), payload.begin(), payload.end());
  return r;
}
TBytes Record(const std::string& tag, const TBytes& payload) {
  return Record(tag, payload, std::uint32_t(payload.size()));
}

TBytes Join(std::initializer_list<TBytes> parts) {
  TBytes out;
  for (const TBytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TBytes Block(std::initializer_list<TBytes> records) {
  TBytes out = Text("DZXB");
  for (const TBytes& r : records) out.insert(out.end(), r.begin(), r.end());
  return out;
}

// One tag as the TAGS record holds it.
TBytes TagBytes(const std::string& name, int first, int last, int direction) {
  TBytes t{std::uint8_t(name.size())};
  t.insert(t.end(), name.begin(), name.end());
  t.insert(t.end(), {std::uint8_t(first), std::uint8_t(last), std::uint8_t(direction)});
  return t;
}

std::unique_ptr<TSpriteDocument> DrawnDocument() {
  auto d = std::make_unique<TSpriteDocument>();
  FillRandom(d->Store, 31u, 3);
  d->Settings.FrameCount = 5;
  d->Settings.CurrentFrame = 2;
  return d;
}

TAnimation Loaded(const TBytes& file, TProjectResult& result) {
  auto d = std::make_unique<TSpriteDocument>();
  TBytes stream(PixelStreamSize);
  result = LoadDocumentFile(*d, file, std::span<std::uint8_t, PixelStreamSize>(stream)).Result;
  return d->Animation;
}

TEST(AnimationBlockTest, DocumentsRoundTrip) {
  TAnimation oneDuration;
  oneDuration.Durations[0] = 1;
  TAnimation hiddenDuration;
  hiddenDuration.Durations[127] = 65535;
  TAnimation tagsOnly;
  tagsOnly.Tags = {{"walk", 0, 3, TTagDirection::Forward}, {"_jump9", 127, 127, TTagDirection::PingPong}};
  TAnimation largest;  // the longest block there is
  for (auto& d : largest.Durations) d = 65535;
  for (int i = 0; i < MaxTags; ++i) {
    std::string name = "t" + std::to_string(i);
    name.resize(MaxTagName, 'x');
    largest.Tags.push_back({name, i % MaxFrames, MaxFrames - 1, TTagDirection(i % 3)});
  }
  const struct {
    const char* Name;
    TAnimation Animation;
  } cases[] = {{"one duration", oneDuration}, {"hidden frame's duration", hiddenDuration},
               {"tags only", tagsOnly}, {"largest", largest}};
  auto source = DrawnDocument();
  auto target = DrawnDocument();
  const TBytes plain = BuildDocumentFile(*source);
  TBytes stream(PixelStreamSize);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    source->Animation = c.Animation;
    const TBytes file = BuildDocumentFile(*source);
    // The pixels as before, the block after them.
    ASSERT_GT(file.size(), plain.size());
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), file.begin()));
    target->Store.ClearAll();
    ASSERT_EQ(LoadDocumentFile(*target, file, std::span<std::uint8_t, PixelStreamSize>(stream)).Result,
              TProjectResult::Ok);
    EXPECT_TRUE(SameDocument(*source, *target));
  }
  source->Animation = largest;
  EXPECT_EQ(BuildDocumentFile(*source).size() - plain.size(), std::size_t(AnimationBlockMaxSize));
}

// The longest file there is: the pixels stored plain and the largest block.
TEST(AnimationBlockTest, LongestFileWithABlockLoads) {
  TAnimation largest;
  for (auto& d : largest.Durations) d = 2;
  for (int i = 0; i < MaxTags; ++i) largest.Tags.push_back({"n" + std::string(MaxTagName - 4, 'y') + std::to_string(100 + i), 0, 0, TTagDirection::Reverse});
  auto d = DrawnDocument();
  FillRandom(d->Store, 5u);
  TBytes file = BuildProjectFile(TSpriteStore(), ProjectHeaderOf(d->Settings));
  const TBytes stream = BuildPixelStream(d->Store);
  for (int i = 0; i < 4; ++i) file[12 + std::size_t(i)] = std::uint8_t(PixelStreamSize >> (8 * i));
  file.insert(file.end(), stream.begin(), stream.end());
  AppendAnimationBlock(file, largest);
  ASSERT_EQ(file.size(), std::size_t(ProjectFileMaxSize));
  TProjectResult result;
  EXPECT_EQ(Loaded(file, result), largest);
  EXPECT_EQ(result, TProjectResult::Ok);
  file.push_back(0);
  Loaded(file, result);
  EXPECT_EQ(result, TProjectResult::UnexpectedLength);
}

struct TBlockCase {
  const char* Name;
  TBytes After;  // the bytes after the packed pixels
  bool Accepted;
};

TEST(AnimationBlockTest, DamagedBlocksAreRefusedWholeDocumentUnchanged) {
  const TBytes walk = TagBytes("walk", 1, 4, 0);
  const TBytes run = TagBytes("run", 2, 2, 2);
  const TBlockCase cases[] = {
      {"magic alone", Block({}), true},
      {"three durations", Block({Record("DURS", Join({LE16(1), LE16(65535), LE16(7)}))}), true},
      {"tags then durations", Block({Record("TAGS", Join({{2}, walk, run})), Record("DURS", LE16(5))}), true},
      {"no tags", Block({Record("TAGS", {0})}), true},
      {"unknown record skipped", Block({Record("PROF", Text("later")), Record("DURS", LE16(5))}), true},
      {"unknown empty record", Block({Record("XXXX", {})}), true},
      {"other bytes than a block are ignored", Text("DZXA\xff\xff"), true},
      {"a record header cut short", Join({Block({}), Text("DUR")}), false},
      {"a length cut short", Join({Block({}), Text("DURS\x02\x00")}), false},
      {"unknown record past the end", Block({Record("PROF", Text("later"), 6)}), false},
      {"length FFFFFFFF", Block({Record("PROF", Text("x"), 0xFFFFFFFF)}), false},
      {"durations empty", Block({Record("DURS", {})}), false},
      {"durations odd length", Block({Record("DURS", {100, 0, 1})}), false},
      {"durations of 129 frames", Block({Record("DURS", TBytes(258, 1))}), false},
      {"a duration of 0", Block({Record("DURS", Join({LE16(5), LE16(0)}))}), false},
      {"durations twice", Block({Record("DURS", LE16(5)), Record("DURS", LE16(6))}), false},
      {"tags empty", Block({Record("TAGS", {})}), false},
      {"fewer tags than the count", Block({Record("TAGS", Join({{2}, walk}))}), false},
      {"a byte after the tags", Block({Record("TAGS", Join({{1}, walk, {0}}))}), false},
      {"a tag cut short", Block({Record("TAGS", Join({{1}, TBytes(walk.begin(), walk.end() - 1)}))}), false},
      {"a name of 0 letters", Block({Record("TAGS", Join({{1}, TagBytes("", 1, 1, 0)}))}), false},
      {"a name of 33 letters", Block({Record("TAGS", Join({{1}, TagBytes(std::string(33, 'a'), 1, 1, 0)}))}), false},
      {"a name of 32 letters", Block({Record("TAGS", Join({{1}, TagBytes(std::string(32, 'a'), 1, 1, 0)}))}), true},
      {"a name with a dash", Block({Record("TAGS", Join({{1}, TagBytes("a-b", 1, 1, 0)}))}), false},
      {"a name starting with a digit", Block({Record("TAGS", Join({{1}, TagBytes("1a", 1, 1, 0)}))}), false},
      {"first frame 0", Block({Record("TAGS", Join({{1}, TagBytes("a", 0, 1, 0)}))}), false},
      {"last before first", Block({Record("TAGS", Join({{1}, TagBytes("a", 3, 2, 0)}))}), false},
      {"last frame 128", Block({Record("TAGS", Join({{1}, TagBytes("a", 128, 128, 0)}))}), true},
      {"last frame 129", Block({Record("TAGS", Join({{1}, TagBytes("a", 1, 129, 0)}))}), false},
      {"direction 3", Block({Record("TAGS", Join({{1}, TagBytes("a", 1, 1, 3)}))}), false},
      {"two tags of one name", Block({Record("TAGS", Join({{2}, walk, walk}))}), false},
      {"tags twice", Block({Record("TAGS", {0}), Record("TAGS", {0})}), false},
  };
  auto before = DrawnDocument();
  before->Animation.Durations[1] = 9;
  before->Animation.Tags = {{"old", 0, 0, TTagDirection::Forward}};
  auto doc = DrawnDocument();
  TSpriteStore other;  // the file's pixels differ from the document's
  FillRandom(other, 99u, 2);
  TProjectHeader header = ProjectHeaderOf(before->Settings);
  header.FrameCount = 2;
  header.CurrentFrame = 1;
  const TBytes pixels = BuildProjectFile(other, header);
  TBytes stream(PixelStreamSize);
  for (const TBlockCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBytes file = pixels;
    file.insert(file.end(), c.After.begin(), c.After.end());
    CopyDocument(*before, *doc);
    const TProjectResult result =
        LoadDocumentFile(*doc, file, std::span<std::uint8_t, PixelStreamSize>(stream)).Result;
    if (c.Accepted) {
      EXPECT_EQ(result, TProjectResult::Ok);
      EXPECT_EQ(doc->Settings.FrameCount, 2);
    } else {
      EXPECT_EQ(result, TProjectResult::DamagedAnimationBlock);
      EXPECT_TRUE(SameDocument(*doc, *before)) << "the document was changed";
    }
  }
  EXPECT_NE(std::string(ProjectResultText(TProjectResult::DamagedAnimationBlock)).find("animation block"),
            std::string::npos);
}

TEST(AnimationBlockTest, ReadValuesAreTheFilesOneBased) {
  TBytes file = BuildProjectFile(TSpriteStore(), TProjectHeader{});
  const TBytes block = Block({Record("DURS", Join({LE16(1), LE16(65535), LE16(7)})),
                              Record("TAGS", Join({{2}, TagBytes("walk", 1, 4, 0), TagBytes("Run_2", 128, 128, 2)}))});
  file.insert(file.end(), block.begin(), block.end());
  TProjectResult result;
  const TAnimation a = Loaded(file, result);
  ASSERT_EQ(result, TProjectResult::Ok);
  EXPECT_EQ(a.Durations[0], 1);
  EXPECT_EQ(a.Durations[1], 65535);
  EXPECT_EQ(a.Durations[2], 7);
  EXPECT_EQ(a.Durations[3], DefaultDuration);
  EXPECT_EQ(a.Durations[127], DefaultDuration);
  const std::vector<TTag> tags{{"walk", 0, 3, TTagDirection::Forward}, {"Run_2", 127, 127, TTagDirection::PingPong}};
  EXPECT_EQ(a.Tags, tags);
  // Written again, the same block comes out: durations up to the last that is not 100.
  TAnimation written;
  written.Durations = a.Durations;
  written.Tags = tags;
  TBytes again;
  AppendAnimationBlock(again, written);
  EXPECT_EQ(again, block);
}

// drawn.sprite in the project-file seeds was saved by a version without the block: the same
// document saves to the same bytes, and an unchanged animation adds none.
TEST(AnimationBlockTest, FileOfAnEarlierVersionSavesByteForByte) {
  std::ifstream in(DEDUZU_PROJECT_SEEDS "/drawn.sprite", std::ios::binary);
  const TBytes earlier{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GT(earlier.size(), std::size_t(ProjectHeaderSize));
  auto d = std::make_unique<TSpriteDocument>();
  TBytes stream(PixelStreamSize);
  ASSERT_EQ(LoadDocumentFile(*d, earlier, std::span<std::uint8_t, PixelStreamSize>(stream)).Result,
            TProjectResult::Ok);
  EXPECT_TRUE(d->Animation.UsesNothingNew());
  EXPECT_EQ(BuildDocumentFile(*d), earlier);
}

}  // namespace
