#pragma once
// The one way a document change reaches the host. An edit opens a TZmiana
// at its start and commits it at its end; when the outermost open change
// closes, the host hears "ZmianyNaTRUE" exactly once if anything inside
// committed, and nothing otherwise. So an action that calls other actions
// still makes one undo snapshot, and a refused action makes none.

#include <functional>

class TKanalZmian {
public:
    // Sends the one notification of a finished change.
    using TZglos = std::function<void()>;

    void UstawZglos(TZglos zglos) { zglos_ = std::move(zglos); }
    // Changes open now (nesting depth).
    int Otwarte() const { return otwarte_; }
    // Notifications sent so far.
    int Zgloszone() const { return zgloszone_; }

    // A change made and finished in one step (no guard needed).
    void Zmieniono();

private:
    friend class TZmiana;
    void Otworz() { ++otwarte_; }
    void Zamknij(bool zatwierdzona);

    TZglos zglos_;
    int otwarte_ = 0;
    bool zatwierdzona_ = false; // something inside the open changes committed
    int zgloszone_ = 0;
};

class TZmiana {
public:
    explicit TZmiana(TKanalZmian& kanal);
    // Closes without committing when Zatwierdz was not called: the edit
    // was refused or changed nothing.
    ~TZmiana();
    TZmiana(const TZmiana&) = delete;
    TZmiana& operator=(const TZmiana&) = delete;

    // The document did change; told to the host when the outermost change
    // closes. Closes this change now.
    void Zatwierdz();

private:
    TKanalZmian* kanal_;
};
