#!/usr/bin/env python3
"""Writes the template of the annual packaging statement of 2021 (repOBL_RV2021.fr3).

The grids of the annexes come from obaly_rv2021.json, the file the program fills them
from; each column names the page that prints it (none: filled, not printed).
Run from this folder: python3 sablony_rv2021.py.
"""
import json

from sablony_aos import ROW, W_L, W_P, Band, page

with open("obaly_rv2021.json", encoding="utf-8") as f:
    MRIZKA = json.load(f)

# The annexes: index of the material's path.
CESTA = {"priloha2": 1, "priloha3": 2, "priloha4": 3}

PAGE1 = ["p1_EvidCisloRadnehoHlaseni", "p1_ZaRok", "p1_TypOhlasovatele", "p1_Nazev", "p1_ICO", "p1_Ulice",
         "p1_CisloPopisne", "p1_Obec", "p1_PSC", "p1_ICZUJ", "p1_JmenoAPrijmeni", "p1_EMail", "p1_Telefon",
         "p1_DatumVyhotoveni", "p1_RegistracniCisloDleSeznamuOsob"]

# The marks of page 1: memo, label, shown in the template.
ZNACKY_HLASENI = [("p1_RadneHlaseni", "Řádné hlášení"), ("p1_DoplneneHlaseni", "Doplněné hlášení")]
ZNACKY_PRILOH = [
    ("p1_OpakovanePouzitelneNesplnujiKriteria",
     "Jednocestné obaly a opakovaně použitelné obaly, které nesplňují kritéria (příloha č. 3)"),
    ("p1_OpakovanePouzitelne", "Opakovaně použitelné obaly splňující kritéria a obaly dle přílohy č. 3 "
                               "(přílohy č. 2 a 3)"),
    ("p1_OpakovanePouzitelneKtereNevyhovuji", "Opakovaně použitelné obaly splňující kritéria (příloha č. 2)"),
    ("p1_RocniVykazProOsoby", "Roční výkaz pro osoby uvádějící na trh méně než 300 kg obalů za rok (příloha č. 4)"),
    ("p1_OznameniOSplneni", "Oznámení o splnění podmínek podle § 15a zákona o obalech (příloha č. 5)"),
]


def materialy(priloha):
    return [m for m in MRIZKA["materialy"] if m[CESTA[priloha]]]


def sloupce(priloha, strana):
    return [s for s in MRIZKA[priloha] if s[4] == strana]


def znacka(b, memo, label, visible):
    b.items.append('<Shape Name="shp_%s" Left="0" Top="%d" Width="16" Height="16" Frame="All"/>' % (memo, b.y + 2))
    b.memo("X", 0, b.y + 2, 16, 16, name=memo, HAlign="Center", VAlign="Center", FontStyle="Bold",
           **({} if visible else {"Visible": 0}))
    b.memo(label, 24, b.y, W_P - 24, name="lbl_" + memo)
    b.y += ROW + 2


def list1():
    b = Band("M1_")
    b.memo("Roční výkazy o obalech a odpadech z obalů", 0, 0, W_P, 28, FontSize=14, FontStyle="Bold",
           HAlign="Center")
    b.y = 40
    for memo, label in ZNACKY_HLASENI:
        znacka(b, memo, label, True)
    b.row("Evidenční číslo řádného hlášení:", "[p1_EvidCisloRadnehoHlaseni]")
    b.row("Za rok:", "[p1_ZaRok]")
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
    b.row("Registrační číslo dle Seznamu osob:", "[p1_RegistracniCisloDleSeznamuOsob]")
    b.y += 8
    b.heading("Hlášení vyplnil")
    b.row("Jméno a příjmení:", "[p1_JmenoAPrijmeni]")
    b.row("E-mail:", "[p1_EMail]")
    b.row("Telefon:", "[p1_Telefon]")
    b.row("Datum vyhotovení:", "[p1_DatumVyhotoveni]")
    b.y += 8
    b.heading("Výkaz obsahuje")
    for memo, label in ZNACKY_PRILOH:
        znacka(b, memo, label, False)
    return page("Page1", 1, b, W_P)


def mrizka(b, n, priloha, strana, lw=180):
    cols = sloupce(priloha, strana)
    cw = (W_L - lw) // len(cols)
    top = b.y
    b.memo("Materiál", 0, top, lw, 80, FontSize=8, FontStyle="Bold", Frame="All", VAlign="Center", Fill="#e6e6e6")
    for i, s in enumerate(cols):
        b.memo(s[2], lw + i * cw, top, cw, 80, FontSize=6, Frame="All", HAlign="Center",
               VAlign="Center", Fill="#e6e6e6")
    b.y = top + 80
    for m in materialy(priloha):
        b.memo(m[4], 0, b.y, lw, ROW - 2, FontSize=7.5, Frame="All", name="mem%s_%s" % (strana, m[0]))
        for i, s in enumerate(cols):
            b.memo("[%s]" % s[1].replace("%s", m[0]), lw + i * cw, b.y, cw, ROW - 2, FontSize=7, Frame="All",
                   HAlign="Right", name="mem%s_%s_%d" % (strana, m[0], i + 1))
        b.y += ROW - 2


