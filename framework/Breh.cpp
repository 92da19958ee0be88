/*
 * A plain bank paints nothing; a derived bank overrides this empty painter.
 */
#include "Breh.h"

void TBreh::Nakresli(TPlatno*) {}
