#!/usr/bin/env python3
"""Writes the template of the composting report (repKompost.fr3).

Run from this folder: python3 sablony_kompost.py.
"""
from xml.sax.saxutils import escape, quoteattr

from sablony_operatori import ROW, W, Page

KATEGORIE = [
    ("Hlavicka", ["Rok", "OrpKod", "OrpNazev", "List2Strana", "List2PocStran"]),
    ("Puvodce", ["puvIc", "puvNazev", "puvUlice", "puvObec", "puvPsc", "puvZuj", "puvOrp", "puvOkec", "puvPocProv",
                 "puvDatum", "proVyplnil", "proTel", "proFax", "proMail"]),
    ("Provozovna", ["proCislo", "proNazev", "proUlice", "proMisto", "proPsc", "proZuj", "proOrp", "proNuloveHlaseni",
                    "proSysAno", "proSysNe", "proProcObyv", "proPozn"]),
    ("Kaly", []),
    ("Skladka", []),
]


def promenne():
    out = []
    for cat, names in KATEGORIE:
        vs = "".join('<Variable Name="%s" Value="%s"/>' % (n, "0" if n == "List2PocStran" else "''")
                     for n in names)
        out.append('<Category Name="%s">%s</Category>' % (cat, vs))
    return "<Variables>%s</Variables>" % "".join(out)


def paticka(page):
    return ('<Band Name="PageFooter%d" Kind="PageFooter" Top="2000" Height="20">'
            '<Memo Name="memStrana%d" Width="%d" Height="20" HAlign="Right" FontSize="8">'
            'Strana č.[Page#] ze [TotalPages#]</Memo></Band>' % (page, page, W))


def bunky(p, prefix, cols, top, texts, **attrs):
    left = 0
    for i, (w, t) in enumerate(zip(cols, texts)):
        p.memo(t, left, top, w, name="%s%d" % (prefix, i + 1), Frame="All", **attrs)
        left += w


def list1():
    p = Page()
    p.memo("Hlášení o množství zpracovaných rostlinných zbytků", 0, 0, W, 26, FontSize=13, FontStyle="Bold",
           HAlign="Center")
    p.memo("Příloha č. 35 k vyhlášce č. 273/2021 Sb.", 0, 26, W, FontSize=9, HAlign="Center")
    p.y = 56
    p.heading("List č. 1 - Identifikace")
    p.row("Ohlašovací rok:", "[Rok]")
    p.row("Obecní úřad obce s rozšířenou působností:", "[OrpKod] [OrpNazev]")
    p.gap()
    p.heading("Provozovatel komunitní kompostárny", size=10)
    p.row("IČO:", "[puvIc]")
    p.row("Obchodní firma / název:", "[puvNazev]")
    p.row("Ulice, č.p.:", "[puvUlice]")
    p.row("Obec:", "[puvObec]")
    p.row("PSČ:", "[puvPsc]")
    p.row("ZÚJ:", "[puvZuj]")
    p.row("ORP:", "[puvOrp]")
    p.gap()
    p.heading("Komunitní kompostárna", size=10)
    p.row("IČP:", "[proCislo]")
    p.row("Název kompostárny:", "[proNazev]")
    p.row("Ulice kompostárny:", "[proUlice]")
    p.row("Obec kompostárny:", "[proMisto]")
    p.row("PSČ kompostárny:", "[proPsc]")
    p.row("ZÚJ kompostárny:", "[proZuj]")
    p.row("ORP kompostárny:", "[proOrp]")
    p.gap()
    p.heading("Kontaktní údaje", size=10)
    p.row("Hlášení vyplnil:", "[proVyplnil]")
    p.row("Telefon:", "[proTel]")
    p.row("Fax:", "[proFax]")
    p.row("E-mail:", "[proMail]")
    p.row("Datum vyplnění:", "[puvDatum]")
    p.memo("Poznámka:", 0, p.y, 300, Frame="All")
    p.memo("[proPozn]", 300, p.y, W - 300, Frame="All", Stretch=1)
    p.y += ROW + 10
    p.memo("Komunitní kompostárna pro obce:", 0, p.y, W, FontStyle="Bold")
    p.y += ROW + 2
    titul = '<Band Name="ReportTitle1" Kind="ReportTitle" Height="%d">%s</Band>' % (p.y, p.xml())
    obce = ('<Band Name="Child1" Kind="ReportSummary" Top="%d" Height="24">'
            '<SubReport Name="SubReport1" Width="%d" Height="20" Page="Page3"/></Band>' % (p.y + 10, W))
    return '<Page Name="Page1">%s%s%s</Page>' % (titul, obce, paticka(1))


def list2():
    p = Page("Memo2_")
    p.heading("List č. 2 - Hlášení množství")
    titul = '<Band Name="ReportTitle2" Kind="ReportTitle" Height="%d">%s</Band>' % (p.y, p.xml())
    cols = [110, 140, W - 250]
    h = Page("MemoH2_")
    bunky(h, "memHlavicka2_", cols, 0, ["Pořadové číslo", "Mnoźství (t)",
                                        "Z území obce (IČO, název obce, adresa obce, IČZÚJ obce)"],
          FontStyle="Bold", Fill="#e6e6e6", Height=32, VAlign="Center")
    d = Page("MemoD2_")
    bunky(d, "memKompost", cols, 0, ['[frsetKompost."ID"]', '[frsetKompost."MNOZSTVI"]',
                                     '[frsetKompost."PARTNER"]'], Stretch=1)
    return ('<Page Name="Page2">%s'
            '<Band Name="Header2" Kind="Header" Top="100" Height="32" ReprintOnNewPage="1">%s</Band>'
            '<Band Name="MasterData2" Kind="MasterData" Top="140" Height="20" DataSet="frsetKompost" '
            'StretchRow="1">%s</Band>%s</Page>' % (titul, h.xml(), d.xml(), paticka(2)))


def list3():
    cols = [400, 159, W - 559]
    h = Page("MemoH3_")
    bunky(h, "memHlavicka3_", cols, 0, ["  Obec", "IČZÚJ", "IČO"], FontStyle="Bold", Fill="#e6e6e6")
    d = Page("MemoD3_")
    bunky(d, "memObce", cols, 0, ['[frsetKompostObce."NAZEV"]', '[frsetKompostObce."ZUJ"]',
                                  '[frsetKompostObce."ICO"]'], Stretch=1)
    return ('<Page Name="Page3">'
            '<Band Name="Header3" Kind="Header" Top="0" Height="20">%s</Band>'
            '<Band Name="MasterData3" Kind="MasterData" Top="30" Height="20" DataSet="frsetKompostObce" '
            'StretchRow="1">%s</Band></Page>' % (h.xml(), d.xml()))


def kompost():
    return """<?xml version="1.0" encoding="UTF-8"?>
<Report Title="Hlášení o množství zpracovaných rostlinných zbytků">
<Verze>1</Verze>
%s
<Page Name="Data" DataPage="1"/>
%s
%s
%s
</Report>
""" % (promenne(), list1(), list2(), list3())


if __name__ == "__main__":
    with open("repKompost.fr3", "w", encoding="utf-8") as f:
        f.write(kompost())
