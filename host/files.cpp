// All that the host asks of the system's files lies here.

#include "host/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <random>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/error.h"

namespace qv::host {
namespace {

constexpr std::size_t kMostBytes = 64 << 20;

// The system takes a name as a C string, which ends at the first NUL, and no control character belongs in a name.
void CheckName(const std::filesystem::path& pPath) {
  const std::string& name = pPath.native();
  if (std::any_of(name.begin(), name.end(), [](char pCharacter) {
        const auto code = static_cast<unsigned char>(pCharacter);
        return code < ' ' || code == 0x7F;
      })) {
    Fail("{}: a file's name cannot hold a control character", name);
  }
}

class Descriptor {
 public:
  explicit Descriptor(int pNumber) : number_(pNumber) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  int Number() const { return number_; }
  bool IsOpen() const { return number_ >= 0; }
  void Take(int pNumber) {
    Close();
    number_ = pNumber;
  }

  bool Close() {
    if (!IsOpen()) return true;
    return ::close(std::exchange(number_, -1)) == 0;
  }

 private:
  int number_;
};

// A write past the limit on a file's size raises SIGXFSZ, which ends the process unless the program ignores or blocks
// it. What a process does with its signals is its program's to say, so this thread alone holds the signal back while it
// writes, and then takes back what its own writes raised: such a write only fails, with EFBIG.
class FileSizeSignalHeld {
 public:
  FileSizeSignalHeld() {
    sigemptyset(&signal_);
    sigaddset(&signal_, SIGXFSZ);
    ::pthread_sigmask(SIG_BLOCK, &signal_, &kept_);
    sigset_t pending;
    wasPending_ = ::sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ) == 1;
  }
  FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
  FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;
  ~FileSizeSignalHeld() {
    const int error = errno;
    constexpr timespec kNoWait{};
    if (!wasPending_) ::sigtimedwait(&signal_, nullptr, &kNoWait);
    ::pthread_sigmask(SIG_SETMASK, &kept_, nullptr);
    errno = error;
  }

 private:
  sigset_t signal_{};
  sigset_t kept_{};
  bool wasPending_ = false;
};

bool WriteAll(const Descriptor& pFile, std::string_view pBytes) {
  const FileSizeSignalHeld held;
  while (!pBytes.empty()) {
    const ssize_t written = ::write(pFile.Number(), pBytes.data(), pBytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    pBytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A new file beside the one to replace, which goes again when it is not renamed. Its name cannot be foreseen, and it is
// created or nothing is, so that a link or a file that stands at some name beforehand is never written. The name is
// as long whatever the other's is, so that any name that the folder takes can be replaced.
class Temporary {
 public:
  explicit Temporary(const std::filesystem::path& pBeside) {
    constexpr int kTries = 100;
    std::random_device random;
    for (int tries = 0; tries < kTries && !file_.IsOpen(); ++tries) {
      name_ = (pBeside.parent_path() / fmt::format(".qv-save-{:08x}{:08x}.part", random(), random())).native();
      file_.Take(::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
      if (!file_.IsOpen() && errno != EEXIST) break;
    }
    created_ = file_.IsOpen();
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (created_ && !renamed_) ::unlink(name_.c_str());
  }

  bool IsCreated() const { return created_; }

  bool SetMode(mode_t pMode) { return ::fchmod(file_.Number(), pMode) == 0; }

  // What was written is on the disk before it takes the other's place, or a crash could leave neither, and a disk that
  // could not keep it may say so only when asked to.
  bool WriteAndRename(std::string_view pBytes, const std::filesystem::path& pTarget) {
    if (!WriteAll(file_, pBytes) || ::fsync(file_.Number()) != 0 || !file_.Close()) return false;
    renamed_ = ::rename(name_.c_str(), pTarget.c_str()) == 0;
    return renamed_;
  }

 private:
  std::string name_;
  Descriptor file_{-1};
  bool created_ = false;
  bool renamed_ = false;
};

}  // namespace

std::string ReadFile(const std::filesystem::path& pPath) {
  CheckName(pPath);
  // Without waiting, or a FIFO would hold the open up until something writes to it.
  const Descriptor file(::open(pPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (!file.IsOpen() || ::fstat(file.Number(), &status) != 0) Fail("{}: cannot be read", pPath.native());
  if (!S_ISREG(status.st_mode)) Fail("{}: is not a regular file", pPath.native());

  std::string bytes;
  std::array<char, 4096> block{};
  while (bytes.size() <= kMostBytes) {
    const ssize_t count = ::read(file.Number(), block.data(), block.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail("{}: cannot be read", pPath.native());
    if (count == 0) return bytes;
    bytes.append(block.data(), static_cast<std::size_t>(count));
  }
  Fail("{}: is larger than {} MiB", pPath.native(), kMostBytes >> 20);
}

void ReplaceFile(const std::filesystem::path& pPath, std::string_view pBytes) {
  CheckName(pPath);
  struct stat status {};
  const bool replaces = ::lstat(pPath.c_str(), &status) == 0;
  if (replaces) {
    // A link is not followed: someone else who can write the folder could have set it to any file of the user's.
    if (S_ISLNK(status.st_mode)) Fail("{}: is a link, so it is not replaced", pPath.native());
    if (!S_ISREG(status.st_mode)) Fail("{}: is not a regular file, so it is not replaced", pPath.native());
  } else if (errno != ENOENT) {
    Fail("{}: cannot be written", pPath.native());
  }

  // The new file is as open to others as the one that it replaces, which a save that they may not read needs. Only its
  // mode is kept: giving it the other's owner would take a right that the game does not have.
  Temporary temporary(pPath);
  if (!temporary.IsCreated() || (replaces && !temporary.SetMode(status.st_mode & 0777)) ||
      !temporary.WriteAndRename(pBytes, pPath)) {
    Fail("{}: cannot be written", pPath.native());
  }
}

}  // namespace qv::host
