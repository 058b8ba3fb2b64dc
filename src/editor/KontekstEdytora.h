#pragma once
// What a tool state may reach of the editor: the editing session (drawing,
// selection, view, style, change channel) and the few services of the
// frame that hosts it (repaint, the selection-changed step, the cursor,
// tool switching, the layer check with its message, refusal messages).

#include "editor/SesjaEdycji.h"

#include <QPoint>
#include <QString>
#include <Qt>

#include <memory>

class TStanNarzedzia;

class TKontekstEdytora {
public:
    virtual ~TKontekstEdytora() = default;

    virtual TSesjaEdycji& Sesja() = 0;
    const TSesjaEdycji& Sesja() const { return const_cast<TKontekstEdytora*>(this)->Sesja(); }

    // The system's drag threshold in pixels.
    virtual int ProgPrzeciagania() const = 0;
    virtual void Przerysuj() = 0;
    // After the selection or the current element changed.
    virtual void ZmianaZaznaczenia(bool zPrzerysowaniem) = 0;
    virtual void UstawKursor(Qt::CursorShape kursor) = 0;
    // The current layer takes new objects; otherwise the user is told why
    // and false comes back.
    virtual bool WarstwaDostepna() = 0;
    // Tells the user why an edit was refused (a beep and a short message).
    virtual void Ostrzez(const QString& tekst) = 0;
    // Another tool (by its name) or a passing state such as a drag; both
    // take effect once the running handler has returned.
    virtual void UstawNarzedzie(const QString& nazwa) = 0;
    // The name of the current tool.
    virtual QString Narzedzie() const = 0;
    virtual void ZmienStan(std::unique_ptr<TStanNarzedzia> stan) = 0;
    // The text object window for the selection, when the host has one.
    virtual void PokazOknoTekstowe() {}
    // A canvas point on the whole screen (where popup menus open).
    virtual QPoint PunktGlobalny(QPoint punktPlotna) const { return punktPlotna; }

    // Shorthands into the session.
    QDomDocument& Dokument() { return *Sesja().Dokument; }
    QDomNode Kontener() const { return Sesja().Kontener; }
    const TWidok& Widok() const { return Sesja().Widok; }
    TZaznaczenie& Zaznaczenie() { return Sesja().Zaznaczenie; }
    void Powiadom(const QString& nazwa, const QString& parametr = {}, const QDomNode& wezel = {})
    {
        Sesja().Powiadom(nazwa, parametr, wezel);
    }
};
