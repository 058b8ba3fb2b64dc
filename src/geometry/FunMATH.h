#pragma once
// The geometry module: stateless plane geometry for the renderer, the
// editor's tools, snapping and transforms, gathered from one file per
// concept. Its operations are static, so TFunMATH::Distance(...) works.

#include "geometry/Katy.h"
#include "geometry/Kontury.h"
#include "geometry/Luki.h"
#include "geometry/NajblizszyPunkt.h"
#include "geometry/Proste.h"
#include "geometry/PunktyPomocnicze.h"
#include "geometry/Wektory.h"

class TFunMATH : public TFunMATHWektory, public TFunMATHKaty, public TFunMATHProste,
                 public TFunMATHLuki, public TFunMATHPunktyPomocnicze,
                 public TFunMATHNajblizszyPunkt, public TFunMATHKontury {};
