#pragma once
// A style window the editor hands its selection to: the properties window
// and the text object window. The editor knows them only through this
// interface, so it works (and the host disables what would need them)
// while a host has no such window.

#include "document/DrzewoXml.h"

#include <QString>

#include <functional>

class TOknoStylu {
public:
    // The dialog callback: command, first and second argument.
    using TWywolanie = std::function<void(const QString& polecenie, const QString& p1, const QString& p2)>;

    virtual ~TOknoStylu() = default;

    // Shows the window for the nodes; it talks back through wywolanie.
    virtual void Pokaz(const TListaWezlow& wezly, TWywolanie wywolanie) = 0;
    // The window follows a new selection.
    virtual void Aktualizuj(const TListaWezlow& wezly) = 0;
    virtual bool Widoczne() const = 0;
    // Brings the shown window to the foreground (the editor asks shortly
    // after showing it, once the click that opened it is through).
    virtual void NaWierzch() = 0;
};
