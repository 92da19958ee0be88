// The one face a text rasteriser keeps open: a canvas draws its lines in runs of one font, and
// opening a face costs the system far more than drawing a line in it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// TFace is the system's face, made as TFace(Name, Height) and raising when it cannot be had.
template <class TFace>
class TFaceCache {
 public:
  // The face Name at Height: the one kept when it is that, else a new one. The face kept is
  // closed before the new one opens, so that the system never holds two; when the new one
  // cannot be had, none is kept.
  TFace& Open(std::string_view Name, std::int32_t Height) {
    if (!FFace || Name != FName || Height != FHeight) {
      FFace.reset();
      FFace = std::make_unique<TFace>(Name, Height);
      FName = Name;
      FHeight = Height;
    }
    return *FFace;
  }

 private:
  std::unique_ptr<TFace> FFace;
  std::string FName;  // what FFace was opened as
  std::int32_t FHeight = 0;
};
