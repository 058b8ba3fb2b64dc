#pragma once
// What a drag from the component library carries: the name of the list it
// comes from and the component files, in order.

#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;

struct TPaczkaKomponentow {
    static constexpr const char* TypMime = "application/x-taktikon-komponenty";
    static constexpr const char* ZrodloBiblioteki = "FrmBiblioteka.ListView1";

    QString Zrodlo;
    QStringList Pliki;

    // The caller owns the result (a drag takes it over).
    QMimeData* DoMime() const;
    // Nothing when the data holds no payload or an unreadable one.
    static std::optional<TPaczkaKomponentow> ZMime(const QMimeData* dane);
    // Only the library's list may drop components on the canvas.
    static bool Przyjmowana(const QMimeData* dane);
};
