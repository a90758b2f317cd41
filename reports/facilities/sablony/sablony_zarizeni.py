#!/usr/bin/env python3
"""Writes the template of the facility report of 2016 on (repZarizeni.fr3).

Run from this folder: python3 sablony_zarizeni.py.
"""
from xml.sax.saxutils import escape, quoteattr

from sablony_operatori import ROW, W, Page

TITUL = ("Hlášení údajů o zařízení ke sběru a výkupu, využívání a odstraňování odpadů, zařízení podle  § 14 "
         "odst. 2 zákona a malých zařízení podle  § 33b odst. 1 zákona")

KATEGORIE = [
    ("Page1", ["p1_koduradu", "p1_TypVyrobce", "p1_VyrobceEvidCislo", "p1_VyrobceIco", "p1_VyrobceNazev",
               "p1_VyrobceUlice", "p1_VyrobceObec", "p1_VyrobcePsc", "p1_VyrobceOrp", "p1_VyrobceZuj",
               "p1_VyrobceCzNace", "p1_ZpracovatelVyplnil", "p1_ZpracovatelTel", "p1_ZpracovatelFax",
               "p1_ZpracovatelMail", "p1_DatumVyhotoveni", "p1_ZaSpravnost"]),
    ("Page2", ["p2_icz", "p2_datumzahajeni", "p2_datumpreruseni", "p2_datumobnoveni", "p2_datumukonceni"]),
    ("Page3", ["p3_prvniohlaseni", "p3_icz", "p3_integrovanepovoleni", "p3_pid", "p3_datumzahajeni",
               "p3_datumpreruseni", "p3_datumobnoveni", "p3_datumukonceni", "p3_provozovnaNazev",
               "p3_provozovnaUlice", "p3_provozovnaObec", "p3_provozovnaPsc", "p3_provozovnaIczuj",
               "p3_provozovnaGPSn", "p3_provozovnaGPSe", "p3_provozovnaMobilni", "p3_technologieNazev",
               "p3_technologieVyrobce", "p3_technologiePopis", "p3_kapacita1", "p3_kapacita2", "p3_kapacita3",
               "p3_kapacita4"]),
]

LW = 430  # width of the label column


def promenne():
    return "<Variables>%s</Variables>" % "".join(
        '<Category Name="%s">%s</Category>' % (c, "".join('<Variable Name="%s" Value="\'\'"/>' % n for n in names))
        for c, names in KATEGORIE)


def checkbox(p, name, left, top):
    p.items.append('<CheckBox Name="%s" Left="%d" Top="%d" Width="14" Height="14" Checked="1" Visible="0" '
                   'Frame="All"/>' % (name, left, top))


def ramecek(p, left, top, name):
    p.items.append('<Shape Name="%s" Left="%d" Top="%d" Width="14" Height="14" Frame="All"/>' % (name, left, top))


def paticka(n):
    return ('<Band Name="PageFooter%d" Kind="PageFooter" Top="3000" Height="20">'
            '<Memo Name="memStrana%d" Width="%d" Height="20" HAlign="Right" FontSize="8">'
            'Strana [Page#] z [TotalPages#]</Memo></Band>' % (n, n, W))


def stranka(name, n, p):
    return ('<Page Name="%s"><Band Name="ReportTitle%d" Kind="ReportTitle" Height="%d">%s</Band>%s</Page>'
            % (name, n, p.y + 4, p.xml(), paticka(n)))


def data(p, prefix):
    p.row("Datum zahájení provozu zařízení", "[%sdatumzahajeni]" % prefix, lw=LW)
    p.row("Datum přerušení provozu zařízení (odstávky)", "[%sdatumpreruseni]" % prefix, lw=LW)
    p.row("Datum obnovení provozu zařízení", "[%sdatumobnoveni]" % prefix, lw=LW)
    p.row("Datum ukončení provozu zařízení", "[%sdatumukonceni]" % prefix, lw=LW)
    p.gap()


def box_314(p):
    p.memo("Hlášení o zařízení podle  § 14 odst. 2 zákona a malých zařízení podle  ", 0, p.y, W, FontStyle="Bold")
    p.memo("§ 33b odst. 1 zákona", 0, p.y + ROW, W, FontStyle="Bold")
    p.y += 2 * ROW + 6


