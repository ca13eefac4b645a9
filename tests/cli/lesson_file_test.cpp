/*
 * Tests how a lesson is turned into one line of text and read back, and how it is kept on disk
 * between runs. ReadLessonFile must turn away every damaged or overlong text, and must accept
 * whatever LessonFileText writes. LessonFile's Load and Keep are tried in a fresh temporary
 * directory per test, including places where a file cannot be read or written. StateDirectory is
 * checked against its environment cases. Table cases carry a name that is printed when a case
 * fails.
 */
#include "cli/lesson_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cli/state_directory.h"
#include "model/lesson_array.h"

namespace {

namespace fs = std::filesystem;

// "1 1 ... 1": count elements.
std::string LessonOnes(int count) {
  // Starts with one element and adds one per further count, so 3 gives "1 1 1"; a count below 2
  // still yields "1".
  std::string text = "1";
  for (int i = 1; i < count; ++i) text += " 1";
  return text;
}

// Gives a name to building a lesson from plain values, used as the expected result in the tables.
LessonArray FileLesson(std::vector<int> values) { return LessonOf(values); }

// The damaged files the program may find, none of them taken; the longest
// file the program takes, and one a byte longer.
TEST(LessonFileText, TakesOnlyOneLineOfTwoToTwentyFiveWholeNumbersInRange) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<LessonArray> lesson;
  };
  // Length is 3 + (MostLessonFileBytes − 4) + 1, exactly MostLessonFileBytes, so one more leading
  // blank crosses the limit.
  const std::string longest = "5 3" + std::string(MostLessonFileBytes - 4, ' ') + "\n";
  const Case cases[] = {
      {"as written", "5 3 8 1 9 2\n", FileLesson({5, 3, 8, 1, 9, 2})},
      {"blanks around", "  -999   999 \n", FileLesson({-999, 999})},
      {"twenty-five elements", LessonOnes(25) + "\n", FileLesson(std::vector<int>(25, 1))},
      {"the longest file", longest, FileLesson({5, 3})},
      {"a byte longer", " " + longest, std::nullopt},
      {"huge", std::string(1 << 20, '1') + "\n", std::nullopt},
      {"empty", "", std::nullopt},
      {"a line end alone", "\n", std::nullopt},
      {"one element", "5\n", std::nullopt},
      {"twenty-six elements", LessonOnes(26) + "\n", std::nullopt},
      {"above the range", "5 1000\n", std::nullopt},
      {"below the range", "-1000 5\n", std::nullopt},
      {"not a number", "5 x\n", std::nullopt},
      {"commas", "5,3,8\n", std::nullopt},
      {"cut short", "5 3 8 1 9", std::nullopt},
      {"cut inside a number", "5 3 8 1 9 -9", std::nullopt},
      {"two lines", "5 3\n8 1\n", std::nullopt},
      {"a carriage return", "5 3\r\n", std::nullopt},
      {"a NUL byte", std::string("5 3\0 8\n", 7), std::nullopt},
      {"a byte-order mark", "\xEF\xBB\xBF" "5 3\n", std::nullopt},
  };
  // An empty optional equals only another empty one, so a case expecting no lesson fails if any
  // lesson is returned.
  for (const Case& c : cases) EXPECT_EQ(ReadLessonFile(c.bytes), c.lesson) << c.what;
}

TEST(LessonFileText, RandomBytesAreNoLesson) {
  // A fixed seed makes every generated file the same on each run, so a failure can be reproduced
  // from the printed file number.
  constexpr uint32_t Seed = 20260304;
  std::mt19937 random(Seed);
  for (int file = 0; file < 200; ++file) {
    // The modulo gives 0 to MostLessonFileBytes + 99, so lengths run from 1 to 100 past the limit,
    // covering files both within and over it.
    std::string bytes(1 + random() % (MostLessonFileBytes + 100), '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    // Half the files end in a line end, so that rejection has to come from their content rather
    // than a missing final newline.
    if (file % 2 == 0) bytes.back() = '\n';  // so that the line end is not what turns it away
    EXPECT_EQ(ReadLessonFile(bytes), std::nullopt) << "file " << file << " of seed " << Seed;
  }
}

TEST(LessonFileText, GivesBackWhatItWrote) {
  LessonArray widest = FileLesson(std::vector<int>(25, -999));
  // Each lesson must fit within the file limit and come back unchanged; 25 copies of −999 is the
  // widest text the value range allows.
  for (const LessonArray& lesson : {ExampleLesson, widest, FileLesson({999, 0})}) {
    const std::string text = LessonFileText(lesson);
    EXPECT_LE(text.size(), MostLessonFileBytes);
    EXPECT_EQ(ReadLessonFile(text), lesson) << text;
  }
  // Pins the exact format: single spaces between values and one trailing line end.
  EXPECT_EQ(LessonFileText(ExampleLesson), "5 3 8 1 9 2\n");
}

// A directory of its own for each test, removed afterwards.
class LessonFileIn : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "sortbench-lesson-XXXXXX").string();
    // mkdtemp rewrites the X characters in the string's own buffer; when it fails, the failed
    // assertion ends SetUp and the test body does not run.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    root_ = name;
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file byte for byte; a missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> Entries(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
    return names;
  }

  fs::path root_;
};

