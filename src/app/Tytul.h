#pragma once
// The main window's caption: "*" when modified, the drawing's file name
// without its folder, two blanks, a hyphen, two blanks, the program title.

#include <QString>

QString FormatujTytul(bool modified, const QString& fileName, const QString& title);
