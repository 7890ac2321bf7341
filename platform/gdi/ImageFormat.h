#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QImageReader;

// Not told the format, Qt's image reader loads every installed image plugin to ask each whether
// it reads the data; told it, and told not to guess, it loads the one decoder the data needs.
void TellPngFormat(QImageReader& reader);

// Told only for data that starts as a JPEG stream, which no other decoder reads.
void TellFormatOfData(QImageReader& reader, const QByteArray& data);

// A PNG built into the program.
QImage ReadBuiltInPng(const QString& path);
