#pragma once
#include <filesystem>
#include <string_view>

namespace tresmont {

// The folder of every data file: the working directory of the process, captured by the
// first call (start-up calls it before anything else is read) and never changed
// afterwards, whatever the process does to its working directory later.
const std::filesystem::path& StoreFolder();

// The path of a data file whose name is given in the store's notation, such as
// "\58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt" or "Z\58CE...-g.txt" (the same file in
// the sibling folder named after the store folder plus "Z"). The name is appended to
// the folder's text, with every "\" taken as this system's path separator.
std::filesystem::path DataFileName(const std::filesystem::path& folder, std::string_view name);
inline std::filesystem::path DataFileName(std::string_view name) { return DataFileName(StoreFolder(), name); }

}  // namespace tresmont
