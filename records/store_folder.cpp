/*
 * Captures the data folder once and builds file paths by appending a store-notation name to that
 * folder's text.
 */
#include "records/store_folder.h"

#include <string>
#include <system_error>

namespace tresmont {

namespace fs = std::filesystem;

const fs::path& StoreFolder() {
    static const fs::path folder = [] {
        std::error_code ec;
        fs::path cwd = fs::current_path(ec);
        // If the working directory cannot be read, "." is used.
        if (ec || cwd.empty()) return fs::path(".");
        // No trailing separator, except for the root itself.
        if (cwd.has_relative_path() && !cwd.has_filename()) cwd = cwd.parent_path();
        return cwd;
    }();
    return folder;
}

fs::path DataFileName(const fs::path& folder, std::string_view name) {
    std::string mapped(name);
    for (char& c : mapped)
        if (c == '\\') c = static_cast<char>(fs::path::preferred_separator);
    std::string text = folder.string();
    const char sep = static_cast<char>(fs::path::preferred_separator);
    // A separator on both sides of the join is kept only once: with "/" as the separator, "/data/"
    // plus "/x.txt" gives "/data/x.txt".
    if (!text.empty() && text.back() == sep && !mapped.empty() && mapped.front() == sep) mapped.erase(0, 1);
    return fs::path(text + mapped);
}

}  // namespace tresmont
