#!/usr/bin/env python3
"""Writes the templates of the take-back print forms into ../sablony: one file per layout variant. Run it again after changing the layout."""
import os
from xml.sax.saxutils import escape, quoteattr

W = 718  # printable width of A4 portrait with 10 mm margins, report units


class Sablona:
    def __init__(self):
        self.names = set()

    def memo(self, name, left, top, width, height, text, size=8, bold=False, frame=False, halign=None,
             valign="Center", extra=None, literal=False):
        assert name not in self.names, name
        self.names.add(name)
        a = {"Name": name, "Left": left, "Top": top, "Width": width, "Height": height,
             "FontName": "Arial", "FontSize": size, "VAlign": valign}
        if bold:
            a["FontStyle"] = "Bold"
        if frame:
            a["Frame"] = "All"
        if halign:
            a["HAlign"] = halign
        if literal:
            a["Literal"] = 1  # a label with brackets, no expression
        a.update(extra or {})
        attrs = " ".join("%s=%s" % (k, quoteattr(str(v))) for k, v in a.items())
        return "<Memo %s>%s</Memo>" % (attrs, escape(text))

    def checkbox(self, name, left, top, size=16):
        """A checked box, hidden: the form shows the one that applies."""
        assert name not in self.names, name
        self.names.add(name)
        return ('<CheckBox Name=%s Left="%d" Top="%d" Width="%d" Height="%d" Checked="1" Visible="0" '
                'Frame="All"/>' % (quoteattr(name), left, top, size, size))

    def boxes(self, prefix, left, top, var, indexes, size=18):
        out = []
        for i, ch in enumerate(indexes, 1):
            out.append(self.memo("%s%d" % (prefix, i), left + (i - 1) * size, top, size, size, "[%s]" % var,
                                 size=9, frame=True, halign="Center", extra={"CharIndex": ch}))
        return out


def band(name, kind, top, height, views, **extra):
    a = {"Name": name, "Kind": kind, "Top": top, "Height": height}
    a.update(extra)
    attrs = " ".join("%s=%s" % (k, quoteattr(str(v))) for k, v in a.items())
    return "<Band %s>%s</Band>" % (attrs, "".join(views))


def page(name, bands, **extra):
    a = {"Name": name}
    a.update(extra)
    attrs = " ".join("%s=%s" % (k, quoteattr(str(v))) for k, v in a.items())
    return "<Page %s>%s</Page>" % (attrs, "".join(bands))


P1_VARS = ["p1_Rok", "p1_TypVyrobce", "p1_VyrobceIco", "p1_VyrobceNazev", "p1_VyrobceUlice", "p1_VyrobceObec",
           "p1_VyrobcePsc", "p1_VyrobceZuj", "p1_VyrobceOrp", "p1_ZpracovatelVyplnil", "p1_ZpracovatelTel",
           "p1_ZpracovatelFax", "p1_ZpracovatelMail", "p1_DatumVyhotoveni", "p1_Poznamky", "p1_EvidCisloOsoby",
           "p1_EvidCisloProvozovatele"]

TAB1 = [
    ("Tab1UvedenoTrh", "Množství pneumatik uvedených na trh v tunách:"),
    (None, "Celkové množství zpětně odebraných pneumatik:"),
    ("Tab1OdberObec", "- obec"),
    ("Tab1OdberPrumysl", "- průmysl"),
    ("Tab1OdberObchod", "- obchod"),
    ("Tab1OdberCelkem", "Celkem"),
    ("Tab1OdberUroven", "Úroveň zpětného odběru (%)"),
    ("Tab1NakladaniSklad", "Množství odpadu převedené z minulého roku - převod ze skladu\nk 31. prosinci předchozího roku"),
    (None, "Způsob nakládání se zpětně odebranými pneumatikami:"),
    ("Tab1NakladaniOpetovnePouziti", "- opětovné použití (N8, N15)"),
    ("Tab1NakladaniMaterialoveVyuziti", "- materiálové využití (R3, R4, R5, R8, R11, N1, N7, N10, N17)"),
    ("Tab1NakladaniEnergetickeVyuziti", "- energetické využití (R1)"),
    ("Tab1NakladaniSpalovani", "- odstranění spalováním (D10)"),
    ("Tab1NakladaniJine", "- jiný způsob nakládání (N11, N12)"),
    ("Tab1NakladaniZustatek", "- zůstatek na skladu k 31. prosinci vykazovaného roku (R13, D15, N5)"),
]

PRILOHY = [
    "Seznam míst zpětného odběru odpadních pneumatik",
    "Seznam obcí, se kterými má provozovatel kolektivního systému uzavřenou písemnou smlouvu podle § 38 odst. 6 "
    "zákona o využití systému sběru a třídění komunálních odpadů stanovených obcí",
    "Oznámení změny údajů uvedených při zápisu do Seznamu povinných osob nebo čestné prohlášení, že nedošlo ke "
    "změnám těchto údajů.",
    "Seznam povinných osob, se kterými provozovatel kolektivního systému uzavřel smlouvu o společném plnění",
    "Přehled hospodaření provozovatele kolektivního systému ve struktuře výkazu zisku a ztráty podle zákona o "
    "účetnictví s uvedením nákladů a výnosů souvisejících se zajišťováním plnění povinností povinných osob, se "
    "kterými provozovatel kolektivního systému uzavřel smlouvu o společném plnění",
    "Jiné přílohy",
]


def hlavicka(s, titul, blok, nazev_popis, ico_boxes, prepinane_memo, datum=(1, 2, 4, 5, 9, 10),
             ulice="Ulice, č.p.:", ico_var="p1_VyrobceIco", zuj_var="p1_VyrobceZuj", rok_popis="Vykazovaný rok"):
    """Page 1 down to the date boxes: the title, the year and sheet counts, the reporting
    subject and who filled the report in. The views and the next free position."""
    m = s.memo
    v = []
    th = 26 if len(titul) < 80 else 44
    v.append(m("memTitul", 0, 0, W, th, titul, size=13, bold=True, halign="Center"))
    d = th - 26
    v.append(m("memRokPopis", 0, 34 + d, 110, 18, rok_popis, bold=True))
    v.append(m("memRok", 110, 34 + d, 60, 18, "[p1_Rok]", frame=True, halign="Center"))
    v.append(m("memListuPopis", 300, 34 + d, 190, 18, "Počet listů roční zprávy celkem", bold=True))
    v.append(m("memListu", 490, 34 + d, 40, 18, "[TotalPages#]", frame=True, halign="Center"))
    v.append(m("memListPopis", 600, 34 + d, 60, 18, "List č.", bold=True))
    v.append(m("memList", 660, 34 + d, 40, 18, "1", frame=True, halign="Center"))
    v.append(m("memBlokOsoba", 0, 62 + d, W, 18, blok, size=9,
               bold=True, extra={"Fill": "#e0e0e0", "Frame": "All"}))
    y = 86 + d
    v.append(m("memNazevPopis", 0, y, 270, 18, nazev_popis,
               extra={"WordWrap": 0}))
    v.append(m("memNazev", 270, y, W - 270, 18, "[p1_VyrobceNazev]", frame=True))
    y += 22
    v.append(m("memUlicePopis", 0, y, 110, 18, ulice))
    v.append(m("memUlice", 110, y, W - 110, 18, "[p1_VyrobceUlice]", frame=True))
    y += 22
    v.append(m("memObecPopis", 0, y, 110, 18, "Obec:"))
    v.append(m("memObec", 110, y, 330, 18, "[p1_VyrobceObec]", frame=True))
    v.append(m("memPscOhlasovatel", 460, y, 70, 18, "PSČ:"))
    v += s.boxes("memPsc", 530, y, "p1_VyrobcePsc", range(1, 6))
    if prepinane_memo:
        v.append(m("memZipOhlasovatel", 530, y, W - 530, 18, "[p1_VyrobcePsc]", frame=True,
                   extra={"Visible": 0}))
    y += 22
    v.append(m("memIcoPopis", 0, y, 110, 18, "IČO:"))
    v += s.boxes("memIco", 110, y, ico_var, range(1, ico_boxes + 1))
    v.append(m("memIcZujOhlasovatel", 460, y, 70, 18, "IČZÚJ:"))
    v += s.boxes("memZuj", 530, y, zuj_var, range(1, 7))
    if prepinane_memo:
        v.append(m("memStatOhlasovatel", 530, y, W - 530, 18, "[p1_VyrobceZuj]", frame=True,
                   extra={"Visible": 0}))
    y += 30
    v.append(m("memVyplnilPopis", 0, y, 110, 18, "Hlášení vyplnil:"))
    v.append(m("memVyplnil", 110, y, 250, 18, "[p1_ZpracovatelVyplnil]", frame=True))
    v.append(m("memTelPopis", 380, y, 70, 18, "Telefon:"))
    v.append(m("memTel", 450, y, W - 450, 18, "[p1_ZpracovatelTel]", frame=True))
    y += 22
    v.append(m("memMailPopis", 0, y, 110, 18, "E-mail:"))
    v.append(m("memMail", 110, y, 250, 18, "[p1_ZpracovatelMail]", frame=True))
    v.append(m("memFaxPopis", 380, y, 70, 18, "Fax:"))
    v.append(m("memFax", 450, y, W - 450, 18, "[p1_ZpracovatelFax]", frame=True))
    y += 22
    v.append(m("memDatumPopis", 0, y, 110, 18, "Datum vyhotovení:"))
    v += s.boxes("memDatum", 110, y, "p1_DatumVyhotoveni", datum)
    y += 22
    return v, y


