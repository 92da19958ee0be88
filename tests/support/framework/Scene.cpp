/*
 * Gives the test boat its transparent picture, loaded through HInstance.
 */
#include "Scene.h"

TExposedLodka::TExposedLodka(std::int32_t X, std::int32_t Y)
    : TVKKLodka(X, Y, LoadTransparentBitmap(HInstance, "lodka")) {}
