#!/usr/bin/env python3
"""Writes the templates of the producers' print forms (repOdpProd, repOdpProdAv,
repOdpProdEl), one file per layout variant, into this folder. Run it after a change and
commit what it writes."""
import os
from xml.sax.saxutils import escape, quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
PORTRAIT_W = 718   # usable width of A4 portrait with 10 mm margins (report units)
LANDSCAPE_W = 1047
RH = 18            # row height


class T:
    def __init__(self):
        self.n = 0

    def name(self, p='mem'):
        self.n += 1
        return '%s%d' % (p, self.n)


def memo(t, l, top, w, h, text, frame=True, bold=False, size=9, align=None, stretch=False, wrap=True, valign='Center'):
    a = {'Name': t.name(), 'Left': l, 'Top': top, 'Width': w, 'Height': h, 'FontName': 'Arial', 'FontSize': size,
         'VAlign': valign}
    if frame:
        a['Frame'] = 'All'
    if bold:
        a['FontStyle'] = 'Bold'
    if align:
        a['HAlign'] = align
    if stretch:
        a['Stretch'] = 1
    if not wrap:
        a['WordWrap'] = 0
    attrs = ' '.join('%s=%s' % (k, quoteattr(str(v))) for k, v in a.items())
    return '<Memo %s>%s</Memo>' % (attrs, escape(text))


def band(t, kind, top, height, views, **kw):
    a = {'Name': t.name(kind), 'Kind': kind, 'Top': top, 'Height': height}
    a.update(kw)
    attrs = ' '.join('%s=%s' % (k, quoteattr(str(v))) for k, v in a.items())
    return '<Band %s>%s</Band>' % (attrs, ''.join(views))


def page(name, bands, **kw):
    a = {'Name': name}
    a.update(kw)
    attrs = ' '.join('%s=%s' % (k, quoteattr(str(v))) for k, v in a.items())
    return '<Page %s>%s</Page>' % (attrs, ''.join(bands))


def variables(cats):
    out = ['<Variables>']
    for cat, names in cats:
        out.append('<Category Name=%s>' % quoteattr(cat))
        for n in names:
            out.append('<Variable Name=%s Value="\'\'"/>' % quoteattr(n))
        out.append('</Category>')
    out.append('</Variables>')
    return ''.join(out)


def report(title, cats, pages):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<Report Title=%s>\n<Verze>1</Verze>\n%s\n%s\n</Report>\n'
            % (quoteattr(title), variables(cats), '\n'.join(pages)))


def rows(t, top, items, lw, vw, left=0):
    """Label and value rows; returns the views and the next top."""
    v = []
    for label, value in items:
        v.append(memo(t, left, top, lw, RH, label))
        v.append(memo(t, left + lw, top, vw, RH, value))
        top += RH
    return v, top


def footer(t, width):
    return band(t, 'PageFooter', 2000, 20, [memo(t, 0, 0, width, 20, 'Strana č.[Page#] ze [TotalPages#]',
                                                  frame=False, align='Center')])


def list_counters(t, left, top, list_no, label_page='Číslo strany listu č. %d', label_total='Počet stran listu č. %d'):
    return [memo(t, left, top, 160, RH, label_page % list_no), memo(t, left + 160, top, 40, RH, '[Page]', align='Center'),
            memo(t, left, top + RH, 160, RH, label_total % list_no),
            memo(t, left + 160, top + RH, 40, RH, '[TotalPages]', align='Center')]


def ident_boxes(t, top, width, cislo_label, zuj_label='  IČZÚJ provozovny'):
    """The identification boxes of the later lists."""
    h = RH * (cislo_label.count('\n') + 1)
    v = [memo(t, 0, top, 110, RH, '  IČO'), memo(t, 110, top, 110, RH, '[puvIc]'),
         memo(t, 220, top, 130, RH, zuj_label), memo(t, 350, top, 90, RH, '[proZuj]'),
         memo(t, 0, top + RH, 350, h, cislo_label), memo(t, 350, top + RH, 90, h, '[proCislo]')]
    return v


def ident_height(cislo_label):
    return RH * (cislo_label.count('\n') + 2)


# --- Common parts of list 1 -----------------------------------------------------------------

def list1_common(t, top, w, lw, with_pocprov=False):
    v = []
    v.append(memo(t, 0, top, w, RH, 'Identifikace původce (ohlašovatele)', bold=True))
    top += RH
    items = [('IČO:', '[puvIc]'), ('Název:', '[puvNazev]'), ('Ulice, č.p.:', '[puvUlice]'), ('Obec:', '[puvObec]'),
             ('PSČ:', '[puvPsc]'), ('IČZÚJ:', '[puvZuj]'), ('Kód ORP:', '[puvOrp]')]
    if with_pocprov:
        items.append(('Počet provozoven:', '[puvPocProv]'))
    r, top = rows(t, top, items, lw, w - lw)
    return v + r, top


def list1_end(t, top, w, lw):
    v = [memo(t, 0, top, w, RH, 'Hlášení vyplnil', bold=True)]
    top += RH
    r, top = rows(t, top, [('Jméno a příjmení:', '[proVyplnil]'), ('Telefon:', '[proTel]'), ('Fax:', '[proFax]'),
                           ('E-mail:', '[proMail]'), ('Datum vyplnění:', '[puvDatum]'),
                           ('Obecní úřad obce s rozšířenou působností:', '[OrpKod] [OrpNazev]')], lw, w - lw)
    v += r
    v.append(memo(t, 0, top, lw, RH, 'Poznámka:'))
    v.append(memo(t, lw, top, w - lw, RH, '[proPozn]', stretch=True))
    top += RH
    return v, top


