#!/usr/bin/env python3
"""Writes the templates of the authorised packaging company's statement, 2017 to 2020
(repOBL_AOS2017.fr3 for 2017 and 2018, repOBL_AOS2019.fr3 for 2019 and 2020).

The grids of lists 1 and 2 come from obaly_aos.json, the file the program fills them from.
Run from this folder: python3 sablony_aos.py.
"""
import json
from xml.sax.saxutils import escape, quoteattr

ROW = 20
W_P = 718    # printable width of A4 portrait with 10 mm margins
W_L = 1046   # the same in landscape

with open("obaly_aos.json", encoding="utf-8") as f:
    MRIZKA = json.load(f)


def jmeno(vzor, klic):
    n = vzor.replace("%s", klic)
    return MRIZKA["jinaVelikostPismen"].get(n, n)


class Band:
    def __init__(self, prefix):
        self.prefix, self.items, self.n, self.y = prefix, [], 0, 0

    def memo(self, text, left, top, width, height=ROW, name=None, **attrs):
        self.n += 1
        a = {"Name": name or "%s%d" % (self.prefix, self.n), "Left": left, "Top": top, "Width": width,
             "Height": height}
        a.update(attrs)
        self.items.append("<Memo %s>%s</Memo>" % (" ".join("%s=%s" % (k, quoteattr(str(v))) for k, v in a.items()),
                                                  escape(text)))

    def row(self, label, value, lw=260, w=W_P, label_name=None, value_name=None):
        self.memo(label, 0, self.y, lw, name=label_name, Frame="All")
        self.memo(value, lw, self.y, w - lw, name=value_name, Frame="All")
        self.y += ROW

    def heading(self, text, w=W_P, size=11):
        self.memo(text, 0, self.y, w, ROW + 4, FontSize=size, FontStyle="Bold", Fill="#e6e6e6", Frame="All")
        self.y += ROW + 10


def paticka(n, w):
    return ('<Band Name="PageFooter%d" Kind="PageFooter" Top="3000" Height="20"><Memo Name="memStrana%d" '
            'Width="%d" Height="20" HAlign="Right" FontSize="8">Strana [Page#] z [TotalPages#]</Memo></Band>'
            % (n, n, w))


def page(name, n, band, w, landscape=False, visible=True):
    attrs = ' Orientation="Landscape"' if landscape else ""
    if not visible:
        attrs += ' Visible="0"'
    return ('<Page Name="%s"%s><Band Name="ReportTitle%d" Kind="ReportTitle" Height="%d">%s</Band>%s</Page>'
            % (name, attrs, n, band.y + 4, "\n".join(band.items), paticka(n, w)))


def list1(foreign):
    b = Band("M1_")
    b.memo("Výkaz autorizované obalové společnosti", 0, 0, W_P, 28, FontSize=14, FontStyle="Bold", HAlign="Center")
    b.y = 40
    b.heading("Identifikační údaje")
    b.row("Ohlašovací rok:", "[p1_Rok]")
    b.row("Ohlašované období:", "[p1_Obdobi]")
    b.row("Identifikátor AOS:", "[p1_AOS_ID]")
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
        for label, memo, var, boxes, zip_memo, zip_label in (
                ("PSČ:", "memPscOhlasovatel", "p1_VyrobcePsc", ("memPsc", 5), "memZipOhlasovatel", "ZIP"),
                ("IČZÚJ:", "memIcZujOhlasovatel", "p1_VyrobceZuj", ("memZuj", 6), "memStatOhlasovatel", "Stát")):
            b.memo(label, 0, b.y, 260, name=memo, Frame="All")
            for i in range(boxes[1]):
                b.memo("[%s]" % var, 266 + i * 22, b.y + 1, 18, ROW - 2, name="%s%d" % (boxes[0], i + 1),
                       Frame="All", HAlign="Center", CharIndex=i + 1)
            b.memo("[%s]" % var, 266 + boxes[1] * 22 + 10, b.y, W_P - 266 - boxes[1] * 22 - 10, name=zip_memo)
            b.y += ROW + 2
    b.y += 8
    b.row("Hlášení vyplnil:", "[p1_ZpracovatelVyplnil]")
    b.row("Telefon:", "[p1_ZpracovatelTel]")
    b.row("Fax:", "[p1_ZpracovatelFax]")
    b.row("E-mail:", "[p1_ZpracovatelMail]")
    b.row("Datum vyhotovení:", "[p1_DatumVyhotoveni]")
    b.row("Za správnost odpovídá:", "[p1_ZaSpravnostOdpovida]")
    b.y += 10
    b.memo("Údaje v tabulkách se uvádějí v tunách (t).", 0, b.y, W_P, FontSize=9)
    b.memo("Čísla lze uvádět s přesností na jedno desetinné místo.", 0, b.y + ROW, W_P, FontSize=9)
    b.y += 2 * ROW
    return page("Page1", 1, b, W_P)


