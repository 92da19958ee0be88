// Runs a fuzz target's entry point over saved inputs, for builds without the fuzzing engine:
// every file named, and every file in every folder named.
// Usage: <target>_inputs PATH...
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

int RunFile(const std::filesystem::path& Path) {
  std::ifstream File(Path, std::ios::binary);
  std::vector<std::uint8_t> Bytes((std::istreambuf_iterator<char>(File)),
                                  std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(Bytes.data(), Bytes.size());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int Count = 0;
  for (int I = 1; I < argc; ++I) {
    std::filesystem::path Path(argv[I]);
    if (std::filesystem::is_directory(Path)) {
      for (const auto& Entry : std::filesystem::directory_iterator(Path)) {
        if (Entry.is_regular_file()) {
          Count += RunFile(Entry.path());
        }
      }
    } else {
      Count += RunFile(Path);
    }
  }
  std::printf("%d inputs ran\n", Count);
  return Count > 0 ? 0 : 1;
}
