#pragma once
// The checkable tool options of the main window: the settings key (also the
// editor's option name), the action that shows it and its default.

#include <QList>
#include <QString>

struct TOpcjaNarzedzi {
    QString Klucz;
    QString Akcja;
    bool Domyslnie;
};

inline const QList<TOpcjaNarzedzi>& OpcjeNarzedzi()
{
    static const QList<TOpcjaNarzedzi> options {
        { QStringLiteral("SkalujKontur"), QStringLiteral("aSkalujKontur"), true },
        { QStringLiteral("SnapDoPunktow"), QStringLiteral("aSnapPunkty"), false },
        { QStringLiteral("SnapDoSiatki"), QStringLiteral("aSnapSiatka"), false },
        { QStringLiteral("SnapDoLPomoc"), QStringLiteral("aSnapLPomoc"), false },
    };
    return options;
}
