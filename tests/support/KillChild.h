#pragma once
// The kill tests' method: a forked child plays on a store in a directory,
// writing a report down a pipe after every change that returned; the parent
// kills it at a moment of its choosing and reads what the child reported.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"

namespace zv::test {

// In the child: makes the store in `dir` the one in use, or ends the child.
inline void UseStoreOrExit(const std::string& dir) {
  PreferenceStore::OpenResult opened = PreferenceStore::OpenDirectory(dir);
  if (!opened.store) _exit(3);
  PlayerPrefs::Use(std::move(opened.store));
}

// In the child: writes one report, or ends the child.
template <class Report>
void ReportOrExit(int fd, const Report& report) {
  if (write(fd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) _exit(4);
}

// Forks `child(reportFd)` (it never returns), waits for its first
// `afterReports` reports (so that the kill falls in the middle of play however
// slowly a loaded machine runs it), lets it run `delay` longer, kills it and
// returns its last whole report; nothing when it reported nothing. A child
// that ended by itself fails the test.
template <class Report, class Child>
std::optional<Report> RunAndKill(Child child, std::chrono::microseconds delay, int afterReports = 1) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return std::nullopt;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    child(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  std::optional<Report> last;
  Report got{};
  for (int i = 0; i < afterReports && read(fds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got); ++i)
    last = got;
  std::this_thread::sleep_for(delay);
  kill(pid, SIGKILL);
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
  while (read(fds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) last = got;
  close(fds[0]);
  return last;
}

}  // namespace zv::test
