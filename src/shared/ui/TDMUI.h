#pragma once
// The widget half of the shared data module: helpers that need windows,
// trees, tables or popups. Like TDM, plain static operations.

#include "shared/ui/DrzewoFolderow.h"
#include "shared/ui/Kursory.h"
#include "shared/ui/PolozenieOkna.h"
#include "shared/ui/Popup.h"
#include "shared/ui/Tabela.h"

class TDMUI : public TDMPolozenieOkna, public TDMDrzewoFolderow, public TDMTabela, public TDMPopup, public TDMKursory {};
