// What a build relies on: the exit status, one error line naming the file, an input that is
// never overwritten, an output that is complete or untouched, and inputs that are refused
// before they are read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include "cli_fixture.h"
#include "cli_process.h"
#include "document/program_version.h"
#include "exchange/raw_layout.h"
#include "file_paths.h"

namespace {

namespace fs = std::filesystem;

class CliFiles : public TCliFixture {
 protected:
  // Runs the base fixture's SetUp first, then builds and saves the project that every test here
  // reads, so the directory starts with the project file and nothing else.
  void SetUp() override {
    TCliFixture::SetUp();
    TDocumentSettings s;
    // Classic 8-bit mode with masking on: a 24 by 24 frame takes 3 bytes a row times 24 rows, 72
    // bytes of data plus 72 of mask, so 144 bytes a frame and 1152 for all 8; later tests rely on
    // these sizes.
    s.Format.ByteMode = bmClassic8;
    s.Width = 24;
    s.Height = 24;
    s.FrameCount = 8;
    // Zero-based, so `info` reports it as frame 4.
    s.CurrentFrame = 3;
    Document = RandomDocument(s, 5);
    Project = SaveProject(*Document);
    ProjectBytes = ReadBytes(Project);
  }

  // The document in memory; tests change its settings or animation and save it again under other
  // names.
  std::unique_ptr<TSpriteDocument> Document;
  // The saved project's path; the refused-run cases reach the same file as "@ship.sprite".
  std::string Project;
  // The project's bytes as first saved: the reference for "the input was not touched".
  std::vector<std::uint8_t> ProjectBytes;
};

// Every refused run: its status, the start of its one error line, nothing on standard output.
TEST_F(CliFiles, RefusedRunsGiveTheirStatusAndOneLine) {
  // One refused run: a name for the trace, a step that sets up the directory, the arguments, the
  // exit status, and the expected error text.
  struct TCase {
    const char* Name;
    std::function<void(CliFiles&)> Prepare;
    std::vector<std::string> Args;  // "@x" stands for the path of x in the test's directory
    int Status;
    std::string Err;  // the line's start ("@x" as above), or for status 2 a text in the message
  };
  // Makes a Prepare step that writes the given bytes under the given name in the test's directory.
  const auto bytes = [](const char* name, std::vector<std::uint8_t> b) {
    return [=](CliFiles& t) { WriteBytes(t.Path(name), b); };
  };
  // Cut to its first 100 bytes, so the header reads but the file is too short.
  auto truncated = ProjectBytes;
  truncated.resize(100);
  auto incompatible = ProjectBytes;
  incompatible[8] = 250;  // a width beyond the plane
  auto damagedBlock = ProjectBytes;  // a block whose record runs past the end
  // The bytes are appended after a whole project, so only the trailing block is damaged.
  for (const char c : std::string("DZXBDURS\x04\x00\x00\x00\x64\x00")) damagedBlock.push_back(std::uint8_t(c));
  // For cases that need only the freshly saved project.
  const auto none = [](CliFiles&) {};
  // Status 1 is a refused file, checked by its exact opening words; status 2 is wrong usage,
  // checked by a text anywhere in the message.
  const TCase cases[] = {
      {"missing file", none, {"info", "@gone.sprite"}, 1, "@gone.sprite: Can't open this file!"},
      {"damaged file", bytes("short.sprite", truncated), {"export", "@short.sprite", "-o", "@out.bin"}, 1,
       "@short.sprite: File has unexpected length!"},
      {"header only", bytes("head.sprite", std::vector<std::uint8_t>(ProjectBytes.begin(), ProjectBytes.begin() + 10)),
       {"info", "@head.sprite"}, 1, "@head.sprite: File has unexpected length!"},
      {"foreign file", bytes("notes.sprite", AsBytes("just some text, not a project")), {"info", "@notes.sprite"}, 1,
       "@notes.sprite: Unknown file header! This is not an `Deduzu Sprite Project` file!"},
      {"incompatible file", bytes("wide.sprite", incompatible), {"export", "@wide.sprite", "-o", "@out.bin"}, 1,
       "@wide.sprite: This `Deduzu Sprite Project` file is not compatible"},
      {"damaged animation block", bytes("block.sprite", damagedBlock), {"export", "@block.sprite", "-o", "@out.bin"},
       1, "@block.sprite: The animation block of the file (frame durations and tags) is damaged! The file was not opened."},
      {"too long", bytes("long.sprite", std::vector<std::uint8_t>(ProjectFileMaxSize + 1, 'S')),
       {"info", "@long.sprite"}, 1, "@long.sprite: File has unexpected length!"},
      {"directory input", [](CliFiles& t) { fs::create_directory(t.Path("dir.sprite")); },
       {"export", "@dir.sprite", "-o", "@out.bin"}, 1, "@dir.sprite: Can't open this file!"},
      {"output in a missing directory", none, {"export", "@ship.sprite", "-o", "@no/such/out.bin"}, 1,
       "@no/such/out.bin: Can't open this file for writing!"},
      {"output is a directory", [](CliFiles& t) { fs::create_directory(t.Path("out.bin")); },
       {"export", "@ship.sprite", "-o", "@out.bin"}, 1, "@out.bin: Can't open this file for writing!"},
      {"input as output", none, {"export", "@ship.sprite", "-o", "@ship.sprite", "--format", "raw"}, 1,
       "@ship.sprite: The output is the input file"},
      {"input through a symlink", [](CliFiles& t) { fs::create_symlink(t.Path("ship.sprite"), t.Path("link.bin")); },
       {"export", "@ship.sprite", "-o", "@link.bin"}, 1, "@link.bin: The output is the input file"},
      {"input through a hard link", [](CliFiles& t) { fs::create_hard_link(t.Path("ship.sprite"), t.Path("hard.bin")); },
       {"export", "@ship.sprite", "-o", "@hard.bin"}, 1, "@hard.bin: The output is the input file"},
      {"import over its input", none, {"import", "@ship.sprite", "-o", "@ship.sprite"}, 1,
       "@ship.sprite: The output is the input file"},
      {"unknown option", none, {"export", "@ship.sprite", "-o", "@out.bin", "--colour", "red"}, 2, "--colour"},
      {"unknown command", none, {"convert", "@ship.sprite"}, 2, "unknown command: convert"},
      {"no command", none, {}, 2, "Usage: deduzu-sprite"},
      {"missing output", none, {"export", "@ship.sprite"}, 2, "Usage: deduzu-sprite export"},
      {"two inputs", none, {"info", "@ship.sprite", "@ship.sprite"}, 2, "Usage: deduzu-sprite info"},
  };
  // Each case runs in a fresh directory that holds only the saved project, so no case sees files
  // an earlier one made.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove_all(Dir);
    fs::create_directory(Dir);
    SaveProject(*Document);
    c.Prepare(*this);
    // Taken after Prepare, so the folders and links a case makes count as already there.
    const auto before = Entries();
    std::vector<std::string> args;
    // An argument that starts with '@' becomes the path of the rest; "@out.bin" becomes
    // Path("out.bin").
    for (const std::string& a : c.Args) args.push_back(a.rfind('@', 0) == 0 ? Path(a.substr(1)) : a);
    // The 10-second limit keeps a run that hangs from stalling the whole test.
    const TProcessRun run = RunSprite(args, {}, {}, std::chrono::seconds(10));
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_EQ(run.Out, "");
    if (c.Status == 1) {
      const std::string start = c.Err[0] == '@' ? Path(c.Err.substr(1)) : c.Err;
      // rfind with position 0 checks that the error starts with the expected text.
      EXPECT_EQ(run.Err.rfind(start, 0), 0u) << run.Err;
      // Exactly one newline: one error line and nothing else on standard error.
      EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    } else {
      EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err;
      // Every usage error also prints the usage text.
      EXPECT_NE(run.Err.find("Usage: deduzu-sprite"), std::string::npos) << run.Err;
    }
    // Nothing written, nothing left behind, the input as it was.
    EXPECT_EQ(Entries(), before);
    // This holds even when the output named the input itself or a link to it.
    EXPECT_EQ(ReadBytes(Path("ship.sprite")), ProjectBytes);
  }
}

