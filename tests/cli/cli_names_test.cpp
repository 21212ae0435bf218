// File names and arguments in the program's text: a newline or a terminal's escape sequence in
// a name is shown escaped, so that `info` prints its lines and no more, and every error is the
// one line (or, for wrong usage, the message and the usage line) it promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "cli_fixture.h"
#include "cli_process.h"
#include "line_text.h"

namespace {

namespace fs = std::filesystem;

// Reads LineText's escapes back: \\, \t, \n, \r and \xhh; anything else is taken as it is.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    if (c == 't') out += '\t';
    else if (c == 'n') out += '\n';
    else if (c == 'r') out += '\r';
    else if (c == 'x' && i + 2 < text.size()) {
      out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else out += c;
  }
  return out;
}

TEST(LineText, EscapesControlsStrayBytesAndTheBackslash) {
  struct TCase {
    std::string In, Out;
  } const cases[] = {
      {"ship.sprite", "ship.sprite"},
      {"ship\nframes: 99\n.sprite", "ship\\nframes: 99\\n.sprite"},
      {"a\tb\rc", "a\\tb\\rc"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {std::string("nul\0.bin", 8), "nul\\x00.bin"},
      {"del\x7f", "del\\x7f"},
      {"back\\slash", "back\\\\slash"},
      {"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80 \xc2\xa0", "caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80 \xc2\xa0"},
      {"nel\xc2\x85 csi\xc2\x9b", "nel\\xc2\\x85 csi\\xc2\\x9b"},  // C1 controls written in UTF-8
      {"latin1 caf\xe9", "latin1 caf\\xe9"},                          // not UTF-8
      {"cut \xe6\x97", "cut \\xe6\\x97"},
      {"overlong \xc0\xae \xe0\x80\xae", "overlong \\xc0\\xae \\xe0\\x80\\xae"},
      {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
      {"beyond \xf4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80"},
      {"stray \x80\xbf", "stray \\x80\\xbf"},
  };
  for (const TCase& c : cases) EXPECT_EQ(LineText(c.In), c.Out) << c.Out;
}

// Any bytes at all: the text has no control character left (C1 ones as UTF-8 included) and
// reads back to what it was.
TEST(LineText, AnyBytesGiveOneLineThatReadsBack) {
  std::mt19937 random(11);
  for (int n = 0; n < 20000; ++n) {
    std::string in(random() % 24, '\0');
    for (char& c : in) c = char(random() % 4 == 0 ? 0x80 + random() % 0x40 : random() % 256);
    const std::string out = LineText(in);
    EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](char c) { return std::uint8_t(c) < 0x20 || c == 0x7F; }))
        << out;
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
      EXPECT_FALSE(out[i] == '\xc2' && std::uint8_t(out[i + 1]) < 0xA0) << out;
    EXPECT_EQ(Unescape(out), in) << out;
  }
}

class CliNames : public TCliFixture {
 protected:
  void SetUp() override {
    TCliFixture::SetUp();
    TDocumentSettings s;
    s.Width = 12;
    s.Height = 8;
    s.FrameCount = 3;
    Document = RandomDocument(s, 4);
  }

  std::unique_ptr<TSpriteDocument> Document;
};

TEST_F(CliNames, InfoPrintsAForgedNameOnItsOneLine) {
  const std::string project = SaveProject(*Document, "ship\nframes: 99\n.sprite");
  TProcessRun run = RunSprite({"info", project});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 14) << run.Out;  // with durations and tags
  EXPECT_EQ(run.Out.rfind("file:             " + Path("ship\\nframes: 99\\n.sprite") + "\n", 0), 0u) << run.Out;
  EXPECT_EQ(run.Out.find("\nframes: 99"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("\nframes:           3\n"), std::string::npos) << run.Out;
  // The JSON object gives the name itself, as a JSON string.
  run = RunSprite({"info", "--json", project});
  EXPECT_EQ(run.Out.rfind("{\"file\":\"" + Path("ship\\u000aframes: 99\\u000a.sprite") + "\",", 0), 0u) << run.Out;
}

// Each error from a name or an argument with a newline or an escape sequence: its status, the
// escaped text in it, and its one line (two for wrong usage: the message and the usage line).
TEST_F(CliNames, ErrorsShowNamesAndArgumentsEscaped) {
  const std::string project = SaveProject(*Document);
  WriteBytes(Path("bad\n.sprite"), AsBytes("SPRJ and then rubbish"));
  struct TCase {
    std::vector<std::string> Args;
    int Status;
    std::string Shown;  // in the message, escaped
  };
  const TCase cases[] = {
      {{"info", Path("bad\n.sprite")}, 1, Path("bad\\n.sprite") + ": "},
      {{"info", Path("gone\x1b[2J.sprite")}, 1, Path("gone\\x1b[2J.sprite") + ": Can't open this file!"},
      {{"export", project, "-o", Path("no/such\r/out.bin")}, 1, Path("no/such\\r/out.bin") + ": Can't open"},
      {{"export", project, "-o", Path("out\nput")}, 2, Path("out\\nput") + ": the extension tells no format"},
      {{"export", project, "-o", Path("out.bin"), "--frames", "1\n2"}, 2, "--frames 1\\n2: give A-B"},
      {{"export", project, "-o", Path("out.bin"), "--mode", "6\n8"}, 2, "6\\n8"},
      {{"export", project, "-o", Path("out.bin"), "--colour\nred"}, 2, "--colour\\nred"},
      {{"con\nvert", project}, 2, "unknown command: con\\nvert"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(LineText(c.Args.back()));
    const TProcessRun run = RunSprite(c.Args);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_NE(run.Err.find(c.Shown), std::string::npos) << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), c.Status == 1 ? 1 : 2) << run.Err;
    EXPECT_EQ(run.Out, "");
  }
}

}  // namespace
