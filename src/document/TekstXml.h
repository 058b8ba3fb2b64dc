#pragma once
// XML markup appended to a UTF-16 text, byte for byte as Qt's stream writer
// writes it (the same escapes, a start tag left open until content or its
// end comes), without the writer's cost per piece. Names and texts must
// already be characters XML can hold.

#include <QString>
#include <QStringView>

class TTekstXml {
public:
    explicit TTekstXml(QString& out) : out_(out) {}

    void Poczatek(QStringView name);
    // Only while the start tag is open.
    void Atrybut(QStringView name, QStringView value);
    void Znaki(QStringView text);
    void CData(QStringView text);
    void Komentarz(QStringView text);
    void Instrukcja(QStringView target, QStringView data);
    // The element whose start tag is open ends as an empty tag.
    void Koniec(QStringView name);

private:
    void ZamknijPoczatek();
    // < > & " always; tab, line feed and carriage return as well in
    // attribute values.
    void Ucieczka(QStringView text, bool atrybut);

    QString& out_;
    bool otwarty_ = false;
};
