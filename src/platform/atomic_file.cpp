// The temporary file is made in the target's own folder, so that the rename that puts it in
// place never crosses file systems and is atomic; its name is new each time (O_EXCL), so
// two writers never share one. The folder is synced after the rename so the new name, not
// only the new bytes, survives a crash.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;          // less the umask, as open() gives it
constexpr mode_t PERMISSION_BITS = 07777;
constexpr int NAME_TRIES = 100;                 // unique names tried before giving up
constexpr const char* NOT_REGULAR = "it is not a regular file";

FileWriteResult failure(const std::string& name, const std::string& reason) {
  return FileWriteResult{reason, "cannot write " + name + ": " + reason};
}

FileWriteResult systemFailure(const std::string& name) { return failure(name, std::strerror(errno)); }

// The file a name stands for: a link is followed to what it points at, so that the link
// stays a link and its file gets the new bytes.
std::string resolvedTarget(const std::string& name) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return name;
  char* real = ::realpath(name.c_str(), nullptr);
  if (real == nullptr) return name;   // a dangling link: the rename replaces the link itself
  std::string target(real);
  std::free(real);
  return target;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// ".NAME.PID-N-CLOCK.tmp" beside the target.
std::string temporaryName(const std::string& target, int attempt) {
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return folder + "." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + "-" +
         std::to_string(now.tv_nsec) + ".tmp";
}

// A new file of our own, or -1 with errno set.
int createTemporary(const std::string& target, std::string& temporary) {
  for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
    temporary = temporaryName(target, attempt);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, NEW_FILE_MODE);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, const void* bytes, size_t size) {
  const char* at = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t n = ::write(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    at += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The replaced file's mode and owner carried over; a change of owner that is not allowed
// (another user's file in a folder we may write) is not a reason to fail.
bool keepModeAndOwner(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    // Nothing to do: the file stays ours.
  }
  return ::fchmod(fd, old.st_mode & PERMISSION_BITS) == 0;
}

// Syncs the folder so the rename is on the disk; a file system that cannot sync a folder
// (EINVAL) has nothing more to do.
bool syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

}  // namespace

FileWriteResult writeFileAtomically(const std::string& name, const void* bytes, size_t size) {
  const std::string target = resolvedTarget(name);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return failure(name, NOT_REGULAR);
  if (!exists && errno != ENOENT) return systemFailure(name);

  std::string temporary;
  const int fd = createTemporary(target, temporary);
  if (fd < 0) return systemFailure(name);
  bool done = (!exists || keepModeAndOwner(fd, old)) && writeAll(fd, bytes, size) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (!done) {
    ::unlink(temporary.c_str());
    errno = error;
    return systemFailure(name);
  }
  if (!syncFolder(folderOf(target)))
    return failure(name, std::string(std::strerror(errno)) + " (the new file is in place, but its folder is not synced)");
  return FileWriteResult{};
}
