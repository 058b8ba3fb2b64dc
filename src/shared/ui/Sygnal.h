#pragma once
// The program's warning beep. A window where a beep would only disturb
// (the text window while the user types) mutes it while it is active;
// every beep of the program goes through here so that muting holds.

class TSygnal {
public:
    // Beeps unless muted.
    static void Beep();
    static void Wycisz(bool wyciszony) { wyciszony_ = wyciszony; }
    static bool Wyciszony() { return wyciszony_; }

private:
    static inline bool wyciszony_ = false;
};
