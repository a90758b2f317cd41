#!/usr/bin/env python3
"""Writes the template of the facility report under act 541/2020 (repZarizeni541.fr3).

Run from this folder: python3 sablony_zarizeni541.py.
"""
from sablony_operatori import ROW, W, Page
from sablony_zarizeni import KATEGORIE as KATEGORIE_ZARIZENI, paticka, stranka, tabulka

KATEGORIE = [
    KATEGORIE_ZARIZENI[0],
    ("Page2", ["p2_icz", "p2_mobilnizarizeni", "p2_integrovanepovoleni", "p2_PID", "p2_datumzahajeni",
               "p2_datumpreruseni", "p2_datumobnoveni", "p2_datumukonceni"]),
    ("Page3", ["p3_prvniohlaseni", "p3_icz", "p3_integrovanepovoleni", "p3_pid", "p3_datumzahajeni",
               "p3_datumpreruseni", "p3_datumobnoveni", "p3_datumukonceni", "p3_zmena", "p3_nazevZarizeni",
               "p3_provozovnaNazev", "p3_provozovnaUlice", "p3_provozovnaObec", "p3_provozovnaPsc",
               "p3_provozovnaIczuj", "p3_SOP", "p3_provozovnaGPSn", "p3_provozovnaGPSe", "p3_provozovnaMobilni",
               "p3_BAT", "p3_technologieNazev", "p3_kalyBezUlozeni", "p3_kalySUlozenim", "p3_technologieVyrobce",
               "p3_technologiePopis", "p3_cjSouhlasu", "p3_suRozhodnuti", "p3_suOznaceni", "p3_suCjRozhodnuti",
               "p3_suDatumVydani", "p3_suDobaPlatnosti", "p3_zaverZjistovacihoRizeni",
               "p3_oznaceniPrislusnehoUradu", "p3_CjPrislusnehoUradu", "p3_puDatumVydani", "p3_kapacita1",
               "p3_kapacita2", "p3_kapacita3", "p3_kapacita4", "p3_kapacita5", "p3_kapacita6"]),
]

DRUHY = [
    ("memVyrobaPapiruLepenky", ["1. Zařízení na výrobu papíru  nebo lepenky"]),
    ("memVyrobaSkla", ["2. Zařízení na výrobu skla"]),
    ("memVyrobaKovu", ["3. Zařízení na výrobu kovů"]),
    ("memBioplynovaStanice", ["4. Bioplynová stanice zpracovávající biomasu a vedlejší produkty zemědělské výroby"]),
    ("memUpravKalyZemedelskaPuda", ["5. používání upravených kalů na zemědělské půdě (zemědělec)"]),
    ("memZasypavaniZeminouKamenim", ["6. Zasypávání zeminou nebo kamením"]),
    ("memVyuzitiSedimentu", ["7. Využití sedimentů na zemědělském půdním fondu"]),
    ("memVyrobaChemickychLatek", ["8. Zařízení na výrobu chemických látek"]),
    ("memVyrobaPlastuKaucukuVlaken", ["9. Zařízení na výrobu a zpracování plastů, syntetického kaučuku",
                                      "a syntetických vláken"]),
    ("memZpracovaniOdpElektrozarizeni", ["10. Zařízení ke zpracování odpadních elektrozařízení - výhradně k přípravě",
                                         "k opětovnému použití"]),
    ("memZpracovaniOdpPneumatik", ["11. Zařízení ke zpracování odpadních pneumatik - výhradně studená",
                                   "nebo teplá metoda protektorování"]),
    ("memSkladOdpadu", ["12. Sklad odpadů, které vznikly při činnosti provozovatele zařízení"]),
]

LW = 500
AW = 60  # the column of the "ANO" memos


def promenne():
    return "<Variables>%s</Variables>" % "".join(
        '<Category Name="%s">%s</Category>' % (c, "".join('<Variable Name="%s" Value="\'\'"/>' % n for n in names))
        for c, names in KATEGORIE)


def ano(p, memo, radky, **extra):
    p.memo("ANO", 0, p.y, AW, name=memo, Frame="All", HAlign="Center", **extra)
    for i, t in enumerate(radky):
        p.memo(t, AW + 8, p.y + i * (ROW - 4), W - AW - 8, ROW - 4, FontSize=8)
    p.y += max(ROW, len(radky) * (ROW - 4)) + 2


