#!/usr/bin/env python3
"""Writes the templates of the annual packaging statement, 2015 to 2020 (repOblRv2015.fr3
of the 2015 design, repOBL_RV2016.fr3 for 2016, repOBL_RV2017.fr3 for 2017 and 2018, repOBL_RV2019.fr3 for 2019 and 2020, the
last with the boxes and memos of a foreign reporter's address).

The grids of the annexes come from obaly_rv.json, the file the program fills them from.
Run from this folder: python3 sablony_rv.py.
"""
import json

from sablony_aos import ROW, W_L, W_P, Band, page

with open("obaly_rv.json", encoding="utf-8") as f:
    MRIZKA = json.load(f)

# The annexes: key of the grid, index of the material's path, page.
PRILOHY = {"priloha2": 1, "priloha3list1": 2, "priloha3list2": 2, "priloha4": 3}


def plati(sloupec, rok):
    ed = sloupec[3]
    if ed.startswith("od "):
        return rok >= int(ed[3:])
    if ed.startswith("do "):
        return rok <= int(ed[3:])
    return True


def sloupce(priloha, rok):
    return [s for s in MRIZKA[priloha] if plati(s, rok)]


def materialy(priloha):
    return [m for m in MRIZKA["materialy"] if m[PRILOHY[priloha]]]


def grid_vars(priloha, rok):
    return [(m[0], [s[1].replace("%s", m[0]) for s in sloupce(priloha, rok)]) for m in materialy(priloha)]


def p5_vars(rok):
    if rok <= 2016:
        return ["p1_Osoba", "p6_IdentifikatorTyp", "p6_IdentifikatorHodnota"]
    return ["p7_Osoba", "p7_IdentifikatorTyp", "p7_IdentifikatorHodnota", "p7_Rok"]


PAGE1_2015 = ["p1_Rok", "p1_Osoba", "p1_Ico", "p1_Ulice", "p1_Obec", "p1_Psc", "p1_IcZuj", "p1_Vyplnil",
              "p1_Telefon", "p1_Fax", "p1_Email", "p1_RegistracniCislo", "p1_DatumVyhotoveni",
              "p1_ZaSpravnostOdpovida"]


def list1_2015():
    b = Band("M1_")
    b.memo("Roční výkaz o obalech a o zpětném odběru a využití odpadu z obalů", 0, 0, W_P, 28, FontSize=13,
           FontStyle="Bold", HAlign="Center")
    b.y = 40
    b.heading("Tabulka 1: Identifikační údaje")
    b.row("Ohlašovací rok:", "[p1_Rok]")
    b.row("Registrační číslo dle Seznamu osob:", "[p1_RegistracniCislo]")
    b.y += 8
    b.row("Osoba:", "[p1_Osoba]")
    b.row("IČO:", "[p1_Ico]")
    b.row("Ulice, číslo:", "[p1_Ulice]")
    b.row("Obec:", "[p1_Obec]")
    b.row("PSČ:", "[p1_Psc]")
    b.row("IČZÚJ:", "[p1_IcZuj]")
    b.y += 8
    b.row("Hlášení vyplnil:", "[p1_Vyplnil]")
    b.row("Telefon:", "[p1_Telefon]")
    b.row("Fax:", "[p1_Fax]")
    b.row("E-mail:", "[p1_Email]")
    # The date in boxes: day, month and the last two digits of the year.
    b.memo("Datum vyhotovení:", 0, b.y, 260, name="memDatumVyhotoveni", Frame="All")
    left = 266
    for i, index in enumerate((1, 2, 3, 4, 7, 8)):
        if i in (2, 4):
            w = 10 if i == 2 else 28
            b.memo("." if i == 2 else ".20", left, b.y, w, ROW, name="memDatumTecka%d" % i, WordWrap=0,
                   HAlign="Center")
            left += w
        b.memo("[p1_DatumVyhotoveni]", left, b.y + 1, 18, ROW - 2, name="memDatum%d" % (i + 1), Frame="All",
               HAlign="Center", CharIndex=index)
        left += 22
    b.y += ROW + 2
    b.row("Za správnost odpovídá:", "[p1_ZaSpravnostOdpovida]")
    b.y += 10
    b.memo("Údaje o množství se uvádějí v tunách (t), míry recyklace a využití v procentech (%).", 0, b.y, W_P,
           FontSize=9)
    b.y += ROW
    return page("Page1", 1, b, W_P)