// Opening a FIFO for reading waits until a writer appears, so the program must refuse it by its
// type and not wait on it.
TEST_F(CliFiles, AFifoInputIsRefusedWithoutWaiting) {
  ASSERT_EQ(mkfifo(Path("pipe.sprite").c_str(), 0600), 0);
  for (const char* command : {"info", "export", "import"}) {
    SCOPED_TRACE(command);
    std::vector<std::string> args{command, Path("pipe.sprite")};
    // `info` takes no output; the other two commands need one.
    if (std::string(command) != "info") args.insert(args.end(), {"-o", Path("out.bin")});
    if (std::string(command) == "export") args.insert(args.end(), {"--format", "raw"});
    // A 5-second limit: if the program blocked on the FIFO, TimedOut would be set and the test
    // would fail instead of hanging.
    const TProcessRun run = RunSprite(args, {}, {}, std::chrono::seconds(5));
    EXPECT_FALSE(run.TimedOut);
    EXPECT_EQ(run.Status, 1);
    // A FIFO opens by name, so the reason given is the file's type and not a system error.
    EXPECT_EQ(run.Err, Path("pipe.sprite") + ": Can't open this file! It is not a regular file.\n");
    EXPECT_FALSE(fs::exists(Path("out.bin")));
  }
}

// deduzu-sprite run by a user without privileges: itself when the tests are not run by root,
// else through setpriv as nobody; nothing when neither can be.
std::optional<TProcessRun> RunSpriteUnprivileged(const std::vector<std::string>& args) {
  // Without root, file permissions already apply to the test's own user.
  if (geteuid() != 0) return RunSprite(args);
  const std::string setpriv = "/usr/bin/setpriv";
  // setpriv's arguments: user and group 65534 and no extra groups, then the program to run.
  std::vector<std::string> as{"--reuid=65534", "--regid=65534", "--clear-groups", DEDUZU_SPRITE_PROGRAM};
  // No setpriv, no way to drop privileges: the caller skips its test.
  if (access(setpriv.c_str(), X_OK) != 0) return std::nullopt;
  std::vector<std::string> version = as;
  version.push_back("--version");
  // A `--version` run as that user shows whether the program can be reached and run at all before
  // the real arguments are given.
  if (RunProcess(setpriv, version).Status != 0) return std::nullopt;  // the program out of nobody's reach
  as.insert(as.end(), args.begin(), args.end());
  return RunProcess(setpriv, as);
}

