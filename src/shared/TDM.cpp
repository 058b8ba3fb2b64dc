/*
 * Keeps the one TDM pointer in a function-local static. The constructor sets it and the destructor
 * clears it, and the run log is opened and closed around the object's lifetime.
 */
#include "shared/TDM.h"

TDM*& TDM::instance()
{
    static TDM* dm = nullptr;
    return dm;
}

TDM* TDM::Instance()
{
    return instance();
}

TDM::TDM(const QString& dataFolder)
{
    OtworzDziennik(dataFolder + QStringLiteral("Taktikon.log"));
    instance() = this;
}

TDM::~TDM()
{
    ZamknijDziennik();
    // If another TDM has registered since, the pointer is left to that one.
    if (instance() == this)
        instance() = nullptr;
}
