// The build's maker of the files installed beside the program that come
// from its tables, each written whole or not at all:
//   sortbench_installed_files completion OUTPUT
//   sortbench_installed_files manual SOURCE OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "cli/completion_script.h"
#include "cli/manual_page.h"

namespace {

int Failed(const std::string& problem) {
  std::cerr << "sortbench_installed_files: " << problem << '\n';
  return 1;
}

int Written(const std::string& text, const char* path) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (out) return 0;
  std::remove(path);
  return Failed(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "completion" && argc == 3) return Written(CompletionScript(), argv[2]);
  if (what != "manual" || argc != 4) return Failed("usage: completion OUTPUT | manual SOURCE OUTPUT");
  std::ifstream in(argv[2], std::ios::binary);
  const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in) return Failed(std::string("cannot read ") + argv[2]);
  const ManualPage page = MakeManualPage(source, SORTBENCH_VERSION);
  if (!page.Problem.empty()) return Failed(std::string(argv[2]) + ": " + page.Problem);
  return Written(page.Text, argv[3]);
}