def list1():
    p = Page("M1_")
    p.memo("Hlášení údajů o zařízení pro nakládání s odpady a údajů o zahájení, ukončení, přerušení nebo obnovení "
           "provozu zařízení", 0, 0, W, 2 * ROW + 4, FontSize=11, FontStyle="Bold", HAlign="Center")
    p.y = 2 * ROW + 12
    p.heading("List č. 1: Identifikace")
    p.row("Hlášení určeno pro krajský úřad:", "[p1_koduradu]")
    p.row("IČO:", "[p1_VyrobceIco]")
    p.row("Obchodní firma/název/jméno a příjmení:", "[p1_VyrobceNazev]")
    p.row("Ulice, č.p. :", "[p1_VyrobceUlice]")
    p.row("Obec:", "[p1_VyrobceObec]")
    p.row("PSČ:", "[p1_VyrobcePsc]")
    p.row("IČZÚJ:", "[p1_VyrobceZuj]")
    p.gap(6)
    p.memo("Identifikace zařízení:", 0, p.y, W, FontStyle="Bold")
    p.y += ROW
    ano(p, "memZarIdent1", ["Zařízení ke skladování, sběru, úpravě, využití nebo odstranění odpadu povolené podle "
                            "§ 21 odst. 2 zákona", "nebo podle zákona o integrované prevenci"])
    ano(p, "memZarIdent2", ["Malé zařízení provozované na základě souhlasu podle § 64 odst. 2 zákona"])
    ano(p, "memZarIdent3", ["Zařízení k využití odpadu provozované podle § 21 odst. 3 zákona a vymezené v příloze "
                            "č. 4 k zákonu"])
    ano(p, "memZarOpzp", ["Zařízení podpořené z OPŽP"])
    p.memo("Podidentifikace", 0, p.y, W, FontStyle="Bold")
    p.y += ROW
    for memo, radky in DRUHY:
        ano(p, memo, radky)
    p.gap(6)
    p.row("Hlášení vyplnil:", "[p1_ZpracovatelVyplnil]")
    p.row("Telefon:", "[p1_ZpracovatelTel]")
    p.row("Mail:", "[p1_ZpracovatelMail]")
    p.row("Datum vyhotovení hlášení:", "[p1_DatumVyhotoveni]")
    return stranka("Page1", 1, p)


def data(p, prefix):
    p.row("Datum zahájení provozu zařízení", "[%sdatumzahajeni]" % prefix, lw=LW)
    p.row("Datum přerušení provozu zařízení (odstávky)", "[%sdatumpreruseni]" % prefix, lw=LW)
    p.row("Datum obnovení provozu zařízení", "[%sdatumobnoveni]" % prefix, lw=LW)
    p.row("Datum ukončení provozu zařízení", "[%sdatumukonceni]" % prefix, lw=LW)
    p.gap(6)


def list2():
    p = Page("M2_")
    p.memo("List 2: Ohlášení údajů o provozu zařízení ke skladování, sběru, úpravě, využití nebo odstranění odpadu",
           0, 0, W, 2 * ROW, FontSize=11, FontStyle="Bold")
    p.y = 2 * ROW + 6
    p.memo("Hlášení o zařízení provozovaném podle povolení podle § 21 odst. 2 zákona nebo integrovaného povolení",
           0, p.y, W, FontStyle="Bold", FontSize=9)
    p.y += ROW + 6
    p.row("Identifikační číslo zařízení (IČZ)", "[p2_icz]", lw=LW)
    p.row("Mobilní zařízení", "[p2_mobilnizarizeni]", lw=LW)
    p.row("Integrované povolení", "[p2_integrovanepovoleni]", lw=LW)
    p.row("PID (IPPC kód zařízení)", "[p2_PID]", lw=LW)
    p.gap(6)
    data(p, "p2_")
    return stranka("Page2", 2, p)


