#!/usr/bin/env python3
"""Writes the templates of the one-page operator reports (repODP_OZD, repDopravci).

Run from this folder: python3 sablony_operatori.py. The layout is a column of labels
and a column of values; the form's memos that the program relabels carry their names.
"""
from xml.sax.saxutils import escape, quoteattr

W = 718  # printable width of A4 with 10 mm margins, in report units
ROW = 20


class Page:
    def __init__(self, prefix="Memo"):
        self.prefix = prefix
        self.items = []
        self.y = 0
        self.n = 0

    def memo(self, text, left, top, width, height=ROW, name=None, **attrs):
        self.n += 1
        name = name or "%s%d" % (self.prefix, self.n)
        a = {"Name": name, "Left": left, "Top": top, "Width": width, "Height": height}
        a.update(attrs)
        s = " ".join("%s=%s" % (k, quoteattr(str(v))) for k, v in a.items())
        self.items.append("<Memo %s>%s</Memo>" % (s, escape(text)))

    def heading(self, text, size=11, height=ROW + 4):
        self.memo(text, 0, self.y, W, height, FontSize=size, FontStyle="Bold", Fill="#e6e6e6", Frame="All")
        self.y += height + 6

    def row(self, label, value, label_name=None, value_name=None, lw=300):
        self.memo(label, 0, self.y, lw, name=label_name, Frame="All")
        self.memo(value, lw, self.y, W - lw, name=value_name, Frame="All")
        self.y += ROW

    def gap(self, h=10):
        self.y += h

    def xml(self):
        return "\n".join(self.items)


def report(variables, title, body):
    vs = "".join('<Variable Name="%s" Value="\'\'"/>' % v for v in variables)
    return """<?xml version="1.0" encoding="UTF-8"?>
<Report Title=%s>
<Verze>1</Verze>
<Variables><Category Name="Page1">%s</Category></Variables>
<Page Name="Data" DataPage="1"/>
<Page Name="Page1">
<Band Name="ReportTitle1" Kind="ReportTitle" Height="%d">
%s
</Band>
<Band Name="PageFooter1" Kind="PageFooter" Top="%d" Height="20">
<Memo Name="memStrana" Width="%d" Height="20" HAlign="Right" FontSize="8">Strana [Page#] z [TotalPages#]</Memo>
</Band>
</Page>
</Report>
""" % (quoteattr(title), vs, body.y + 10, body.xml(), body.y + 20, W)


def hlavicka(p, name):
    p.row("Hlášení určeno pro krajský úřad:", "[p1_koduradu]")
    p.gap()


def ohlasovatel(p, ozd):
    if ozd:
        p.row("Typ ohlašovatele:", "ohlasovatel", value_name="memTypOhlasovatele")
        p.row("IČO / Identifikační číslo:", "[p1_ico]", label_name="memLabelIco")
    else:
        p.row("Typ ohlašovatele:", "ohlasovatel", value_name="memTypOhlasovatele")
        p.row("IČO:", "[p1_ico]", label_name="memLabelIco")
    p.row("Obchodní firma/název/jméno a příjmení:", "[p1_nazev]")
    p.row("Ulice, č.p. :", "[p1_Ulice]")
    p.row("Obec:", "[p1_Obec]")
    p.row("PSČ / ZIP:" if ozd else "PSČ:", "[p1_psc]")
    p.row("IČZÚJ:", "[p1_iczuj]", label_name="memLabelIcZuj")
    if ozd:
        p.row("Stát:", "[p1_stat]")
        p.row("Kód státu:", "[p1_statkod]")
    p.gap()


def ohlasovatel2015(p):
    p.row("IČO:", "[p1_ico]")
    p.row("Obchodní firma/název/jméno a příjmení:", "[p1_nazev]")
    p.row("Ulice, č.p. :", "[p1_Ulice]")
    p.row("Obec:", "[p1_Obec]")
    p.row("PSČ:", "[p1_psc]")
    p.row("IČZÚJ:", "[p1_iczuj]")
    p.gap()


