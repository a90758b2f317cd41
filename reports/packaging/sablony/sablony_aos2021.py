#!/usr/bin/env python3
"""Writes the template of the authorised packaging company's statement of 2021
(repOBL_AOS2021.fr3).

The grids of the two material blocks come from obaly_aos2021.json, the file the program
fills them from; each column names the page that prints it.
Run from this folder: python3 sablony_aos2021.py.
"""
import json

from sablony_aos import ROW, W_L, W_P, Band, page
from sablony_rv2021 import znacka

with open("obaly_aos2021.json", encoding="utf-8") as f:
    MRIZKA = json.load(f)

PAGE1 = ["p1_EvidCisloRadnehoHlaseni", "p1_ZaRok", "p1_OhlasovaneObdobi", "p1_IdentifikatorAOS",
         "p1_TypOhlasovatele", "p1_Nazev", "p1_ICO", "p1_Ulice", "p1_CisloPopisne", "p1_Obec", "p1_PSC", "p1_ICZUJ",
         "p1_JmenoAPrijmeni", "p1_EMail", "p1_Telefon", "p1_DatumVyhotoveni", "p1_ZaSpravnostOdpovida"]
PAGE6 = ["p6_PocetLehkychPlastovychTasek", "p6_ZTohoTaskyMensi15Mikronu", "p6_ZTohoTaskyMezi15A20Mikronu",
         "p6_HmotnostLehkyPlastovychTasek", "p6_HmotnostZTohoTaskyMensi15Mikronu",
         "p6_HmotnostZTohoTaskyMezi15A20Mikronu", "p6_NazevProjektu", "p6_CelkoveNakladyProjektu", "p6_SeznamOsobC",
         "p6_SeznamOsobCDatum", "p6_SeznamOsobCVykaz", "p6_Poznamka"]
PAGE7 = ["p7_SeznamOsobA", "p7_SeznamOsobADatum", "p7_Poznamka"]


def list1():
    b = Band("M1_")
    b.memo("Výkaz o obalech a odpadech z obalů - autorizovaná obalová společnost", 0, 0, W_P, 28, FontSize=13,
           FontStyle="Bold", HAlign="Center")
    b.y = 40
    for memo, label in (("p1_RadneHlaseni", "Řádné hlášení"), ("p1_DoplneneHlaseni", "Doplněné hlášení")):
        znacka(b, memo, label, True)
    b.row("Evidenční číslo řádného hlášení:", "[p1_EvidCisloRadnehoHlaseni]")
    b.row("Za rok:", "[p1_ZaRok]")
    b.row("Ohlašované období:", "[p1_OhlasovaneObdobi]")
    b.row("Identifikátor AOS:", "[p1_IdentifikatorAOS]")
    b.y += 8
    b.heading("Ohlašovatel")
    b.row("Typ ohlašovatele:", "[p1_TypOhlasovatele]")
    b.row("Název:", "[p1_Nazev]")
    b.row("IČO:", "[p1_ICO]")
    b.row("Ulice:", "[p1_Ulice]")
    b.row("Číslo popisné:", "[p1_CisloPopisne]")
    b.row("Obec:", "[p1_Obec]")
    b.row("PSČ:", "[p1_PSC]")
    b.row("IČZÚJ:", "[p1_ICZUJ]")
    b.y += 8
    b.heading("Hlášení vyplnil")
    b.row("Jméno a příjmení:", "[p1_JmenoAPrijmeni]")
    b.row("E-mail:", "[p1_EMail]")
    b.row("Telefon:", "[p1_Telefon]")
    b.row("Datum vyhotovení:", "[p1_DatumVyhotoveni]")
    b.row("Za správnost odpovídá:", "[p1_ZaSpravnostOdpovida]")
    return page("Page1", 1, b, W_P)


def grid_page(strana, n, heading, blok, lw=180):
    cols = [s for s in MRIZKA[blok] if s[4] == strana]
    b = Band("M%d_" % n)
    b.heading(heading, w=W_L)
    cw = (W_L - lw) // len(cols)
    top = b.y
    b.memo("Materiál", 0, top, lw, 80, FontSize=8, FontStyle="Bold", Frame="All", VAlign="Center", Fill="#e6e6e6")
    for i, s in enumerate(cols):
        b.memo(s[2], lw + i * cw, top, cw, 80, FontSize=6, Frame="All", HAlign="Center", VAlign="Center",
               Fill="#e6e6e6")
    b.y = top + 80
    for m in MRIZKA["materialy"]:
        b.memo(m[4], 0, b.y, lw, ROW - 2, FontSize=7.5, Frame="All", name="mem%s_%s" % (strana, m[0]))
        for i, s in enumerate(cols):
            b.memo("[%s]" % s[1].replace("%s", m[0]), lw + i * cw, b.y, cw, ROW - 2, FontSize=7, Frame="All",
                   HAlign="Right", name="mem%s_%s_%d" % (strana, m[0], i + 1))
        b.y += ROW - 2
    return page(strana, n, b, W_L, landscape=True, visible=False)


