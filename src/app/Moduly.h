#pragma once
// The windows and modules of the program, created once at start in a fixed
// order and freed in the reverse order at the end. Each is reached through
// its single instance (Form_1QX(), DM(), ...).

#include <QStringList>

#include <memory>

class TDM;
class TForm_1QX;
class TForm_Kolor;
class TForm_ObiektTekstowy;
class TForm_Wlasciwosci;

class TModuly {
public:
    // arguments: the command line without the program name.
    explicit TModuly(const QStringList& arguments);
    ~TModuly();
    TModuly(const TModuly&) = delete;
    TModuly& operator=(const TModuly&) = delete;

private:
    // In order of creation. After TDM come, as they are written: TFunGDI,
    // TFunXML, TForm_Opcje, TForm_OProgramie, TFunMATH, TForm_Kolor,
    // TForm_ObiektTekstowy, TForm_EdytorKomponentu, TForm_Wlasciwosci,
    // TForm_Drukuj, TFunCData, TForm_HasloPliku, TForm_EksportPngJpg,
    // TForm_Aktualizacje. Modules without state (TFunXML, TFunMATH,
    // TFunCData) are static operations and need no instance here.
    std::unique_ptr<TForm_1QX> form1QX_;
    std::unique_ptr<TDM> dm_;
    std::unique_ptr<TForm_Kolor> formKolor_;
    std::unique_ptr<TForm_ObiektTekstowy> formObiektTekstowy_;
    std::unique_ptr<TForm_Wlasciwosci> formWlasciwosci_;
};
