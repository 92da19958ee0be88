// Text in the browser: the line drawn by the browser's own fillText on a canvas of its own,
// read back as coverage.
#pragma once

#include "Platform.h"

class TWebText : public TTextRasteriser {
 public:
  // Raises Exception where there is no canvas to draw on (a module run by node).
  TAlphaMask Render(std::string_view Face, std::int32_t Height, std::string_view Text) override;
};