def title_block(t, w, titles, annex):
    v = []
    top = 0
    for i, s in enumerate(titles):
        v.append(memo(t, 0, top, w, 22, s, frame=False, bold=True, size=12, align='Center'))
        top += 22
    v.append(memo(t, 0, top, w, RH, annex, frame=False, align='Center'))
    top += RH + 4
    v.append(memo(t, 0, top, 300, RH, 'Celkový počet stran hlášení'))
    v.append(memo(t, 300, top, 60, RH, '[TotalPages#]', align='Center'))
    v.append(memo(t, 400, top, 140, RH, 'Za rok:'))
    v.append(memo(t, 540, top, 80, RH, '[Rok]', align='Center'))
    top += RH + 6
    return v, top


# --- repOdpProd -------------------------------------------------------------------------------

HLAVICKA = ('Hlavicka', ['Rok', 'OrpNazev', 'List2Strana', 'List2PocStran', 'OrpKod'])
PUVODCE = ('Puvodce', ['puvIc', 'puvNazev', 'puvUlice', 'puvObec', 'puvPsc', 'puvOrp', 'puvZuj', 'puvOkec',
                       'puvPocProv', 'puvDatum'])
KALY = ['kalSusina', 'kalpH', 'kalCd', 'kalCu', 'kalHg', 'kalPb', 'kalZn', 'kalAs', 'kalCr', 'kalNi', 'kalAox',
        'kalPcb', 'kalEnterMin', 'kalEnterMax', 'kalTermoMin', 'kalTermoMax', 'kalSalmPoz', 'kalSalmNeg']
SKLADKA = ['skaOzn', 'skaJedKapM3', 'skaJedKapT', 'skaSIOKapM3', 'skaSIOKapT', 'skaSNOKapM3', 'skaSNOKapT',
           'skaSOOKapM3', 'skaSOOKapT', 'skaFinRez', 'skaKopieVypisu', 'skaUlozCelkem', 'skaUlozNebezpecne',
           'skaUlozOstatni', 'skaUlozKomunalni', 'skaZPoplCelkem', 'skaZPoplNebezpecne', 'skaZPoplOstatni',
           'skaZpoplKomunalni', 'skaPredCelkem', 'skaPredNebezpecne', 'skaPredOstatni', 'skaPredKomunalni',
           'skaUhraCelkem', 'skaUhraNebezpecne', 'skaUhraOstatni', 'skaUhraKomunalni', 'skaRizZPoplCelkem',
           'skaRizZPoplNebezpecne', 'skaRizPredCelkem', 'skaRizPredNebezpecne', 'skaRizUhraCelkem',
           'skaRizUhraNebezpecne', 'skaJedVybrana', 'skaViceVybrana']
SKLADKA_AVEL = ['skaOzn', 'skaKap', 'skaOzn1', 'skaKap1', 'skaOzn2', 'skaKap2', 'skaOzn3', 'skaKap3', 'skaFinRez']
CISLO_2016 = 'Identifikační číslo zařízení nebo provozovny (IČZ / IČP)'


