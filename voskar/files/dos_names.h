// File names as DOS treats them: the same name whatever the case of its letters.
#pragma once

#include <string>

namespace voskar {

/// The file of the current directory whose name equals `name` without regard to case:
/// `name` itself when it exists or nothing matches, so a new file gets the name as given.
std::string FindFileNoCase(const std::string& name);

}  // namespace voskar
