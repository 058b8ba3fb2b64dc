/*
 * Parses the command line into a TPolecenie before any application object exists. BezOkna then
 * does the windowless work (help, version, export, or reporting a wrong line) and yields the exit
 * status. Czytaj walks the arguments once. Positional arguments collect in a TStan, and Qt's
 * single-dash options are skipped together with their values. Every other dash argument is looked
 * up in the opcje table, whose handler writes into the shared export options. After the loop,
 * export-only options are checked against --export, and sprawdzEksport chooses between
 * single-output and batch mode. BezOkna needs Czytaj's result and message, and only the export
 * path creates a QGuiApplication.
 */
#include "app/WierszPolecen.h"

#include "app/Aplikacja.h"
#include "app/Wersja.h"
#include "output/EksportObrazu.h"
#include "shared/FormatText.h"

#include <QGuiApplication>

#include <cstdio>

namespace WierszPolecen {

namespace {

// Exit statuses for success and for a wrong line. The export's own status comes from
// EksportWierszaPolecen::Eksportuj.
constexpr int kodSukcesu = 0;
constexpr int kodBleduPolecenia = 2;

// Parse state passed to every handler. P refers to the caller's TPolecenie, so handlers fill it in
// place.
struct TStan {
    explicit TStan(TPolecenie& p)
        : P(p)
    {
    }
    TPolecenie& P;
    // Set by --export wherever it appears, before or after its options, and checked only after the
    // loop.
    bool Eksport = false;
    QString OpcjaEksportu; // the first export option given, for the message without --export
    bool Koniec = false;   // --help or --version: the rest is not read
    // Non-option arguments and everything after "--", in their order.
    QStringList Pozycyjne;
};

using TObsluga = QString (*)(TStan&, const QString& wartosc);

// ZWartoscia: takes a value, either after "=" or as the next argument. TylkoEksport: an error
// unless --export is also given.
struct TOpcja {
    const char* Nazwa;
    bool ZWartoscia;
    bool TylkoEksport;
    TObsluga Obsluga;
};

QString tekst(const char* wzor, std::initializer_list<TFormatArg> wartosci)
{
    return TFormatText::Format(QString::fromUtf8(wzor), wartosci);
}

// The number in min..max, else the message about the option's value.
QString liczba(const QString& wartosc, int min, int max, int& wynik, const char* opcja)
{
    // toInt fails on non-digits. E.g. "--scale 40" returns the message with range 50..100 and
    // leaves wynik unchanged.
    bool ok = false;
    const int n = wartosc.toInt(&ok);
    if (!ok || n < min || n > max)
        return tekst("niepoprawna wartość opcji %s: '%s' (dozwolone %d..%d)", { opcja, wartosc, min, max });
    wynik = n;
    return {};
}

QString marginesy(const QString& wartosc, TMarginesy& m)
{
    // Exactly four comma-separated numbers, assigned in the order of pola. "10,20" fails the size
    // check before any number is read.
    const QStringList c = wartosc.split(QLatin1Char(','));
    int* pola[] = { &m.Gorny, &m.Lewy, &m.Prawy, &m.Dolny };
    bool ok = c.size() == 4;
    // Stops at the first bad number. The specific message from liczba is replaced by one about the
    // whole value.
    for (int i = 0; ok && i < 4; ++i)
        ok = liczba(c[i], 0, 1000, *pola[i], "--margins").isEmpty();
    return ok ? QString()
              : tekst("niepoprawna wartość opcji --margins: '%s' (cztery liczby mm 0..1000: G,L,P,D)", { wartosc });
}

QString orientacja(TStan& s, QPageLayout::Orientation o)
{
    // Unset until the first of --landscape or --portrait. Repeating the same one passes; giving
    // both is an error.
    auto& obecna = s.P.Eksport.Orientacja;
    if (obecna && *obecna != o)
        return QStringLiteral("opcje '--landscape' i '--portrait' wykluczają się");
    obecna = o;
    return {};
}

QString format(TStan& s, const QString& wartosc)
{
    // Checked through the extension lookup: "--format png" tests the name "x.png", so the same
    // formats pass here as for an output file name.
    if (EksportObrazu::FormatPoRozszerzeniu(QStringLiteral("x.") + wartosc) == TFormatPliku::Nieznany)
        return tekst("nieznany format '%s' (png, jpg, jpeg, pdf, svg)", { wartosc });
    s.P.Eksport.Format = wartosc;
    return {};
}

// Help and version are answered at once, whatever follows.
QString zakoncz(TStan& s, TTryb tryb)
{
    // Koniec stops the loop in Czytaj, so "--help --bogus" still prints help.
    s.P.Tryb = tryb;
    s.Koniec = true;
    return {};
}

// Looked up by exact name. Only "--" forms can carry "=value" (see czytajOpcje).
const TOpcja opcje[] = {
    { "--help", false, false, [](TStan& s, const QString&) { return zakoncz(s, TTryb::Pomoc); } },
    { "-h", false, false, [](TStan& s, const QString&) { return zakoncz(s, TTryb::Pomoc); } },
    { "--version", false, false, [](TStan& s, const QString&) { return zakoncz(s, TTryb::Wersja); } },
    { "--export", false, false,
      [](TStan& s, const QString&) {
          // Takes no value; inputs and output come from the positional arguments.
          s.Eksport = true;
          return QString();
      } },
    { "--width", true, true,
      [](TStan& s, const QString& w) {
          return liczba(w, 1, EksportObrazu::MaksWymiar, s.P.Eksport.Szerokosc, "--width");
      } },
    { "--scale", true, true,
      [](TStan& s, const QString& w) { return liczba(w, 50, 100, s.P.Eksport.Skala, "--scale"); } },
    { "--dpi", true, true,
      [](TStan& s, const QString& w) {
          // Only these two exact strings pass, so "0300" is rejected although toInt would read
          // 300.
          if (w != QLatin1String("300") && w != QLatin1String("600"))
              return tekst("niepoprawna wartość opcji --dpi: '%s' (dozwolone 300 albo 600)", { w });
          s.P.Eksport.Dpi = w.toInt();
          return QString();
      } },
    { "--margins", true, true, [](TStan& s, const QString& w) { return marginesy(w, s.P.Eksport.Marginesy); } },
    { "--landscape", false, true, [](TStan& s, const QString&) { return orientacja(s, QPageLayout::Landscape); } },
    { "--portrait", false, true, [](TStan& s, const QString&) { return orientacja(s, QPageLayout::Portrait); } },
    { "--password-file", true, true,
      [](TStan& s, const QString& w) {
          s.P.Eksport.PlikHasla = w;
          return QString();
      } },
    { "--format", true, true, format },
    { "--outdir", true, true,
      [](TStan& s, const QString& w) {
          s.P.Eksport.Folder = w;
          return QString();
      } },
};

// Qt's own options, read by the application object itself; true for those
// that take the next argument as their value.
const std::pair<const char*, bool> opcjeQt[] = {
    { "-platform", true },        { "-platformpluginpath", true }, { "-platformtheme", true }, { "-plugin", true },
    { "-qwindowgeometry", true }, { "-qwindowicon", true },        { "-qwindowtitle", true },  { "-session", true },
    { "-display", true },         { "-geometry", true },           { "-name", true },          { "-style", true },
    { "-stylesheet", true },      { "-reverse", false },           { "-widgetcount", false },  { "-nograb", false },
    { "-dograb", false },
};

// Linear search; null means an unknown option.
const TOpcja* znajdz(const QString& nazwa)
{
    for (const TOpcja& o : opcje)
        if (nazwa == QLatin1String(o.Nazwa))
            return &o;
    return nullptr;
}

// The number of arguments Qt's option at a[i] takes (itself included), or 0
// when a[i] is none of them.
int opcjaQt(const QStringList& a, qsizetype i)
{
    // E.g. "-style fusion" gives 2, "-style=fusion" gives 1, "-reverse" gives 1, and "-x" gives 0.
    for (const auto& [nazwa, zWartoscia] : opcjeQt) {
        if (a[i] == QLatin1String(nazwa))
            return zWartoscia ? 2 : 1;
        // -style=fusion and the like.
        if (zWartoscia && a[i].startsWith(QLatin1String(nazwa) + QLatin1Char('=')))
            return 1;
    }
    return 0;
}

// Reads the option at a[i] (and its value, moving i past it).
QString czytajOpcje(TStan& s, const QStringList& a, qsizetype& i)
{
    const QString& arg = a[i];
    // "=" is split off only for "--" options: "-h=1" is looked up whole and reported as unknown.
    const qsizetype rowna = arg.startsWith(QLatin1String("--")) ? arg.indexOf(QLatin1Char('=')) : -1;
    const QString nazwa = rowna < 0 ? arg : arg.left(rowna);
    const TOpcja* o = znajdz(nazwa);
    if (!o)
        return tekst("nieznana opcja '%s'", { nazwa });
    QString wartosc;
    if (rowna >= 0 && !o->ZWartoscia)
        return tekst("opcja '%s' nie przyjmuje wartości", { nazwa });
    // "--width=500" takes "500" after "=". "--width 500" consumes the next argument by advancing
    // i, even when that argument starts with "-".
    if (rowna >= 0)
        wartosc = arg.mid(rowna + 1);
    else if (o->ZWartoscia && ++i < a.size())
        wartosc = a[i];
    else if (o->ZWartoscia)
        return tekst("opcja '%s' wymaga wartości", { nazwa });
    // Only the first export-only option is remembered, for the message when --export is absent.
    if (o->TylkoEksport && s.OpcjaEksportu.isEmpty())
        s.OpcjaEksportu = nazwa;
    return o->Obsluga(s, wartosc);
}

// What export asks for once every argument is read.
QString sprawdzEksport(TStan& s)
{
    // With --format, every positional is an input (batch mode). Otherwise there must be exactly
    // two, input then output, and the output's extension picks the format.
    auto& e = s.P.Eksport;
    if (!e.Folder.isEmpty() && e.Format.isEmpty())
        return QStringLiteral("opcja '--outdir' wymaga opcji '--format'");
    if (!e.Format.isEmpty()) {
        if (s.Pozycyjne.isEmpty())
            return QStringLiteral("po '--export' podaj rysunki do eksportu");
        e.Wejscia = s.Pozycyjne;
        return {};
    }
    // E.g. "a.xqx b.xqx c.png" without --format fails here.
    if (s.Pozycyjne.size() > 2)
        return QStringLiteral("kilka rysunków naraz wymaga opcji '--format' (i zwykle '--outdir')");
    if (s.Pozycyjne.size() < 2)
        return QStringLiteral("po '--export' podaj plik rysunku i plik wynikowy");
    e.Wejscia = { s.Pozycyjne[0] };
    e.Wyjscie = s.Pozycyjne[1];
    if (EksportObrazu::FormatPoRozszerzeniu(e.Wyjscie) == TFormatPliku::Nieznany)
        return EksportObrazu::KomunikatNieznanegoFormatu(e.Wyjscie) + QStringLiteral(" (png, jpg, jpeg, pdf, svg)");
    return {};
}

void wypisz(std::FILE* strumien, const QString& tekst)
{
    // The UTF-8 bytes go out unchanged and no newline is added, so callers append their own.
    std::fputs(tekst.toUtf8().constData(), strumien);
}

// Standard error carries the export's own messages, one line per fault; Qt's
// warnings about the surroundings (no XDG_RUNTIME_DIR on a server, say) are
// none, so only its critical and fatal messages pass.
QtMessageHandler domyslnaObsluga = nullptr;

// Forwards only critical and fatal messages to the handler that was installed before; everything
// else is dropped.
void tylkoPowazne(QtMsgType typ, const QMessageLogContext& kontekst, const QString& tekst)
{
    if (typ == QtCriticalMsg || typ == QtFatalMsg)
        domyslnaObsluga(typ, kontekst, tekst);
}

int eksportuj(int argc, char** argv, const EksportWierszaPolecen::TOpcje& opcje)
{
    // No window is ever shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QGuiApplication exists, so messages during platform start-up are filtered
    // too.
    domyslnaObsluga = qInstallMessageHandler(tylkoPowazne);
    // Gets the original argc and argv, so Qt's options that Czytaj skipped take effect here.
    QGuiApplication app(argc, argv);
    // Qt's messages (XML errors among them) in Polish too, whatever the locale.
    ZaladujTlumaczeniaQt(app);
    QStringList bledy;
    // Errors come back as a list and are printed after the export, each prefixed and on its own
    // line.
    const int kod = EksportWierszaPolecen::Eksportuj(opcje, bledy);
    for (const QString& blad : bledy)
        wypisz(stderr, QStringLiteral("taktikon: ") + blad + QLatin1Char('\n'));
    return kod;
}

} // namespace

// Decoded with the local 8-bit encoding; argv[0] is skipped.
QStringList Argumenty(int argc, char** argv)
{
    QStringList argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.append(QString::fromLocal8Bit(argv[i]));
    return argumenty;
}

QString Czytaj(const QStringList& a, TPolecenie& polecenie)
{
    // Reset first, so a reused TPolecenie keeps nothing from an earlier call.
    polecenie = {};
    TStan s(polecenie);
    bool tylkoPliki = false;
    for (qsizetype i = 0; i < a.size() && !s.Koniec; ++i) {
        const QString& arg = a[i];
        // A bare "-" counts as a file, like any argument not starting with "-" and everything
        // after "--".
        if (tylkoPliki || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            s.Pozycyjne << arg;
        } else if (arg == QLatin1String("--")) {
            tylkoPliki = true;
        } else if (const int n = opcjaQt(a, i)) {
            // E.g. "-style" as the last argument: i + 2 exceeds the size, which is an error.
            if (i + n > a.size())
                return tekst("opcja '%s' wymaga wartości", { arg });
            // Skips the value; the loop's ++i then moves past it.
            i += n - 1;
        } else if (const QString blad = czytajOpcje(s, a, i); !blad.isEmpty()) {
            return blad;
        }
    }
    // Help and version skip all later checks.
    if (s.Koniec)
        return {};
    if (!s.Eksport) {
        if (!s.OpcjaEksportu.isEmpty())
            return tekst("opcja '%s' działa tylko z '--export'", { s.OpcjaEksportu });
        polecenie.Pliki = s.Pozycyjne;
        return {};
    }
    polecenie.Tryb = TTryb::Eksport;
    return sprawdzEksport(s);
}

QString Wersja()
{
    return QStringLiteral("Taktikon ") + WersjaProgramu();
}

// A message takes precedence over the mode. Only TTryb::Okno yields no status, letting the window
// open.
std::optional<int> BezOkna(int argc, char** argv, const TPolecenie& polecenie, const QString& blad)
{
    if (!blad.isEmpty()) {
        // E.g. an unknown option gives the message plus the pointer to --help on standard error,
        // with status 2.
        wypisz(stderr, QStringLiteral("taktikon: %1; zobacz 'taktikon --help'\n").arg(blad));
        return kodBleduPolecenia;
    }
    switch (polecenie.Tryb) {
    case TTryb::Pomoc:
        wypisz(stdout, Pomoc());
        return kodSukcesu;
    case TTryb::Wersja:
        wypisz(stdout, Wersja() + QLatin1Char('\n'));
        return kodSukcesu;
    case TTryb::Eksport:
        return eksportuj(argc, argv, polecenie.Eksport);
    case TTryb::Okno:
        break;
    }
    return std::nullopt;
}

} // namespace WierszPolecen