def list3():
    p = Page("M3_")
    p.memo("List 3: Ohlášení údajů o provozu zařízení vymezeném v příloze č. 4 k zákonu a o provozu malého zařízení",
           0, 0, W, 2 * ROW, FontSize=11, FontStyle="Bold")
    p.y = 2 * ROW + 4
    p.memo("Hlášení o zařízení provozovaném podle § 21 odst. 3 zákona a vymezeném v příloze č.4 k zákonu a hlášení o "
           "malém zařízení provozovaném na základě souhlasu podle § 64 odst. 2 zákona", 0, p.y, W, 2 * ROW,
           FontStyle="Bold", FontSize=9)
    p.y += 2 * ROW + 4
    rows = [
        ("První ohlášení za účelem získání IČZ", "p3_prvniohlaseni"),
        ("První ohlášení nebo změna", "p3_zmena"),
        ("Identifikační číslo zařízení (IČZ)", "p3_icz"),
        ("Integerované povolení", "p3_integrovanepovoleni"),
        ("PID (IPPC kód zařízení)", "p3_pid"),
    ]
    for l, v in rows:
        p.row(l, "[%s]" % v, lw=LW)
    p.gap(4)
    data(p, "p3_")
    for l, v in [("Název zařízení:", "p3_nazevZarizeni"), ("Ulice, č.p. :", "p3_provozovnaUlice"),
                 ("Obec:", "p3_provozovnaObec"), ("PSČ:", "p3_provozovnaPsc"), ("IČZÚJ:", "p3_provozovnaIczuj"),
                 ("SO ORP / SOP:", "p3_SOP"), ("Č.j. souhlasu ORP", "p3_cjSouhlasu"),
                 ("Zeměpisná šířka - N:", "p3_provozovnaGPSn"), ("Zeměpisná délka - E:", "p3_provozovnaGPSe")]:
        p.row(l, "[%s]" % v, lw=LW)
    p.gap(4)
    for l, v in [("BAT", "p3_BAT"), ("Technologie:", "p3_technologieNazev"),
                 ("Výrobce technologie:", "p3_technologieVyrobce"), ("Popis technologie:", "p3_technologiePopis"),
                 ("Používání upravených kalů bez jejich dočasného uložení", "p3_kalyBezUlozeni"),
                 ("Používání upravených kalů s jejich dočasným uložením", "p3_kalySUlozenim")]:
        p.row(l, "[%s]" % v, lw=LW)
    p.gap(4)
    for l, v in [("Rozhodnutí stavebního úřadu:", "p3_suRozhodnuti"), ("Označení stavebního úřadu:", "p3_suOznaceni"),
                 ("Č.j. rozhodnutí:", "p3_suCjRozhodnuti"), ("Datum vydání:", "p3_suDatumVydani"),
                 ("Doba platnosti:", "p3_suDobaPlatnosti"),
                 ("Závěr zjišťovacího řízení:", "p3_zaverZjistovacihoRizeni"),
                 ("Označení příslušného úřadu:", "p3_oznaceniPrislusnehoUradu"), ("Č.j.:", "p3_CjPrislusnehoUradu"),
                 ("Datum vydání:", "p3_puDatumVydani")]:
        p.row(l, "[%s]" % v, lw=LW)
    p.gap(4)
    for l, v in [("Roční projektovaná kapacita zařízení (t/rok):", "p3_kapacita1"),
                 ("Roční projektovaná zpracovatelská kapacita zařízení (t/rok):", "p3_kapacita2"),
                 ("Roční projektovaná zpracovatelská kapacita povolené činnosti (t/rok)", "p3_kapacita3"),
                 ("Projektovaná denní zpracovatelská kapacita (t/den):", "p3_kapacita4"),
                 ("Maximální okamžitá kapacita zařízení (t):", "p3_kapacita5"),
                 ("Maximální okamžitá kapacita zařízení včetně výrobků z odpadu (t)", "p3_kapacita6")]:
        p.row(l, "[%s]" % v, lw=LW)
    return stranka("Page3", 3, p)


def list4():
    return ('<Page Name="Page4">%s%s%s</Page>'
            % (tabulka(1, 10, "Odpady příjmané do zařízení", "frxSetZarizeniOdpady",
                       [(140, "Katalogové číslo odpadu", "KATALOG_CISLO"), (90, "Kategorie", "KATEGORIE"),
                        (W - 230, "Název odpadu", "NAZEV")]),
               tabulka(2, 20, "Kódy způsobu nakládání s odpadem", "frxSetZarizeniNakladani",
                       [(160, "Kód nakládání", "KOD"), (W - 160, "Název", "NAZEV")]),
               paticka(4)))


def zarizeni541():
    return """<?xml version="1.0" encoding="UTF-8"?>
<Report Title="Hlášení o zařízení pro nakládání s odpady">
<Verze>1</Verze>
%s
<Page Name="Data" DataPage="1"/>
%s
%s
%s
%s
</Report>
""" % (promenne(), list1(), list2(), list3(), list4())


if __name__ == "__main__":
    with open("repZarizeni541.fr3", "w", encoding="utf-8") as f:
        f.write(zarizeni541())
