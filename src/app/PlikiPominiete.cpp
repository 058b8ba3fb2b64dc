/*
 * Builds the start-up messages about files named on the command line. PlikiPominiete lists the
 * drawing files left out beside the opened one, and KomunikatPominietych explains them.
 * KomunikatNieotwartych names the arguments that cannot be opened, each with its reason.
 */
#include "app/PlikiPominiete.h"

#include "app/PlikStartowy.h"
#include "shared/BledyPlikow.h"

#include <QFileInfo>

QStringList PlikiPominiete(const QStringList& arguments, const QString& opened)
{
    QStringList skipped;
    bool openedSeen = false;
    for (const QString& argument : arguments) {
        // Only the first argument equal to opened is passed over, and a repeat of it counts as
        // skipped: for the arguments a, b, a with opened a, the result is b, a.
        if (!openedSeen && !opened.isEmpty() && argument == opened) {
            openedSeen = true;
            continue;
        }
        if (!argument.isEmpty() && QFileInfo(argument).isFile() && !JestKomponentem(argument))
            skipped << argument;
    }
    return skipped;
}

QString KomunikatPominietych(const QStringList& skipped, const QString& opened, bool przywrocony)
{
    if (skipped.isEmpty())
        return {};
    QString text;
    if (przywrocony)
        text = QStringLiteral("Okno zajął rysunek przywrócony po awarii.");
    else
        text = QStringLiteral("Taktikon pokazuje w oknie jeden rysunek, więc otwierany jest tylko "
                              "pierwszy plik:\n%1")
                   .arg(QFileInfo(opened).fileName());
    text += QStringLiteral("\n\nNie otwarto plików:\n") + skipped.join(u'\n');
    text += QStringLiteral("\n\nAby pracować z nimi, otwórz je po kolei (Plik › Otwórz) "
                           "albo uruchom program osobno dla każdego.");
    return text;
}

QString KomunikatNieotwartych(const QStringList& arguments)
{
    QStringList lines;
    for (const QString& argument : arguments) {
        // The component check is made only when PrzeszkodaOdczytu reports no obstacle, so a
        // missing .xqxc file gets its reading reason instead.
        QString why = BledyPlikow::PrzeszkodaOdczytu(argument);
        if (why.isEmpty() && JestKomponentem(argument))
            why = QStringLiteral("komponent biblioteki; komponenty otwiera edytor komponentów, "
                                 "którego ta wersja programu jeszcze nie ma");
        if (!why.isEmpty())
            lines << argument + QStringLiteral(": ") + why;
    }
    if (lines.isEmpty())
        return {};
    return QStringLiteral("Nie można otworzyć:\n") + lines.join(u'\n');
}