TAB1_2015 = TAB1[:7] + [
    (None, "Způsob nakládání se zpětně odebranými pneumatikami:"),
    ("Tab1NakladaniSklad", "- převod ze skladu k 31. prosinci předchozího roku (C00)")] + TAB1[9:]

PRILOHY_2015 = [
    "Seznam míst zpětného odběru odpadních pneumatik",
    "Oznámení změny údajů uvedených při zápisu do Seznamu povinných osob nebo čestné prohlášení, že nedošlo ke "
    "změnám těchto údajů",
    "Seznam sdružených povinných osob",
    "Jiné přílohy",
]


def pneu(ico_boxes, prepinane_memo, r2015=False):
    s = Sablona()
    m = s.memo
    if r2015:
        v, y = hlavicka(s, "Roční zpráva o plnění povinnosti zpětného odběru pneumatik", "Povinná osoba",
                        "Povinná osoba:", ico_boxes, prepinane_memo, datum=(1, 2, 3, 4, 7, 8),
                        ulice="Ulice, č.p. :")
    else:
        v, y = hlavicka(s, "Roční zpráva o plnění povinnosti zpětného odběru pneumatik",
                        "Povinná osoba / Provozovatel kolektivního systému",
                        "Povinná osoba / provozovatel kolektivního systému:", ico_boxes, prepinane_memo)
    v.append(m("memPoznamkyPopis", 0, y, 110, 18, "Poznámky:", valign="Top"))
    v.append(m("memPoznamky", 110, y, W - 110, 54, "[p1_Poznamky]", frame=True, valign="Top"))
    y += 60
    if not r2015:
        v.append(m("memEvidOsobyPopis", 0, y, 330, 18, "Evidenční číslo povinné osoby - Seznam:"))
        v.append(m("memEvidOsoby", 330, y, W - 330, 18, "[p1_EvidCisloOsoby]", frame=True))
        y += 22
        v.append(m("memEvidProvPopis", 0, y, 330, 18,
                   "Evidenční číslo provozovatele kolektivního systému - Seznam:"))
        v.append(m("memEvidProv", 330, y, W - 330, 18, "[p1_EvidCisloProvozovatele]", frame=True))
        y += 32
    else:
        y += 10
    v.append(m("memTab1Titul", 0, y, 90, 18, "Tabulka č. 1" if r2015 else "Tabulka č. 1 –", size=9, bold=True))
    v.append(m("memTab1Popis", 90, y, W - 90, 18,
               "množství pneumatik uvedených na trh a způsob nakládání se zpětně odebranými pneumatikami", size=9,
               bold=True))
    y += 22
    lw, cw = 478, 120
    v.append(m("memTab1Hlava0", 0, y, lw, 18, "", frame=True))
    v.append(m("memTab1Hlava1", lw, y, cw, 18, "(tuny)", frame=True, halign="Center", bold=True))
    v.append(m("memTab1Hlava2", lw + cw, y, cw, 18, "(tuny)", frame=True, halign="Center", bold=True))
    y += 18
    col2 = {"Tab1NakladaniSklad", "Tab1NakladaniOpetovnePouziti", "Tab1NakladaniMaterialoveVyuziti",
            "Tab1NakladaniEnergetickeVyuziti", "Tab1NakladaniSpalovani", "Tab1NakladaniJine",
            "Tab1NakladaniZustatek"}
    for i, (var, label) in enumerate(TAB1_2015 if r2015 else TAB1):
        h = 30 if "\n" in label else 18
        v.append(m("memTab1Radek%d" % i, 0, y, lw, h, label, frame=True, bold=var is None))
        left = lw + cw if var in col2 else lw
        if var:
            v.append(m("mem%s" % var, left, y, cw, h, "[%s]" % var, frame=True, halign="Right"))
        v.append(m("memTab1Prazdna%d" % i, lw + cw if left == lw else lw, y, cw, h, "", frame=True))
        y += h
    p1 = page("Page1", [band("ReportTitle1", "ReportTitle", 0, y + 4, v)])

    # Page 2: table 2.
    hv = [m("memP2Titul", 0, 0, 90, 18, "Tabulka č. 2", size=9, bold=True),
          m("memP2Popis", 90, 0, 300, 18, ("- " if r2015 else "– ") + "způsob nakládání s odpadními pneumatikami",
            size=9, bold=True),
          m("memP2IcoPopis", 0, 22, 40, 18, "IČO:")]
    hv += s.boxes("memP2Ico", 40, 22, "p1_VyrobceIco", range(1, 9))
    hv.append(m("memP2ZujPopis", 220, 22, 50, 18, "IČZÚJ:"))
    hv += s.boxes("memP2Zuj", 270, 22, "p1_VyrobceZuj", range(1, 7))
    hv.append(m("memP2ListPopis", 600, 22, 60, 18, "List č.", bold=True))
    hv.append(m("memP2List", 660, 22, 40, 18, "[Page#]", frame=True, halign="Center"))
    c = [(0, 100), (100, 130), (230, W - 230)]
    heads = ["Způsob\nnakládání:", "Předané množství [t]:", "Partner\nIČO, provoz, název,\nulice, č.p.\nIČZÚJ, obec, psč"]
    colv = []
    for i, ((left, width), text) in enumerate(zip(c, heads)):
        colv.append(m("memP2Hlava%d" % (i + 1), left, 0, width, 58, text, bold=True, frame=True, halign="Center",
                      literal="[" in text))
        colv.append(m("memP2Cislo%d" % (i + 1), left, 58, width, 16, str(i + 1), frame=True, halign="Center"))
    fields = ["ZPUSOBNAKL", "MNOZSTVI", "PARTNER"]
    dv = []
    for (left, width), f in zip(c, fields):
        dv.append(m("memTab2%s" % f, left, 0, width, 18, '[frxSetOdpPneuTab2."%s"]' % f, frame=True,
                    halign="Right" if f == "MNOZSTVI" else ("Center" if f == "ZPUSOBNAKL" else "Left"),
                    valign="Top", extra={"Stretch": 1}))
    p2 = page("Page2", [
        band("PageHeader2", "PageHeader", 0, 44, hv),
        band("Header2", "Header", 50, 74, colv, ReprintOnNewPage=1),
        band("MasterData2", "MasterData", 130, 18, dv, DataSet="frxSetOdpPneuTab2", StretchRow=1),
    ])

    # Page 3: table 3.
    v3 = [m("memP3Titul", 0, 0, 90, 18, "Tabulka č. 3" if r2015 else "Tabulka č. 3 –", size=9, bold=True),
          m("memP3Popis", 90, 0, 400, 18,
            "Přehled požadovaných příloh" if r2015 else "Přehled samostatných příloh roční zprávy", size=9,
            bold=True),
          m("memP3ListPopis", 600, 0, 60, 18, "List č.", bold=True),
          m("memP3List", 660, 0, 40, 18, "[Page#]", frame=True, halign="Center")]
    y = 26
    c3 = [(0, 318), (318, 200), (518, 200)]
    for (left, width), text, n in zip(c3, ["Příloha", "Webová adresa (URL)", "Dokument"], range(3)):
        v3.append(m("memP3Hlava%d" % (n + 1), left, y, width, 18, text, bold=True, frame=True, halign="Center"))
    y += 18
    for n, text in enumerate(PRILOHY_2015 if r2015 else PRILOHY, 1):
        h = max(18, -(-len(text) // 44) * 11 + 8)
        v3.append(m("memP3Priloha%d" % n, 0, y, 318, h, "%d %s" % (n, text), frame=True))
        v3.append(m("memP3Url%d" % n, 318, y, 200, h, "[Tab3_Priloha%d_URL]" % n, frame=True))
        v3.append(m("memP3Soubor%d" % n, 518, y, 200, h, "[Tab3_Priloha%d_Soubor]" % n, frame=True))
        y += h
    y += 10
    v3.append(m("memP3KomentarPopis", 0, y, 160, 18, "Komentář:", valign="Top"))
    v3.append(m("memP3Komentar", 160, y, W - 160, 54, "[Tab3_Komentar]", frame=True, valign="Top"))
    y += 60
    if not r2015:
        v3.append(m("memP3SamostatnaPopis", 0, y, 200, 18, "Samostatná příloha ročních zpráv:"))
        v3.append(m("memP3Samostatna", 200, y, W - 200, 18, "[Tab3_SamostatnaPriloha]", frame=True))
        y += 22
    p3 = page("Page3", [band("ReportTitle3", "ReportTitle", 0, y, v3)])

    def cat(name, names):
        return '<Category Name=%s>%s</Category>' % (
            quoteattr(name), "".join('<Variable Name=%s Value="\'\'"/>' % quoteattr(n) for n in names))

    tab3 = []
    for n in range(1, 5 if r2015 else 7):
        tab3 += ["Tab3_Priloha%d_URL" % n, "Tab3_Priloha%d_Soubor" % n]
    tab3 += ["Tab3_Komentar"] + ([] if r2015 else ["Tab3_SamostatnaPriloha"])
    p1vars = [n for n in P1_VARS if not (r2015 and n.startswith("p1_Evid"))]
    variables = "<Variables>%s%s%s</Variables>" % (
        cat("Page 1", p1vars), cat("Tab 1", [t for t, _ in TAB1 if t]), cat("Tab3", tab3))
    data = page("Data", [], DataPage=1)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<Report Title="Roční zpráva o plnění povinnosti zpětného odběru pneumatik">\n'
            "<Verze>1</Verze>\n%s\n%s\n%s\n%s\n%s\n</Report>\n" % (variables, data, p1, p2, p3))



VOZ_TITUL = ("Roční zpráva výrobce a akreditovaného zástupce vybraných vozidel o dosažení cílů stanovených v "
             "§ 37 odst. 7 písm. b) zákona o odpadech")

VOZ_TAB1 = [
    ("Množství vybraných vozidel uvedených na trh", "MNOZSTVITRH"),
    ("Celkem sebraných vybraných autovraků", "SBERCELKEM"),
    ("- z toho zpracováno v ČR", "SBERCR"),
    ("- z toho přepraveno do členského státu EU z ČR", "SBEREU"),
    ("- z toho vyvezeno do státu, který není členským státem EU", "SBERNEEU"),
]
VOZ_NAKLADANI = [
    ("Převod ze skladu", "NAKLADANISKLAD_T"),
    ("Opětovné použití", "NAKLADANIPOUZITI_T"),
    ("Materiálové využití", "NAKLADANIMATERIAL_T"),
    ("Energetické využití", "NAKLADANIENERGIE_T"),
    ("Odstranění", "NAKLADANIODSTRANENI_T"),
    ("Zůstatek na skladu k 31. prosinci vykazovaného roku", "NAKLADANIZUSTATEK_T"),
]


def voz(ico_boxes, prepinane_memo, datum=(1, 2, 4, 5, 9, 10)):
    s = Sablona()
    m = s.memo
    v, y = hlavicka(s, VOZ_TITUL, "Výrobce / Akreditovaný zástupce", "Výrobce / akreditovaný zástupce:",
                    ico_boxes, prepinane_memo, datum, rok_popis="Vykazovaný rok:")
    y += 8
    for i, (name, label) in enumerate([("chkBoxVyrobce", "Výrobce"), ("chkBoxZastupce", "Akreditovaný zástupce")]):
        left = 110 + i * 200
        v.append(m("memRamecek%d" % (i + 1), left, y, 16, 16, "", frame=True))
        v.append(s.checkbox(name, left, y))
        v.append(m("memPopisVolby%d" % (i + 1), left + 22, y, 170, 16, label))
    y += 24
    p1 = page("Page1", [band("ReportTitle1", "ReportTitle", 0, y, v)])

    ds1, ds2 = "frxSetOdpVozTab1", "frxSetOdpVozTab2"
    hv = [m("memP2ListPopis", 600, 0, 60, 18, "List č.", bold=True),
          m("memP2List", 660, 0, 40, 18, "[Page#]", frame=True, halign="Center")]
    mv = [m("memZnackaPopis", 0, 0, 110, 18, "Výrobní značka:", bold=True),
          m("memZnacka", 110, 0, 300, 18, '[%s."ZNACKA"]' % ds1, frame=True),
          m("memPoradiPopis", 430, 0, 110, 18, "Pořadové číslo:", bold=True),
          m("memPoradi", 540, 0, 60, 18, '[%s."TAB1_ID"]' % ds1, frame=True, halign="Center"),
          m("memP2IcoPopis", 0, 22, 110, 18, "IČO:")]
    mv += s.boxes("memP2Ico", 110, 22, "p1_VyrobceIco", range(1, ico_boxes + 1))
    y = 48
    lw, cw = 478, 120
    mv.append(m("memT1Hlava0", 0, y, lw, 18, "Tabulka č. 1 Způsoby nakládání s vybranými autovraky v ČR", frame=True,
                bold=True))
    mv.append(m("memT1Hlava1", lw, y, cw, 18, "ks", frame=True, bold=True, halign="Center"))
    mv.append(m("memT1Hlava2", lw + cw, y, cw, 18, "t", frame=True, bold=True, halign="Center"))
    y += 18
    for label, f in VOZ_TAB1:
        mv.append(m("memT1%sPopis" % f, 0, y, lw, 18, label, frame=True))
        mv.append(m("memT1%sKs" % f, lw, y, cw, 18, '[%s."%s_KS"]' % (ds1, f), frame=True, halign="Right"))
        mv.append(m("memT1%sT" % f, lw + cw, y, cw, 18, '[%s."%s_T"]' % (ds1, f), frame=True, halign="Right"))
        y += 18
    mv.append(m("memT1Nakladani", 0, y, W, 18, "Způsob nakládání (t):", frame=True, bold=True))
    y += 18
    for label, f in VOZ_NAKLADANI:
        mv.append(m("memT1%sPopis" % f, 0, y, lw + cw, 18, label, frame=True))
        mv.append(m("memT1%s" % f, lw + cw, y, cw, 18, '[%s."%s"]' % (ds1, f), frame=True, halign="Right"))
        y += 18
    y += 4
    mv.append(m("memDalsiPopis", 0, y, 110, 18, "Další sdělení:", valign="Top"))
    mv.append(m("memDalsi", 110, y, W - 110, 18, '[%s."DALSISDELENI"]' % ds1, frame=True, valign="Top",
                extra={"Stretch": 1}))
    y += 26
    c = [(0, 238), (238, 120), (358, 120), (478, 120), (598, 120)]
    heads = ["Země vývozu", "Celková hmotnost", "Materiálové využití", "Energetické využití", "Odstranění"]
    dh = [m("memT2Titul", 0, 0, W, 18, "Tabulka č. 2", bold=True),
          m("memT2Mnozstvi", 238, 18, W - 238, 16, "Množství (t)", frame=True, bold=True, halign="Center")]
    for i, ((left, width), text) in enumerate(zip(c, heads)):
        dh.append(m("memT2Hlava%d" % (i + 1), left, 34 if i else 18, width, 16 if i else 32, text, frame=True,
                    bold=True, halign="Center"))
    dv = []
    for (left, width), f in zip(c, ["ZEME", "HMOTNOST", "MVYUZITI", "EVYUZITI", "ODSTRANENI"]):
        dv.append(m("memT2%s" % f, left, 0, width, 18, '[%s."%s"]' % (ds2, f), frame=True,
                    halign="Left" if f == "ZEME" else "Right"))
    p2 = page("Page2", [
        band("PageHeader2", "PageHeader", 0, 22, hv),
        band("MasterData2", "MasterData", 30, y, mv, DataSet=ds1, StartNewPage=1),
        band("Header2", "Header", 30 + y + 2, 52, dh, DataBand="DetailData2"),
        band("DetailData2", "DetailData", 30 + y + 60, 18, dv, DataSet=ds2),
    ])

    def cat(name, names):
        return '<Category Name=%s>%s</Category>' % (
            quoteattr(name), "".join('<Variable Name=%s Value="\'\'"/>' % quoteattr(n) for n in names))

    variables = "<Variables>%s</Variables>" % cat("Page 1", [n for n in P1_VARS if not n.startswith(
        ("p1_Poznamky", "p1_Evid"))])
    data = page("Data", [], DataPage=1)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<Report Title=%s>\n<Verze>1</Verze>\n%s\n%s\n%s\n%s\n'
            '</Report>\n' % (quoteattr(VOZ_TITUL), variables, data, p1, p2))



