#include "output/EksportWierszaPolecen.h"

#include "document/PlikRysunku.h"
#include "output/EksportObrazu.h"
#include "output/EksportPdf.h"
#include "document/FunXML.h"
#include "document/Schemat.h"
#include "output/GeometriaStrony.h"
#include "render/FunGDI.h"
#include "shared/DekodowanieObrazu.h"
#include "shared/BledyPlikow.h"
#include "shared/Kodeki.h"
#include "shared/TDM.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <optional>

namespace EksportWierszaPolecen {

namespace {

constexpr int kodSukcesu = 0;
constexpr int kodBleduEksportu = 1;

// One drawing (its output is Wyjscie), with the options of the command line.
struct TPolecenie : TOpcje {
    QString Wejscie;
};

// The first line of the file, without its line end.
bool czytajHaslo(const QString& plik, QString& haslo, QString& blad)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        blad = TDMKodeki::FormatText("Nie można odczytać pliku hasła %s: %s", plik,
                                     BledyPlikow::OpisBleduOdczytu(plik, f));
        return false;
    }
    QByteArray linia = f.readLine();
    while (linia.endsWith('\n') || linia.endsWith('\r'))
        linia.chop(1);
    haslo = QString::fromUtf8(linia);
    return true;
}

bool wczytajRysunek(const TPolecenie& p, QDomDocument& dokument, QString& blad)
{
    QString haslo;
    if (PlikRysunku::JestZaszyfrowany(p.Wejscie)) {
        if (p.PlikHasla.isEmpty()) {
            blad = QStringLiteral("Rysunek jest zaszyfrowany: podaj --password-file <plik z hasłem>.");
            return false;
        }
        if (!czytajHaslo(p.PlikHasla, haslo, blad))
            return false;
    }
    return PlikRysunku::Wczytaj(p.Wejscie, haslo, dokument, &blad) == PlikRysunku::TOdczyt::Wczytany;
}

