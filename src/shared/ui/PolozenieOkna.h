#pragma once
// A window's position, size and state in the settings file, in the section
// named after the window's class ("OdLewej", "OdGory", "Szer", "Wys", "Stan").

class QWidget;
class TIniFile;

class TDMPolozenieOkna {
public:
    // Every key absent keeps the window's current value. "Stan" 2 maximises.
    static void LoadWindowPlacement(const TIniFile& ini, QWidget& window, bool withPosition, bool withState);

    // Position and size are written only while the window is in its normal
    // state, so a maximised window keeps its last normal placement; "Stan" is
    // 2 when maximised, else 0 (minimised included).
    static void SaveWindowPlacement(TIniFile& ini, const QWidget& window, bool withPosition, bool withState);
};
