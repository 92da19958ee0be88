// Text on the desktop: the face fontconfig finds, rendered by SDL_ttf, both loaded on first use.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform.h"
#include "TextLibrary.h"

class TSdlText : public TTextRasteriser {
 public:
  TSdlText();
  ~TSdlText() override;

  TAlphaMask Render(std::string_view Face, std::int32_t Height, std::string_view Text) override;

 private:
  // The face last used, kept while the same face and height are asked for.
  class TFace;
  TFace& Open(std::string_view Name, std::int32_t Height);

  std::unique_ptr<TFace> FFace;
};
