/*
 * Returns the fixed help text that --help prints: usage lines, the export options with their
 * ranges and defaults, the other options and the exit statuses.
 */
#include "app/WierszPolecen.h"

namespace WierszPolecen {

// The text does not read the limits from the option table. The ranges printed here (--scale
// 50..100, --dpi 300 or 600, --margins 0..1000, and the --width maximum from
// EksportObrazu::MaksWymiar) must be kept matching by hand.
QString Pomoc()
{
    return QStringLiteral(
        "Użycie:\n"
        "  taktikon [rysunek ...]\n"
        "  taktikon --export <rysunek.xqx|.zqx> <wynik.png|.jpg|.jpeg|.pdf|.svg> [opcje]\n"
        "  taktikon --export <rysunek> ... --format png|jpg|jpeg|pdf|svg [--outdir FOLDER] [opcje]\n"
        "  taktikon --help | --version\n"
        "\n"
        "Eksport bez okna (nie wymaga ekranu):\n"
        "  --width N             szerokość obrazu PNG/JPG/SVG w pikselach, 1..10000 (domyślnie 1000);\n"
        "                        wysokość wynika z proporcji rysunku\n"
        "  --scale P             jaką część obrazu wypełnia rysunek, 50..100 % (domyślnie 95)\n"
        "  --dpi 300|600         rozdzielczość rastra w PDF (domyślnie 300)\n"
        "  --margins G,L,P,D     marginesy strony PDF w mm: górny, lewy, prawy, dolny (domyślnie 20,20,20,20)\n"
        "  --landscape           strona PDF pozioma\n"
        "  --portrait            strona PDF pionowa (domyślnie pozioma dla rysunku szerszego niż wysoki)\n"
        "  --password-file F     hasło rysunków .zqx: pierwszy wiersz pliku F\n"
        "  --format F            kilka rysunków naraz: każdy daje plik swojej nazwy z rozszerzeniem F\n"
        "  --outdir FOLDER       folder tych plików (domyślnie folder rysunku)\n"
        "\n"
        "Inne:\n"
        "  --help, -h            ta pomoc\n"
        "  --version             wersja programu\n"
        "  --                    dalsze argumenty są plikami, nawet gdy zaczynają się od '-'\n"
        "\n"
        "Opcja z wartością może mieć postać --opcja WARTOŚĆ albo --opcja=WARTOŚĆ.\n"
        "Papier PDF: domyślny format regionu (A4, w USA Letter).\n"
        "Kod wyjścia: 0 sukces, 1 błąd eksportu (choćby jednego rysunku), 2 błędne polecenie.\n");
}

} // namespace WierszPolecen