EL_TITUL = "Roční zpráva o plnění povinnosti zpětného odběru elektrozařízení a odděleného sběru elektroodpadů"

EL_TAB2 = [
    ("MNOZSTVI_POVINNOST", "Množství elektrozařízení, na které se vztahuje povinnost zpětného odběru"),
    ("ODBER_CELKEM", "Zpětně odebraná elektrozařízení celkem"),
    ("ODBER_DVORY", "- na sběrných dvorech"),
    ("ODBER_PRODEJCI", "- u posledních prodejců"),
    ("ODBER_JINY", "- jiným způsobem"),
    ("SBER_CELKEM", "Odděleně sebrané elektroodpady celkem"),
    ("SBER_DVORY", "- na sběrných dvorech"),
    ("SBER_PRODEJCI", "- u posledních prodejců"),
    ("SBER_UZIVATELE", "- u konečných uživatelů"),
    ("SBER_JINY", "- jiným způsobem"),
    ("NAKLADANI_CELKEM", "Způsob nakládání s elektroodpady celkem"),
    ("NAKLADANI_POUZITI", "- opětovné použití elektrozařízení"),
    ("NAKLADANI_MVYUZITI", "- materiálové využití"),
    ("NAKLADANI_EVYUZITI", "- energetické využití"),
    ("NAKLADANI_ODSTRANENI", "- odstranění"),
    ("NAKLADANI_SPALOVANI", "- odstranění spalováním"),
    ("NAKLADANI_JINY", "- jiný způsob nakládání"),
    ("NAKLADANI_SKLAD", "Množství odpadu převedené z minulého roku"),
    ("NAKLADANI_ZUSTATEK", "Zůstatek na skladu ke dni 31. prosince vykazovaného roku"),
]
EL_VYVOZ = [
    ("NAKLADANI_VYVOZEU_MAT", "Vývoz do EU - materiálové využití"),
    ("NAKLADANI_VYVOZEU_OPET", "Vývoz do EU - opětovné použití"),
    ("NAKLADANI_VYVOZNEEU_MAT", "Vývoz mimo EU - materiálové využití"),
    ("NAKLADANI_VYVOZNEEU_OPET", "Vývoz mimo EU - opětovné použití"),
]
EL_VYVOZ_2018 = [
    ("NAKLADANI_VYVOZEU", "Vývoz do zemí Evropské unie"),
    ("NAKLADANI_VYVOZNEEU", "Vývoz mimo země Evropské unie"),
]
EL_PRILOHY = [
    "Čestné prohlášení", "Příloha s popisem změn", "Příloha s uvedením hospodaření",
    "Doklad o zárukách", "Příloha s popisem způsobu", "Seznam výrobců", "Seznam provozovatelů", "Jiné přílohy",
]


