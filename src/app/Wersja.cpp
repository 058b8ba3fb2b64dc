#include "app/Wersja.h"

// Only this file is rebuilt when the version changes.
QString WersjaProgramu()
{
    return QStringLiteral(TAKTIKON_WERSJA);
}
