#pragma once
// The single application-wide instance of a window: the first one made is
// reachable through Instance() until it is destroyed. Later ones (tests
// make their own) stay unreachable, so they never replace the program's.

template <typename T>
class TJednaInstancja {
public:
    static T* Instance() { return static_cast<T*>(instancja_); }

protected:
    TJednaInstancja()
    {
        // Kept as the base: the window is not a T until its constructor ends.
        if (!instancja_)
            instancja_ = this;
    }
    ~TJednaInstancja()
    {
        if (instancja_ == this)
            instancja_ = nullptr;
    }
    TJednaInstancja(const TJednaInstancja&) = delete;
    TJednaInstancja& operator=(const TJednaInstancja&) = delete;

private:
    static inline TJednaInstancja* instancja_ = nullptr;
};
