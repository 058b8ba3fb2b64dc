#pragma once
// Walking a document tree without recursion, so that however deeply a file
// nests its groups, no walk can run out of stack.

#include <QDomNode>
#include <QList>

// An ordered list of node handles (for example the editor's selection). The
// list never owns the nodes: the document does.
using TListaWezlow = QList<QDomNode>;

// The node itself, the same for every handle to it: a key for hashing nodes
// (handles compare equal by it, but Qt offers no hash for them).
inline const void* TozsamoscWezla(const QDomNode& node)
{
    // A pointer to the protected member, named through a derived class, may
    // be applied to any handle.
    struct Dostep : QDomNode {
        static auto Wskaznik() { return &Dostep::impl; }
    };
    return node.*Dostep::Wskaznik();
}

// What the walk does after visiting a node.
enum class TKrok {
    Wejdz, // visit the node's children next
    Pomin, // skip the node's children
    Stop,  // end the walk
};

// Visits start and the nodes below it in document pre-order; wyjdz is called
// once a node and everything below it has been visited (not after Stop).
// The callbacks may change attributes, and wejdz may change the visited
// node's children before they are visited, but nothing else of the tree.
template <typename Wejscie, typename Wyjscie>
void PrzejdzDrzewo(const QDomNode& start, Wejscie&& wejdz, Wyjscie&& wyjdz)
{
    QDomNode node = start;
    while (!node.isNull()) {
        const TKrok krok = wejdz(node);
        if (krok == TKrok::Stop)
            return;
        if (krok == TKrok::Wejdz && node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        for (;;) {
            wyjdz(node);
            if (node == start)
                return;
            const QDomNode next = node.nextSibling();
            if (!next.isNull()) {
                node = next;
                break;
            }
            node = node.parentNode();
        }
    }
}

template <typename Wejscie>
void PrzejdzDrzewo(const QDomNode& start, Wejscie&& wejdz)
{
    PrzejdzDrzewo(start, std::forward<Wejscie>(wejdz), [](const QDomNode&) {});
}
