#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Server {

// The browser build's site (--web DIR) served beside the API: GET and HEAD of files under DIR.
// A path that leaves DIR (a `..` step, a symbolic link pointing outside, anything not a regular
// file) is not there: 404. "/" is index.html. A client that accepts brotli or gzip gets the .br or
// .gz copy the build made beside a file. Names carrying a content hash (name.0123456789ab.ext)
// never change and are cached for a year; every other file is revalidated (ETag) on each use.
class StaticSite {
public:
    struct Answer {
        int Status = 404;
        std::vector<std::pair<std::string, std::string>> Headers;
        std::string Body; // empty for HEAD and 304
    };

    // Throws std::runtime_error when `root` is not a folder.
    explicit StaticSite(const std::filesystem::path& root);

    // `path` as decoded from the request target (no query); `acceptEncoding` and `ifNoneMatch` the
    // request's headers, empty when absent.
    Answer Serve(const std::string& method, const std::string& path, const std::string& acceptEncoding,
                 const std::string& ifNoneMatch) const;

    static std::string ContentType(const std::filesystem::path& file);

private:
    // The regular file under the root that `relative` names, or nothing.
    std::optional<std::filesystem::path> Inside(const std::filesystem::path& relative) const;

    std::filesystem::path _root; // canonical
};

} // namespace Server