def list6():
    b = Band("M6_")
    b.heading("Lehké plastové tašky")
    b.row("Počet lehkých plastových tašek celkem:", "[p6_PocetLehkychPlastovychTasek]", lw=360)
    b.row("z toho tašky o tloušťce do 15 mikronů:", "[p6_ZTohoTaskyMensi15Mikronu]", lw=360)
    b.row("z toho tašky o tloušťce 15 až 50 mikronů:", "[p6_ZTohoTaskyMezi15A20Mikronu]", lw=360)
    b.row("Hmotnost lehkých plastových tašek celkem (t):", "[p6_HmotnostLehkyPlastovychTasek]", lw=360)
    b.row("z toho tašky o tloušťce do 15 mikronů (t):", "[p6_HmotnostZTohoTaskyMensi15Mikronu]", lw=360)
    b.row("z toho tašky o tloušťce 15 až 50 mikronů (t):", "[p6_HmotnostZTohoTaskyMezi15A20Mikronu]", lw=360)
    b.y += 10
    b.heading("Poradenská činnost a výzkumné projekty")
    b.row("Název projektu:", "[p6_NazevProjektu]", lw=360)
    b.row("Celkové náklady projektu:", "[p6_CelkoveNakladyProjektu]", lw=360)
    b.y += 10
    b.heading("Přílohy podle § 23 odst. 1 písm. c) a d) zákona")
    b.row("Seznam osob podle písm. c) (přiložený soubor):", "[p6_SeznamOsobC]", lw=360)
    b.row("Datum seznamu osob:", "[p6_SeznamOsobCDatum]", lw=360)
    b.row("Výkaz podle písm. d) (přiložený soubor):", "[p6_SeznamOsobCVykaz]", lw=360)
    b.y += 10
    b.heading("Poznámka")
    b.memo("[p6_Poznamka]", 0, b.y, W_P, ROW, Stretch=1, name="memPoznamka6")
    b.y += ROW
    return page("Page6", 6, b, W_P, visible=False)


def list7():
    b = Band("M7_")
    b.heading("Příloha podle § 23 odst. 1 písm. a) zákona")
    b.row("Seznam osob podle písm. a) (přiložený soubor):", "[p7_SeznamOsobA]", lw=360)
    b.row("Datum seznamu osob:", "[p7_SeznamOsobADatum]", lw=360)
    b.y += 10
    b.heading("Poznámka")
    b.memo("[p7_Poznamka]", 0, b.y, W_P, ROW, Stretch=1, name="memPoznamka7")
    b.y += ROW
    return page("Page7", 7, b, W_P, visible=False)


def promenne():
    kat = [("Page 1", PAGE1)]
    for strana, blok in (("Page 2", "mnozstviSpotrebiteli"), ("Page 4", "mnozstviObalu")):
        for m in MRIZKA["materialy"]:
            kat.append(("%s %s" % (strana, m[0]), [s[1].replace("%s", m[0]) for s in MRIZKA[blok]]))
    kat.append(("Page 6", PAGE6))
    kat.append(("Page 7", PAGE7))
    return "<Variables>%s</Variables>" % "".join(
        '<Category Name="%s">%s</Category>' % (c, "".join('<Variable Name="%s" Value="\'\'"/>' % n for n in names))
        for c, names in kat)


def sablona():
    stran = [
        list1(),
        grid_page("Page2", 2, "Prodejní obaly určené spotřebiteli: obaly uvedené na trh a obalový odpad (t)",
                  "mnozstviSpotrebiteli"),
        grid_page("Page3", 3, "Prodejní obaly určené spotřebiteli: recyklace a využití (t, %)", "mnozstviSpotrebiteli"),
        grid_page("Page4", 4, "Obaly celkem: obaly uvedené na trh a obalový odpad (t)", "mnozstviObalu"),
        grid_page("Page5", 5, "Obaly celkem: recyklace a využití (t, %)", "mnozstviObalu"),
        list6(),
        list7(),
    ]
    return """<?xml version="1.0" encoding="UTF-8"?>
<Report Title="Výkaz o obalech a odpadech z obalů - autorizovaná obalová společnost">
<Verze>1</Verze>
%s
<Page Name="Data" DataPage="1"/>
%s
</Report>
""" % (promenne(), "\n".join(stran))


if __name__ == "__main__":
    with open("repOBL_AOS2021.fr3", "w", encoding="utf-8") as f:
        f.write(sablona())
