/*
 * Counts nested open changes and calls the host callback once, when the outermost one closes after
 * any commit.
 */
#include "editor/KanalZmian.h"

void TKanalZmian::Zmieniono()
{
    Otworz();
    Zamknij(true);
}

void TKanalZmian::Zamknij(bool zatwierdzona)
{
    // The commit flag stays set until the outermost close: an inner commit followed by an
    // uncommitted outer close still reports once.
    zatwierdzona_ = zatwierdzona_ || zatwierdzona;
    if (--otwarte_ > 0 || !zatwierdzona_)
        return;
    zatwierdzona_ = false;
    ++zgloszone_;
    if (zglos_)
        zglos_();
}

TZmiana::TZmiana(TKanalZmian& kanal)
    : kanal_(&kanal)
{
    kanal_->Otworz();
}

TZmiana::~TZmiana()
{
    if (kanal_)
        kanal_->Zamknij(false);
}

void TZmiana::Zatwierdz()
{
    if (!kanal_)
        return;
    TKanalZmian* kanal = kanal_;
    kanal_ = nullptr;
    kanal->Zamknij(true);
}