def misto(p):
    p.row("Místní název (název provozovny):", "[p3_provozovnaNazev]", lw=LW)
    p.memo("Adresa umístění zařízení", 0, p.y, W, FontStyle="Bold")
    p.y += ROW
    p.row("Ulice, č.p. :", "[p3_provozovnaUlice]", lw=LW)
    p.row("Obec:", "[p3_provozovnaObec]", lw=LW)
    p.row("PSČ:", "[p3_provozovnaPsc]", lw=LW)
    p.row("IČZÚJ:", "[p3_provozovnaIczuj]", lw=LW)
    p.gap()
    p.memo("Při prvním ohlášení nebo změně:", 0, p.y, W, FontStyle="Bold")
    p.y += ROW
    p.memo("Zeměpisné souřadnice přibližného středu místa stacionárního zařízení:", 0, p.y, W)
    p.y += ROW
    p.row("Zeměpisná šířka - N:", "[p3_provozovnaGPSn]", lw=LW)
    p.row("Zeměpisná délka - E:", "[p3_provozovnaGPSe]", lw=LW)
    p.gap()


def list1():
    p = Page("M1_")
    p.memo(TITUL, 0, 0, W, 2 * ROW + 8, FontSize=11, FontStyle="Bold", HAlign="Center")
    p.y = 2 * ROW + 16
    p.row("Hlášení určeno pro krajský úřad:", "[p1_koduradu]")
    p.gap()
    p.heading("List č. 1: Identifikační údaje ohlašovatele")
    p.row("IČO:", "[p1_VyrobceIco]")
    p.row("Obchodní firma/název/jméno a příjmení:", "[p1_VyrobceNazev]")
    p.row("Ulice, č.p. :", "[p1_VyrobceUlice]")
    p.row("Obec:", "[p1_VyrobceObec]")
    p.row("PSČ:", "[p1_VyrobcePsc]")
    p.row("IČZÚJ:", "[p1_VyrobceZuj]")
    p.gap()
    p.memo("Hlášení o zařízení provozovaném podle:", 0, p.y, W, FontStyle="Bold")
    p.y += ROW + 4
    for box, radky in (("chkPar14_1", ["§ 14 odst. 1 zákona", "nebo integrovaného povolení"]),
                       ("chkPar14_2", ["§ 14 odst. 2 zákona"]),
                       ("chkPar33_1", ["§ 33b odst. 1 zákona"]),
                       ("chkPar14_2_kaly", ["§ 14 odst. 2 zákona", "(použití upravených kalů na zemědělské půdě)"])):
        ramecek(p, 4, p.y + 3, "shp" + box[3:])
        checkbox(p, box, 4, p.y + 3)
        for i, t in enumerate(radky):
            p.memo(t, 30, p.y + i * ROW, W - 30)
        p.y += len(radky) * ROW + 4
    p.gap()
    p.row("Hlášení vyplnil:", "[p1_ZpracovatelVyplnil]")
    p.row("Telefon:", "[p1_ZpracovatelTel]")
    p.row("Mail:", "[p1_ZpracovatelMail]")
    p.row("Datum vyhotovení hlášení:", "[p1_DatumVyhotoveni]")
    return stranka("Page1", 1, p)


def list2():
    p = Page("M2_")
    p.memo("List č.2: Ohlášení údajů o provozu zařízení ke sběru a výkupu, využívání ", 0, 0, W, FontSize=11,
           FontStyle="Bold")
    p.memo("a odstraňování odpadů", 0, ROW, W, FontSize=11, FontStyle="Bold")
    p.y = 2 * ROW + 10
    p.memo("Hlášení o zařízení provozovaném podle § 14 odst. 1 zákona nebo integrovaného povolení:", 0, p.y, W,
           FontStyle="Bold")
    p.y += ROW + 6
    p.row("Identifikační číslo zařízení (IČZ)", "[p2_icz]", lw=LW)
    data(p, "p2_")
    return stranka("Page2", 2, p)


