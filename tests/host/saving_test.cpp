#include <array>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "host/error.h"
#include "host/files.h"
#include "tests/support/folder.h"
#include "tests/support/props.h"

namespace qv {
namespace {

constexpr std::string_view kTwoRooms = R"(
object = [
  {name = "door", behaviour = "probe", polygons = 3, data = {Mixed = [true, 2, 0.5, "text"]}},
  {name = "key", behaviour = "item", type = "Key"},
  {name = "rug", behaviour = "probe", level = 1},
  {name = "unseen", behaviour = "probe", level = 2},
])";

TEST(Save, TellsEveryLiveObjectAndALoadEntersTheLevelWithoutInitialisingIt) {
  Scene scene(kTwoRooms, WithProps());
  scene.GoTo(1);
  scene.ClearEvents();
  scene.Reload();
  EXPECT_THAT(scene.LogLines(), ElementsAre("door OnSave", "key OnSave", "rug OnSave", "door OnLoad", "key OnLoad",
                                            "rug OnLoad", "rug OnLevelLoad", "key OnLevelLoad"));
  scene.GoTo(0);
  EXPECT_THAT(scene.LogLines(), Not(Contains("door OnInit")));
}

TEST(Save, HoldsTheObjectsAndTheStageButNoEffectsOrLoops) {
  Scene scene(kTwoRooms, WithProps());
  scene.Play("open bar\nhold key\nwait 100");
  LoopHandle loop = 0;
  scene.Call("door", [&](LevelObject& pObj) {
    pObj.state = -3;
    pObj.drawMode = DrawMode::kSimpleSpawner;
    pObj.polygons.Disable(1);
    pObj.opacity.Start(255, 0, 7.5);
    pObj.position.MoveDecelerating({10, 20}, 4);
    pObj.closeButton.Appear(0, 9);
    pObj.Stage().flags.Set("Lit", host::kLargestNumber);
    pObj.Stage().Exits().Add(pObj, {1, "UP", "up"});
    pObj.Stage().Zoom().SetEnabled(false);
    pObj.Hints().Add({"HINT", 0, {"door", 2}});
    pObj.Effect().Start("glow");
    pObj.Audio().StartAmbience("wind", 5);
    pObj.Audio().RampLoopVolume(10, 1);
    loop = pObj.Audio().StartLoop("hum");
  });
  const std::string bytes = scene.Game().Save();

  scene.Reload(StartUpKind::kSame);
  scene.Play("expect not effect door and not loop hum and not ambience");
  EXPECT_EQ(scene.Game().Audio().LoopVolume(), 100);

  scene.Reload(StartUpKind::kFresh);
  scene.Game().Load(bytes);
  scene.Play("expect state door -3 and held key and bar key and bar open and hint HINT and exit UP and flag Lit > 0");
  const LevelObject& door = scene.Object("door");
  EXPECT_THAT(scene.PolygonsOn("door"), ElementsAre(0, 2));
  EXPECT_EQ(door.drawMode, DrawMode::kSimpleSpawner);
  EXPECT_EQ(door.opacity.duration, 7.5);
  EXPECT_EQ(door.position.RemainingTicks(), 4);
  EXPECT_EQ(door.data.Float("Mixed"), 0.5);
  EXPECT_EQ(door.tickCounter, 101);
  EXPECT_TRUE(door.closeButton.shown);
  EXPECT_FALSE(scene.Stage().Zoom().enabled);
  EXPECT_EQ(scene.Stage().ClockSeconds(), 2);
  EXPECT_GT(scene.Game().Audio().StartLoop("hum"), loop);
}

TEST(Load, NeverMakesAnIdBeUsedAgain) {
  Scene scene(kTwoRooms, WithProps());
  const std::string bytes = scene.Game().Save();
  scene.GoTo(1);
  const int id = scene.Object("rug").id;
  scene.Game().Load(bytes);
  scene.GoTo(1);
  EXPECT_GT(scene.Object("rug").id, id);
}

TEST(Load, RefusesASaveThatIsCutShortOrChangedAnywhereAndLeavesTheGameAsItWas) {
  Scene scene(kTwoRooms, WithProps());
  const std::string bytes = scene.Game().Save();
  scene.GoTo(1);
  for (std::size_t place = 0; place < bytes.size(); ++place) {
    std::string changed = bytes;
    changed[place] ^= 0x40;
    EXPECT_THROW(scene.Game().Load(changed), host::Error) << place;
    EXPECT_THROW(scene.Game().Load(bytes.substr(0, place)), host::Error) << place;
  }
  EXPECT_EQ(scene.Level(), 1);
}

TEST(Load, RefusesAWholeSaveThatDoesNotFitTheData) {
  using host::SavedGame;
  Scene scene(kTwoRooms, WithProps());
  const SavedGame good = host::Decode(scene.Game().Save());
  void (*const kForgeries[])(SavedGame&) = {
      [](SavedGame& pGame) { pGame.stage = 5; },
      [](SavedGame& pGame) { pGame.level = 99; },
      [](SavedGame& pGame) { pGame.heldId = 99; },
      [](SavedGame& pGame) { pGame.lastObjectId = 0; },
      [](SavedGame& pGame) { pGame.slots[0].ownerId = -1; },
      [](SavedGame& pGame) { pGame.objects[0].source = 99; },
      [](SavedGame& pGame) { pGame.objects[0].fields.behaviourId = "item"; },
      [](SavedGame& pGame) { pGame.objects.push_back(pGame.objects[0]); },
  };
  scene.GoTo(1);
  for (const auto forge : kForgeries) {
    SavedGame forged = good;
    forge(forged);
    const std::string bytes = Encode(forged);
    EXPECT_THROW(scene.Game().Load(bytes), host::Error);
  }
  EXPECT_EQ(scene.Level(), 1);
}

// Both ways go through the same check. Without it, a behaviour's arithmetic on the number could overflow.
TEST(Save, HoldsNoNumberBeyondTheBound) {
  EXPECT_THROW(Encode(host::SavedGame{.ticks = host::kLargestNumber + 1}), host::Error);
  host::SavedGame game;
  game.flags.Set("Height", host::kLargestNumber + 1);
  EXPECT_THROW(Encode(game), host::Error);
}

void Interrupt(int /*pSignal*/) {}

// Calls pAct on a thread of its own, each of whose calls to the system numbered pCall is held until this thread lets it
// go on. The first is not let go on: it fails with pError, or is interrupted by a signal whose handler asks for no
// restart when pError is EINTR. Gives nothing where the system cannot hold a call or let a held one go on.
std::optional<std::string> WithTheFirstCallHeld(long pCall, int pError, const std::function<std::string()>& pAct) {
  std::promise<int> listener;
  const int done = eventfd(0, EFD_CLOEXEC);
  std::string outcome;
  std::thread caller([&] {
    sock_filter holdTheCall[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(pCall), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{std::size(holdTheCall), holdTheCall};
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    const auto held = syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program);
    listener.set_value(static_cast<int>(held));
    if (held >= 0) outcome = pAct();
    eventfd_write(done, 1);
  });
  const int held = listener.get_future().get();
  struct sigaction interrupt {};
  struct sigaction before {};
  interrupt.sa_handler = Interrupt;
  sigaction(SIGUSR1, &interrupt, &before);
  bool goesOn = true;
  // The thread tells when it is done: not every kernel hangs up the listener when the filter's thread is gone.
  for (std::array waiting{pollfd{held, POLLIN, 0}, pollfd{done, POLLIN, 0}};
       held >= 0 && poll(waiting.data(), waiting.size(), -1) > 0 && waiting[1].revents == 0;) {
    if ((waiting[0].revents & POLLIN) == 0) break;
    seccomp_notif call{};
    if (ioctl(held, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) continue;
    seccomp_notif_resp answer{.id = call.id, .val = 0, .error = 0, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
    const int error = std::exchange(pError, 0);
    if (error == EINTR) {
      pthread_kill(caller.native_handle(), SIGUSR1);
      continue;
    }
    if (error != 0) answer = {.id = call.id, .val = 0, .error = -error, .flags = 0};
    if (ioctl(held, SECCOMP_IOCTL_NOTIF_SEND, &answer) != 0) {
      // An older kernel knows no going on.
      EXPECT_EQ(errno, EINVAL) << "a held call is not answered";
      goesOn = false;
      break;
    }
  }
  // With none listening, a call that is still held fails, and so does any later one.
  if (held >= 0) close(held);
  caller.join();
  close(done);
  sigaction(SIGUSR1, &before, nullptr);
  if (held < 0 || !goesOn) return std::nullopt;
  return outcome;
}

// Calls pRead with the standard input closed, so that the first file opened takes its descriptor, 0.
std::string WithoutStandardInput(const std::function<std::string()>& pRead) {
  const int kept = dup(STDIN_FILENO);
  close(STDIN_FILENO);
  std::string outcome = pRead();
  if (kept >= 0) {
    dup2(kept, STDIN_FILENO);
    close(kept);
  } else {
    close(STDIN_FILENO);
  }
  return outcome;
}

// The save folder, with what another user of it could have left there.
class Files : public testing::Test {
 protected:
  Files() { host::ReplaceFile(victim, "mine"); }

  static std::string Refusal(const std::function<void()>& pAct) {
    try {
      pAct();
      return "";
    } catch (const host::Error& error) {
      return error.what();
    }
  }

  // Exits with 0 when the save is refused in so many words, and leaves the signal as blocked and as pending as it was.
  [[noreturn]] void SaveBeyondTheSizeLimit(bool pBlocked, bool pPending, const std::string& pRefusal) const {
    sigset_t signal;
    sigemptyset(&signal);
    sigaddset(&signal, SIGXFSZ);
    if (pBlocked) pthread_sigmask(SIG_BLOCK, &signal, nullptr);
    if (pPending) raise(SIGXFSZ);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{2, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string refusal = Refusal([&] { host::ReplaceFile(save, "longer than the limit"); });
    setrlimit(RLIMIT_FSIZE, &limit);  // which the death test's record of standard error needs

    sigset_t blocked;
    sigset_t pending;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    sigpending(&pending);
    std::fputs(refusal.c_str(), stderr);
    std::_Exit(refusal == pRefusal && sigismember(&blocked, SIGXFSZ) == int{pBlocked} &&
                       sigismember(&pending, SIGXFSZ) == int{pPending}
                   ? EXIT_SUCCESS
                   : EXIT_FAILURE);
  }

  // A device of the folder's own, which is safe to get wrong. Where none can be made, /dev/null, which cannot be
  // replaced without the right to do so.
  std::filesystem::path Device() const {
    if (mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return folder / "null";
    return "/dev/null";
  }

  TestFolder folder;
  const std::filesystem::path save = folder / "game.save";
  const std::filesystem::path victim = folder / "victim";
};

TEST_F(Files, ASaveWritesThroughNoLinkThatStandsBesideIt) {
  namespace fs = std::filesystem;
  fs::create_symlink(victim, save.native() + ".part");
  fs::create_symlink(folder / "planted", folder / "other.save.part");
  host::ReplaceFile(save, "new");
  host::ReplaceFile(folder / "other.save", "new");
  EXPECT_EQ(host::ReadFile(victim), "mine");
  EXPECT_FALSE(fs::is_symlink(save));
  EXPECT_EQ(host::ReadFile(save), "new");
  EXPECT_THAT(folder.Names(),
              UnorderedElementsAre("game.save", "game.save.part", "other.save", "other.save.part", "victim"));
}

TEST_F(Files, ASaveReplacesNothingButARegularFile) {
  namespace fs = std::filesystem;
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  fs::create_directory(folder / "folder");
  fs::create_symlink(victim, folder / "link");
  const fs::path device = Device();
  const std::set<std::string> before = folder.Names();

  for (const fs::path& path : {folder / "fifo", folder / "folder", device}) {
    EXPECT_EQ(Refusal([&] { host::ReplaceFile(path, "new"); }),
              path.native() + ": is not a regular file, so it is not replaced");
  }
  EXPECT_EQ(Refusal([&] { host::ReplaceFile(folder / "link", "new"); }),
            (folder / "link").native() + ": is a link, so it is not replaced");
  EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
  EXPECT_TRUE(fs::is_symlink(folder / "link"));
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_EQ(host::ReadFile(victim), "mine");
  EXPECT_EQ(folder.Names(), before);
}

TEST_F(Files, AFailedSaveKeepsTheOldFileAndLeavesNoOther) {
  host::ReplaceFile(save, "old");
  const std::string refusal = save.native() + ": cannot be written";
  // A write past the limit on a file's size raises SIGXFSZ, which ends the process unless it is ignored or blocked, and
  // so that save is made by a child: with the signal as the program left it, whether it lets it end the process or
  // blocks it for a use of its own, and one of its own may be waiting already.
  for (const auto& [blocked, pending] : {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
    EXPECT_EXIT(SaveBeyondTheSizeLimit(blocked, pending, refusal), testing::ExitedWithCode(0), "")
        << blocked << pending;
  }
  // A disk may tell that it could not keep what was written only when asked to keep it, and a save that others may not
  // read is not put in place open to them.
  bool tried = true;
  for (const auto& [call, error] : {std::pair{__NR_fsync, EIO}, std::pair{__NR_fchmod, EPERM}}) {
    const auto held =
        WithTheFirstCallHeld(call, error, [&] { return Refusal([&] { host::ReplaceFile(save, "new"); }); });
    tried = held.has_value();
    if (!tried) break;
    EXPECT_EQ(*held, refusal) << call;
  }
  EXPECT_EQ(host::ReadFile(save), "old");
  EXPECT_THAT(folder.Names(), UnorderedElementsAre("game.save", "victim"));
  if (!tried) GTEST_SKIP() << "the system holds no call, so a failing fsync or fchmod is not tried";
}

// The new file that a save writes first has a name of its own, whose length is not the save's.
TEST_F(Files, ASaveMayHaveTheLongestNameThatTheFolderTakes) {
  const long longest = pathconf(folder.Path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 0);
  const std::string name(static_cast<std::size_t>(longest), 's');
  host::ReplaceFile(folder / name, "old");
  host::ReplaceFile(folder / name, "new");
  EXPECT_EQ(host::ReadFile(folder / name), "new");
  EXPECT_THAT(folder.Names(), UnorderedElementsAre(name, "victim"));
}

// A FIFO would keep the read waiting for ever, and a device could be endless.
TEST_F(Files, AReadTakesNothingButARegularFile) {
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  for (const std::filesystem::path& path : {folder / "fifo", folder.Path(), Device()}) {
    EXPECT_EQ(Refusal([&] { host::ReadFile(path); }), path.native() + ": is not a regular file");
  }
}

TEST_F(Files, AReadTakesTheWholeFileUpToTheBoundOrSaysWhyNot) {
  enum class Reading { kPlainly, kWithTheFirstReadFailing, kWithTheFirstReadInterrupted, kWithoutStandardInput };
  struct Row {
    std::string_view what;
    std::size_t size;
    Reading reading;
    std::string_view outcome;
  };
  constexpr std::size_t kMost = 64 << 20;
  const Row kRows[] = {
      {"the largest file", kMost, Reading::kPlainly, "read whole"},
      {"a byte more", kMost + 1, Reading::kPlainly, "is larger than 64 MiB"},
      {"a read that fails", 10, Reading::kWithTheFirstReadFailing, "cannot be read"},
      {"a read that a signal interrupts", 10, Reading::kWithTheFirstReadInterrupted, "read whole"},
      {"a file that takes descriptor 0", 10, Reading::kWithoutStandardInput, "read whole"},
  };
  std::vector<std::string_view> untried;
  for (const Row& row : kRows) {
    // Past its first bytes the file is sparse, and takes no room.
    host::ReplaceFile(save, "saved game");
    ASSERT_EQ(truncate(save.c_str(), static_cast<off_t>(row.size)), 0);
    const auto read = [&]() -> std::string {
      try {
        const std::string bytes = host::ReadFile(save);
        return bytes.size() == row.size && bytes.starts_with("saved game") ? "read whole" : "read otherwise";
      } catch (const host::Error& error) {
        return std::string(error.what()).substr(save.native().size() + 2);
      }
    };
    std::optional<std::string> outcome;
    switch (row.reading) {
      case Reading::kPlainly:
        outcome = read();
        break;
      case Reading::kWithTheFirstReadFailing:
        outcome = WithTheFirstCallHeld(__NR_read, EIO, read);
        break;
      case Reading::kWithTheFirstReadInterrupted:
        outcome = WithTheFirstCallHeld(__NR_read, EINTR, read);
        break;
      case Reading::kWithoutStandardInput:
        outcome = WithoutStandardInput(read);
        break;
    }
    if (!outcome) {
      untried.push_back(row.what);
      continue;
    }
    EXPECT_EQ(*outcome, row.outcome) << row.what;
  }
  EXPECT_THAT(folder.Names(), UnorderedElementsAre("game.save", "victim"));
  if (!untried.empty())
    GTEST_SKIP() << "the system holds no call, so these are not tried: " << testing::PrintToString(untried);
}

// A save that others may not read stays so, and a new one is as open as the user's mask of modes lets it be.
TEST_F(Files, ASaveKeepsTheModeOfTheOneThatItReplaces) {
  const auto mode = [&] {
    struct stat status {};
    EXPECT_EQ(stat(save.c_str(), &status), 0);
    return status.st_mode & 07777;
  };
  const mode_t mask = umask(027);
  host::ReplaceFile(save, "new");
  EXPECT_EQ(mode(), 0640U) << std::oct << mode();
  // Only the bits that say who may read and write it: set-user-ID and the like are not for a save.
  for (const mode_t before : {0600, 0604, 0666, 07755}) {
    EXPECT_EQ(chmod(save.c_str(), before), 0);
    host::ReplaceFile(save, "again");
    EXPECT_EQ(mode(), before & 0777) << std::oct << before;
  }
  umask(mask);
  EXPECT_THAT(folder.Names(), UnorderedElementsAre("game.save", "victim"));
}

// The system would take the name only up to the NUL: a read would take another file, and a save would be written
// straight into its target.
TEST_F(Files, ANameWithAControlCharacterIsRefused) {
  host::ReplaceFile(save, "old");
  const std::string cut = save.native() + std::string(1, '\0') + "junk";
  const std::string refusal = save.native() + "\\x00junk: a file's name cannot hold a control character";
  EXPECT_EQ(Refusal([&] { host::ReadFile(cut); }), refusal);
  EXPECT_EQ(Refusal([&] { host::ReplaceFile(cut, "new"); }), refusal);
  EXPECT_THAT(Refusal([&] { host::ReplaceFile(folder / "new\nline", "new"); }), HasSubstr("control character"));
  EXPECT_EQ(host::ReadFile(save), "old");
  EXPECT_THAT(folder.Names(), UnorderedElementsAre("game.save", "victim"));
}

}  // namespace
}  // namespace qv
