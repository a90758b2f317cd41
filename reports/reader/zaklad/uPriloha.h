// uPriloha: a file attached to a report (Base64 text in an element, a landfill's bank
// statement) written out.
//
//   QFile f(cil);
//   f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
//   if (DSPriloha::Zapis(nazev, base64, f, &chyba) != DSPriloha::TVysledek::Ulozena) ...
//
// The text is decoded and written in pieces of 64 kB, never held decoded as a whole.
// Refused, with a Czech text naming the attachment: a name holding a control character
// (NUL included), data that is no Base64, data larger than MaxVelikost() decoded (a
// setting, default 64 MB; tests lower it).
#pragma once

#include <QString>

class QIODevice;

namespace DSPriloha {

constexpr qint64 kVychoziMaxVelikost = qint64(64) * 1024 * 1024;
qint64 MaxVelikost();
// Sets the limit (tests lower it); 0 or less returns to the default.
void NastavMaxVelikost(qint64 pBajtu);

enum class TVysledek { Ulozena, VadnyNazev, Poskozena, PrilisVelka, ChybaZapisu };

// The Czech reason why the attachment's name cannot be used, empty when it can.
QString VadaNazvu(const QString& pNazev);
// Writes the decoded attachment into pCil (open for writing); what was written stays
// there on failure, for the caller to discard. Anything but Ulozena gives the Czech
// reason in pChyba (the name pNazev in it).
TVysledek Zapis(const QString& pNazev, const QString& pBase64, QIODevice& pCil, QString* pChyba = nullptr);

}  // namespace DSPriloha
