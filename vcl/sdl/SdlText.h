// Text on the desktop: the face fontconfig finds, rendered by SDL_ttf, both loaded on first use.
#pragma once

#include "FaceCache.h"
#include "Platform.h"
#include "TextLibrary.h"

class TSdlText : public TTextRasteriser {
 public:
  TSdlText();
  ~TSdlText() override;

  TAlphaMask Render(std::string_view Face, std::int32_t Height, std::string_view Text) override;

 private:
  class TFace;
  TFaceCache<TFace> FFaces;
};
