#include "app/Moduly.h"

#include "app/Form_1QX.h"
#include "app/PokazOstrzezenie.h"
#include "shared/TDM.h"

TModuly::TModuly(const QStringList& arguments)
    : form1QX_(std::make_unique<TForm_1QX>(arguments))
    , dm_(std::make_unique<TDM>(form1QX_->Foldery().Dane))
{
    ZainstalujPokazOstrzezenie();
}

TModuly::~TModuly()
{
    // Windows go before the modules they use.
    form1QX_.reset();
    dm_.reset();
}
