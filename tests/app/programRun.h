#pragma once
// Runs the built program (or any command) through the shell, as a player or a script would.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vt::test {

struct ProcessResult {
  int status = -1;     // the exit status; -1 when the program did not exit (a signal, a time-out)
  std::string output;  // stdout and stderr together
};

inline ProcessResult runShell(const std::string& command) {
  ProcessResult run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// The program with these arguments, stopped after a minute. `timeout` exits with 124 when it
// had to stop the program, and with 128 + the signal when the program died of one.
inline ProcessResult runProgram(const std::string& arguments) {
  return runShell(std::string("timeout 60 '") + VT_PROGRAM + "' " + arguments);
}

}  // namespace vt::test
