#include "output/EksportWierszaPolecen.h"

#include "document/PlikRysunku.h"
#include "output/EksportObrazu.h"
#include "output/EksportPdf.h"
#include "document/FunXML.h"
#include "document/Schemat.h"
#include "output/GeometriaStrony.h"
#include "render/FunGDI.h"
#include "shared/DekodowanieObrazu.h"
#include "shared/Kodeki.h"
#include "shared/TDM.h"

#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace EksportWierszaPolecen {

namespace {

constexpr int kodSukcesu = 0;
constexpr int kodBleduEksportu = 1;
constexpr int kodBleduPolecenia = 2;

struct TPolecenie {
    QString Wejscie;
    QString Wyjscie;
    int Szerokosc = 1000;
    int Skala = 95;
    int Dpi = 300;
    TMarginesy Marginesy;
    std::optional<QPageLayout::Orientation> Orientacja;
    QString PlikHasla;
    bool Pomoc = false;
};

bool liczba(const QString& tekst, int min, int max, int& wynik)
{
    bool ok = false;
    const int n = tekst.toInt(&ok);
    if (!ok || n < min || n > max)
        return false;
    wynik = n;
    return true;
}

bool marginesy(const QString& tekst, TMarginesy& m)
{
    const QStringList czesci = tekst.split(QLatin1Char(','));
    return czesci.size() == 4 && liczba(czesci[0], 0, 1000, m.Gorny) && liczba(czesci[1], 0, 1000, m.Lewy)
        && liczba(czesci[2], 0, 1000, m.Prawy) && liczba(czesci[3], 0, 1000, m.Dolny);
}

// Empty when the command line is right, else what is wrong.
QString czytajPolecenie(const QStringList& a, TPolecenie& p)
{
    for (int i = 0; i < a.size(); ++i) {
        const QString& o = a[i];
        const bool maWartosc = i + 1 < a.size();
        const QString wartosc = maWartosc ? a[i + 1] : QString();
        if (o == QLatin1String("--help") || o == QLatin1String("-h")) {
            p.Pomoc = true;
            return {};
        }
        if (o == QLatin1String("--landscape") || o == QLatin1String("--portrait")) {
            p.Orientacja = o == QLatin1String("--landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
            continue;
        }
        if (o == QLatin1String("--export")) {
            if (i + 2 >= a.size())
                return QStringLiteral("Po --export podaj plik rysunku i plik wynikowy.");
            p.Wejscie = a[i + 1];
            p.Wyjscie = a[i + 2];
            i += 2;
            continue;
        }
        if (!maWartosc)
            return TDMKodeki::FormatText("Nieznana opcja lub brak jej wartości: %s", o);
        bool ok = true;
        if (o == QLatin1String("--width"))
            ok = liczba(wartosc, 1, EksportObrazu::MaksWymiar, p.Szerokosc);
        else if (o == QLatin1String("--scale"))
            ok = liczba(wartosc, 50, 100, p.Skala);
        else if (o == QLatin1String("--dpi"))
            ok = (wartosc == QLatin1String("300") || wartosc == QLatin1String("600")) && liczba(wartosc, 300, 600, p.Dpi);
        else if (o == QLatin1String("--margins"))
            ok = marginesy(wartosc, p.Marginesy);
        else if (o == QLatin1String("--password-file"))
            p.PlikHasla = wartosc;
        else
            return TDMKodeki::FormatText("Nieznana opcja: %s", o);
        if (!ok)
            return TDMKodeki::FormatText("Niepoprawna wartość opcji %s: %s", o, wartosc);
        ++i;
    }
    if (p.Wejscie.isEmpty())
        return QStringLiteral("Brak --export <rysunek> <plik wynikowy>.");
    return {};
}

// The first line of the file, without its line end.
bool czytajHaslo(const QString& plik, QString& haslo, QString& blad)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        blad = TDMKodeki::FormatText("Nie można odczytać pliku hasła %s: %s", plik, f.errorString());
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

} // namespace

bool Dotyczy(const QStringList& argumenty)
{
    for (const QString& a : argumenty)
        if (a == QLatin1String("--export") || a == QLatin1String("--help") || a == QLatin1String("-h"))
            return true;
    return false;
}

bool Dotyczy(int argc, char** argv)
{
    QStringList argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.append(QString::fromLocal8Bit(argv[i]));
    return Dotyczy(argumenty);
}

QString Pomoc()
{
    return QStringLiteral(
        "Użycie:\n"
        "  taktikon [rysunek ...]\n"
        "  taktikon --export <rysunek.xqx|.zqx> <wynik.png|.jpg|.jpeg|.pdf|.svg> [opcje]\n"
        "\n"
        "Eksport bez okna (nie wymaga ekranu):\n"
        "  --width N             szerokość obrazu PNG/JPG/SVG w pikselach, 1..10000 (domyślnie 1000);\n"
        "                        wysokość wynika z proporcji rysunku\n"
        "  --scale P             jaką część obrazu wypełnia rysunek, 50..100 % (domyślnie 95)\n"
        "  --dpi 300|600         rozdzielczość rastra w PDF (domyślnie 300)\n"
        "  --margins G,L,P,D     marginesy strony PDF w mm: górny, lewy, prawy, dolny (domyślnie 20,20,20,20)\n"
        "  --landscape           strona PDF pozioma\n"
        "  --portrait            strona PDF pionowa (domyślnie pozioma dla rysunku szerszego niż wysoki)\n"
        "  --password-file F     hasło rysunku .zqx: pierwszy wiersz pliku F\n"
        "  --help                ta pomoc\n"
        "\n"
        "Papier PDF: domyślny format regionu (A4, w USA Letter).\n"
        "Kod wyjścia: 0 sukces, 1 błąd eksportu, 2 błędne polecenie.\n");
}

int Eksportuj(const QStringList& argumenty, QString& bledy)
{
    TPolecenie p;
    const QString zle = czytajPolecenie(argumenty, p);
    if (!zle.isEmpty()) {
        bledy = zle + QStringLiteral("\n\n") + Pomoc();
        return kodBleduPolecenia;
    }
    if (p.Pomoc) {
        std::fputs(Pomoc().toUtf8().constData(), stdout);
        return kodSukcesu;
    }
    if (EksportObrazu::FormatPoRozszerzeniu(p.Wyjscie) == TFormatPliku::Nieznany) {
        bledy = EksportObrazu::KomunikatNieznanegoFormatu(p.Wyjscie);
        return kodBleduPolecenia;
    }
    QDomDocument dokument;
    QString blad;
    if (!wczytajRysunek(p, dokument, blad) || !eksportuj(p, dokument.documentElement(), blad)) {
        bledy = blad;
        return kodBleduEksportu;
    }
    return kodSukcesu;
}

int Uruchom(int argc, char** argv)
{
    // No window is ever shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString bledy;
    const int kod = Eksportuj(QGuiApplication::arguments().mid(1), bledy);
    if (!bledy.isEmpty())
        std::fprintf(stderr, "taktikon: %s\n", bledy.toUtf8().constData());
    return kod;
}

} // namespace EksportWierszaPolecen
