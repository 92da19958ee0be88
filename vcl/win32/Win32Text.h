// Text through GDI: a line drawn white on black into a DIB, its grey level taken as coverage.
#pragma once

#include "FaceCache.h"
#include "Platform.h"

class TWin32Text : public TTextRasteriser {
 public:
  TWin32Text();
  ~TWin32Text() override;
  TWin32Text(const TWin32Text&) = delete;
  TWin32Text& operator=(const TWin32Text&) = delete;

  TAlphaMask Render(std::string_view Face, std::int32_t Height, std::string_view Text) override;

 private:
  class TFace;
  TFaceCache<TFace> FFaces;
};