def el(r2018, prepinane_memo, r2016=False, datum=(1, 2, 4, 5, 9, 10)):
    s = Sablona()
    m = s.memo
    skupiny = (["1", "2", "3", "4a", "4b", "5", "5a", "6", "7", "8", "9", "10"] if r2018
               else ["1", "2", "3", "4a", "4b", "5", "6"])
    v, y = hlavicka(s, EL_TITUL, "Výrobce / Provozovatel kolektivního systému",
                    "Výrobce / provozovatel kolektivního systému:", 8 if r2016 else 10, prepinane_memo, datum)
    if r2016:
        v.append(m("memZaSpravnostPopis", 0, y, 110, 18, "Za správnost:"))
        v.append(m("memZaSpravnost", 110, y, 250, 18, "[p1_ZaSpravnost]", frame=True))
        v.append(m("memCzNacePopis", 380, y, 70, 18, "CZ-NACE:"))
        v.append(m("memCzNace", 450, y, W - 450, 18, "[p1_VyrobceCzNace]", frame=True))
        y += 22
    v.append(m("memTypVyrobce", 0, y, 330, 18, "[p1_TypVyrobce]"))
    v += s.boxes("memEvid", 330, y, "p1_VyrobceEvidCislo", range(1, 13))
    y += 22
    v.append(m("memOrpPopis", 0, y, 330, 18, "Kód ORP:"))
    v += s.boxes("memOrp", 330, y, "p1_VyrobceOrp", range(1, 5))
    y += 30
    v.append(m("memTab1Titul", 0, y, 90, 18, "Tabulka č. 1", size=9, bold=True))
    v.append(m("memTab1Nazev", 90, y, W - 90, 18, "Výrobky uvedné na trh v ČR za vykazovaný rok", size=9, bold=True))
    y += 20
    gw, cw, vw = 56, 30, 79
    heads = ["Vlastní výroba", "Dovoz", "Vývoz", "Uvedeno na trh v ČR"]
    v.append(m("memTab1HSkupina", 0, y, gw, 32, "Skupina", frame=True, bold=True, halign="Center"))
    v.append(m("memTab1HVybrana", gw, y, cw, 32, "Vybr.", frame=True, bold=True, halign="Center"))
    for i, h in enumerate(heads):
        left = gw + cw + i * 2 * vw
        v.append(m("memTab1H%d" % i, left, y, 2 * vw, 16, h, frame=True, bold=True, halign="Center"))
        v.append(m("memTab1H%dT" % i, left, y + 16, vw, 16, "t", frame=True, bold=True, halign="Center"))
        v.append(m("memTab1H%dKs" % i, left + vw, y + 16, vw, 16, "ks", frame=True, bold=True, halign="Center"))
    y += 32
    for kod in skupiny:
        v.append(m("memTab1Sk%s" % kod, 0, y, gw, 18, kod + ".", frame=True, halign="Center"))
        v.append(m("memTab1Ram%s" % kod, gw, y, cw, 18, "", frame=True))
        v.append(s.checkbox("chkBox%s" % kod, gw + 7, y + 1))
        for i, f in enumerate(["VlastniVyroba", "Dovoz", "Vyvoz", "Trh"]):
            left = gw + cw + i * 2 * vw
            v.append(m("memTab1Sk%s%sT" % (kod, f), left, y, vw, 18, "[Tab1Sk%s%sT]" % (kod, f), frame=True,
                       halign="Right"))
            v.append(m("memTab1Sk%s%sKs" % (kod, f), left + vw, y, vw, 18, "[Tab1Sk%s%sKs]" % (kod, f),
                       frame=True, halign="Right"))
        y += 18
    p1 = page("Page1", [band("ReportTitle1", "ReportTitle", 0, y + 4, v)])

    d2, d3, d4 = "frxSetOdpElTab2", "frxSetOdpElTab3", "frxSetOdpElTab4"
    hv = [m("memP2ListPopis", 600, 0, 60, 18, "List č.", bold=True),
          m("memP2List", 660, 0, 40, 18, "[Page#]", frame=True, halign="Center")]
    mv = [m("memTab2Titul", 0, 0, 90, 18, "Tabulka č. 2", size=9, bold=True),
          m("memTab2Nazev", 90, 0, W - 90, 18, "Způsoby nakládání s elektrozařízeními a elektroodpady", size=9,
            bold=True),
          m("memTab2SkupinaPopis", 200, 20, 60, 18, "Skupina:", bold=True),
          m("memTab2Skupina", 260, 20, 50, 18, '[%s."SKUPINA"]' % d2, frame=True, halign="Center"),
          m("memTab2ListuPopis", 420, 20, 200, 18, "Počet listů tabulky č. 3", bold=True),
          m("memTab2Listu", 620, 20, 40, 18, '[%s."POCET_STRANEK_TAB3"]' % d2, frame=True, halign="Center")]
    y = 42
    lw, cw = 478, 120
    mv.append(m("memTab2H0", 0, y, lw, 16, "", frame=True))
    mv.append(m("memTab2H1", lw, y, cw, 16, "t", frame=True, bold=True, halign="Center"))
    mv.append(m("memTab2H2", lw + cw, y, cw, 16, "ks", frame=True, bold=True, halign="Center"))
    y += 16
    for f, label in EL_TAB2 + (EL_VYVOZ_2018 if r2018 else EL_VYVOZ):
        mv.append(m("memTab2%sPopis" % f, 0, y, lw, 15, label, frame=True, bold=not label.startswith("-")))
        mv.append(m("memTab2%sT" % f, lw, y, cw, 15, '[%s."%s_T"]' % (d2, f), frame=True, halign="Right"))
        mv.append(m("memTab2%sKs" % f, lw + cw, y, cw, 15, '[%s."%s_KS"]' % (d2, f), frame=True, halign="Right"))
        y += 15
    mv.append(m("memTab2PoznamkaPopis", 0, y + 4, 110, 18, "Poznámka:", valign="Top"))
    mv.append(m("memTab2Poznamka", 110, y + 4, W - 110, 18, '[%s."POZNAMKA"]' % d2, frame=True, valign="Top",
                extra={"Stretch": 1}))
    y += 28
    cols = [("TAB3_ID", "Pořadové číslo", 50), ("ODP_KATALOG", "Katalogové číslo odpadu", 70),
            ("ODP_KATEGORIE", "Kategorie", 50), ("ODP_NAZEV", "Název odpadu", 140),
            ("MNOZSTVI", "Množství (t)", 80), ("ZPUSOBNAKL", "Způsob nakládání", 55)]
    cols += [("PARTNER", "Partner", 273 if r2018 else 233)]
    if not r2018:
        cols += [("UCEL_VYUZITI", "Účel využití", 40)]
    dh = [m("memTab3Titul", 0, 0, W, 18, "Tabulka č. 3 - Údaje o způsobech nakládání s elektroodpady", size=9,
            bold=True)]
    dv = []
    left = 0
    for f, h, w in cols:
        dh.append(m("memTab3H%s" % f, left, 18, w, 44, h, frame=True, bold=True, halign="Center"))
        dv.append(m("memTab3%s" % f, left, 0, w, 16, '[%s."%s"]' % (d3, f), frame=True,
                    halign="Right" if f == "MNOZSTVI" else "Left", valign="Top", extra={"Stretch": 1}))
        left += w
    p2 = page("Page2", [
        band("PageHeader2", "PageHeader", 0, 22, hv),
        band("MasterData2", "MasterData", 30, y, mv, DataSet=d2, StartNewPage=1),
        band("Header3", "Header", 30 + y + 2, 64, dh, DataBand="DetailData3"),
        band("DetailData3", "DetailData", 30 + y + 70, 16, dv, DataSet=d3, StretchRow=1),
    ])

    c4 = [("SKUPINA", "Skupina", 62), ("ODBER", "Celkové množství zpracovaných elektroodpadů (t)", 110),
          ("VYUZITI_P", "Využití (%)", 91), ("VYUZITI_T", "Využití (t)", 91),
          ("POUZITI_P", "Opětovné použití (%)", 91), ("POUZITI_T", "Opětovné použití (t)", 91),
          ("MATVYUZITI_P", "Materiálové využití (%)", 91), ("MATVYUZITI_T", "Materiálové využití (t)", 91)]
    h4 = [m("memTab4Titul", 0, 0, 90, 18, "Tabulka č. 4", size=9, bold=True),
          m("memTab4Nazev", 90, 0, 330, 18, "Plnění povinností podle § 37m odst. 3 zákona", size=9, bold=True),
          m("memTab4ListuPopis", 420, 0, 200, 18, "Počet listů tabulky č. 4", bold=True),
          m("memTab4Listu", 620, 0, 40, 18, "[tab4_totalpages]", frame=True, halign="Center")]
    d4v = []
    left = 0
    for f, h, w in c4:
        h4.append(m("memTab4H%s" % f, left, 22, w, 44, h, frame=True, bold=True, halign="Center"))
        d4v.append(m("memTab4%s" % f, left, 0, w, 16, '[%s."%s"]' % (d4, f), frame=True,
                     halign="Center" if f == "SKUPINA" else "Right"))
        left += w
    p3 = page("Page3", [
        band("Header4", "Header", 0, 66, h4, DataBand="MasterData4"),
        band("MasterData4", "MasterData", 70, 16, d4v, DataSet=d4),
    ])

    v5 = [m("memTab5Titul", 0, 0, 90, 18, "Tabulka č. 5", size=9, bold=True),
          m("memTab5Nazev", 90, 0, W - 90, 18, "Přehled samostatných příloh roční zprávy", size=9, bold=True),
          m("memTab5H1", 0, 22, 318, 18, "Příloha", frame=True, bold=True, halign="Center"),
          m("memTab5H2", 318, 22, 400, 18, "Dokument", frame=True, bold=True, halign="Center")]
    y = 40
    for n, text in enumerate(EL_PRILOHY, 1):
        v5.append(m("memTab5Priloha%d" % n, 0, y, 318, 18, "%d %s" % (n, text), frame=True))
        v5.append(m("memTab5Soubor%d" % n, 318, y, 400, 18, "[Tab8_Priloha%d_soubor]" % n, frame=True))
        y += 18
    p4 = page("Page4", [band("ReportTitle5", "ReportTitle", 0, y, v5)])

    def cat(name, names):
        return '<Category Name=%s>%s</Category>' % (
            quoteattr(name), "".join('<Variable Name=%s Value="\'\'"/>' % quoteattr(n) for n in names))

    p1vars = [n for n in P1_VARS if not n.startswith(("p1_Poznamky", "p1_Evid"))] + ["p1_VyrobceEvidCislo"]
    if r2016:
        p1vars += ["p1_ZaSpravnost", "p1_VyrobceCzNace"]
    tab1 = []
    for kod in skupiny:
        for f in ["VlastniVyroba", "Dovoz", "Vyvoz", "Trh"]:
            tab1 += ["Tab1Sk%s%sT" % (kod, f), "Tab1Sk%s%sKs" % (kod, f)]
    cats = cat("Page 1", p1vars) + cat("Tab 1", tab1)
    for kod in skupiny:
        cats += cat("Sk%s Tab 2" % kod, ["Sk%sTab2MnozstviPovinnostT" % kod, "Sk%sTab2MnozstviPovinnostKs" % kod])
    cats += cat("Tab 4", ["tab4_totalpages"]) + cat("Tab 5", ["Tab8_Priloha%d_soubor" % n for n in range(1, 9)])
    data = page("Data", [], DataPage=1)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<Report Title=%s>\n<Verze>1</Verze>\n<Variables>%s</Variables>\n'
            '%s\n%s\n%s\n%s\n%s\n</Report>\n' % (quoteattr(EL_TITUL), cats, data, p1, p2, p3, p4))