def list1(foreign):
    b = Band("M1_")
    b.memo("Roční výkaz o obalech a o zpětném odběru a využití odpadu z obalů", 0, 0, W_P, 28, FontSize=13,
           FontStyle="Bold", HAlign="Center")
    b.y = 40
    b.heading("Identifikační údaje")
    b.row("Ohlašovací rok:", "[p1_Rok]")
    b.row("Identifikační číslo dle Seznamu osob:", "[p1_RegistracniCislo]")
    b.y += 8
    b.row("IČO:", "[p1_VyrobceIco]")
    b.row("Obchodní firma/název:", "[p1_VyrobceNazev]")
    b.row("Ulice, č.p.:", "[p1_VyrobceUlice]")
    b.row("Obec:", "[p1_VyrobceObec]")
    if not foreign:
        b.row("PSČ:", "[p1_VyrobcePsc]")
        b.row("IČZÚJ:", "[p1_VyrobceZuj]")
    else:
        # Czech address: one character a box; a foreign one prints whole in the memos the
        # section-1 filler shows in place of the boxes.
        for label, memo, var, boxes, other in (
                ("PSČ:", "memPscOhlasovatel", "p1_VyrobcePsc", ("memPsc", 5), "memZipOhlasovatel"),
                ("IČZÚJ:", "memIcZujOhlasovatel", "p1_VyrobceZuj", ("memZuj", 6), "memStatOhlasovatel")):
            b.memo(label, 0, b.y, 260, name=memo, Frame="All")
            for i in range(boxes[1]):
                b.memo("[%s]" % var, 266 + i * 22, b.y + 1, 18, ROW - 2, name="%s%d" % (boxes[0], i + 1),
                       Frame="All", HAlign="Center", CharIndex=i + 1)
            b.memo("[%s]" % var, 266 + boxes[1] * 22 + 10, b.y, W_P - 266 - boxes[1] * 22 - 10, name=other)
            b.y += ROW + 2
    b.y += 8
    b.row("Hlášení vyplnil:", "[p1_ZpracovatelVyplnil]")
    b.row("Telefon:", "[p1_ZpracovatelTel]")
    b.row("Fax:", "[p1_ZpracovatelFax]")
    b.row("E-mail:", "[p1_ZpracovatelMail]")
    b.row("Datum vyhotovení:", "[p1_DatumVyhotoveni]")
    b.row("Za správnost odpovídá:", "[p1_ZaSpravnostOdpovida]")
    b.y += 10
    b.memo("Údaje o množství se uvádějí v tunách (t), míry recyklace a využití v procentech (%).", 0, b.y, W_P,
           FontSize=9)
    b.y += ROW
    return page("Page1", 1, b, W_P)


def mrizka(b, strana, priloha, rok, lw=150):
    cols = sloupce(priloha, rok)
    cw = (W_L - lw) // len(cols)
    top = b.y
    b.memo("Materiál", 0, top, lw, 80, FontSize=8, FontStyle="Bold", Frame="All", VAlign="Center",
           Fill="#e6e6e6")
    for i, (_, _, nadpis, _) in enumerate(cols):
        b.memo(nadpis, lw + i * cw, top, cw, 80, FontSize=6.5, FontStyle="Bold", Frame="All", HAlign="Center",
               VAlign="Center", Fill="#e6e6e6")
    b.y = top + 80
    for m in materialy(priloha):
        klic, popis = m[0], m[4]
        b.memo(popis, 0, b.y, lw, ROW - 2, FontSize=8, Frame="All", name="memP%d_%s" % (strana, klic))
        for i, (_, vzor, _, _) in enumerate(cols):
            b.memo("[%s]" % vzor.replace("%s", klic), lw + i * cw, b.y, cw, ROW - 2, FontSize=7, Frame="All",
                   HAlign="Right", name="memP%d_%s_%d" % (strana, klic, i + 1))
        b.y += ROW - 2


def grid_page(name, n, heading, priloha, rok):
    b = Band("M%d_" % n)
    b.heading(heading, w=W_L)
    mrizka(b, n, priloha, rok)
    return page(name, n, b, W_L, landscape=True, visible=False)


def list4():
    b = Band("M4_")
    b.heading("Přílohy k listu 1 přílohy P3")
    b.row("Seznam dodavatelů (přiložený soubor):", "[Page7_SeznamDodavatelu]", lw=300)
    b.row("Seznam odběratelů (přiložený soubor):", "[Page7_SeznamOdberatelu]", lw=300)
    return page("Page4", 4, b, W_P, visible=False)