// The first run finds nothing and makes the directory as it keeps the
// lesson; the next finds it; a later lesson replaces it, leaving no
// temporary file behind.
TEST_F(LessonFileIn, KeepsTheLessonForTheNextRunInADirectoryItMakes) {
  // Two levels deep, so Keep has to create parent directories as well.
  const fs::path directory = root_ / "state" / "sortbench";
  LessonFile first(directory);
  const StoredLesson none = first.Load();
  EXPECT_EQ(none.Origin, LessonOrigin::None);
  // Load only reads; the directory must not appear until something is kept.
  EXPECT_FALSE(fs::exists(directory)) << "loading makes nothing";

  first.Keep(ExampleLesson);
  EXPECT_EQ(first.KeepProblem(), "");
  EXPECT_EQ(Read(directory / "lesson"), "5 3 8 1 9 2\n");
  // Masks away every bit except the permission bits, then requires read, write and search for the
  // owner alone.
  EXPECT_EQ(fs::status(directory).permissions() & fs::perms::all, fs::perms::owner_all);

  LessonFile second(directory);
  const StoredLesson kept = second.Load();
  EXPECT_EQ(kept.Origin, LessonOrigin::Kept);
  EXPECT_EQ(kept.Lesson, ExampleLesson);

  second.Keep(FileLesson({7, -7}));
  EXPECT_EQ(Read(directory / "lesson"), "7 -7\n");
  // After a replacement only the lesson file remains, so any temporary file used for the write is
  // gone.
  EXPECT_EQ(Entries(directory), std::vector<std::string>{"lesson"});
}

// A file that is not a lesson, or not a file, is a notice and no lesson,
// found at once: a FIFO is never waited on.
TEST_F(LessonFileIn, FindsNoLessonInADamagedFileOrInSomethingElseInItsPlace) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"a damaged file", [&](const fs::path& path) { Write(path, "5 3 8 1 9 2 1000\n"); }},
      {"an empty file", [&](const fs::path& path) { Write(path, ""); }},
      {"a directory", [](const fs::path& path) { fs::create_directory(path); }},
      {"a FIFO", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own directory, named after the case, so the cases do not disturb one
    // another.
    const fs::path directory = root_ / c.what;
    fs::create_directory(directory);
    c.make(directory / "lesson");
    const StoredLesson found = LessonFile(directory).Load();
    EXPECT_EQ(found.Origin, LessonOrigin::KeptUnreadable);
    EXPECT_EQ(found.Lesson.Size, 0);
  }
  // A path through a plain file cannot be read either.
  Write(root_ / "plain", "");
  // A parent that is a plain file makes the lesson path unreachable, and this counts as unreadable
  // rather than absent.
  EXPECT_EQ(LessonFile(root_ / "plain" / "sortbench").Load().Origin, LessonOrigin::KeptUnreadable);
}

// Where the lesson cannot be written, Keep says why, naming the file, and
// leaves nothing behind; with no directory at all it neither reads nor
// writes.
TEST_F(LessonFileIn, SaysWhyItCouldNotKeepTheLesson) {
  Write(root_ / "plain", "");
  LessonFile through(root_ / "plain" / "sortbench");
  through.Keep(ExampleLesson);
  // The problem text is the lesson file's full path followed by the system's error message.
  EXPECT_EQ(through.KeepProblem(), (root_ / "plain" / "sortbench" / "lesson").string() + ": Not a directory");

  const fs::path taken = root_ / "taken";
  fs::create_directories(taken / "lesson");
  LessonFile overDirectory(taken);
  overDirectory.Keep(ExampleLesson);
  EXPECT_EQ(overDirectory.KeepProblem(), (taken / "lesson").string() + ": Is a directory");
  // Writing fails only at the final step onto the directory, yet the directory still holds nothing
  // but the original entry.
  EXPECT_EQ(Entries(taken), std::vector<std::string>{"lesson"}) << "the temporary file is removed";
  overDirectory.Keep(ExampleLesson);
  EXPECT_FALSE(overDirectory.KeepProblem().empty()) << "a second failure is said again";

  // An empty path stands for having no directory: Load finds nothing and Keep silently does
  // nothing.
  LessonFile nowhere{fs::path()};
  EXPECT_EQ(nowhere.Load().Origin, LessonOrigin::None);
  nowhere.Keep(ExampleLesson);
  EXPECT_EQ(nowhere.KeepProblem(), "");
}

TEST(StateDirectory, FollowsTheXdgRules) {
  struct Case {
    const char* xdgStateHome;
    const char* home;
    fs::path directory;
  };
  const Case cases[] = {
      {"/var/state", "/home/tanar", "/var/state/sortbench"},
      {nullptr, "/home/tanar", "/home/tanar/.local/state/sortbench"},
      {"", "/home/tanar", "/home/tanar/.local/state/sortbench"},
      {"state", "/home/tanar", "/home/tanar/.local/state/sortbench"},
      {"/var/state", nullptr, "/var/state/sortbench"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
      {"state", "tanar", ""},
  };
  // The state variable counts only when it is absolute; otherwise the home directory must be
  // absolute and .local/state is placed under it. If neither is usable, the result is an empty
  // path.
  for (const Case& c : cases)
    EXPECT_EQ(StateDirectory(c.xdgStateHome, c.home), c.directory)
        << (c.xdgStateHome ? c.xdgStateHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
}

}  // namespace
