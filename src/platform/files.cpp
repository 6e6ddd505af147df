// Whole-file reading: the name is used as typed, relative to the current directory. Every
// open is non-blocking and checked with fstat before a byte moves, so a FIFO, a device or
// a directory is refused at once instead of hanging or flooding the reader.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool fileError = false;

namespace {

// A descriptor of a regular file opened for reading, or -1 with the reason.
int openRegularForReading(const char* name, FileRefusal& refusal) {
  const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    refusal = FileRefusal::CANNOT_OPEN;
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    refusal = FileRefusal::NOT_REGULAR;
    return -1;
  }
  refusal = FileRefusal::NONE;
  return fd;
}

// Reads until count bytes or the end; false on a read error.
bool readUpTo(int fd, uint8_t* buffer, size_t count, size_t& got) {
  got = 0;
  while (got < count) {
    const ssize_t n = ::read(fd, buffer + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

const char* fileRefusalText(FileRefusal refusal) {
  switch (refusal) {
    case FileRefusal::NONE: return "is fine";
    case FileRefusal::CANNOT_OPEN: return "cannot be opened";
    case FileRefusal::NOT_REGULAR: return "is not a regular file";
    case FileRefusal::TOO_LARGE: return "is too large";
    case FileRefusal::READ_FAILED: return "cannot be read";
  }
  return "cannot be used";
}

FileRefusal readRegularFile(const char* name, uint8_t* buffer, size_t maxBytes, bool wholeOnly, size_t& got) {
  got = 0;
  FileRefusal refusal;
  const int fd = openRegularForReading(name, refusal);
  if (fd < 0) return refusal;
  struct stat info {};
  if (wholeOnly && (::fstat(fd, &info) != 0 || static_cast<uint64_t>(info.st_size) > maxBytes)) {
    ::close(fd);
    return FileRefusal::TOO_LARGE;
  }
  const bool read = readUpTo(fd, buffer, maxBytes, got);
  ::close(fd);
  return read ? FileRefusal::NONE : FileRefusal::READ_FAILED;
}

FileRefusal readRegularFile(const char* name, size_t maxBytes, std::string& text) {
  FileRefusal refusal;
  const int fd = openRegularForReading(name, refusal);
  if (fd < 0) return refusal;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || static_cast<uint64_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return FileRefusal::TOO_LARGE;
  }
  // One byte more than the limit tells a file that grew since fstat.
  text.assign(static_cast<size_t>(info.st_size) + 1, '\0');
  size_t got = 0;
  const bool read = readUpTo(fd, reinterpret_cast<uint8_t*>(text.data()), text.size(), got);
  ::close(fd);
  if (!read) return FileRefusal::READ_FAILED;
  if (got > maxBytes) return FileRefusal::TOO_LARGE;
  text.resize(got);
  return FileRefusal::NONE;
}

bool sameFile(const char* one, const char* other) {
  struct stat a {}, b {};
  return ::stat(one, &a) == 0 && ::stat(other, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void loadFile(const char* name, uint8_t* buffer, int32_t maxBytes) {
  fileError = false;
  size_t got = 0;
  // A read error after a successful open counts as a short file.
  const FileRefusal refusal =
      readRegularFile(name, buffer, maxBytes > 0 ? static_cast<size_t>(maxBytes) : 0, false, got);
  if (refusal == FileRefusal::CANNOT_OPEN || refusal == FileRefusal::NOT_REGULAR) fileError = true;
}