def list7(rok):
    osoba, typ, hodnota = p5_vars(rok)[:3]
    rok_var = "p1_Rok" if rok <= 2016 else "p7_Rok"
    b = Band("M7_")
    b.heading("Příloha P5: Oznámení o splnění podmínek pro zápis do Seznamu osob")
    b.row("Osoba:", "[%s]" % osoba)
    b.row("[%s]:" % typ, "[%s]" % hodnota)
    b.row("Ohlašovací rok:", "[%s]" % rok_var)
    b.y += 10
    b.memo("Osoba oznamuje, že v ohlašovacím roce splnila podmínky pro zápis do Seznamu osob, a žádá:", 0, b.y,
           W_P, ROW, FontSize=9)
    b.y += ROW + 6
    for chk, text in (("chkBoxAno", "setrvat v Seznamu osob"), ("chkBoxNe", "nesetrvat v Seznamu osob")):
        b.items.append('<Shape Name="shp%s" Left="0" Top="%d" Width="14" Height="14" Frame="All"/>' % (chk, b.y + 3))
        b.items.append('<CheckBox Name="%s" Left="0" Top="%d" Width="14" Height="14" Checked="1" Visible="0" '
                       'Frame="All"/>' % (chk, b.y + 3))
        b.memo(text, 22, b.y, W_P - 22, name="mem%s" % chk)
        b.y += ROW + 4
    return page("Page7", 7, b, W_P, visible=False)


def list8():
    b = Band("M8_")
    b.heading("Poznámka")
    b.memo("[Page8_Poznamka]", 0, b.y, W_P, ROW, Stretch=1, name="memPoznamka")
    b.y += ROW
    return page("Page8", 8, b, W_P, visible=False)


def promenne(rok):
    kat = [("Page 1", PAGE1_2015 if rok <= 2015 else ["p1_Rok", "p1_RegistracniCislo", "p1_VyrobceIco", "p1_VyrobceNazev", "p1_VyrobceUlice",
                       "p1_VyrobceObec", "p1_VyrobcePsc", "p1_VyrobceZuj", "p1_ZpracovatelVyplnil",
                       "p1_ZpracovatelTel", "p1_ZpracovatelFax", "p1_ZpracovatelMail", "p1_DatumVyhotoveni",
                       "p1_ZaSpravnostOdpovida"])]
    for strana, priloha in ((2, "priloha2"), (3, "priloha3list1"), (5, "priloha3list2"), (6, "priloha4")):
        for klic, names in grid_vars(priloha, rok):
            kat.append(("Page %d %s" % (strana, klic), names))
    kat.append(("Page 4", ["Page7_SeznamDodavatelu", "Page7_SeznamOdberatelu"]))
    kat.append(("Page 7", [n for n in p5_vars(rok) if n not in kat[0][1]]))
    kat.append(("Page 8", ["Page8_Poznamka"]))
    return "<Variables>%s</Variables>" % "".join(
        '<Category Name="%s">%s</Category>' % (c, "".join('<Variable Name="%s" Value="\'\'"/>' % n for n in names))
        for c, names in kat)


def sablona(rok, foreign):
    stran = [
        list1_2015() if rok <= 2015 else list1(foreign),
        grid_page("Page2", 2, "Příloha P2: Opakovaně použitelné obaly splňující kritéria opakované použitelnosti (t)",
                  "priloha2", rok),
        grid_page("Page3", 3, "Příloha P3, list 1: Obaly uvedené na trh nebo do oběhu (t)", "priloha3list1", rok),
        list4(),
        grid_page("Page5", 5, "Příloha P3, list 2: Zpětný odběr, opakované použití, recyklace, využití a "
                  "odstranění odpadu z obalů (t, %)", "priloha3list2", rok),
        grid_page("Page6", 6, "Příloha P4: Zjednodušená evidence (t, %)", "priloha4", rok),
        list7(rok),
        list8(),
    ]
    return """<?xml version="1.0" encoding="UTF-8"?>
<Report Title="Roční výkaz o obalech">
<Verze>1</Verze>
%s
<Page Name="Data" DataPage="1"/>
%s
</Report>
""" % (promenne(rok), "\n".join(stran))


if __name__ == "__main__":
    for name, rok, foreign in (("repOblRv2015.fr3", 2015, False), ("repOBL_RV2016.fr3", 2016, False), ("repOBL_RV2017.fr3", 2017, False),
                               ("repOBL_RV2019.fr3", 2019, True)):
        with open(name, "w", encoding="utf-8") as f:
            f.write(sablona(rok, foreign))
