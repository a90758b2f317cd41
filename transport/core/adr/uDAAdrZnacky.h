// uDAAdrZnacky: the ADR danger labels - the table of the 24 labels that the lists
// offer, and the program's pictures of them (picture set "ADRznacky") - and the
// drawings of the marking of transport units (picture set "Vozidla").
#pragma once

#include <QString>
#include <array>

class QComboBox;
class QPixmap;

struct TAdrZnacka {
    const char16_t* Cislo;    // label number as written in ADR32A.BEZP_ZNACKA
    const char16_t* Popis;    // caption shown in lists
    const char16_t* Obrazek;  // picture name in the set "ADRznacky"
};

class TAdrZnacky {
  public:
    TAdrZnacky() = delete;

    static constexpr int Pocet = 24;
    // Name of the picture set of the labels.
    static QString SadaObrazku();
    static const std::array<TAdrZnacka, Pocet>& Tabulka();

    // Adds, in table order, every label whose number equals pZn exactly, with its
    // caption as text and its picture name as code. Nothing without a combo.
    static void PridejDoKomba(const QString& pZn, QComboBox* pCombo);
    // Clears the combo and adds all 24 labels the same way.
    static void NaplnKombo(QComboBox* pCombo);
    // The picture of a label (name without regard to case); false when there is none.
    static bool NactiObrazek(const QString& pObrazek, QPixmap& pPicture);

    // Name of the picture set of the vehicle markings: "A1_0".."A1_3", "A2_0".."A2_3"
    // (carriage in packages / in bulk by vehicle type, 0 for none), "A4", "A5", "A6".
    static QString SadaObrazkuVozidel();
    // The drawing pNazev of that set (without regard to case); false and an empty
    // picture when there is none.
    static bool NactiObrazekVozidla(const QString& pNazev, QPixmap& pPicture);
};
