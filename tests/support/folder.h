#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace qv {

// A new folder of one test's own, removed with all that it holds.
class TestFolder {
 public:
  TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  ~TestFolder();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view pName) const { return path_ / pName; }

  // The names of what it holds at its top.
  std::set<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

}  // namespace qv