def list3a(list_="3a"):
    p = Page("M3_")
    p.memo("List č.%s: Ohlášení údajů o provozu zařízení podle  § 14 odst. 2 zákona a malých zařízení podle  "
           "§ 33b odst. 1 zákona" % list_, 0, 0, W, 2 * ROW, FontSize=9, FontStyle="Bold")
    p.y = 2 * ROW + 10
    if list_ == "3a":
        box_314(p)
    p.row("První ohlášení za účelem získání IČZ", "[p3_prvniohlaseni]", lw=LW)
    p.row("Identifikační číslo zařízení (IČZ)", "[p3_icz]", lw=LW)
    p.row("Integerované povolení", "[p3_integrovanepovoleni]", lw=LW)
    p.row("PID (IPPC kód zařízení)", "[p3_pid]", lw=LW)
    p.gap()
    data(p, "p3_")
    misto(p)
    p.row("Mobilní zařízení:", "[p3_provozovnaMobilni]", lw=LW)
    p.row("Technologie:", "[p3_technologieNazev]", lw=LW)
    p.row("Výrobce:", "[p3_technologieVyrobce]", lw=LW)
    p.row("Popis:", "[p3_technologiePopis]", lw=LW)
    p.gap()
    p.row("Roční projektovaná kapacita zařízení (t/rok):", "[p3_kapacita1]", lw=LW)
    p.row("Roční projektovaná zpracovatelská kapacita zařízení (t/rok):", "[p3_kapacita2]", lw=LW)
    p.row("Projektovaná denní zpracovatelská kapacita zařízení (t/den):", "[p3_kapacita3]", lw=LW)
    p.row("Maximální okamžitá kapacita zařízení (t):", "[p3_kapacita4]", lw=LW)
    return stranka("Page3", 3, p)


def list3b():
    p = Page("M4_")
    p.memo("List č. 3b: Ohlášení údajů o provozu zařízení podle § 14 odst. 2 zákona a malých zařízení podle § 33b "
           "zákona", 0, 0, W, FontSize=9, FontStyle="Bold")
    p.memo("(použití upravených kalů na zemědělské půdě)", 0, ROW, W, FontSize=9, FontStyle="Bold")
    p.y = 2 * ROW + 10
    box_314(p)
    p.row("První ohlášení za účelem získání IČZ", "[p3_prvniohlaseni]", lw=LW)
    p.row("Identifikační číslo zařízení (IČZ)", "[p3_icz]", lw=LW)
    p.gap()
    data(p, "p3_")
    misto(p)
    for box, t in (("chkKalyBezUlozeni", "Používání upravených kalů bez jejich dočasného uložení"),
                   ("chkKalySUlozenim", "Používání upravených kalů s jejich dočasným uložením")):
        ramecek(p, 4, p.y + 3, "shp" + box[3:])
        checkbox(p, box, 4, p.y + 3)
        p.memo(t, 30, p.y, W - 30)
        p.y += ROW + 4
    return stranka("Page4", 4, p)


def tabulka(n, top, nadpis, dataset, sloupce):
    h = Page("H5_%d_" % n)
    h.memo(nadpis, 0, 0, W, FontStyle="Bold", FontSize=11)
    left = 0
    for w, t, _ in sloupce:
        h.memo(t, left, ROW + 4, w, 32, FontStyle="Bold", Fill="#e6e6e6", Frame="All", VAlign="Center")
        left += w
    d = Page("D5_%d_" % n)
    left = 0
    for w, _, f in sloupce:
        d.memo('[%s."%s"]' % (dataset, f), left, 0, w, Frame="All", Stretch=1)
        left += w
    return ('<Band Name="Header%d" Kind="Header" Top="%d" Height="%d" DataBand="MasterData%d" '
            'ReprintOnNewPage="1">%s</Band>'
            '<Band Name="MasterData%d" Kind="MasterData" Top="%d" Height="%d" DataSet="%s" StretchRow="1">%s</Band>'
            '<Band Name="Footer%d" Kind="Footer" Top="%d" Height="16" DataBand="MasterData%d"/>'
            % (n, top, ROW + 36, n, h.xml(), n, top + 1, ROW, dataset, d.xml(), n, top + 2, n))


