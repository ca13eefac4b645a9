#include "cli/lesson_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "pages/typed_elements.h"

namespace {

constexpr char FileName[] = "lesson";

// At most limit bytes of an open file; none when reading fails.
std::optional<std::string> ReadAtMost(int fd, size_t limit) {
  std::string bytes(limit, '\0');
  size_t got = 0;
  while (got < limit) {
    const ssize_t read_now = read(fd, bytes.data() + got, limit - got);
    if (read_now < 0 && errno == EINTR) continue;
    if (read_now < 0) return std::nullopt;
    if (read_now == 0) break;
    got += static_cast<size_t>(read_now);
  }
  bytes.resize(got);
  return bytes;
}

// The bytes of a plain file, one more than a file of the program's may
// have so that a longer one shows; none when it is not a plain file or
// cannot be read.
std::optional<std::string> PlainFileBytes(int fd) {
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return ReadAtMost(fd, MostLessonFileBytes + 1);
}

// Every missing folder of the path, private to the user as the state
// directory's rules ask.
bool MakeDirectories(const std::filesystem::path& directory) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : directory) {
    made /= part;
    if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The text written whole into a file of its own beside path, then renamed
// over it, so that a reader finds the old text or the new, never half of
// either; errno says why not. The file is not synced: that could hold the
// end up for seconds on a busy disk, and a file lost in a crash is only a
// notice at the next start.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text) {
  std::string temporary = path.string() + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text);
  const bool replaced = close(fd) == 0 && written && rename(temporary.c_str(), path.c_str()) == 0;
  if (!replaced) {
    const int error = errno;
    unlink(temporary.c_str());
    errno = error;
  }
  return replaced;
}

}  // namespace

std::string LessonFileText(const LessonArray& lesson) { return LessonText(lesson) + "\n"; }

std::optional<LessonArray> ReadLessonFile(std::string_view bytes) {
  // The line end is the file's last byte and its only one: a file cut short
  // has lost it.
  if (bytes.size() > MostLessonFileBytes || !bytes.ends_with('\n')) return std::nullopt;
  const std::string_view line = bytes.substr(0, bytes.size() - 1);
  if (line.find('\n') != std::string_view::npos) return std::nullopt;
  const TypedElements typed = ReadTypedElements(line);
  if (!typed.Problem.empty()) return std::nullopt;
  return LessonOf(typed.Values);
}

StoredLesson LessonFile::Load() {
  if (directory_.empty()) return {};
  // Opened without waiting, and read only when it is a plain file: a FIFO
  // or a terminal in its place would hold the program up before it starts.
  const int fd = open((directory_ / FileName).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return {};
  std::optional<LessonArray> lesson;
  if (fd >= 0) {
    const std::optional<std::string> bytes = PlainFileBytes(fd);
    close(fd);
    if (bytes) lesson = ReadLessonFile(*bytes);
  }
  if (!lesson) return {{}, LessonOrigin::KeptUnreadable};
  return {*lesson, LessonOrigin::Kept};
}

void LessonFile::Keep(const LessonArray& lesson) {
  keep_problem_.clear();
  if (directory_.empty()) return;
  const std::filesystem::path path = directory_ / FileName;
  if (MakeDirectories(directory_) && ReplaceFile(path, LessonFileText(lesson))) return;
  keep_problem_ = path.string() + ": " + std::strerror(errno);
}