// An input that cannot be opened or read: the window's words, then the system's reason, on
// one line.
TEST_F(CliFiles, AnUnreadableInputGivesTheSystemsReason) {
  // A regular file, later used as if it were a folder in a path.
  WriteBytes(Path("plain.bin"), AsBytes("data"));
  // A link that points to itself: opening it fails with ELOOP.
  fs::create_symlink(Path("loop.sprite"), Path("loop.sprite"));
  struct TCase {
    const char* Name;
    std::string Input;
    int Error;
  } const cases[] = {
      {"missing file", Path("gone.sprite"), ENOENT},
      {"a file taken for a folder", Path("plain.bin/ship.sprite"), ENOTDIR},
      {"a loop of links", Path("loop.sprite"), ELOOP},
  };
  // Each cause of failure is tried with all three commands, since each opens its input.
  for (const TCase& c : cases)
    for (const char* command : {"info", "export", "import"}) {
      SCOPED_TRACE(std::string(c.Name) + ", " + command);
      std::vector<std::string> args{command, c.Input};
      if (std::string(command) != "info") args.insert(args.end(), {"-o", Path("out.bin")});
      const TProcessRun run = RunSprite(args);
      EXPECT_EQ(run.Status, 1);
      EXPECT_EQ(run.Out, "");
      // The window's words, then strerror's text for the expected errno, then a full stop and one
      // newline.
      EXPECT_EQ(run.Err, c.Input + ": Can't open this file! " + std::strerror(c.Error) + ".\n");
      EXPECT_FALSE(fs::exists(Path("out.bin")));
    }
}

