#include "app/Moduly.h"

#include "app/Form_1QX.h"
#include "app/PokazOstrzezenie.h"
#include "shared/TDM.h"
#include "styling/Form_Kolor.h"
#include "styling/Form_ObiektTekstowy.h"
#include "styling/Form_Wlasciwosci.h"

TModuly::TModuly(const QStringList& arguments)
    : form1QX_(std::make_unique<TForm_1QX>(arguments))
    , dm_(std::make_unique<TDM>(form1QX_->Foldery().Dane))
    , formKolor_(std::make_unique<TForm_Kolor>())
    , formObiektTekstowy_(std::make_unique<TForm_ObiektTekstowy>(form1QX_.get()))
    , formWlasciwosci_(std::make_unique<TForm_Wlasciwosci>(form1QX_.get()))
{
    ZainstalujPokazOstrzezenie();
    form1QX_->UstawOknaStylu(formWlasciwosci_.get(), formObiektTekstowy_.get());
}

TModuly::~TModuly()
{
    // Windows go before the modules they use; the editor first forgets the
    // style windows it would hand its selection to.
    form1QX_->UstawOknaStylu(nullptr, nullptr);
    formWlasciwosci_.reset();
    formObiektTekstowy_.reset();
    formKolor_.reset();
    form1QX_.reset();
    dm_.reset();
}