def grid_page(strana, n, heading, priloha, pokracovani=False):
    b = Band("M%d_" % n)
    b.heading(heading, w=W_L)
    if pokracovani:
        b.memo("TATO TABULKA JE POKRAČOVÁNÍM TABULKY PŘEDCHOZÍ", 0, b.y, W_L, ROW, FontStyle="Bold",
               HAlign="Center")
        b.y += ROW + 6
    mrizka(b, n, priloha, strana)
    return page(strana, n, b, W_L, landscape=True, visible=False)


def note_page(strana, n, heading, var):
    b = Band("M%d_" % n)
    b.heading(heading)
    b.memo("[%s]" % var, 0, b.y, W_P, ROW, Stretch=1, name="mem" + var)
    b.y += ROW
    return page(strana, n, b, W_P, visible=False)


def list5():
    b = Band("M7_")
    b.heading("Přílohy k tabulce č. 3")
    b.row("Seznam dodavatelů (přiložený soubor):", "[Page7_SeznamDodavatelu]", lw=300)
    b.row("Seznam odběratelů (přiložený soubor):", "[Page7_SeznamOdberatelu]", lw=300)
    return page("Page5", 7, b, W_P, visible=False)


def list7():
    b = Band("M9_")
    b.heading("Příloha č. 5: Oznámení o splnění podmínek podle § 15a zákona o obalech")
    b.row("Osoba:", "[p7_Osoba]")
    b.row("[p7_IdentifikatorTyp]:", "[p7_IdentifikatorHodnota]")
    b.row("Za rok:", "[p7_Rok]")
    b.y += 10
    b.memo("Osoba oznamuje, že splnila podmínky podle § 15a zákona o obalech, a žádá:", 0, b.y, W_P, ROW,
           FontSize=9)
    b.y += ROW + 6
    for chk, text in (("chkBoxAno", "setrvat v Seznamu osob"), ("chkBoxNe", "nesetrvat v Seznamu osob")):
        b.items.append('<Shape Name="shp%s" Left="0" Top="%d" Width="14" Height="14" Frame="All"/>' % (chk, b.y + 3))
        b.items.append('<CheckBox Name="%s" Left="0" Top="%d" Width="14" Height="14" Checked="1" Visible="0" '
                       'Frame="All"/>' % (chk, b.y + 3))
        b.memo(text, 22, b.y, W_P - 22, name="mem%s" % chk)
        b.y += ROW + 4
    return page("Page7", 9, b, W_P, visible=False)


def promenne():
    kat = [("Page 1", PAGE1)]
    for strana, priloha in (("Page2", "priloha2"), ("Page3", "priloha3"), ("Page6", "priloha4")):
        for m in materialy(priloha):
            kat.append(("%s %s" % (strana, m[0]), [s[1].replace("%s", m[0]) for s in MRIZKA[priloha]]))
    kat.append(("Page 2_3", ["Page2_Poznamka"]))
    kat.append(("Page 5", ["Page7_SeznamDodavatelu", "Page7_SeznamOdberatelu"]))
    kat.append(("Page 7", ["p7_Osoba", "p7_IdentifikatorTyp", "p7_IdentifikatorHodnota", "p7_Rok"]))
    kat.append(("Page 8", ["Page8_Poznamka"]))
    return "<Variables>%s</Variables>" % "".join(
        '<Category Name="%s">%s</Category>' % (c, "".join('<Variable Name="%s" Value="\'\'"/>' % n for n in names))
        for c, names in kat)


def sablona():
    stran = [
        list1(),
        grid_page("Page2", 2, "Příloha č. 2: Opakovaně použitelné obaly splňující kritéria podle § 13 odst. 3 "
                  "zákona (t)", "priloha2"),
        grid_page("Page2_1", 3, "Příloha č. 2 (pokračování)", "priloha2", pokracovani=True),
        note_page("Page2_3", 4, "Poznámka k příloze č. 2", "Page2_Poznamka"),
        grid_page("Page3", 5, "Příloha č. 3: Jednocestné obaly a opakovaně použitelné obaly nesplňující kritéria (t)",
                  "priloha3"),
        grid_page("Page4", 6, "Příloha č. 3 (pokračování): zpětný odběr, využití a recyklace (t, %)", "priloha3"),
        list5(),
        grid_page("Page6", 8, "Příloha č. 4: Osoba uvádějící na trh méně než 300 kg obalů za rok (t, %)",
                  "priloha4"),
        list7(),
        note_page("Page8", 10, "Poznámka", "Page8_Poznamka"),
    ]
    return """<?xml version="1.0" encoding="UTF-8"?>
<Report Title="Roční výkazy o obalech a odpadech z obalů">
<Verze>1</Verze>
%s
<Page Name="Data" DataPage="1"/>
%s
</Report>
""" % (promenne(), "\n".join(stran))


if __name__ == "__main__":
    with open("repOBL_RV2021.fr3", "w", encoding="utf-8") as f:
        f.write(sablona())
