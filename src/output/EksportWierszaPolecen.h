#pragma once
// Export from the command line, without any window:
//   taktikon --export drawing.xqx|.zqx out.png|.jpg|.pdf|.svg [options]
//   taktikon --export a.xqx b.zqx ... --format png [--outdir DIR] [options]
// The same export code as the windows. The command line itself is read in
// app/WierszPolecen; this part exports what it asks for.

#include "output/GeometriaStrony.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>

namespace EksportWierszaPolecen {

struct TOpcje {
    QStringList Wejscia;
    // The one output file named on the command line; empty when Format is set.
    QString Wyjscie;
    // With Format ("png", "pdf", ...) every drawing gives a file of its own
    // name with that extension, in Folder or, when Folder is empty, beside it.
    QString Format;
    QString Folder;
    int Szerokosc = 1000;
    int Skala = 95;
    int Dpi = 300;
    TMarginesy Marginesy;
    std::optional<QPageLayout::Orientation> Orientacja;
    QString PlikHasla;
};

// The output file of each drawing, in the order of the drawings.
QStringList Wyjscia(const TOpcje& opcje);

// Exports every drawing, inside an existing application object. A failure
// adds one line to bledy (naming the drawing when there are several) and
// the other drawings are still exported. Exit status 0 when all were
// exported, else 1.
int Eksportuj(const TOpcje& opcje, QStringList& bledy);

} // namespace EksportWierszaPolecen
