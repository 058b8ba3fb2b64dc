#include "app/PlikiPominiete.h"

#include <QFileInfo>

QStringList PlikiPominiete(const QStringList& arguments, const QString& opened)
{
    QStringList skipped;
    bool openedSeen = false;
    for (const QString& argument : arguments) {
        if (!openedSeen && !opened.isEmpty() && argument == opened) {
            openedSeen = true;
            continue;
        }
        if (!argument.isEmpty() && QFileInfo(argument).isFile())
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