def mrizka(b, strana, sloupce, prvni_sloupec, lw):
    cw = (W_L - lw) // len(sloupce)
    top = b.y
    b.memo("1", 0, top, lw, 14, FontSize=7, HAlign="Center", Frame="All", Fill="#e6e6e6")
    b.memo("Materiál", 0, top + 14, lw, 66, FontSize=8, FontStyle="Bold", Frame="All", VAlign="Center")
    for i, (_, _, nadpis) in enumerate(sloupce):
        left = lw + i * cw
        b.memo(str(prvni_sloupec + i), left, top, cw, 14, FontSize=7, HAlign="Center", Frame="All", Fill="#e6e6e6")
        b.memo(nadpis, left, top + 14, cw, 66, FontSize=6.5, FontStyle="Bold", Frame="All", HAlign="Center",
               VAlign="Center")
    b.y = top + 80
    for klic, _, popis in MRIZKA["materialy"]:
        b.memo(popis, 0, b.y, lw, ROW - 2, FontSize=8, Frame="All", name="memP%d_%s" % (strana, klic))
        for i, (_, vzor, _) in enumerate(sloupce):
            b.memo("[%s]" % jmeno(vzor, klic), lw + i * cw, b.y, cw, ROW - 2, FontSize=8, Frame="All",
                   HAlign="Right", name="memP%d_%s_%d" % (strana, klic, i + 1))
        b.y += ROW - 2


def list2():
    b = Band("M2_")
    b.heading("List 1: Obaly uvedené na trh nebo do oběhu a vzniklý obalový odpad (t)", w=W_L)
    mrizka(b, 2, MRIZKA["list1"], 2, 200)
    b.y += 16
    b.row("Seznam osob (přiložený soubor):", "[p2_SeznamOsob]", w=W_L, lw=300)
    b.row("Datum seznamu osob:", "[p2_Datum]", w=W_L, lw=300)
    return page("Page2", 2, b, W_L, landscape=True, visible=False)


def list3():
    b = Band("M3_")
    b.heading("List 2: Obalový odpad předaný k recyklaci, jinému využití nebo ke spálení s energetickým využitím (t)",
              w=W_L)
    mrizka(b, 3, MRIZKA["list2"], 11, 210)
    return page("Page3", 3, b, W_L, landscape=True, visible=False)


def list4():
    b = Band("M4_")
    b.heading("Poznámka")
    b.memo("[p4_Poznamka]", 0, b.y, W_P, ROW, Stretch=1, name="memPoznamka")
    b.y += ROW
    return page("Page4", 4, b, W_P, visible=False)


def promenne():
    kat = [("Page 1", ["p1_Rok", "p1_Obdobi", "p1_AOS_ID", "p1_VyrobceIco", "p1_VyrobceNazev", "p1_VyrobceUlice",
                       "p1_VyrobceObec", "p1_VyrobcePsc", "p1_VyrobceZuj", "p1_ZpracovatelVyplnil",
                       "p1_ZpracovatelTel", "p1_ZpracovatelFax", "p1_ZpracovatelMail", "p1_DatumVyhotoveni",
                       "p1_ZaSpravnostOdpovida"])]
    for klic, _, _ in MRIZKA["materialy"]:
        kat.append(("Page 2 " + klic, [jmeno(v, klic) for _, v, _ in MRIZKA["list1"]]))
    kat.append(("Page 2", ["p2_SeznamOsob", "p2_Datum"]))
    for klic, _, _ in MRIZKA["materialy"]:
        kat.append(("Page 3 " + klic, [jmeno(v, klic) for _, v, _ in MRIZKA["list2"]]))
    kat.append(("Page 4", ["p4_Poznamka"]))
    return "<Variables>%s</Variables>" % "".join(
        '<Category Name="%s">%s</Category>' % (c, "".join('<Variable Name="%s" Value="\'\'"/>' % n for n in names))
        for c, names in kat)


def sablona(foreign):
    return """<?xml version="1.0" encoding="UTF-8"?>
<Report Title="Výkaz autorizované obalové společnosti">
<Verze>1</Verze>
%s
<Page Name="Data" DataPage="1"/>
%s
%s
%s
%s
</Report>
""" % (promenne(), list1(foreign), list2(), list3(), list4())


if __name__ == "__main__":
    for name, foreign in (("repOBL_AOS2017.fr3", False), ("repOBL_AOS2019.fr3", True)):
        with open(name, "w", encoding="utf-8") as f:
            f.write(sablona(foreign))
