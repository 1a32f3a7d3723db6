/*
 * Creates a uniquely named folder under the system's temporary directory, lists its top level on
 * request, and deletes it when the object goes.
 */
#include "tests/support/folder.h"

#include <system_error>

#include <stdlib.h>

namespace qv {

TestFolder::TestFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "qv-test-XXXXXX").native();
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TestFolder::~TestFolder() {
  std::error_code error;
  // Taking an error_code makes a failed removal silent instead of throwing from the destructor.
  std::filesystem::remove_all(path_, error);
}

std::set<std::string> TestFolder::Names() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename().native());
  return names;
}

}  // namespace qv
