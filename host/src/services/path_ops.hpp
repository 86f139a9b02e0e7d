#pragma once
// The path service's pure operations on path text (POSIX separators on this platform). None of
// them touches the disk except resolve(), which reads the current folder. Any thread.

#include <string>
#include <vector>

namespace hinova::host::paths {

// Joins the parts with the separator and normalises the result; an absolute part restarts the
// path from it, as a shell's "cd" would.
std::string join(const std::vector<std::string>& parts);
// "." and ".." resolved lexically, repeated separators merged, no trailing separator (except
// the root itself). An empty path normalises to ".".
std::string normalize(const std::string& path);
// The parent folder: "/a/b/c.txt" -> "/a/b", "/a/b/" -> "/a", "c.txt" -> ".", "/" -> "/".
std::string dirname(const std::string& path);
// The last element: "/a/b/c.txt" -> "c.txt"; with `suffix` equal to its ending, that is cut off.
std::string basename(const std::string& path, const std::string& suffix = {});
// The extension without its dot: "c.tar.gz" -> "gz", ".bashrc" -> "", "c" -> "".
std::string extname(const std::string& path);
bool is_absolute(const std::string& path);
// join() made absolute against the current folder.
std::string resolve(const std::vector<std::string>& parts);

}  // namespace hinova::host::paths
