#include "Hotspots.h"

std::vector<TImage*> FigureHotspots(bool Lavy) {
  return Lavy ? std::vector{Form1->M1L, Form1->M2L, Form1->M3L, Form1->L1L, Form1->L2L, Form1->L3L}
              : std::vector{Form1->M1R, Form1->M2R, Form1->M3R, Form1->L1R, Form1->L2R, Form1->L3R};
}
