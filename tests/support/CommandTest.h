#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "support/TempFolder.h"

namespace reelhall::testing {

// Runs a `reelhall` command line on a fresh data folder, quietly, keeping what the last run
// printed so a test can check its messages. `RunCommand` is the command line under test: the
// whole program's, or one with only some of its subcommands.
class CommandTest : public ::testing::Test {
 protected:
  ~CommandTest() override { platform::DataFolder::SetOverride(std::nullopt); }

  int Run(std::vector<std::string> args) {
    std::vector<std::string> all = {"reelhall", "--data-dir", folder.path().string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = RunCommand(int(argv.size()), argv.data());
    printed = ::testing::internal::GetCapturedStdout();
    errors = ::testing::internal::GetCapturedStderr();
    return code;
  }

  virtual int RunCommand(int argc, char** argv) = 0;

  TempFolder folder;
  std::string printed;
  std::string errors;
  platform::ScopedLogSink quiet{[](platform::LogLevel, std::string_view) {}};
};

}  // namespace reelhall::testing
