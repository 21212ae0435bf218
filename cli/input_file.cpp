#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file_paths.h"

namespace {

// The whole input into `input`, as the command reports it; a failed read keeps its errno.
void ReadAll(int fd, std::uint64_t limit, std::uint64_t expected, TInputFile& input) {
  switch (ReadToEnd(fd, limit, expected, input.Bytes)) {
    case TReadEnd::Ok: input.Status = TReadStatus::Ok; return;
    case TReadEnd::Failed:
      input.Status = TReadStatus::CannotOpen;
      input.Error = errno;
      break;
    case TReadEnd::TooLong: input.Status = TReadStatus::TooLong; break;
  }
  input.Bytes.clear();
}

// A failed open or fstat, with the reason the system gave.
TInputFile CannotOpen(int error) {
  TInputFile input;
  input.Error = error;
  return input;
}

TFileIdentity IdentityOf(const struct stat& st) { return {true, st.st_dev, st.st_ino}; }

}  // namespace

TInputFile ReadInputFile(const std::string& path, std::uint64_t limit) {
  TInputFile input;
  if (path == "-") {
    struct stat st {};
    if (fstat(STDIN_FILENO, &st) == 0 && S_ISREG(st.st_mode)) input.Identity = IdentityOf(st);
    ReadAll(STDIN_FILENO, limit, 0, input);
    return input;
  }
  // O_NONBLOCK: opening a FIFO must not wait for a writer; the type is checked before reading.
  TDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Fd < 0) return CannotOpen(errno);
  struct stat st {};
  if (fstat(file.Fd, &st) != 0) return CannotOpen(errno);
  if (!S_ISREG(st.st_mode)) {
    input.Status = TReadStatus::NotRegular;
    return input;
  }
  input.Identity = IdentityOf(st);
  if (std::uint64_t(st.st_size) > limit) {
    input.Status = TReadStatus::TooLong;
    return input;
  }
  ReadAll(file.Fd, limit, std::uint64_t(st.st_size), input);
  return input;
}

std::string ReadFailureText(const TInputFile& input) {
  switch (input.Status) {
    case TReadStatus::Ok: return "";
    case TReadStatus::CannotOpen:
      if (input.Error != 0) return std::string("Can't open this file! ") + std::strerror(input.Error) + ".";
      return "Can't open this file!";
    case TReadStatus::NotRegular: return "Can't open this file! It is not a regular file.";
    case TReadStatus::TooLong: return "File has unexpected length!";
  }
  return "";
}

std::string DisplayName(const std::string& path) { return path == "-" ? "standard input" : path; }