BAT_TITUL = "Roční zpráva o plnění povinnosti zpětného odběru a odděleného sběru baterií a akumulátorů"

BAT_TAB2 = [
    ("p1_Sk1PriAlkalicke", "Skupina 1 - primární: alkalické"), ("p1_Sk1PriZinkove", "- zinkové"),
    ("p1_Sk1PriLithiove", "- lithiové"), ("p1_Sk1PriKnoflikove", "- knoflíkové"), ("p1_Sk1PriJine", "- jiné"),
    ("p1_Sk1PriCelkem", "- primární celkem"), ("p1_Sk1SekNiklKadmium", "Skupina 1 - sekundární: nikl-kadmiové"),
    ("p1_Sk1SekNiklMetal", "- nikl-metalhydridové"), ("p1_Sk1SekLiIOn", "- Li-Ion, Li-Pol"),
    ("p1_Sk1SekOlovene", "- olověné"), ("p1_Sk1SekJine", "- jiné"), ("p1_Sk1SekCelkem", "- sekundární celkem"),
    ("p1_Sk1Celkem", "Skupina 1 celkem"), ("p1_Sk2Olovene", "Skupina 2: olověné"),
    ("p1_Sk2NiklKadmium", "- nikl-kadmiové"), ("p1_Sk2NiklMetalhydrid", "- nikl-metalhydridové"),
    ("p1_Sk2LiIonLiPol", "- Li-Ion, Li-Pol"), ("p1_Sk2Jine", "- jiné"), ("p1_Sk2Celkem", "Skupina 2 celkem"),
    ("p1_Sk3Olovene", "Skupina 3: olověné"), ("p1_Sk3Jine", "- jiné"), ("p1_Sk3Celkem", "Skupina 3 celkem"),
]
BAT_TAB4 = [
    ("Tab4Obce", "Zpětně odebráno nebo odděleně sebráno - od obcí"), ("Tab4Prodejce", "- u posledních prodejců"),
    ("Tab4JinyZpusob", "- jiným způsobem zajištění"), ("Tab4Elektrozarizeni", "- od zpracovatelů elektrozařízení"),
    ("Tab4Autovraky", "- od zpracovatelů autovraků"), ("Tab4Celkem", "Celkem"), ("Tab4ZtohoPb", "z toho olověné"),
    ("Tab4ZtohoNiCd", "z toho nikl-kadmiové"), ("Tab4ZtohoNiMh", "z toho nikl-metalhydridové"),
    ("Tab4ZtohoLiOn", "z toho Li-Ion, Li-Pol"), ("Tab4ZtohoJine", "z toho jiné"),
    ("Tab4Sklad", "Převod ze skladu"), ("Tab4MaterialoveVyuziti", "Způsob nakládání - materiálové využití"),
    ("Tab4EnergetickeVyuziti", "- energetické využití"), ("Tab4Odstraneni", "- odstranění"),
    ("Tab4Spalovani", "- spalování"), ("Tab4Zustatek", "- na skladu"), ("Tab4VyvozEU", "- vývoz do EU"),
    ("Tab4VyvozMimoEU", "- vývoz mimo EU"),
]
BAT_TITUL_STARY = "Roční zpráva o plnění povinností zpětného odběru\na odděleného sběru baterií a akumulátorů"
BAT_SKUPINY = {"p1_Sk1PriAlkalicke": "Skupina 1: Přenosné baterie nebo akumulátory",
               "p1_Sk2Olovene": "Skupina 2: Průmyslové baterie nebo akumulátory",
               "p1_Sk3Olovene": "Skupina 3: automobilové baterie nebo akumulátory"}