bool eksportujPdf(const TPolecenie& p, const QDomElement& root, const TGPRect& bounds, QString& blad)
{
    const auto orientacja = p.Orientacja.value_or(bounds.Width > bounds.Height ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    TParametryPdf parametry;
    parametry.Geometria = GeometriaStrony::DlaPdf(
        GeometriaStrony::StronaWPunktach(GeometriaStrony::DomyslnyPapier(), orientacja), p.Marginesy);
    if (!GeometriaStrony::JestMiejsce(parametry.Geometria)) {
        blad = GeometriaStrony::BrakMiejsca();
        return false;
    }
    parametry.Dpi = p.Dpi;
    return EksportPdf::Eksportuj(root, bounds, p.Wyjscie, parametry, &blad);
}

// A map the drawing shows must come out in the picture: one whose picture
// cannot be read fails the export (nothing is written) instead of a picture
// silently without it.
bool mapaCzytelna(const QDomElement& root, QString& blad)
{
    const QDomNode map = TFunXML::FindChild(root, Schemat::Map);
    if (!TFunGDI::ParametryMapy(map).Rysowana())
        return true;
    QString why;
    QByteArray bytes;
    QImage picture;
    {
        // The decoders report through the log's warning, which a command
        // line has no window for: the reason is said here instead.
        TDM::UstawPokazOstrzezenie([&why](const QString&, const QString& message) { why = message; });
        if (TFunXML::ReadCDataStream(map, bytes) && !bytes.isEmpty())
            DekodowanieObrazu::Dekoduj(bytes, picture, &why);
        TDM::UstawPokazOstrzezenie({});
    }
    if (bytes.isEmpty() && why.isEmpty())
        return true; // a map element with no picture draws nothing anyway
    if (!picture.isNull())
        return true;
    blad = TDMKodeki::FormatText("Nie można odczytać obrazu mapy tła%s; nic nie zapisano.",
                                 why.isEmpty() ? QString() : QStringLiteral(": ") + why);
    return false;
}

bool eksportuj(const TPolecenie& p, const QDomElement& root, QString& blad)
{
    if (!mapaCzytelna(root, blad))
        return false;
    const TGPRect bounds = EksportObrazu::Obszar(root);
    EksportObrazu::TParametryObrazu obraz;
    obraz.Szerokosc = p.Szerokosc;
    obraz.Wysokosc = EksportObrazu::WysokoscZSzerokosci(p.Szerokosc, EksportObrazu::Proporcje(bounds));
    obraz.Skala = p.Skala;
    switch (EksportObrazu::FormatPoRozszerzeniu(p.Wyjscie)) {
    case TFormatPliku::Png:
    case TFormatPliku::Jpeg:
        // Nothing else runs meanwhile: every processor draws a strip.
        return EksportObrazu::EksportujRaster(root, bounds, p.Wyjscie, obraz, &blad, {},
                                              std::clamp(QThread::idealThreadCount(), 1, 8));
    case TFormatPliku::Svg:
        return EksportObrazu::EksportujSvg(root, bounds, p.Wyjscie, obraz, &blad);
    case TFormatPliku::Pdf:
        return eksportujPdf(p, root, bounds, blad);
    case TFormatPliku::Nieznany:
        break;
    }
    blad = EksportObrazu::KomunikatNieznanegoFormatu(p.Wyjscie);
    return false;
}

// Exports one drawing; false with the reason when it fails.
bool eksportujJeden(const TPolecenie& p, QString& blad)
{
    QDomDocument dokument;
    if (!wczytajRysunek(p, dokument, blad))
        return false;
    // The writers would give the C library's words for these.
    if (const QString przeszkoda = BledyPlikow::PrzeszkodaZapisu(p.Wyjscie); !przeszkoda.isEmpty()) {
        blad = TDMKodeki::FormatText("Nie można zapisać pliku %s: %s", p.Wyjscie, przeszkoda);
        return false;
    }
    return eksportuj(p, dokument.documentElement(), blad);
}

TPolecenie polecenie(const TOpcje& opcje, const QString& wejscie, const QString& wyjscie)
{
    TPolecenie p;
    static_cast<TOpcje&>(p) = opcje;
    p.Wejscie = wejscie;
    p.Wyjscie = wyjscie;
    return p;
}

// One line on standard error per failure.
QString jednymWierszem(QString tekst)
{
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return tekst.trimmed();
}

} // namespace

QStringList Wyjscia(const TOpcje& opcje)
{
    if (opcje.Format.isEmpty())
        return { opcje.Wyjscie };
    QStringList wyjscia;
    for (const QString& wejscie : opcje.Wejscia) {
        const QFileInfo info(wejscie);
        const QString nazwa = info.completeBaseName() + QLatin1Char('.') + opcje.Format;
        // Beside the drawing: its own path with the name changed.
        wyjscia << (opcje.Folder.isEmpty() ? wejscie.chopped(info.fileName().size()) + nazwa
                                            : QDir(opcje.Folder).filePath(nazwa));
    }
    return wyjscia;
}

int Eksportuj(const TOpcje& opcje, QStringList& bledy)
{
    const QStringList wyjscia = Wyjscia(opcje);
    const bool kilka = opcje.Wejscia.size() > 1;
    QSet<QString> zapisane;
    int kod = kodSukcesu;
    for (qsizetype i = 0; i < opcje.Wejscia.size(); ++i) {
        const QString& wejscie = opcje.Wejscia[i];
        QString blad;
        // Two drawings of one name would write one file, the second over the first.
        const QString klucz = QFileInfo(wyjscia[i]).absoluteFilePath();
        if (zapisane.contains(klucz))
            blad = TDMKodeki::FormatText("Plik %s powstał już z innego rysunku; ten nie został wyeksportowany.",
                                         wyjscia[i]);
        else if (eksportujJeden(polecenie(opcje, wejscie, wyjscia[i]), blad))
            zapisane.insert(klucz);
        if (blad.isEmpty())
            continue;
        bledy << jednymWierszem(kilka ? wejscie + QStringLiteral(": ") + blad : blad);
        kod = kodBleduEksportu;
    }
    return kod;
}

} // namespace EksportWierszaPolecen