def prod(variant):
    t = T()
    v2021 = variant == '2021'
    footers2 = variant in ('2018', '2021')
    pro = ['proCislo', 'proNazev', 'proUlice', 'proMisto', 'proPsc', 'proOrp', 'proZuj', 'proVyplnil', 'proTel',
           'proFax', 'proMail', 'proPozn', 'proPovoleni', 'proIPPC', 'proMZP', 'proZapojeni', 'proKody']
    if v2021:
        pro += ['proCisloPopis', 'proNuloveHlaseni']
    ska = SKLADKA + (['skaPoplatky'] if v2021 else [])
    cats = [(' Hlavicka', HLAVICKA[1]), (' Puvodce', PUVODCE[1]), (' Provozovna', pro),
            (' Kaly', ['kalVisible'] + KALY), (' Skladka', ska),
            (' List 5', ['list5PocetPuvodcu', 'list5PlatbaObcanu', 'list5StavebniOdpady', 'list5SberTextilu'])]
    W = PORTRAIT_W
    L = LANDSCAPE_W
    cislo_label = '[proCisloPopis]' if v2021 else CISLO_2016
    pages = [page('Data', [], DataPage=1)]
    # List 1
    v, top = title_block(t, W, ['Hlášení o produkci a nakládání s odpady'], 'Příloha č. 20 k vyhlášce č. 383/2001 Sb.')
    v.append(memo(t, 0, top, W, 22, 'LIST č. 1 - Identifikace původce nebo oprávněné osoby', bold=True, size=11))
    top += 26
    lw = 300
    c, top = list1_common(t, top, W, lw)
    v += c
    v.append(memo(t, 0, top, W, RH, 'Identifikace provozovny', bold=True))
    top += RH
    items = [(cislo_label, '[proCislo]'), ('Název provozovny:', '[proNazev]'), ('Ulice, č.p.:', '[proUlice]'),
             ('Obec:', '[proMisto]'), ('PSČ:', '[proPsc]'), ('IČZÚJ:', '[proZuj]'), ('Kód ORP (SOP):', '[proOrp]')]
    if v2021:
        items.append(('Nulové hlášení', '[proNuloveHlaseni]'))
    r, top = rows(t, top, items, lw, W - lw)
    v += r
    v.append(memo(t, 0, top, W - 80, 2 * RH, 'Pro zařízení bylo vydáno integrované povolení:'))
    v.append(memo(t, W - 80, top, 80, 2 * RH, '[proPovoleni]', align='Center'))
    top += 2 * RH
    v.append(memo(t, 0, top, lw, RH, 'PID (IPPC kód zařízení)'))
    v.append(memo(t, lw, top, W - lw, RH, '[proIPPC]'))
    top += RH
    v.append(memo(t, 0, top, W - 80, 2 * RH,
                  'Provozovna je smluvně zapojena do obecního systému nakládání s komunálními odpady'))
    v.append(memo(t, W - 80, top, 80, 2 * RH, '[proZapojeni]', align='Center'))
    top += 2 * RH
    v.append(memo(t, 0, top, W, 2 * RH,
                  'Katalogová čísla odpadů, s nimiž je zapojena do obecního systému nakládání s komunálními odpady'))
    top += 2 * RH
    v.append(memo(t, 0, top, W, RH, '[proKody]', stretch=True))
    top += RH + 6
    e, top = list1_end(t, top, W, lw)
    v += e
    pages.append(page('Page1', [band(t, 'ReportTitle', 0, top, v), footer(t, W)]))

    # List 2
    h = [memo(t, 0, 0, L, 22, 'List č. 2 - Hlášení o produkci a nakládání s odpady za vykazovaný rok', frame=False,
              bold=True, size=11),
         memo(t, 0, 22, 450, RH, 'Příloha č. 20 k vyhlášce č. 383/2001 Sb.', frame=False),
         memo(t, 600, 22, 60, RH, 'Za rok:', frame=False), memo(t, 660, 22, 60, RH, '[Rok]', frame=False)]
    h += ident_boxes(t, 44, L, cislo_label, '  IČZÚJ provozovny')
    h += list_counters(t, L - 200, 44, 2)
    top = 44 + max(2 * RH, ident_height(cislo_label)) + 6
    cols = [(50, 'Pořad.\nčíslo', 'TAB2_ID', 'Center'), (80, 'Katalogové\nčíslo odpadu', 'ODP_KATALOG', 'Center'),
            (60, 'Kategorie\nodpadu', 'ODP_KATEGORIE', 'Center'), (200, 'Název druhu\nodpadu', 'ODP_NAZEV', 'Left'),
            (110, 'Celkem (+)', 'MNOZSTVI_CELKEM', 'Right'), (110, 'Z toho dle\nsloupce 7 (-)', 'MNOZSTVI_MINUS', 'Right'),
            (60, 'Kód\nzpůsobu\nnakládání', 'ZPUSOBNAKL', 'Center')]
    partner_w = L - sum(c[0] for c in cols) - 90
    head8 = ('IČO, IČZ/IČP, obchodní firma/název/jméno a příjmení, adresa a IČZÚJ provozovny' if variant in ('2018', '2021')
             else 'IČO, obchodní firma/název/jméno a příjmení, IČZ / IČP, název, adresa a IČZÚJ provozovny')
    cols += [(partner_w, head8, 'PARTNER', 'Left'), (90, 'Číslo\nosvědčení', 'CISLO_OSVEDCENI', 'Center')]
    x = 0
    groups = {1: 'Zařazování odpadu', 4: 'Množství odpadu (tuny)', 7: 'Partner'}
    spans = {1: 3, 4: 2, 7: 1}
    xs = []
    for c in cols:
        xs.append(x)
        x += c[0]
    for i, (w, label, field, al) in enumerate(cols):
        if i in groups:
            gw = sum(cols[j][0] for j in range(i, i + spans[i]))
            h.append(memo(t, xs[i], top, gw, RH, groups[i], align='Center'))
        if i in groups or any(i in range(g, g + spans[g]) for g in groups):
            h.append(memo(t, xs[i], top + RH, w, 3 * RH, label, align='Center', size=8))
        else:
            h.append(memo(t, xs[i], top, w, 4 * RH, label, align='Center', size=8))
        h.append(memo(t, xs[i], top + 4 * RH, w, RH, str(i + 1), align='Center', size=8))
    hh = top + 5 * RH
    # A quantity (nine digits, six decimals) fits on one line; the report engine never
    # breaks a number inside.
    d = [memo(t, xs[i], 0, c[0], RH, '[frsetOdpProd."%s"]' % c[2], align=c[3], stretch=True, size=8)
         for i, c in enumerate(cols)]
    b2 = [band(t, 'PageHeader', 0, hh, h), band(t, 'MasterData', hh + 10, RH, d, DataSet='frsetOdpProd', StretchRow=1)]
    if footers2:
        b2.append(footer(t, L))
    pages.append(page('Page2', b2, Orientation='Landscape', ResetPageNumbers=1))

    # List 3
    v = []
    if variant == '2016':
        v.append(memo(t, 0, 0, W, 22, 'List č. 3 - Údaje o složení kalu (katalogové číslo odpadu 19 08 05)', frame=False,
                      bold=True, size=11))
    else:
        v.append(memo(t, 0, 0, W, 22, 'List č. 3 - Údaje o složení kalu (katalogové číslo odpadu [frsetOdpProdKaly."KodOdp"])',
                      frame=False, bold=True, size=11))
    label3 = cislo_label if v2021 else 'Identifikační číslo zařízení nebo\n provozovny (IČZ / IČP)'
    v += ident_boxes(t, 26, W, label3, '  IČZÚJ provozovny')
    v += list_counters(t, W - 200, 26, 3)
    top = 26 + ident_height(label3) + 8
    f = (lambda n: '[%s]' % n) if variant == '2016' else (lambda n: '[frsetOdpProdKaly."%s"]' % n)
    if variant != '2016':
        v.append(memo(t, 0, top, 120, RH, 'Typ subjektu:'))
        v.append(memo(t, 120, top, W - 120, 2 * RH, f('typSubjektu'), valign='Top'))
        top += 2 * RH + 4
    cw = [50, 330, 150, W - 530]
    heads = ['Číslo', 'Ukazatel\n(rizikový prvek, látka)', 'Jednotka', 'Průměrná roční hodnota']
    x = 0
    for w_, hd in zip(cw, heads):
        v.append(memo(t, x, top, w_, 2 * RH, hd, align='Center', bold=True, size=8))
        x += w_
    top += 2 * RH
    unit = 'mg/kg sušiny kalu'
    kal_rows = [('sušina kalu', '%', 'kalSusina'), ('pH', '', 'kalpH'), ('Cd', unit, 'kalCd'), ('Cu', unit, 'kalCu'),
                ('Hg', unit, 'kalHg'), ('Pb', unit, 'kalPb'), ('Zn', unit, 'kalZn'), ('As', unit, 'kalAs'),
                ('Cr', unit, 'kalCr'), ('Ni', unit, 'kalNi'), ('AOX', unit, 'kalAox'),
                ('PCB (součet kongenerů 28, 52, 101, 138,\n153 a 180)' if variant == '2016' else
                 'PCB (součet kongenerů 28, 52,\n101, 138, 153 a 180)', unit, 'kalPcb')]
    if variant != '2016':
        kal_rows.append(('PAU (suma antracenu, benzo(a)\nantracenu, benzo(b) fluoranthenu,\nbenzo(k) fluoranthenu, benzo(a)\n'
                         'pyrenu, benzo(ghi) perylenu,\nfenantrenu, fluoranthenu, chrysenu,\nindeno(1,2,3-cd) pyrenu, naftalenu a\npyrenu)',
                         unit, 'kalPau'))
    for i, (lab, un, fld) in enumerate(kal_rows):
        hgt = RH * max(1, lab.count('\n') + 1)
        x = 0
        for w_, txt, al in zip(cw, [str(i + 1), lab, un, f(fld)], ['Center', 'Left', 'Center', 'Right']):
            v.append(memo(t, x, top, w_, hgt, txt, align=al, size=8))
            x += w_
        top += hgt
    top += 6
    v.append(memo(t, 0, top, W, RH, 'Mikrobiologické ukazatele', bold=True))
    top += RH
    v.append(memo(t, 0, top, 300, RH, 'Volba pro mikrobiologické ukazatele:'))
    v.append(memo(t, 300, top, W - 300, RH, '' if variant == '2016' else f('typMikroBioUkazatelu')))
    top += RH
    mw = [300, 130, (W - 430) // 2, W - 430 - (W - 430) // 2]
    if variant != '2016':
        v.append(memo(t, 0, top, 430, 2 * RH, '', size=8))
        v.append(memo(t, 430, top, W - 430, 2 * RH, 'Počet analýz použitých pro výpočet\nprůměrné roční hodnoty',
                      align='Center', size=8))
        top += 2 * RH
    x = 0
    for w_, hd in zip(mw, ['', 'Jednotka', 'min. hodnota', 'max. hodnota']):
        v.append(memo(t, x, top, w_, RH, hd, align='Center', size=8))
        x += w_
    top += RH
    mrows = [('Enterokoky' if variant == '2016' else f('typMikroBioUkazatelu'), 'KTJ/g sušiny kalu',
              f('kalEnterMin') if variant == '2016' else f('kalMikroBioMin'),
              f('kalEnterMax') if variant == '2016' else f('kalMikroBioMax')),
             ('Termotolerantní koliformní bakterie', 'KTJ/g sušiny kalu', f('kalTermoMin'), f('kalTermoMax'))]
    for r_ in mrows:
        x = 0
        for w_, txt in zip(mw, r_):
            v.append(memo(t, x, top, w_, RH, txt, size=8, align='Left' if x == 0 else 'Center'))
            x += w_
        top += RH
    v.append(memo(t, 0, top, 430, RH, '', size=8))
    v.append(memo(t, 430, top, W - 430, RH, 'Četnost', align='Center', size=8))
    top += RH
    for r_ in [('', '', 'pozitivních', 'negativních'), ('Salmonella sp.', '', f('kalSalmPoz'), f('kalSalmNeg'))]:
        x = 0
        for w_, txt in zip(mw, r_):
            v.append(memo(t, x, top, w_, RH, txt, size=8, align='Left' if x == 0 else 'Center'))
            x += w_
        top += RH
    b3 = [band(t, 'ReportTitle', 0, top, v)]
    if variant in ('2018', '2021'):
        b3.append(footer(t, W))
    kw = {'ResetPageNumbers': 1}
    if variant != '2016':
        kw['DataSet'] = 'frsetOdpProdKaly'
    pages.append(page('Page3', b3, **kw))

    # List 4
    v = [memo(t, 0, 0, W, 2 * 20,
              'List č. 4 - Údaje o finanční rezervě, volné kapacitě skládky a poplatcích za ukládání odpadů na skládky',
              frame=False, bold=True, size=11),
         memo(t, 0, 40, 300, RH, 'Příloha č. 20 k vyhlášce č. 383/2001 Sb.', frame=False)]
    v += ident_boxes(t, 62, W, cislo_label, '  IČZÚJ provozovny')
    v += list_counters(t, W - 200, 62, 4)
    top = 62 + 2 * RH + 10
    v.append(memo(t, 0, top, W, RH, 'Tabulka č.1', bold=True))
    top += RH
    tw = [170, 60, 200, (W - 430) // 2, W - 430 - (W - 430) // 2]
    x = 0
    for w_, hd in zip(tw, ['Typ skládky', '', 'Označení', 'Volná kapacita\n(m3)', 'Volná kapacita\n(t)']):
        v.append(memo(t, x, top, w_, 2 * RH, hd, align='Center', bold=True, size=8))
        x += w_
    top += 2 * RH
    trows = [('Jednoskupinová', '[skaJedVybrana]', '[skaOzn]', '[skaJedKapM3]', '[skaJedKapT]'),
             ('Víceskupinová', '[skaViceVybrana]', 'Z toho', '', ''),
             ('', '', 'S-IO', '[skaSIOKapM3]', '[skaSIOKapT]'),
             ('', '', 'S-OO', '[skaSOOKapM3]', '[skaSOOKapT]'),
             ('', '', 'S-NO', '[skaSNOKapM3]', '[skaSNOKapT]')]
    for r_ in trows:
        x = 0
        for i, (w_, txt) in enumerate(zip(tw, r_)):
            v.append(memo(t, x, top, w_, RH, txt, size=8, align='Right' if i >= 3 else 'Center'))
            x += w_
        top += RH
    top += 6
    lw4 = 430
    for lab, unit_, var in [('Stav finanční rezervy k 31. prosinci vykazovaného roku', '(Kč)', '[skaFinRez]')] + \
            ([('Zaplacené poplatky za uložení odpadů na skládku', '(Kč)', '[skaPoplatky]')] if v2021 else []):
        v.append(memo(t, 0, top, lw4, RH, lab, size=8))
        v.append(memo(t, lw4, top, 60, RH, unit_, size=8, align='Center'))
        v.append(memo(t, lw4 + 60, top, W - lw4 - 60, RH, var, size=8, align='Right'))
        top += RH
    v.append(memo(t, 0, top, lw4, RH, 'Kopie výpisu z bankovního účtu s finanční rezervou', size=8))
    v.append(memo(t, lw4, top, W - lw4, RH, '[skaKopieVypisu]', size=8))
    top += RH + 8
    if not v2021:
        v.append(memo(t, 0, top, W, RH, 'Tabulka č.2', bold=True))
        top += RH
        fw = [110, 110, 70, 107, 107, 107, W - 611]
        x = 0
        for w_, hd in zip(fw, ['', '', 'Jednotka', 'Celkem', 'Nebezpečných', 'Ostatních', 'Komunálních']):
            v.append(memo(t, x, top + (RH if hd in ('Nebezpečných', 'Ostatních', 'Komunálních') else 0), w_,
                          RH if hd in ('Nebezpečných', 'Ostatních', 'Komunálních') else 2 * RH, hd, align='Center',
                          bold=True, size=8))
            x += w_
        v.append(memo(t, sum(fw[:4]), top, sum(fw[4:]), RH, 'Z toho', align='Center', bold=True, size=8))
        top += 2 * RH
        frows = [('', 'Množství uložených\nodpadů', '(t)', 'Uloz'),
                 ('Základní\nsložka\npoplatku', 'Množství\nzpoplatněných\nodpadů', '(t)', 'ZPopl'),
                 ('', 'Poplatky\npředepsané', '(tis. Kč)', 'Pred'),
                 ('', 'Uhrazené\npoplatky', '(tis. Kč)', 'Uhra'),
                 ('Riziková\nsložka\npoplatku', 'Množství\nzpoplatněných\nodpadů', '(t)', 'RizZPopl'),
                 ('', 'Poplatky\npředepsané', '(tis. Kč)', 'RizPred'),
                 ('', 'Uhrazené\npoplatky', '(tis. Kč)', 'RizUhra')]
        for grp, lab, un, key in frows:
            hgt = 3 * RH
            if key.startswith('Riz'):
                vals = ['[ska%sCelkem]' % key, '[ska%sNebezpecne]' % key, '', '']
            else:
                vals = ['[ska%sCelkem]' % key, '[ska%sNebezpecne]' % key, '[ska%sOstatni]' % key,
                        '[ska%sKomunalni]' % ('Zpopl' if key == 'ZPopl' else key)]
            x = 0
            for i, (w_, txt) in enumerate(zip(fw, [grp, lab, un] + vals)):
                v.append(memo(t, x, top, w_, hgt, txt, size=8, align='Right' if i >= 3 else 'Center'))
                x += w_
            top += hgt
    pages.append(page('Page4', [band(t, 'ReportTitle', 0, top, v), footer(t, W)], ResetPageNumbers=1))

    # List 5
    v = [memo(t, 0, 0, W, 22, 'List č. 5 - Údaje o obecním systému nakládání s komunálními odpady', frame=False,
              bold=True, size=11)]
    v += list_counters(t, W - 200, 24, 5)
    top = 24 + 2 * RH + 8
    v.append(memo(t, 0, top, W, RH, 'Vyplňuje obec:', frame=False, bold=True))
    top += RH
    v.append(memo(t, 0, top, W, RH, 'Systém nakládání s odpady v obci', bold=True))
    top += RH
    for lab, var in [('Počet původců (IČO) smluvně zapojených do\nobecního systému sběru a nakládání s komunálními odpady',
                      '[list5PocetPuvodcu]'),
                     ('Platba občanů za komunální odpady je nastavena podle\nmnožství produkovaných komunálních odpadů',
                      '[list5PlatbaObcanu]'),
                     ('V obci je nastaven systém nakládání\nse stavebními odpady od občanů', '[list5StavebniOdpady]'),
                     ('Sběr textilu od občanů v obci', '[list5SberTextilu]')]:
        v.append(memo(t, 0, top, 560, 2 * RH, lab))
        v.append(memo(t, 560, top, W - 560, 2 * RH, var, align='Center', valign='Top'))
        top += 2 * RH
    pages.append(page('Page5', [band(t, 'ReportTitle', 0, top, v), footer(t, W)], ResetPageNumbers=1))
    return report('Hlášení o produkci a nakládání s odpady', cats, pages)


def table_page(t, name, title_lines, annex, cols, groups, dataset, list_no, footer_on, stretch, width):
    h = []
    top = 0
    for s in title_lines:
        h.append(memo(t, 0, top, width, 20, s, frame=False, bold=True, size=10))
        top += 20
    h.append(memo(t, 0, top, 300, RH, annex, frame=False))
    top += RH + 2
    vehicle = groups.get('vehicle', False)
    label = ' Identifikační číslo\n zařízení' if vehicle else '  IČZ'
    h += ident_boxes(t, top, width, label, ' IČZÚJ Provozovny' if vehicle else '  IČZÚJ provozovny')
    h += list_counters(t, width - 200, top, list_no)
    top += ident_height(label) + 6
    xs = []
    x = 0
    for c in cols:
        xs.append(x)
        x += c[0]
    covered = set()
    for gi, (gtext, gspan) in groups.get('spans', {}).items():
        gw = sum(cols[j][0] for j in range(gi, gi + gspan))
        h.append(memo(t, xs[gi], top, gw, RH, gtext, align='Center', size=8))
        covered.update(range(gi, gi + gspan))
    for i, (w, label, field, al) in enumerate(cols):
        if i in covered:
            h.append(memo(t, xs[i], top + RH, w, 4 * RH, label, align='Center', size=8))
        else:
            h.append(memo(t, xs[i], top, w, 5 * RH, label, align='Center', size=8))
        h.append(memo(t, xs[i], top + 5 * RH, w, RH, str(i + 1), align='Center', size=8))
    hh = top + 6 * RH
    d = [memo(t, xs[i], 0, c[0], RH, '[%s."%s"]' % (dataset, c[2]), align=c[3], stretch=stretch, size=8)
         for i, c in enumerate(cols)]
    kw = {'DataSet': dataset}
    if stretch:
        kw['StretchRow'] = 1
    b = [band(t, 'PageHeader', 0, hh, h), band(t, 'MasterData', hh + 10, RH, d, **kw)]
    if footer_on:
        b.append(footer(t, width))
    return page(name, b, Orientation='Landscape', ResetPageNumbers=1)


def av(variant):
    t = T()
    old = variant in ('2016', '2017')
    pro = ['proCislo', 'proNazev', 'proUlice', 'proMisto', 'proPsc', 'proOrp', 'proZuj', 'proVyplnil', 'proTel', 'proFax',
           'proMail', 'proSysAno', 'proSysNe', 'proProcObyv', 'proPozn', 'proPovoleni', 'proIPPC', 'proMzp']
    if variant == '2021':
        pro.append('proNuloveHlaseni')
    l4 = ['p4_radek%d' % i for i in range(1, 16)]
    l5 = ['p5_radek%d' % i for i in range(1, 6)] + ['p5_radek%d_%d' % (r, c) for r in range(6, 11) for c in (1, 2, 3)]
    cats = [(' Hlavicka', HLAVICKA[1]), (' Puvodce', PUVODCE[1]), (' Provozovna', pro), (' Kaly', KALY),
            (' Skladka', SKLADKA_AVEL), (' List4', l4), (' List5', l5)]
    W = PORTRAIT_W
    L = LANDSCAPE_W
    pages = [page('Data', [], DataPage=1)]
    v, top = title_block(t, W, ['Hlášení o sběru a zpracování autovraků, jejich částí,', '',
                                'o produkci a nakládání s odpady za rok:'],
                         'Příloha č. 4 k vyhlášce č. 352/2008 Sb.')
    v.append(memo(t, 0, top, W, 22, 'LIST č. 1 - Identifikace oprávněné osoby', bold=True, size=11))
    top += 26
    lw = 300
    c, top = list1_common(t, top, W, lw)
    v += c
    v.append(memo(t, 0, top, W, RH, 'Identifikace zařízení', bold=True))
    top += RH
    items = [('Identifikační číslo zařízení (IČZ)', '[proCislo]'), ('Označení provozovny:', '[proNazev]'),
             ('Ulice, č.p.:', '[proUlice]'), ('Obec:', '[proMisto]'), ('PSČ:', '[proPsc]'), ('IČZÚJ:', '[proZuj]'),
             ('Kód ORP (SOP):', '[proOrp]')]
    if variant == '2021':
        items.append(('Nulové hlášení', '[proNuloveHlaseni]'))
    items += [('Pro zařízení bylo vydáno integrované povolení', '[proPovoleni]'), ('PID (IPPC kód zařízení)', '[proIPPC]')]
    r, top = rows(t, top, items, lw, W - lw)
    v += r
    top += 6
    e, top = list1_end(t, top, W, lw)
    v += e
    b1 = [band(t, 'ReportTitle', 0, top, v)]
    if not old:
        b1.append(footer(t, W))
    pages.append(page('Page1', b1))
    partner = 'IČO, IČZ, IČP, označení, adresa a IČZÚJ provozovny' if old else 'IČO, IČZ / IČP, označení, adresa a IČZÚJ provozovny'
    base = [(45, 'Pořad.\nčíslo', 'ID', 'Center')]
    c2 = base + [(75, 'Katalogové\nčíslo\nodpadu', 'ODP_KATALOG', 'Center'), (55, 'Kategorie\nodpadu', 'ODP_KATEGORIE', 'Center'),
                 (170, 'Tovární značka autovraku nebo\nnázev druhu odpadu', 'ODP_NAZEV', 'Left'),
                 (110, 'Sesbírané množství\nvybraných autovraků\nnebo množství odpadu\n(+)', 'MNOZSTVI_PLUS', 'Right'),
                 (100, 'Celkové množství\nse kterým bylo\nnakládáno\n(-)', 'MNOZSTVI_MINUS', 'Right'),
                 (60, 'Kód\nzpůsobu\nnakládání', 'ZPUSOBNAKL', 'Center')]
    pw = L - sum(c[0] for c in c2) - 70
    c2 += [(pw, partner, 'PARTNER', 'Left'), (70, 'Počet\nkusů\nsesbí -\nraných\nautovraků', 'SLOUPEC9', 'Center')]
    pages.append(table_page(t, 'Page2', ['LIST č. 2 - Hlášení o sběru a zpracování vybraných autovraků, samostatně převzatých částí vybraných autovraků a odpadů',
                                         'vzniklých z vybraných autovraků za rok [Rok]'],
                            'Příloha č. 4 k vyhlášce č. 352/2008 Sb.', c2, {'vehicle': True, 'spans': {4: ('Množství odpadu (tuny)', 2), 7: ('Partner', 1)}},
                            'frsetOdpProdAv', 2, not old, variant != '2016', L))
    c3 = base + [(75, 'Katalogové\nčíslo\nodpadu', 'ODP_KATALOG', 'Center'), (55, 'Kateg.\nodpadu', 'ODP_KATEGORIE', 'Center'),
                 (170, 'Název druhu\nodpadu', 'ODP_NAZEV', 'Left'), (110, 'Celkem\n(+)', 'MNOZSTVI_PLUS', 'Right'),
                 (100, 'Z toho dle\nsloupce 7\n(-)', 'MNOZSTVI_MINUS', 'Right'),
                 (60, 'Kód\nzpůsobu\nnakládání', 'ZPUSOBNAKL', 'Center'), (pw, partner, 'PARTNER', 'Left'),
                 (70, 'Číslo\nosvědčení', 'SLOUPEC9', 'Center')]
    pages.append(table_page(t, 'Page3', ['LIST č. 3 - Hlášení o sběru a zpracování jiných než vybraných autovraků, jejich částí včetně hlášení o produkci a nakládání s odpady za rok [Rok]'],
                            'Příloha č. 4 k vyhlášce č. 352/2008 Sb.', c3,
                            {'vehicle': True, 'spans': {1: ('Zařazování odpadu', 3), 4: ('Množství odpadu (tuny)', 2), 7: ('Partner', 1)}},
                            'frsetOdpProd', 3, not old, variant != '2016', L))

    def fixed_page(name, title, rows_, list_no):
        v = []
        v += [memo(t, 0, 0, 110, RH, 'IČO'), memo(t, 110, 0, 110, RH, '[puvIc]'),
              memo(t, 220, 0, 130, RH, 'IČZÚJ Provozovny'), memo(t, 350, 0, 90, RH, '[proZuj]'),
              memo(t, 0, RH, 350, 2 * RH, 'Identifikační číslo\nzařízení'), memo(t, 350, RH, 90, 2 * RH, '[proCislo]')]
        v += [memo(t, W - 200, 0, 160, RH, 'Strana č.'), memo(t, W - 40, 0, 40, RH, '[Page]', align='Center'),
              memo(t, W - 200, RH, 160, RH, 'Celkový počet stran hlášení'),
              memo(t, W - 40, RH, 40, RH, '[TotalPages]', align='Center')]
        top = 3 * RH + 6
        v.append(memo(t, 0, top, W, 3 * 18, title, frame=False, bold=True, size=10))
        top += 3 * 18 + 4
        v += [memo(t, 0, top, 40, RH, 'č.', align='Center', bold=True), memo(t, 40, top, 500, RH, ''),
              memo(t, 540, top, W - 540, RH, 'Jednotky', align='Center', bold=True)]
        top += RH
        for kind, *rest in rows_:
            if kind == 'H':
                v.append(memo(t, 0, top, W, RH, rest[0], bold=True, size=8))
                top += RH
            elif kind == 'T':  # three-column table header
                hdrs = rest[0]
                v.append(memo(t, 0, top, 340, 3 * RH, '', size=8))
                cw = (W - 340) // 3
                for i, hd in enumerate(hdrs):
                    v.append(memo(t, 340 + i * cw, top, cw, 3 * RH, hd, align='Center', size=7))
                top += 3 * RH
            elif kind == 'R3':
                no, lab, vars_ = rest
                cw = (W - 340) // 3
                v.append(memo(t, 0, top, 40, RH, no, align='Center', size=8))
                v.append(memo(t, 40, top, 300, RH, lab, size=8))
                for i, var in enumerate(vars_):
                    v.append(memo(t, 340 + i * cw, top, cw, RH, '[%s]' % var, align='Right', size=8))
                top += RH
            else:
                no, lab, unit_, var = rest
                lines = lab.count('\n') + 1
                hgt = RH * lines
                v.append(memo(t, 0, top, 40, hgt, no, align='Center', size=8))
                v.append(memo(t, 40, top, 500, hgt, lab, size=8))
                v.append(memo(t, 540, top, 50, hgt, unit_, align='Center', size=8))
                v.append(memo(t, 590, top, W - 590, hgt, '[%s]' % var, align='Right', size=8))
                top += hgt
        b = [band(t, 'ReportTitle', 0, top, v)]
        if not old:
            b.append(footer(t, W))
        return page(name, b, ResetPageNumbers=1)

    r4 = [('V', '1', ' Počet vybraných autovraků převzatých a evidovaných v ohlašovacím roce v systému\n MA ZUZU za ohlašované zařízení', '(ks)', 'p4_radek1'),
          ('V', '2', ' Celková hmotnost vybraných autovraků převzatých a evidovaných v ohlašovacím roce\n v systému MA ZUZU za ohlašované zařízení. Uvádí se suma hmotností dle TP', '(t)', 'p4_radek2'),
          ('V', '3', ' Skutečná celková hmotnost vybraných autovraků převzatých a evidovaných\n v ohlašovacím roce v systému MA ZUZU za ohlašované zařízení', '', 'p4_radek3'),
          ('V', '4', ' Přímé opětovné použití', '', 'p4_radek4'), ('V', '5', ' Opětovné použití (N8)', '', 'p4_radek5'),
          ('V', '6', ' Převod ze skladu ke 31. prosinci předchozího roku', '', 'p4_radek6'),
          ('V', '7', ' Zůstatek na skladu ke 31. prosinci vykazovaného roku', '', 'p4_radek7'),
          ('H', 'Nakládání s odpady vzniklými z vybraných autovraků - zpracování na šrédru'),
          ('V', '8', ' Materiálové využití (R2, R3, R4, R5, R6, R7, R8, R9, R11, N10, N15)', '', 'p4_radek8'),
          ('V', '9', ' Energetické využití (R1)', '', 'p4_radek9'), ('V', '10', ' Odstranění (D1, D5, D10, D12)', '', 'p4_radek10'),
          ('H', 'Nakládání s odpady vzniklými z vybraných autovraků - zpracování mimo šrédr'),
          ('V', '11', ' Materiálové využití (R2, R3, R4, R5, R6, R7, R8, R9, R11, N10, N15)', '', 'p4_radek11'),
          ('V', '12', ' Energetické využití (R1)', '', 'p4_radek12'), ('V', '13', ' Odstranění (D1, D5, D10, D12)', '', 'p4_radek13'),
          ('H', 'Plnění cilů opětovného použití, využití a recyklace'),
          ('V', '14', ' Opětovné použití a využití', '(%)', 'p4_radek14'),
          ('V', '15', ' Opětovné použití a recyklace', '(%)', 'p4_radek15')]
    pages.append(fixed_page('Page4', 'LIST č. 4 - Způsob nakládání s materiály a odpady, které vznikly z vybraných autovraků (kategorie vozidla M1, N1 a tříkolová motorová vozidla) a plnění cílů opětovného použití, využití a recyklace', r4, 4))
    podil = ('Podíl frakcí vznikajících na šrédru z odapdů z vybraných autovraků' if old
             else 'Podíl frakcí vznikajících na šrédru z odpadů z vybraných autovraků')
    r5 = [('V', '1', ' Celková hmotnost odpadů vzniklých z vybraných autovraků zpracovaných na šrédru', '(t)', 'p5_radek1'),
          ('H', podil + ' (%)'),
          ('V', '2', ' Železné kovy', '', 'p5_radek2'), ('V', '3', ' Neželezné kovy', '', 'p5_radek3'),
          ('V', '4', ' Lehká frakce', '', 'p5_radek4'), ('V', '5', ' Těžká frakce', '', 'p5_radek5'),
          ('H', 'Způsob nakládání s jednotlivými frakcemi vzniklými z odpadů z vybraných autovraků (t)'),
          ('T', ['Materiálové využití (R2, R3, R4, R5, R6, R7, R8, R9, R11, N10, N15) (t)', 'Energetické využití (R1) (t)',
                 'Odstranění (D1, D5, D10, D12) (t)'])]
    for i, lab in enumerate(['Železné kovy', 'Neželezné kovy', 'Lehká frakce', 'Těžká frakce', 'Celkem']):
        r5.append(('R3', str(i + 6), ' ' + lab, ['p5_radek%d_%d' % (i + 6, c) for c in (1, 2, 3)]))
    pages.append(fixed_page('Page5', 'LIST č. 5 - Samostatná příloha: Materiál získaný z drcení autovraků (povinně vyplňují pouze zařízení, která provozují drtící zařízení - šrédr)', r5, 5))
    return report('Hlášení o sběru a zpracování autovraků', cats, pages)


def el(variant):
    t = T()
    pro = ['proCislo', 'proNazev', 'proUlice', 'proMisto', 'proPsc', 'proOrp', 'proZuj', 'proVyplnil', 'proTel', 'proFax',
           'proMail', 'proSysAno', 'proSysNe', 'proProcObyv', 'proPozn']
    if variant == '2021':
        pro.append('proNuloveHlaseni')
    cats = [(' Hlavicka', HLAVICKA[1]), (' Puvodce', PUVODCE[1]), (' Provozovna', pro), (' Kaly', KALY),
            (' Skladka', SKLADKA_AVEL)]
    W = PORTRAIT_W
    L = LANDSCAPE_W
    pages = [page('Data', [], DataPage=1)]
    v, top = title_block(t, W, ['Hlášení o zpracování, využívání a odstraňování elektroodpadů',
                                'a o produkci a nakládání s odpady'], 'Příloha č. 8 k vyhlášce č. 352/2005 Sb.')
    v.append(memo(t, 0, top, W, 22, 'List č. 1 - Identifikace oprávněné osoby', bold=True, size=11))
    top += 26
    lw = 300
    c, top = list1_common(t, top, W, lw, with_pocprov=True)
    v += c
    v.append(memo(t, 0, top, W, RH, 'Identifikace zařízení', bold=True))
    top += RH
    items = [('Identifikační číslo zařízení (IČZ)', '[proCislo]'), ('Název provozovny:', '[proNazev]'),
             ('Ulice, č.p. č.o.:', '[proUlice]'), ('Obec:', '[proMisto]'), ('PSČ:', '[proPsc]'), ('IČZÚJ:', '[proZuj]'),
             ('Kód ORP (SOP):', '[proOrp]')]
    if variant == '2021':
        items.append(('Nulové hlášení', '[proNuloveHlaseni]'))
    r, top = rows(t, top, items, lw, W - lw)
    v += r
    top += 6
    e, top = list1_end(t, top, W, lw)
    v += e
    pages.append(page('Page1', [band(t, 'ReportTitle', 0, top, v), footer(t, W)]))
    cols = [(40, 'Poř.\nčíslo', 'ID', 'Center'), (75, 'Katalogové číslo odpadu', 'ODP_KATALOG', 'Center'),
            (55, 'Kategorie\nodpadu', 'ODP_KATEGORIE', 'Center'), (170, 'Název druhu\nodpadu', 'ODP_NAZEV', 'Left'),
            (60, 'Označení\nskupiny', 'ODP_ELSKUP', 'Center'), (95, 'Celkem (+)', 'MNOZSTVI_PLUS', 'Right'),
            (95, 'Z toho dle\nsloupce 8 (-)', 'MNOZSTVI_MINUS', 'Right'), (60, 'Kód\nzpůsobu\nnakládání', 'ZPUSOBNAKL', 'Center')]
    pw = L - sum(c[0] for c in cols) - 80
    cols += [(pw, 'IČO, IČZ, název, adresa a IČZÚJ provozovny', 'PARTNER', 'Left'),
             (80, 'Číslo osvědčení', 'CISLO_OSVEDCENI', 'Center')]
    pages.append(table_page(t, 'Page2', ['List č. 2 - Hlášení o zpracování, využívání a odstraňování elektroodpadů vč. hlášení o produkci a nakládání s odpady',
                                         'za vykazovaný rok: [Rok]'], 'Příloha č. 8 k vyhlášce č. 352/2005 Sb.', cols,
                            {'spans': {1: ('Označení odpadů', 3), 5: ('Množství odpadu (tuny)', 2), 8: ('Partner', 1)}},
                            'frsetOdpProd', 2, variant not in ('2016', '2017'), variant != '2016', L))
    return report('Hlášení o zpracování elektroodpadů', cats, pages)


def main():
    for variant in ('2016', '2017', '2018', '2021'):
        for name, fn in (('repOdpProd', prod), ('repOdpProdAv', av), ('repOdpProdEl', el)):
            with open(os.path.join(HERE, '%s_%s.fr3' % (name, variant)), 'w', encoding='utf-8') as f:
                f.write(fn(variant))


if __name__ == '__main__':
    main()
