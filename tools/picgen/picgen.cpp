// Writes the pictures named on the command line (those the programs' picture manifests list) as
// 24-bit BMPs into the directory given before them, the window icon also as a PNG, and the
// programs' desktop icons at every size of the icon theme as PNGs in its icons/ subdirectory
// (NAME-SIZE.png), and at the sizes Windows shows as each program's icon file there (NAME.ico).
// With --web, only the web app's icons, into the directory given after it. Each program whose
// icons are drawn is named as PROGRAM=PAINTER, after the pictures (or the web's directory).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MisionariRozlozenie.h"
#include "VKKRozlozenie.h"
#include "ico.h"
#include "pictures.h"
#include "png.h"
#include "raster.h"

namespace {

using picgen::Image;
using picgen::kWhite;

struct Picture {
  const char* name;
  int w, h;
  bool transparent;
  std::function<Image()> paint;
  // The smallest rectangle that holds the figure's non-white pixels, if the game relies on it.
  std::optional<TRect> frame = std::nullopt;
  // Also written as a PNG with the white surround transparent, for use outside the game.
  bool png = false;
};

// Every white pixel, which becomes transparent, must belong to the surround (white reachable from
// the picture's edge), and there must be a surround.
std::string CheckSurround(const Image& img) {
  const int w = img.width(), h = img.height();
  std::vector<char> seen(static_cast<size_t>(w) * h, 0);
  std::vector<std::pair<int, int>> stack;
  for (int x = 0; x < w; ++x)
    stack.insert(stack.end(), {{x, 0}, {x, h - 1}});
  for (int y = 0; y < h; ++y)
    stack.insert(stack.end(), {{0, y}, {w - 1, y}});
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    if (!img.Inside(x, y) || seen[static_cast<size_t>(y) * w + x] || !(img.Get(x, y) == kWhite)) {
      continue;
    }
    seen[static_cast<size_t>(y) * w + x] = 1;
    stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (img.Get(x, y) == kWhite && !seen[static_cast<size_t>(y) * w + x]) {
        return "white pixel inside the figure at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return std::find(seen.begin(), seen.end(), 1) == seen.end() ? "no transparent surround" : "";
}

// The game keys out every pixel equal to the bottom-left one, so that pixel must be white.
std::string CheckTransparent(const Image& img) {
  if (!(img.Get(0, img.height() - 1) == kWhite))
    return "bottom-left pixel is not white";
  return CheckSurround(img);
}

std::string CheckFrame(const Image& img, const TRect& want) {
  TRect got;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (!(img.Get(x, y) == kWhite))
        got = Union(got, {x, y, 1, 1});
    }
  }
  if (got == want)
    return "";
  char buf[128];
  std::snprintf(buf, sizeof buf, "figure covers %dx%d at %d,%d instead of %dx%d at %d,%d",
                got.Width, got.Height, got.X, got.Y, want.Width, want.Height, want.X, want.Y);
  return buf;
}

// A program's icon, drawn by one of the painters below at any size.
struct ProgramIcon {
  std::string program;
  Image (*paint)(int size);
};

constexpr struct {
  const char* name;
  Image (*paint)(int size);
} kIconPainters[] = {{"missionaries", picgen::MissionariesIcon}, {"goat", picgen::GoatIcon}};

// PROGRAM=PAINTER, or nothing when the argument is not of that form or names no painter.
std::optional<ProgramIcon> ReadProgramIcon(const std::string& arg) {
  const size_t eq = arg.find('=');
  if (eq == std::string::npos || eq == 0)
    return std::nullopt;
  const std::string painter = arg.substr(eq + 1);
  for (const auto& each : kIconPainters) {
    if (painter == each.name)
      return ProgramIcon{arg.substr(0, eq), each.paint};
  }
  return std::nullopt;
}