def vyplnil(p):
    p.row("Hlášení vyplnil:", "[p1_vyplnil]")
    p.row("Datum vyhotovení hlášení:", "[p1_vyplnildatum]")
    p.row("Mail:", "[p1_vyplnilmail]")
    p.row("Telefon:", "[p1_vyplniltelefon]")
    p.gap()


def data(p):
    p.row("Datum zahájení činnosti", "[p1_datumzahajeni]")
    p.row("Datum přerušení činnosti", "[p1_datumpreruseni]")
    p.row("Datum obnovení činnosti", "[p1_datumobnoveni]")
    p.row("Datum ukončení činnosti", "[p1_datumukonceni]")


SPOLECNE = ["p1_koduradu", "p1_ico", "p1_nazev", "p1_ulice", "p1_obec", "p1_psc", "p1_iczuj", "p1_vyplnil",
            "p1_vyplnildatum", "p1_vyplnilmail", "p1_vyplniltelefon", "p1_datumzahajeni", "p1_datumpreruseni",
            "p1_datumobnoveni", "p1_datumukonceni"]


def ozd():
    p = Page()
    p.memo("Hlášení údajů o činnosti obchodníka s odpady, zprostředkovatele nakládání s odpady, ", 0, 0, W,
           FontSize=10, FontStyle="Bold", HAlign="Center")
    p.memo("dopravce odpadů a údajů o zahájení, ukončení, přerušení nebo obnovení činnosti", 0, ROW, W,
           FontSize=10, FontStyle="Bold", HAlign="Center")
    p.y = 2 * ROW + 14
    p.heading("List 1: Identifikace")
    hlavicka(p, "ozd")
    p.memo("Identifikace ohlašovatele", 0, p.y, W, FontStyle="Bold", HAlign="Center")
    p.memo("Obchodníka / Zprostředkovatele / Dopravce odpadů", 0, p.y + ROW, W, FontStyle="Bold",
           HAlign="Center")
    p.y += 2 * ROW + 4
    p.row("Obchodník s odpady", "[p1_obchodnik]")
    p.row("IČOB:", "[p1_icob]")
    p.row("Zprostředkovatel nakládání s odpady", "[p1_zprostredkovatel]")
    p.row("Dopravce odpadů", "[p1_dopravce]")
    p.gap()
    ohlasovatel(p, True)
    vyplnil(p)
    p.heading("List 2: Ohlášení údajů o činnosti a údajů o zahájení, ukončení, přerušení nebo obnovení činnosti",
              size=9)
    data(p)
    names = ["p1_koduradu", "p1_obchodnik", "p1_icob", "p1_zprostredkovatel", "p1_dopravce"] + SPOLECNE[1:7] + [
        "p1_stat", "p1_statkod"] + SPOLECNE[7:]
    return report(names, "Hlášení obchodníka, zprostředkovatele a dopravce odpadů", p)


def dopravci(v2015):
    p = Page()
    p.memo("Dopravce odpadů", 0, 0, W, 28, FontSize=14, FontStyle="Bold", HAlign="Center")
    p.y = 40
    p.heading("Identifikace dopravce odpadů")
    hlavicka(p, "do")
    if v2015:
        ohlasovatel2015(p)
    else:
        ohlasovatel(p, False)
    vyplnil(p)
    p.heading("Ohlášení údajů o zahájení, ukončení, přerušení nebo obnovení činnosti")
    data(p)
    names = list(SPOLECNE)
    if v2015:
        names += ["p1_vyplniljmeno", "p1_vyplnilprijmeni"]
    return report(names, "Hlášení dopravce odpadů", p)


if __name__ == "__main__":
    for name, text in (("repODP_OZD.fr3", ozd()), ("repDopravci2015.fr3", dopravci(True)),
                       ("repDopravci2019.fr3", dopravci(False))):
        with open(name, "w", encoding="utf-8") as f:
            f.write(text)