BAT_PRILOHY = [
    "Seznam míst zpětného odběru nebo odděleného sběru a odkaz na jeho uveřejnění samostatně pro každou skupinu "
    "baterií nebo akumulátorů",
    "Seznam obcí, se kterými má výrobce uzavřenou písemnou smlouvu podle § 31g odst.2 písm. b) zákona v případě "
    "přenosných baterií nebo akumulátorů",
    "Doložení podmínky dostupnosti míst zpětného odběru v obcích podle § 31g odst. 2 písm.a) zákona v případě "
    "přenosných baterií nebo akumulátorů",
    "Popis změn údajů zapsaných v Seznamu výrobců nebo prohlášení, že ke změnám nedošlo",
    "Doklad o vývozu přenosných baterií jinou osobou po jejich uvedení na trh",
    "Finanční výkaz provozovatele kolektivního systému za výrobce, pro které zajišťuje plnění povinností",
    "Žádost o použití peněžních prostředků z účelově vázaného bankovního účtu",
    "Jiné přílohy",
]
# The caption of each group on the pages of its tables 4, 5 and 6.
BAT_NAZVY_SKUPIN = {1: "skupina 1 - přenosné baterie a akumulátory", 2: "skupina 2 - průmyslové baterie a akumulátory",
                    3: "skupina 3 - automobilové baterie a akumulátory"}
BAT_TYPY = ["Typ 1 - olověné", "Typ 2 - nikl-kadmiové", "Typ 3 - kadmium", "Typ 4 - ostatní"]