// The icons a web app manifest names: NAME-192.png and NAME-512.png with a clear surround, and
// NAME-maskable-512.png, opaque, whose picture keeps to the middle fifth-less-a-bit that a
// platform's mask (a circle of 80 % of the size) always leaves.
int WriteWebIcons(const std::string& dir, const std::vector<ProgramIcon>& icons) {
  constexpr int kMaskable = 512, kInside = 288;
  for (const auto& icon : icons) {
    const std::string base = dir + "/" + icon.program;
    for (int size : {192, 512}) {
      const Image img = icon.paint(size);
      const std::string problem = CheckSurround(img);
      const std::string path = base + "-" + std::to_string(size) + ".png";
      if (!problem.empty() || !picgen::WritePng(img, kWhite, path)) {
        std::fprintf(stderr, "picgen: %s: %s\n", path.c_str(),
                     problem.empty() ? "cannot write" : problem.c_str());
        return 1;
      }
    }
    // The surround is the only white, so that nothing of the maskable icon is clear.
    const Image inner = icon.paint(kInside);
    Image img(kMaskable, kMaskable, picgen::Hex(0x24323d));
    const int at = (kMaskable - kInside) / 2;
    for (int y = 0; y < kInside; ++y) {
      for (int x = 0; x < kInside; ++x) {
        if (!(inner.Get(x, y) == kWhite))
          img.Set(at + x, at + y, inner.Get(x, y));
      }
    }
    const std::string path = base + "-maskable-512.png";
    if (!picgen::WritePng(img, kWhite, path)) {
      std::fprintf(stderr, "picgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool web = argc >= 2 && std::string(argv[1]) == "--web";
  const int first = web ? 2 : 1;
  if (argc < first + 2) {
    std::fprintf(
        stderr,
        "usage: %s OUTDIR PICTURE... PROGRAM=PAINTER... | --web OUTDIR PROGRAM=PAINTER...\n"
        "painters:",
        argv[0]);
    for (const auto& each : kIconPainters)
      std::fprintf(stderr, " %s", each.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  // The pictures come first; every argument from the first with '=' names a program's icon.
  std::vector<std::string> pictures;
  std::vector<ProgramIcon> icons;
  for (int arg = first + 1; arg < argc; ++arg) {
    const std::string each = argv[arg];
    if (icons.empty() && each.find('=') == std::string::npos && !web) {
      pictures.push_back(each);
      continue;
    }
    const std::optional<ProgramIcon> icon = ReadProgramIcon(each);
    if (!icon) {
      std::fprintf(stderr, "picgen: %s is no PROGRAM=PAINTER\n", each.c_str());
      return 2;
    }
    icons.push_back(*icon);
  }
  if (web)
    return WriteWebIcons(argv[first], icons);
  const std::vector<std::string> layout = picgen::CheckLayout();
  for (const std::string& e : layout)
    std::fprintf(stderr, "picgen: layout: %s\n", e.c_str());
  if (!layout.empty())
    return 1;

  namespace M = MisionariRozlozenie;
  namespace V = VKKRozlozenie;
  // How each picture is drawn; which of them the programs hold, their manifests say.
  const std::vector<Picture> catalogue = {
      {"POZADIE", M::kDoska.Width, M::kDoska.Height, false, picgen::Background},
      {"LODKA", M::kLodka.Width, M::kLodka.Height, true, picgen::Boat},
      {"CLN", V::kLodka.Width, V::kLodka.Height, true, picgen::CargoBoat},
      {"MISIONAR", M::kMisionar.Width, M::kMisionar.Height, true, picgen::Missionary},
      {"LUDOZRUT", M::kLudozrut.Width, M::kLudozrut.Height, true, picgen::Cannibal},
      {"KARTICKA0", 20, 40, false, [] { return picgen::Card(0); }},
      {"KARTICKA1", 20, 40, false, [] { return picgen::Card(1); }},
      {"KARTICKA2", 21, 40, false, [] { return picgen::Card(2); }},
      {"KARTICKA3", 21, 40, false, [] { return picgen::Card(3); }},
      {"KARTICKA4", 21, 40, false, [] { return picgen::Card(4); }},
      {"VLK", V::kKus.Width, V::kKus.Height, true, picgen::Wolf, V::kMiesta[V::kVlk].Obrys},
      {"KOZA", V::kKus.Width, V::kKus.Height, true, picgen::Goat, V::kMiesta[V::kKoza].Obrys},
      {"KAPUSTA", V::kKus.Width, V::kKus.Height, true, picgen::Cabbage,
       V::kMiesta[V::kKapusta].Obrys},
      {"ZNOVU", 66, 33, true, picgen::RestartButton},
      {"UNDO", 40, 36, true, picgen::UndoArrow},
      {"KOTVA", 50, 40, true, picgen::Anchor},
      {.name = "MAINICON",
       .w = 32,
       .h = 32,
       .transparent = true,
       .paint = picgen::MainIcon,
       .png = true},
      // The wolf, goat and cabbage program's own icon, which its manifest names MAINICON.
      {"VKKICON", 32, 32, true, [] { return picgen::GoatIcon(32); }},
  };
  const std::string dir = argv[1];
  for (const std::string& name : pictures) {
    const auto drawn = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&](const Picture& each) { return each.name == name; });
    if (drawn == catalogue.end()) {
      std::fprintf(stderr, "picgen: no picture is drawn as %s\n", name.c_str());
      return 1;
    }
    const Picture& p = *drawn;
    const Image img = p.paint();
    if (img.width() != p.w || img.height() != p.h) {
      std::fprintf(stderr, "picgen: %s has size %dx%d\n", p.name, img.width(), img.height());
      return 1;
    }
    std::string problem = p.transparent ? CheckTransparent(img) : "";
    if (problem.empty() && p.frame)
      problem = CheckFrame(img, *p.frame);
    if (!problem.empty()) {
      std::fprintf(stderr, "picgen: %s: %s\n", p.name, problem.c_str());
      return 1;
    }
    const std::string path = dir + "/" + p.name;
    if (!picgen::WriteBmp(img, path + ".bmp")) {
      std::fprintf(stderr, "picgen: cannot write %s.bmp\n", path.c_str());
      return 1;
    }
    if (p.png && !picgen::WritePng(img, kWhite, path + ".png")) {
      std::fprintf(stderr, "picgen: cannot write %s.png\n", path.c_str());
      return 1;
    }
  }

  // The sizes desktops ask the hicolor theme for, each drawn at that size, and those Windows
  // shows at 100 to 200 % scale, from its small icons to the 256-pixel view of Explorer.
  const int icon_sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
  const int windows_sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
  std::error_code error;
  std::filesystem::create_directories(dir + "/icons", error);
  auto paint = [&](Image (*draw)(int), int size, const std::string& path) -> std::optional<Image> {
    Image img = draw(size);
    std::string problem = img.width() == size && img.height() == size ? "" : "wrong size";
    if (problem.empty())
      problem = CheckSurround(img);
    if (!problem.empty()) {
      std::fprintf(stderr, "picgen: %s at %d: %s\n", path.c_str(), size, problem.c_str());
      return std::nullopt;
    }
    return img;
  };
  for (const auto& icon : icons) {
    for (int size : icon_sizes) {
      const std::string path = dir + "/icons/" + icon.program + "-" + std::to_string(size) + ".png";
      const std::optional<Image> img = paint(icon.paint, size, path);
      if (!img)
        return 1;
      if (!picgen::WritePng(*img, kWhite, path)) {
        std::fprintf(stderr, "picgen: cannot write %s\n", path.c_str());
        return 1;
      }
    }
    const std::string path = dir + "/icons/" + icon.program + ".ico";
    std::vector<Image> images;
    for (int size : windows_sizes) {
      std::optional<Image> img = paint(icon.paint, size, path);
      if (!img)
        return 1;
      images.push_back(std::move(*img));
    }
    if (!picgen::WriteIco(images, kWhite, path)) {
      std::fprintf(stderr, "picgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
