// The options through the real binary, with no terminal or one that must
// stay untouched.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "sortbench_session.h"

namespace {

struct Outcome {
  int Status = -1;
  std::string Out;
  std::string Err;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  close(fd);
  return text;
}

// Runs the program with standard input from /dev/null and standard output
// and error each a pipe.
Outcome RunPiped(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), SORTBENCH_BINARY);
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]);
    close(err[0]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  Outcome outcome;
  outcome.Out = ReadAll(out[0]);  // both are far below a pipe's capacity
  outcome.Err = ReadAll(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(CommandLine, VersionAndHelpWorkWithStandardOutputAPipe) {
  const Outcome version = RunPiped({"--version"});
  EXPECT_EQ(version.Status, 0) << version.Err;
  EXPECT_TRUE(std::regex_match(version.Out, std::regex("sortbench [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.Out;
  EXPECT_EQ(version.Err, "");

  const Outcome help = RunPiped({"-h"});
  EXPECT_EQ(help.Status, 0) << help.Err;
  EXPECT_TRUE(help.Out.starts_with("Usage: sortbench\n")) << help.Out;
  EXPECT_EQ(help.Err, "");
}

using CommandLineInATerminal = SortbenchSession;

TEST_F(CommandLineInATerminal, AWrongOptionGivesTwoLinesAndStatus2AndLeavesTheTerminalAlone) {
  StartWithArguments({"--table", "--size", "5000"});
  EXPECT_EQ(ExitStatus(), 2);
  const auto row = [](std::string text) { return text + std::string(80 - text.size(), ' '); };
  Expect([&] { return terminal.Row(2) == row("Try 'sortbench --help'."); }, "the second line");
  EXPECT_EQ(terminal.Row(1), row("sortbench: --size takes a whole number from 100 to 1000, not '5000'"));
  EXPECT_EQ(terminal.Row(3), row("")) << terminal.ScreenDump();
  ExpectTerminalRestored();
}

}  // namespace