// A file its reader may not read; root may read any, so the program runs as nobody then.
TEST_F(CliFiles, AnInputWithoutReadPermissionGivesTheSystemsReason) {
  // The folder is readable and searchable by all, so the error comes from the file's own mode and
  // not from the folder.
  ASSERT_EQ(chmod(Dir.c_str(), 0755), 0);
  // Mode 0: no one but root may read it.
  ASSERT_EQ(chmod(Project.c_str(), 0), 0);
  const std::optional<TProcessRun> denied = RunSpriteUnprivileged({"info", Project});
  // Running as root with no way to become nobody proves nothing here, so the test is skipped.
  if (!denied) GTEST_SKIP() << "no way to run the program without privileges";
  EXPECT_EQ(denied->Status, 1);
  EXPECT_EQ(denied->Err, Project + ": Can't open this file! " + std::strerror(EACCES) + ".\n");
}

// Standard input that opens but cannot be read (a folder): the reason is the read's.
TEST_F(CliFiles, AnUnreadableStandardInputGivesTheSystemsReason) {
  // Standard error is written to a file, because the child process replaces the test's descriptors
  // with its own.
  const std::string err = Path("err.txt");
  const pid_t pid = fork();
  if (pid == 0) {
    // A folder opens read-only with O_DIRECTORY, but reading it fails with EISDIR; "-" makes the
    // program read standard input.
    dup2(open(Dir.c_str(), O_RDONLY | O_DIRECTORY), 0);
    dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    execl(DEDUZU_SPRITE_PROGRAM, DEDUZU_SPRITE_PROGRAM, "info", "-", nullptr);
    // Reached only if execl fails; 127 is not 1, so the test then fails.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // WEXITSTATUS is read without checking WIFEXITED; a crash would show as some other status.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(AsText(ReadBytes(err)), std::string("standard input: Can't open this file! ") + std::strerror(EISDIR) + ".\n");
}

// A refused input must not touch an output that already exists.
TEST_F(CliFiles, AFailedRunLeavesAnExistingOutputAsItWas) {
  WriteBytes(Path("out.bin"), AsBytes("the previous build"));
  WriteBytes(Path("bad.sprite"), AsBytes("SPRJ and then rubbish"));
  const TProcessRun run = RunSprite({"export", Path("bad.sprite"), "-o", Path("out.bin")});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(AsText(ReadBytes(Path("out.bin"))), "the previous build");
  // No temporary file is left beside the output.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"bad.sprite", "out.bin", "ship.sprite"}));
}

TEST_F(CliFiles, ASuccessfulRunReplacesTheOutputWhole) {
  // The reference bytes for all 8 frames of the 24 by 24 project: 1152 bytes, made by the library
  // and not by the program.
  const auto raw = ExportFrames(Document->Store, Document->Settings.Format, 24, 24, 8);
  // Three times as long as the new bytes, so any leftover tail would show if the old file were
  // overwritten without being truncated.
  WriteBytes(Path("out.bin"), std::vector<std::uint8_t>(raw.size() * 3, 0xEE));  // longer than the new bytes
  // A mode other than the usual one, so keeping it is proved and not a coincidence.
  ASSERT_EQ(chmod(Path("out.bin").c_str(), 0640), 0);
  ASSERT_EQ(RunSprite({"export", Project, "-o", Path("out.bin")}).Status, 0);
  EXPECT_EQ(ReadBytes(Path("out.bin")), raw);
  struct stat st {};
  ASSERT_EQ(stat(Path("out.bin").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);  // the replaced file keeps its permissions
  EXPECT_EQ(Entries(), (std::vector<std::string>{"out.bin", "ship.sprite"}));

  // A link to another file stays a link; its target gets the bytes.
  fs::create_directory(Path("real"));
  // The link's target, in a separate folder so that a temporary file made beside it would show
  // there.
  WriteBytes(Path("real/data.bin"), AsBytes("old"));
  fs::create_symlink(Path("real/data.bin"), Path("data.bin"));
  // `--frames 2` exports only the second frame, which is why its 144 bytes are expected at offsets
  // 144 up to 288 of the full export.
  ASSERT_EQ(RunSprite({"export", Project, "-o", Path("data.bin"), "--frames", "2"}).Status, 0);
  EXPECT_TRUE(fs::is_symlink(Path("data.bin")));
  EXPECT_EQ(ReadBytes(Path("real/data.bin")), std::vector<std::uint8_t>(raw.begin() + 144, raw.begin() + 288));
  // The first entry listed in real is still data.bin after the run.
  EXPECT_EQ(fs::directory_iterator(Path("real"))->path().filename(), "data.bin");

  // A device is written in place.
  EXPECT_EQ(RunSprite({"export", Project, "-o", "/dev/null", "--format", "raw"}).Status, 0);
}

// An output named with 255 bytes, the longest name a folder takes: the temporary file's name
// is cut to fit beside it.
TEST_F(CliFiles, AnOutputOfTheLongestNameIsWritten) {
  // 251 bytes plus ".bin" makes 255.
  const std::string name = std::string(251, 'n') + ".bin";
  ASSERT_EQ(RunSprite({"export", Project, "-o", Path(name)}).Status, 0);
  // The whole export arrives under that name, and no temporary file is left behind.
  EXPECT_EQ(ReadBytes(Path(name)), ExportFrames(Document->Store, Document->Settings.Format, 24, 24, 8));
  EXPECT_EQ(Entries(), (std::vector<std::string>{name, "ship.sprite"}));
}

// The temporary name beside a target: "." + name + ".XXXXXX" within 255 bytes, cut before a
// UTF-8 character rather than inside it (some file systems refuse a broken name).
TEST(TemporaryPattern, FitsTheLongestNameAndKeepsCharactersWhole) {
  const std::string e = "\xC3\xA9";  // é, two bytes
  struct TCase {
    std::string Name, Kept;
  } const cases[] = {
      {"ship.bin", "ship.bin"},
      {std::string(247, 'n'), std::string(247, 'n')},
      {std::string(251, 'n') + ".bin", std::string(247, 'n')},
      {std::string(246, 'n') + e + e + ".bin", std::string(246, 'n')},
      {std::string(245, 'n') + e + e + ".bin", std::string(245, 'n') + e},
  };
  for (const TCase& c : cases) {
    // The limit leaves 255 - 1 - 7 = 247 bytes of name. A name of 246 bytes followed by two é
    // would cut the second é in half at 247 bytes, so the cut falls at 246. With 245 bytes, the
    // first é ends exactly at 247 and is kept.
    EXPECT_EQ(TemporaryPattern("/tmp/out/" + c.Name), "/tmp/out/." + c.Kept + ".XXXXXX") << c.Name.size();
    // A bare name gets "./" before the dot, so the pattern always has a folder part.
    EXPECT_EQ(TemporaryPattern(c.Name), "./." + c.Kept + ".XXXXXX");
  }
}

TEST_F(CliFiles, StandardOutputRedirectedToTheInputIsRefused) {
  // `deduzu-sprite export ship.sprite -o - >> ship.sprite` would read and write one file.
  const pid_t pid = fork();
  if (pid == 0) {
    // O_APPEND, as the shell does for >>; this descriptor becomes the child's standard output.
    const int fd = open(Project.c_str(), O_WRONLY | O_APPEND);
    dup2(fd, 1);
    const int null = open("/dev/null", O_WRONLY);
    // Standard error goes to /dev/null so the refusal message does not mix with the test's output.
    dup2(null, 2);
    execl(DEDUZU_SPRITE_PROGRAM, DEDUZU_SPRITE_PROGRAM, "export", Project.c_str(), "-o", "-", "--format", "raw",
          nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // Nothing was appended: the program saw that its standard output was the input file and wrote
  // nothing.
  EXPECT_EQ(ReadBytes(Project), ProjectBytes);
}

TEST_F(CliFiles, InfoPrintsTheSettings) {
  TProcessRun run = RunSprite({"info", Project});
  ASSERT_EQ(run.Status, 0) << run.Err;
  // "current frame" is the zero-based 3 plus one; "raw export size" is 144 bytes a frame times 8.
  EXPECT_EQ(run.Out, "file:             " + Project +
                         "\n"
                         "byte mode:        8 (Classic 8 bit)\n"
                         "order:            rows (By rows)\n"
                         "masking:          on\n"
                         "arrangement:      mask-byte-first (Mask byte interleaved with data byte)\n"
                         "attribute bits:   00 (--attr 0)\n"
                         "width:            24\n"
                         "height:           24\n"
                         "frames:           8\n"
                         "current frame:    4\n"
                         "raw export size:  1152 bytes\n"
                         "durations:        100 ms each\n"
                         "tags:             none\n"
                         "previous version: no\n");
  // Every format field is changed, so each JSON key is checked with a value other than its
  // default.
  Document->Settings.Format = {bm6BitReversed, doByColumnsZigZag, false, maDataLineFirst, 2};
  Document->Settings.Width = 18;
  SaveProject(*Document, "odd \"name\".sprite");
  // The project comes through standard input via "-", so the file is reported as "standard input"
  // and the odd name never appears.
  run = RunSprite({"info", "--json", "-"}, AsText(ReadBytes(Path("odd \"name\".sprite"))));
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "{\"file\":\"standard input\",\"mode\":6,\"order\":\"columns-zigzag\",\"masked\":false,"
            "\"arrangement\":\"data-line-first\",\"attr\":2,\"width\":18,\"height\":24,\"frames\":8,"
            "\"current_frame\":4,\"raw_size\":"
                + std::to_string(RawDataSize(Document->Settings.Format, 18, 24, 8)) +
                ",\"durations\":[100,100,100,100,100,100,100,100],\"tags\":[],\"previous_version\":false}\n");
  run = RunSprite({"info", "--json", Path("odd \"name\".sprite")});
  // The quotes in the name come out as \" in the JSON string.
  EXPECT_EQ(run.Out.rfind("{\"file\":\"" + Path("odd \\\"name\\\".sprite") + "\",", 0), 0u) << run.Out;
}

// Durations of frames 1 .. frame count and the tags, 1-based, as text and JSON; the pixels of
// a file with the block export as without it.
TEST_F(CliFiles, InfoPrintsDurationsAndTags) {
  // Only frames 0 to 2 are shown, so the duration set on frame 3 checks that hidden frames are
  // left out.
  Document->Settings.FrameCount = 3;
  Document->Settings.CurrentFrame = 0;
  Document->Animation.Durations[0] = 40;
  // 65535 is printed as it is, the largest value tested.
  Document->Animation.Durations[2] = 65535;
  Document->Animation.Durations[3] = 7;  // a hidden frame's: not shown
  // Tags are stored zero-based: "walk" over frames 0 to 1 is printed as frames 1-2.
  Document->Animation.Tags = {{"walk", 0, 1, TTagDirection::PingPong}, {"_all", 0, 2, TTagDirection::Reverse}};
  const std::string path = SaveProject(*Document, "anim.sprite");
  TProcessRun run = RunSprite({"info", path});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("\ndurations:        40 100 65535 ms\n"
                         "tag:              walk frames 1-2 ping-pong\n"
                         "tag:              _all frames 1-3 reverse\n"
                         "previous version: no\n"),
            std::string::npos)
      << run.Out;
  run = RunSprite({"info", "--json", path});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find(",\"durations\":[40,100,65535],\"tags\":[{\"name\":\"walk\",\"first\":1,\"last\":2,"
                         "\"direction\":\"ping-pong\"},{\"name\":\"_all\",\"first\":1,\"last\":3,"
                         "\"direction\":\"reverse\"}],\"previous_version\":false}\n"),
            std::string::npos)
      << run.Out;

  // The same document is exported with its animation block and then without it; the pixel bytes
  // must match.
  const TProcessRun withBlock = RunSprite({"export", path, "-o", "-", "--format", "raw"});
  Document->Animation = {};
  // An empty Animation is saved without durations or tags.
  const TProcessRun without = RunSprite({"export", SaveProject(*Document, "none.sprite"), "-o", "-", "--format", "raw"});
  ASSERT_EQ(withBlock.Status, 0) << withBlock.Err;
  // Checked first so that two empty outputs cannot pass as equal.
  EXPECT_FALSE(withBlock.Out.empty());
  EXPECT_EQ(withBlock.Out, without.Out);
}

// A file of a previous version: a plane side of 128 and room for 64 frames.
TEST_F(CliFiles, APreviousVersionFileIsReadAndReported) {
  // Changing bytes 4 and 5 of a current file gives it the previous version's values.
  auto old = ProjectBytes;
  old[4] = 128;
  old[5] = 64;
  WriteBytes(Path("old.sprite"), old);
  TProcessRun run = RunSprite({"info", Path("old.sprite")});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("previous version: yes\n"), std::string::npos) << run.Out;
  run = RunSprite({"info", "--json", Path("old.sprite")});
  EXPECT_NE(run.Out.find("\"previous_version\":true}"), std::string::npos) << run.Out;
  // Its pixels are read as the window reads them.
  auto expected = std::make_unique<TSpriteDocument>();
  // The pixel stream buffer that LoadDocumentFile fills while reading the file.
  std::vector<std::uint8_t> stream(PixelStreamSize);
  // The library reads the same bytes, and its document is the reference for the program's export.
  ASSERT_EQ(LoadDocumentFile(*expected, old, std::span<std::uint8_t, PixelStreamSize>(stream)).Result,
            TProjectResult::Ok);
  run = RunSprite({"export", Path("old.sprite"), "-o", "-", "--format", "raw"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(AsBytes(run.Out), ExportFrames(expected->Store, expected->Settings.Format, 24, 24, 8));
}

TEST_F(CliFiles, HelpAndVersion) {
  TProcessRun run = RunSprite({"--version"});
  EXPECT_EQ(run.Status, 0);
  // "deduzu-sprite", a space, the version from ProgramVersion(), and a newline.
  EXPECT_EQ(run.Out, std::string("deduzu-sprite ") + ProgramVersion() + "\n");
  run = RunSprite({"--help"});
  EXPECT_EQ(run.Status, 0);
  // The general help names every command and the version option.
  for (const char* word : {"info", "export", "import", "--version"})
    EXPECT_NE(run.Out.find(word), std::string::npos) << word;
  struct TCase {
    const char* Command;
    std::vector<const char*> Options;
  };
  for (const TCase& c : {TCase{"info", {"--json"}},
                         {"export", {"--format", "--mode", "--order", "--mask", "--attr", "--frames", "--width",
                                     "--height", "--label", "--per-line", "--radix", "--basic-line", "--basic-step",
                                     "--layout", "--columns", "--spacing", "--ink", "--delay", "--scale",
                                     "--background", "--cell", "--in-layout", "--in-spacing", "--in-ink"}},
                         {"import", {"--mode", "--order", "--mask", "--attr", "--width", "--height", "--cell",
                                     "--spacing", "--layout", "--ink"}}}) {
    // Each command's own help exits with 0, writes nothing to standard error, and names every
    // option that command takes.
    run = RunSprite({c.Command, "--help"});
    SCOPED_TRACE(c.Command);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    for (const char* option : c.Options) EXPECT_NE(run.Out.find(option), std::string::npos) << option;
  }
}

TEST_F(CliFiles, TheManualPageFormatsCleanly) {
  // Without groff the page cannot be checked, so the test is skipped and does not fail.
  if (access("/usr/bin/groff", X_OK) != 0) GTEST_SKIP() << "groff is not installed";
  // With -ww every warning is turned on, and with -z the formatted output is thrown away, so any
  // fault in the page shows only on standard error.
  const TProcessRun run =
      RunProcess("/usr/bin/groff", {"-man", "-Tutf8", "-ww", "-z", DEDUZU_CLI_SOURCE_DIR "/deduzu-sprite.1"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  // Plain ASCII text without bold or underline overstrikes, so the words below can be found as
  // they are written.
  const TProcessRun text = RunProcess("/usr/bin/groff", {"-man", "-Tascii", "-P-cbou", DEDUZU_CLI_SOURCE_DIR "/deduzu-sprite.1"});
  for (const char* word : {"info", "export", "import", "--frames", "--cell", "EXIT STATUS"})
    EXPECT_NE(text.Out.find(word), std::string::npos) << word;
}

}  // namespace
