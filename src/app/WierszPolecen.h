#pragma once
// The program's command line, read whole before any window or platform is
// made: GNU-style long options ("--width 500", "--width=500", "--" ends the
// options), the drawings to open or to export, and Qt's own single-dash
// options (-platform, -style, ...), which are left for Qt.
//   taktikon [drawing ...]
//   taktikon --export drawing out.png [options]
//   taktikon --export drawing ... --format png [--outdir DIR] [options]
//   taktikon --help | --version
// Exit status 0 on success, 1 when an export fails, 2 for a wrong command
// line; messages in Polish on standard error, one line each.

#include "output/EksportWierszaPolecen.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace WierszPolecen {

enum class TTryb { Okno, Eksport, Pomoc, Wersja };

struct TPolecenie {
    TTryb Tryb = TTryb::Okno;
    // The window's files: the arguments that are no options, in order.
    QStringList Pliki;
    EksportWierszaPolecen::TOpcje Eksport;
};

// The arguments without the program name.
QStringList Argumenty(int argc, char** argv);

// Reads the command line into polecenie; empty when it is right, else the
// one reason (without the pointer to --help).
QString Czytaj(const QStringList& argumenty, TPolecenie& polecenie);

// The options, as "--help" prints them.
QString Pomoc();

// "Taktikon X.Y.Z", as "--version" prints it.
QString Wersja();

// Everything that needs no window: a wrong command line, help, version
// and export. The exit status, or nothing when the window is to open.
std::optional<int> BezOkna(int argc, char** argv, const TPolecenie& polecenie, const QString& blad);

} // namespace WierszPolecen
