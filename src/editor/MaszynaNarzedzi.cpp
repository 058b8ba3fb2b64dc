#include "editor/MaszynaNarzedzi.h"

#include "shared/Dziennik.h"

namespace {

// Switches asked for by the states' own enter and exit hooks, in a row;
// beyond this the states are asking in circles.
constexpr int NajwiecejPrzelaczen = 16;

} // namespace

TMaszynaNarzedzi::TMaszynaNarzedzi(TKontekstEdytora& kontekst, std::function<void()> poWyborze)
    : kontekst_(kontekst)
    , poWyborze_(std::move(poWyborze))
    , tabela_(TabelaNarzedzi())
    , narzedzie_(tabela_.front())
    , stan_(narzedzie_.Fabryka())
{
}

TMaszynaNarzedzi::~TMaszynaNarzedzi() = default;

TMaszynaNarzedzi::TObsluga::TObsluga(TMaszynaNarzedzi& m)
    : m_(m)
{
    ++m_.glebokosc_;
}

TMaszynaNarzedzi::TObsluga::~TObsluga()
{
    if (--m_.glebokosc_ > 0 || m_.przelaczanie_)
        return;
    m_.porzucone_.clear();
    m_.przelaczanie_ = true;
    for (int i = 0; i < NajwiecejPrzelaczen && m_.oczekujacy_; ++i) {
        TWybor wybor = std::move(*m_.oczekujacy_);
        m_.oczekujacy_.reset();
        m_.Przelacz(std::move(wybor));
    }
    m_.oczekujacy_.reset();
    m_.przelaczanie_ = false;
}

void TMaszynaNarzedzi::Zarejestruj(const TNarzedzie& narzedzie)
{
    for (TNarzedzie& n : tabela_)
        if (n.Nazwa == narzedzie.Nazwa) {
            n = narzedzie;
            return;
        }
    tabela_.push_back(narzedzie);
}

const TNarzedzie* TMaszynaNarzedzi::Znajdz(const QString& nazwa) const
{
    for (const TNarzedzie& n : tabela_)
        if (n.Nazwa == nazwa)
            return &n;
    return nullptr;
}

bool TMaszynaNarzedzi::Zna(const QString& nazwa) const { return Znajdz(nazwa) != nullptr; }

bool TMaszynaNarzedzi::UstawNarzedzie(const QString& nazwa)
{
    const bool znane = Zna(nazwa);
    if (!znane)
        TDMDziennik::ReportError(KodNieznanego, "Nieznane narzędzie '" + nazwa + "'", true);
    Zlec(znane ? nazwa : narzedzie_.Nazwa);
    return znane;
}

void TMaszynaNarzedzi::ZmienStan(std::unique_ptr<TStanNarzedzia> stan) { Zlec(std::move(stan)); }

void TMaszynaNarzedzi::Zlec(TWybor wybor)
{
    oczekujacy_ = std::move(wybor);
    if (glebokosc_ == 0) {
        TObsluga teraz(*this); // applies it when it closes, at once
    }
}

void TMaszynaNarzedzi::Przelacz(TWybor wybor)
{
    // The hooks below are handlers too: what they ask for waits its turn.
    ++glebokosc_;
    stan_->Wyjscie(kontekst_);
    const bool narzedzie = std::holds_alternative<QString>(wybor);
    if (narzedzie) {
        narzedzie_ = *Znajdz(std::get<QString>(wybor));
        stan_ = narzedzie_.Fabryka();
        if (poWyborze_)
            poWyborze_();
    } else {
        auto& stan = std::get<std::unique_ptr<TStanNarzedzia>>(wybor);
        stan_ = stan ? std::move(stan) : narzedzie_.Fabryka();
    }
    stan_->Wejscie(kontekst_);
    kontekst_.UstawKursor(stan_->Kursor());
    --glebokosc_;
}

void TMaszynaNarzedzi::Zakoncz()
{
    ++glebokosc_;
    stan_->Wyjscie(kontekst_);
    // A handler of the old state may still be running (a host detaching
    // from inside a notification): it is freed once that has returned.
    porzucone_.push_back(std::move(stan_));
    stan_ = narzedzie_.Fabryka();
    --glebokosc_;
    oczekujacy_.reset();
    if (glebokosc_ == 0)
        porzucone_.clear();
}
