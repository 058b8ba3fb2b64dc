#pragma once
// The shared data module: one instance for the whole run, created at start-up
// right after the main window has chosen its data folder. Its operations are
// plain functions of their arguments, gathered from one file per concept.

#include "shared/DMPunkty.h"
#include "shared/Dziennik.h"
#include "shared/Foldery.h"
#include "shared/Kodeki.h"
#include "shared/Obrazy.h"
#include "shared/Schowek.h"
#include "shared/Siatka.h"

#include <QString>

class TDM : public TDMDziennik,
            public TDMKodeki,
            public TDMObrazy,
            public TDMPunkty,
            public TDMFoldery,
            public TDMSchowek,
            public TDMSiatka {
public:
    // Opens the run log "Taktikon.log" in dataFolder (which ends with "/").
    explicit TDM(const QString& dataFolder);
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    static TDM* Instance();

private:
    static TDM*& instance();
};

// The module's single instance, as the other subsystems reach it.
inline TDM* DM() { return TDM::Instance(); }
