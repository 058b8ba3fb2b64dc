#pragma once
// The shared data module: one instance for the whole run, created at start-up
// right after the main window has chosen its data folder. Its operations are
// plain functions of their arguments, gathered from one file per concept.

#include "shared/DMPunkty.h"
#include "shared/Dziennik.h"
#include "shared/Kodeki.h"
#include "shared/Obrazy.h"

#include <QString>

class TDM : public TDMDziennik, public TDMKodeki, public TDMObrazy, public TDMPunkty {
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