def list5(name="Page5", n=5):
    return ('<Page Name="%s">%s%s%s</Page>'
            % (name, tabulka(1, 10, "Odpady příjmané do zařízení", "frxSetZarizeniOdpady",
                       [(140, "Katalogové číslo odpadu", "KATALOG_CISLO"), (90, "Kategorie", "KATEGORIE"),
                        (W - 230, "Název odpadu", "NAZEV")]),
               tabulka(2, 20, "Kódy způsobu nakládání s odpadem", "frxSetZarizeniNakladani",
                       [(160, "Kód způsobu nakládání", "KOD"), (W - 160, "Název způsobu nakládání", "NAZEV")]),
               paticka(n)))


def zarizeni():
    return """<?xml version="1.0" encoding="UTF-8"?>
<Report Title="Hlášení o zařízení">
<Verze>1</Verze>
%s
<Page Name="Data" DataPage="1"/>
%s
%s
%s
%s
%s
</Report>
""" % (promenne(), list1(), list2(), list3a(), list3b(), list5())


KATEGORIE_2015 = [
    ("Page1", ["p1_koduradu", "p1_ico", "p1_nazev", "p1_ulice", "p1_cpco", "p1_obec", "p1_psc", "p1_iczuj",
               "p1_vyplnil", "p1_vyplniljmeno", "p1_vyplnilprijmeni", "p1_vyplnilmail", "p1_vyplniltelefon",
               "p1_vyplnildatum", "p1_par14_1", "p1_par14_2", "p1_par33b_1"]),
    KATEGORIE[1],
    KATEGORIE[2],
]


def list1_2015():
    p = Page("M1_")
    p.memo(TITUL, 0, 0, W, 2 * ROW + 8, FontSize=11, FontStyle="Bold", HAlign="Center")
    p.y = 2 * ROW + 16
    p.row("Hlášení určeno pro krajský úřad:", "[p1_koduradu]")
    p.gap()
    p.heading("List č. 1: Identifikační údaje ohlašovatele")
    p.row("IČO:", "[p1_ico]")
    p.row("Obchodní firma/název/jméno a příjmení:", "[p1_nazev]")
    p.row("Ulice, č.p. :", "[p1_ulice]")
    p.row("Obec:", "[p1_obec]")
    p.row("PSČ:", "[p1_psc]")
    p.row("IČZÚJ:", "[p1_iczuj]")
    p.gap()
    p.memo("Hlášení o zařízení provozovaném podle:", 0, p.y, W, FontStyle="Bold")
    p.y += ROW + 4
    for var, radky in (("p1_par14_1", ["§ 14 odst. 1 zákona nebo integrovaného povolení"]),
                       ("p1_par14_2", ["§ 14 odst. 2 zákona"]),
                       ("p1_par33b_1", ["§ 33b odst. 1 zákona"])):
        p.memo("[%s]" % var, 0, p.y, 60, Frame="All", HAlign="Center")
        p.memo(radky[0], 70, p.y, W - 70)
        p.y += ROW + 4
    p.gap()
    p.row("Hlášení vyplnil:", "[p1_vyplnil]")
    p.row("Telefon:", "[p1_vyplniltelefon]")
    p.row("Mail:", "[p1_vyplnilmail]")
    p.row("Datum vyhotovení hlášení:", "[p1_vyplnildatum]")
    return stranka("Page1", 1, p)


def zarizeni2015():
    vs = "<Variables>%s</Variables>" % "".join(
        '<Category Name="%s">%s</Category>' % (c, "".join('<Variable Name="%s" Value="\'\'"/>' % n for n in names))
        for c, names in KATEGORIE_2015)
    return """<?xml version="1.0" encoding="UTF-8"?>
<Report Title="Hlášení o zařízení">
<Verze>1</Verze>
%s
<Page Name="Data" DataPage="1"/>
%s
%s
%s
%s
</Report>
""" % (vs, list1_2015(), list2(), list3a("3").replace('<Page Name="Page3">', '<Page Name="Page3">', 1),
       list5("Page4", 4))


if __name__ == "__main__":
    with open("repZarizeni.fr3", "w", encoding="utf-8") as f:
        f.write(zarizeni())
    with open("repZarizeni2015.fr3", "w", encoding="utf-8") as f:
        f.write(zarizeni2015())
