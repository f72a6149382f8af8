#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Cli.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "support/TempFolder.h"

namespace reelhall::testing {

// Runs the `reelhall` command line on a fresh data folder, quietly, keeping what the last run
// printed so a test can check its messages.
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
    const int code = app::RunCommandLine(int(argv.size()), argv.data());
    printed = ::testing::internal::GetCapturedStdout();
    errors = ::testing::internal::GetCapturedStderr();
    return code;
  }

  TempFolder folder;
  std::string printed;
  std::string errors;
  platform::ScopedLogSink quiet{[](platform::LogLevel, std::string_view) {}};
};

}  // namespace reelhall::testing
