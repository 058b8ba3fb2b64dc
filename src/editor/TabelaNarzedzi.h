#pragma once
// The tools by the names of the host's tool actions: each name with its
// kind and the factory of its state. A new tool is one state class and one
// line in this table. The first line is the selection tool, the one the
// editor starts with.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TStanNarzedzia;

// Tool kinds: what a tool makes, as the style defaults and the creation
// steps tell them apart.
enum class TRodzajNarzedzia {
    Wybor = 0,      // selection and the measure
    Tekst = 1,
    Ksztalt = 2,    // rectangle, circle, ellipse, triangle
    Luk = 3,
    Linia = 4,      // polyline and curve
    Prowadnica = 5, // guide line
};

struct TNarzedzie {
    using TFabryka = std::function<std::unique_ptr<TStanNarzedzia>()>;

    QString Nazwa;
    TRodzajNarzedzia Rodzaj = TRodzajNarzedzia::Wybor;
    TFabryka Fabryka;
};

const std::vector<TNarzedzie>& TabelaNarzedzi();