def bat(prepinane_memo, ico_boxes=10, samostatna="Samostatná příloha roční zprávy:", dosazena=(1,), stara=False,
        r2015=False):
    """stara: the layout of the 2016 and 2017 editions (their titles, group captions and
    the subjects of the table-8 annexes). r2015: twelve pages, table 2 on page 1, table 3
    with table 4 of group 1, the 2015 names of the IČO and ZÚJ variables."""
    s = Sablona()
    m = s.memo
    lw, cw = 538, 180

    def radky(prefix, y, rows, values, popisky=None):
        out = []
        for var, label in rows:
            if popisky and var in popisky:
                out.append(m("mem%s%sSkupina" % (prefix, var), 0, y, W, 16, popisky[var], bold=True, frame=True,
                             extra={"Fill": "#e0e0e0"}))
                y += 16
            out.append(m("mem%s%sPopis" % (prefix, var), 0, y, lw, 16, label, frame=True))
            out.append(m("mem%s%s" % (prefix, var), lw, y, cw, 16, "[%s]" % values(var), frame=True, halign="Right"))
            y += 16
        return out, y

    def list_c(name, top=0):
        return [m("mem%sListPopis" % name, 600, top, 60, 18, "List č.", bold=True),
                m("mem%sList" % name, 660, top, 40, 18, "[Page#]", frame=True, halign="Center")]

    v, y = hlavicka(s, BAT_TITUL_STARY if stara else BAT_TITUL, "Výrobce / Provozovatel kolektivního systému",
                    "Výrobce / provozovatel kolektivního systému:", ico_boxes, prepinane_memo,
                    **({"datum": (1, 2, 3, 4, 7, 8), "ico_var": "p1_Ico", "zuj_var": "p1_VyrobceIcZuj"} if r2015 else {}))
    # 2015 has no breakdown of table 4 by kind.
    tab4 = [(var, label) for var, label in BAT_TAB4 if not (r2015 and var.startswith("Tab4Ztoho"))]
    tab2 = [(var, label) for var, label in BAT_TAB2
            if not (r2015 and var in ("p1_Sk1Celkem", "p1_Sk2NiklMetalhydrid", "p1_Sk2LiIonLiPol"))]

    def tab3(y):
        out = [m("memTab3Titul", 0, y, 500, 18, "Tabulka č. 3 – skupina 1 uvedená na trh (t)", size=9, bold=True)]
        y += 20
        for i, (rok, var) in enumerate([("p1_RokPredPred", "Sk1Tab3X1"), ("p1_RokPred", "Sk1Tab3X2"),
                                        ("p1_Rok", "Sk1Tab3X3"), (None, "Sk1Tab3Celkem")]):
            out.append(m("memTab3Rok%d" % i, 0, y, lw, 16, "Rok [%s]" % rok if rok else "Celkem", frame=True))
            out.append(m("memTab3%s" % var, lw, y, cw, 16, "[%s]" % var, frame=True, halign="Right"))
            y += 16
        return out, y

    v.append(m("memTypHlaseniPopis", 0, y, 200, 18, "Způsob plnění povinnosti:"))
    v.append(m("memTypHlaseni", 200, y, 300, 18, "[p1_TypHlaseni]", frame=True))
    y += 22
    v.append(m("memZaSpravnostPopis", 0, y, 200, 18, "Za správnost údajů odpovídá:"))
    v.append(m("memZaSpravnost", 200, y, 300, 18, "[p1_ZaSpravnost]", frame=True))
    y += 22
    if r2015:
        # Table 2 follows on page 1.
        v.append(m("memTab2Titul", 0, y + 6, 500, 18, "Tabulka č. 2 – množství uvedená na trh (t)", size=9,
                   bold=True))
        rows, y = radky("T2", y + 26, tab2, lambda var: var, BAT_SKUPINY if stara else None)
        v += rows
    pages = [page("Page1", [band("ReportTitle1", "ReportTitle", 0, y, v)])]

    if not r2015:
        v = list_c("P2") + [m("memTab2Titul", 0, 0, 500, 18, "Tabulka č. 2 – množství uvedená na trh (t)", size=9,
                              bold=True)]
        rows, y = radky("T2", 22, tab2, lambda var: var, BAT_SKUPINY if stara else None)
        v += rows
        rows, y = tab3(y + 10)
        v += rows
        pages.append(page("Page2", [band("ReportTitle2", "ReportTitle", 0, y, v)]))
    zaklad = -1 if r2015 else 0

    for g in (1, 2, 3):
        sk = "Sk%d" % g
        rows4 = tab4 + ([("Tab4DosazenaUroven", "Dosažená úroveň zpětného odběru (%)")] if g in dosazena else [])
        v = list_c("P%d4" % g)
        y = 0
        if r2015 and g == 1:
            rows, y = tab3(22)
            v += rows
            y += 10
        v.append(m("mem%sTab4Titul" % sk, 0, y, 560, 18,
                   "Skupina %d – Tabulka č. 4 – zpětný odběr a oddělený sběr (t)" % g, size=9, bold=True))
        v.append(m("mem%sTab4Skupina" % sk, 0, y + 20, 560, 18, BAT_NAZVY_SKUPIN[g], size=9))
        rows, y = radky(sk, y + 40, rows4, lambda var, sk=sk: sk + var)
        v += rows
        pages.append(page("Page%d" % (3 * g + zaklad), [band("ReportTitle%d4" % g, "ReportTitle", 0, y, v)],
                          Visible=0))
        ds = "frxSetOdpBatTab5Sk%d" % g
        hv = list_c("P%d5" % g) + [
            m("mem%sTab5Titul" % sk, 0, 0, 380, 18, "Skupina %d – Tabulka č. 5 – způsob nakládání" % g, size=9,
              bold=True),
            m("mem%sTab5ListuPopis" % sk, 380, 0, 170, 18, "Počet listů tabulky č. 5", bold=True),
            m("mem%sTab5Listu" % sk, 550, 0, 40, 18, "[tab5sk%d_totalpages]" % g, frame=True, halign="Center"),
            m("mem%sTab5Skupina" % sk, 0, 20, 560, 18, BAT_NAZVY_SKUPIN[g], size=9)]
        if stara:
            hv.append(m("mem%sTab5Udaje" % sk, 0, 40, W, 20, "Údaje o způsobech nakládání s odpadními bateriemi a "
                        "akumulátory a provozovatelích zařízení ke zpracování odpadních baterií a akumulátorů"))
        c = [("ZPUSOBNAKL", "Způsob nakládání", 90), ("MNOZSTVI", "Předané množství (t)", 110),
             ("PARTNER", "Partner", W - 200)]
        left = 0
        dh, dv = [], []
        for f, h, w in c:
            dh.append(m("mem%sTab5H%s" % (sk, f), left, 0, w, 30, h, frame=True, bold=True, halign="Center"))
            dv.append(m("mem%sTab5%s" % (sk, f), left, 0, w, 16, '[%s."%s"]' % (ds, f), frame=True,
                        halign="Right" if f == "MNOZSTVI" else "Left", valign="Top", extra={"Stretch": 1}))
            left += w
        pages.append(page("Page%d" % (3 * g + 1 + zaklad), [
            band("PageHeader%d5" % g, "PageHeader", 0, 62 if stara else 40, hv),
            band("Header%d5" % g, "Header", 30, 30, dh, ReprintOnNewPage=1),
            band("MasterData%d5" % g, "MasterData", 64, 16, dv, DataSet=ds, StretchRow=1)], Visible=0))
        v = list_c("P%d6" % g) + [m("mem%sTab6Titul" % sk, 0, 0, 560, 18,
                                    "Skupina %d – Tabulka č. 6 – %s" % (g, "Plnění povinností podle § 31 odst. 3 "
                                                                         "zákona" if stara else
                                                                         "zpracování a recyklace"), size=9,
                                    bold=True),
                                  m("mem%sTab6Skupina" % sk, 0, 20, 560, 18, BAT_NAZVY_SKUPIN[g], size=9)]
        y = 40
        heads = ["Typ", "Zpracovávané množství (t)", "Materiálové využití (t)", "Účinnost recyklace (%)"]
        widths = [238, 160, 160, 160]
        left = 0
        for i, (h, w) in enumerate(zip(heads, widths)):
            v.append(m("mem%sTab6H%d" % (sk, i), left, y, w, 30, h, frame=True, bold=True, halign="Center"))
            left += w
        y += 30
        for t, label in enumerate(BAT_TYPY, 1):
            left = 0
            v.append(m("mem%sTab6Typ%dPopis" % (sk, t), 0, y, widths[0], 16, label, frame=True))
            left = widths[0]
            for f, w in zip(["CelkoveMnozstvi", "MaterialoveVyuziti", "UcinnostRecyklace"], widths[1:]):
                v.append(m("mem%sTab6Typ%d%s" % (sk, t, f), left, y, w, 16, "[%sTab6Typ%d%s]" % (sk, t, f),
                           frame=True, halign="Right"))
                left += w
            y += 16
        pages.append(page("Page%d" % (3 * g + 2 + zaklad), [band("ReportTitle%d6" % g, "ReportTitle", 0, y, v)], Visible=0))

    ds7 = "frxSetOdpBatTab7"
    hv = list_c("P12") + [m("memTab7Titul", 0, 0, 380, 18,
                            "Tabulka č. 7 – Seznam výrobců, za které je roční zpráva zasílána" if stara
                            else "Tabulka č. 7 – výrobci, za které je zpráva podávána", size=9, bold=True),
                          m("memTab7ListuPopis", 380, 0, 170, 18, "Počet listů tabulky č. 7", bold=True),
                          m("memTab7Listu", 550, 0, 40, 18, "[tab7_totalpages]", frame=True, halign="Center")]
    dh = [m("memTab7HCislo", 0, 0, 60, 18, "Číslo", frame=True, bold=True, halign="Center"),
          m("memTab7HVyrobce", 60, 0, 500, 18, "Výrobce", frame=True, bold=True, halign="Center"),
          m("memTab7HIco", 560, 0, 158, 18, "IČO", frame=True, bold=True, halign="Center")]
    dv = [m("memTab7Cislo", 0, 0, 60, 18, '[%s."CISLO"]' % ds7, frame=True, halign="Center"),
          m("memTab7Vyrobce", 60, 0, 500, 18, '[%s."VYROBCE"]' % ds7, frame=True)]
    for i in range(1, 9):
        dv.append(m("memTab7Ico%d" % i, 566 + (i - 1) * 18, 0, 18, 18, '[%s."ICO"]' % ds7, frame=True,
                    halign="Center", extra={"CharIndex": i}))
    pages.append(page("Page%d" % (12 + zaklad), [band("PageHeader12", "PageHeader", 0, 22, hv),
                                 band("Header12", "Header", 30, 18, dh, ReprintOnNewPage=1),
                                 band("MasterData12", "MasterData", 52, 18, dv, DataSet=ds7)]))
    # Columns of table 8: number, subject (the older layout only), URL, document.
    cols = [30, 328, 180, 180] if stara else [78, 0, 320, 320]
    x = [0, cols[0], cols[0] + cols[1], cols[0] + cols[1] + cols[2]]
    rh = 34 if stara else 16
    v = list_c("P13") + [m("memTab8Titul", 0, 0, 500, 18, "Tabulka č. 8 – Přehled samostatných příloh roční zprávy"
                           if stara else "Tabulka č. 8 – přílohy roční zprávy", size=9, bold=True),
                         m("memTab8H1", 0, 22, cols[0], 18, "Č." if stara else "Příloha", frame=True, bold=True,
                           halign="Center"),
                         m("memTab8H2", x[2], 22, cols[2], 18, "Webová adresa (URL)", frame=True, bold=True,
                           halign="Center"),
                         m("memTab8H3", x[3], 22, cols[3], 18, "Dokument", frame=True, bold=True, halign="Center")]
    if stara:
        v.append(m("memTab8HPredmet", x[1], 22, cols[1], 18, "Předmět přílohy", frame=True, bold=True,
                   halign="Center"))
    y = 40
    for n in range(1, 9):
        v.append(m("memTab8Priloha%d" % n, 0, y, cols[0], rh, str(n), frame=True, halign="Center"))
        if stara:
            v.append(m("memTab8Predmet%d" % n, x[1], y, cols[1], rh, BAT_PRILOHY[n - 1], size=7, frame=True))
        v.append(m("memTab8Url%d" % n, x[2], y, cols[2], rh, "[Tab8_Priloha%d_url]" % n, frame=True))
        v.append(m("memTab8Soubor%d" % n, x[3], y, cols[3], rh, "[Tab8_Priloha%d_soubor]" % n, frame=True))
        y += rh
    y += 8
    for name, label, var in [("Poznamky", "Poznámky:", "Tab8_Poznamky"),
                             ("Samostatna", samostatna, "Tab8_SamostatnaPriloha"),
                             ("Soubor", "Soubor:", "Tab8_Soubor")]:
        if label is None:
            continue
        v.append(m("memTab8%sPopis" % name, 0, y, 200, 18, label))
        v.append(m("memTab8%s" % name, 200, y, W - 200, 18, "[%s]" % var, frame=True))
        y += 22
    pages.append(page("Page%d" % (13 + zaklad), [band("ReportTitle13", "ReportTitle", 0, y, v)]))

    def cat(name, names):
        return '<Category Name=%s>%s</Category>' % (
            quoteattr(name), "".join('<Variable Name=%s Value="\'\'"/>' % quoteattr(n) for n in names))

    p1vars = ([n for n in P1_VARS if not n.startswith(("p1_Poznamky", "p1_Evid"))] +
              ["p1_TypHlaseni", "p1_ZaSpravnost"] + [var for var, _ in tab2])
    if r2015:
        p1vars = [{"p1_VyrobceIco": "p1_Ico", "p1_VyrobceZuj": "p1_VyrobceIcZuj"}.get(n, n) for n in p1vars]
    cats = cat("Page 1", p1vars)
    for g in (1, 2, 3):
        names = ["Sk%d%s" % (g, var) for var, _ in tab4]
        if g in dosazena:
            names += ["Sk%dTab4DosazenaUroven" % g]
        if g == 1:
            names += ["Sk1Tab3X1", "Sk1Tab3X2", "Sk1Tab3X3", "Sk1Tab3Celkem"]
        names += ["Sk%dTab6Typ%d%s" % (g, t, f) for t in range(1, 5)
                  for f in ("CelkoveMnozstvi", "MaterialoveVyuziti", "UcinnostRecyklace")]
        names += ["tab5sk%d_totalpages" % g]
        cats += cat("Skupina %d" % g, names)
    t8 = []
    for n in range(1, 9):
        t8 += ["Tab8_Priloha%d_url" % n, "Tab8_Priloha%d_soubor" % n]
    cats += cat("Tabulka 8", t8 + ["Tab8_Poznamky", "Tab8_SamostatnaPriloha", "Tab8_Soubor"])
    cats += cat("ostatni", ["tab7_totalpages", "p1_RokPred", "p1_RokPredPred"])
    data = page("Data", [], DataPage=1)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<Report Title=%s>\n<Verze>1</Verze>\n<Variables>%s</Variables>\n'
            '%s\n%s\n</Report>\n' % (quoteattr(BAT_TITUL), cats, data, "\n".join(pages)))


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sablony")
    variants = {"repOdpPneu_2015.fr3": pneu(8, False, r2015=True), "repOdpVoz_2015.fr3": voz(8, False, (1, 2, 3, 4, 7, 8)),
                "repODPRZ_PNEU_2016.fr3": pneu(8, False), "repODPRZ_PNEU_2017.fr3": pneu(10, False),
                "repODPRZ_PNEU_2019.fr3": pneu(10, True),
                "repODPRZ_VOZ_2016.fr3": voz(8, False), "repODPRZ_VOZ_2017.fr3": voz(10, False),
                "repODPRZ_VOZ_2019.fr3": voz(10, True),
                "repODPRZ_EL_2016.fr3": el(True, False, r2016=True),
                "repOdpEl_2015.fr3": el(True, False, r2016=True, datum=(1, 2, 3, 4, 7, 8)),
                "repODPRZ_EL_2018.fr3": el(True, False), "repODPRZ_EL_2019.fr3": el(False, True),
                "repOdpBat_2015.fr3": bat(False, 8, None, (1, 2, 3), stara=True, r2015=True),
                "repODPRZ_BAT_2016.fr3": bat(False, 8, "Samostatná příloha ročních zpráv:", (1, 2, 3), stara=True),
                "repODPRZ_BAT_2017.fr3": bat(False, 10, None, stara=True),
                "repODPRZ_BAT_2018.fr3": bat(False), "repODPRZ_BAT_2019.fr3": bat(True)}
    for name, text in variants.items():
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
