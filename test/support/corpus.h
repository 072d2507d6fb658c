#pragma once
// The WordPress corpus of the corpus tests and benchmarks: every *.php
// file under a directory, symbolic links followed (each directory and file
// once, by its real path), read whole and sorted by path.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace php::parser::corpus {

inline constexpr const char* kWordPressDir = "/usr/share/wordpress";

struct File {
  std::string path;  // as found under the directory
  std::string bytes;
};

inline std::vector<File> load(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<File> files;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return files;
  std::set<fs::path> seenDirs, seenFiles;
  std::vector<fs::path> pending{root};
  std::vector<fs::path> found;
  while (!pending.empty()) {
    const fs::path dir = pending.back();
    pending.pop_back();
    const fs::path real = fs::canonical(dir, ec);
    if (ec || !seenDirs.insert(real).second) continue;  // a link cycle or a dead link
    for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
      const fs::path& p = it->path();
      if (it->is_directory(ec)) {
        pending.push_back(p);
      } else if (p.extension() == ".php" && it->is_regular_file(ec)) {
        const fs::path realFile = fs::canonical(p, ec);
        if (!ec && seenFiles.insert(realFile).second) found.push_back(p);
      }
    }
  }
  std::sort(found.begin(), found.end());
  for (const auto& p : found) {
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    files.push_back({p.string(), std::move(bytes)});
  }
  return files;
}

}  // namespace php::parser::corpus
