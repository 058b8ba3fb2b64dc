#pragma once
// Texts of the PDF library's errors, as its error handler reports them.

#include <QString>

namespace BledyPdf {

// The location code of every PDF library error report.
inline const QString KodBledu = QStringLiteral("UD.HE.698");

// The library's own English description of an error number; null for a
// number without one.
const char* Opis(unsigned errorNo);

// "Błąd PDF [0x%x] (%d): \r\n" + description + ")", or for a number without
// a description "Nieokreślony błąd PDF: ErrorNo: %x, DetailNo: %d".
QString Tekst(unsigned errorNo, unsigned detailNo);

} // namespace BledyPdf
