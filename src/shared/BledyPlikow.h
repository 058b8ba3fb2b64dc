#pragma once
// Why a file cannot be read or written, in Polish and by kind, from what the
// file system says of the path. Qt's own texts come from the C library in the
// user's locale (English under LANG=C), so the program names the usual
// causes itself and keeps Qt's text only for the rare rest.

#include <QString>

class QFileDevice;

namespace BledyPlikow {

// The cause that keeps the file from being read ("nie ma takiego pliku",
// "to jest folder", "brak prawa do odczytu"); empty when none is seen.
QString PrzeszkodaOdczytu(const QString& plik);

// The cause that keeps a file of that name from being written: a missing
// folder, a path through a file, a folder of that name, no right to write;
// empty when none is seen.
QString PrzeszkodaZapisu(const QString& plik);

// Why the open of the file for reading failed: the seen cause, else Qt's text.
QString OpisBleduOdczytu(const QString& plik, const QFileDevice& urzadzenie);

} // namespace BledyPlikow
