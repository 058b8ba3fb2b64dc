#pragma once
// Which state receives the canvas input, and the switching between states.
// A tool is selected by its name through the tool table; a passing state
// (a drag, a mode) is handed in directly. A switch asked for while a
// handler of the current state runs waits until that handler has returned,
// so a state is never destroyed under its own feet. Every switch leaves the
// old state (Wyjscie) before the new one enters (Wejscie).

#include "editor/KontekstEdytora.h"
#include "editor/StanNarzedzia.h"
#include "editor/TabelaNarzedzi.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>

class TMaszynaNarzedzi {
public:
    static constexpr const char* KodNieznanego = "UFE.UTRO.2390";

    // poWyborze runs after every tool selection (not after a passing state),
    // before the tool's state enters: the editor's reset of the selection.
    TMaszynaNarzedzi(TKontekstEdytora& kontekst, std::function<void()> poWyborze);
    ~TMaszynaNarzedzi();

    // Adds or replaces a tool of the table (tests add their own).
    void Zarejestruj(const TNarzedzie& narzedzie);
    bool Zna(const QString& nazwa) const;

    // Selects the tool nazwa, afresh even when it is the current one. An
    // unknown name is reported and selects the current tool again. False
    // for an unknown name.
    bool UstawNarzedzie(const QString& nazwa);
    // A passing state; null returns to the current tool's own state.
    void ZmienStan(std::unique_ptr<TStanNarzedzia> stan);

    const QString& Narzedzie() const { return narzedzie_.Nazwa; }
    TRodzajNarzedzia Rodzaj() const { return narzedzie_.Rodzaj; }
    TStanNarzedzia& Stan() { return *stan_; }
    const TStanNarzedzia& Stan() const { return *stan_; }
    // A switch waits for the running handler.
    bool Oczekuje() const { return oczekujacy_.has_value(); }

    // Runs f(state) as a handler of the current state; a switch it asks
    // for happens after f returns.
    template <class F>
    auto Obsluz(F&& f) -> decltype(f(std::declval<TStanNarzedzia&>()))
    {
        TObsluga obsluga(*this);
        return f(*stan_);
    }

    // The document goes: the current state leaves, the tool's own state
    // waits fresh (it enters with the next selection or attach).
    void Zakoncz();

private:
    using TWybor = std::variant<QString, std::unique_ptr<TStanNarzedzia>>;
    class TObsluga {
    public:
        explicit TObsluga(TMaszynaNarzedzi& m);
        ~TObsluga();

    private:
        TMaszynaNarzedzi& m_;
    };

    void Zlec(TWybor wybor);
    void Przelacz(TWybor wybor);
    const TNarzedzie* Znajdz(const QString& nazwa) const;

    TKontekstEdytora& kontekst_;
    std::function<void()> poWyborze_;
    std::vector<TNarzedzie> tabela_;
    TNarzedzie narzedzie_;
    std::unique_ptr<TStanNarzedzia> stan_;
    int glebokosc_ = 0; // handlers running now
    bool przelaczanie_ = false;
    std::optional<TWybor> oczekujacy_;
    std::vector<std::unique_ptr<TStanNarzedzia>> porzucone_;
};
