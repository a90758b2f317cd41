// The e-mails of the transport module over SMTP (a local double with STARTTLS): the
// shared sender, the partner notification after a SEPNO action and the dialog that
// mails the notification sheet as a PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>

#include "ModalniOkno.h"
#include "DASubSluzbyTransport.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "ReportEngine.h"
#include "ReportExport.h"
#include "ReportModel.h"
#include "ReportTemplate.h"
#include "SepnoProstredi.h"
#include "SmtpDouble.h"
#include "fDAAkceSepno.h"
#include "fDAEmailRepair.h"
#include "fDAVudadSendMail.h"
#include "uNotifikaceListu.h"
#include "uNotifikacePartnerovi.h"
#include "TestRoot.h"

namespace {

using net::testing::SmtpDouble;

// The message text with its quoted-printable parts decoded (soft breaks joined).
QString dekoduj(const QByteArray& pData) {
    // Bytes are collected first and turned into text once, at the end, because a Czech letter is
    // spread over two escapes: "=C3=A1" gives the bytes C3 and A1, and only the two together are
    // "á". Converting each escape by itself would spoil every such letter.
    QByteArray out;
    for (int i = 0; i < pData.size(); ++i) {
        // The bound keeps both characters after '=' inside the buffer. An '=' among the last two
        // bytes therefore skips the decoding and is copied as it stands.
        if (pData[i] == '=' && i + 2 < pData.size()) {
            if (pData[i + 1] == '\r' && pData[i + 2] == '\n') {
                // Two characters are skipped here and the loop's own step takes the third, so
                // "=\r\n" disappears and the two halves of a broken line join.
                i += 2;
                continue;
            }
            bool ok = false;
            const int c = pData.mid(i + 1, 2).toInt(&ok, 16);
            // Callers hand over the whole message, headers included, so an '=' that begins no
            // escape has to survive. "=3D" becomes a single '=', while for "=zz" the conversion
            // fails and the '=' is copied below like an ordinary character.
            if (ok) {
                out.append(char(c));
                i += 2;
                continue;
            }
        }
        out.append(pData[i]);
    }
    return QString::fromUtf8(out);
}

// Finds the first header line that begins with the exact name, letter case included, and returns
// its value without surrounding blanks. A header that is not there gives a null string, which
// compares equal to an empty one. Only the line that carries the name is read; a folded
// continuation is not joined to it.
QString zahlavi(const QByteArray& pData, const QByteArray& pNazev) {
    for (const QByteArray& r : pData.split('\n')) {
        // An empty line closes the headers of a mail. Stopping there keeps a body line such as
        // "Subject: ..." from being taken for the header. The split at '\n' leaves a '\r' on each
        // line, so the line is trimmed before the test.
        if (r.trimmed().isEmpty()) break;
        if (r.startsWith(pNazev + ": ")) {
            QByteArray v = r.mid(pNazev.size() + 2).trimmed();
            // The opening mark has ten characters and the closing one two, which is where 10 and
            // 12 come from. In "=?UTF-8?B?xb4=?=", 16 characters long, mid(10, 4) takes "xb4=",
            // and its bytes C5 BE read as "ž". The value must be a single encoded word.
            if (v.startsWith("=?UTF-8?B?") && v.endsWith("?=")) return QString::fromUtf8(QByteArray::fromBase64(v.mid(10, v.size() - 12)));
            return QString::fromUtf8(v);
        }
    }
    return QString();
}

// The notification sheet of the register printed through the report layer.
bool tiskListu(const QString& pPdf, const QString& pText) {
    // Builds the smallest template that prints: one page, one title band and one memo with the
    // text. The text goes into the XML without escaping, so a caller must not pass '<' or '&'. The
    // result is a constant true and says nothing about the file; the code that asked for the print
    // has to look for it.
    report::Report r;
    report::loadTemplate(r, (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report Title=\"Ohlašovací "
                                            "list\"><Page Name=\"Page1\"><Band Name=\"T1\" Kind=\"ReportTitle\" "
                                            "Height=\"20\"><Memo Name=\"m1\" Width=\"300\" Height=\"20\">") +
                             pText + QStringLiteral("</Memo></Band></Page></Report>"))
                                .toUtf8());
    report::PreparedReport p;
    report::prepare(r, p);
    report::PdfExport pdf;
    pdf.FileName = pPdf;
    pdf.exportReport(p);
    return true;
}

// The order of the members matters. u is built from the database in s, and smtp is given the
// address of ca, so s must stand before u and ca before smtp; they are destroyed in the opposite
// order. The tests read boxy, tisku and pdfSoubory to see what the code did, and steer it through
// odpovedi and tiskOk.
struct Posta : ::testing::Test {
    sepnotest::Sheet s;
    sepnotest::Uzivatel u{s.d.db()};
    net::testing::TestCa ca;
    SmtpDouble smtp{SmtpDouble::Mode::StartTls, &ca};
    QTemporaryDir dir;
    nerta::testing::EnvGuard env;
    std::vector<QString> boxy;
    std::deque<int> odpovedi;
    int tisku = 0;
    bool tiskOk = true;
    QStringList pdfSoubory;
    db::DataSet hlavicka;

    void SetUp() override {
        // The double's certificate comes from an authority that exists for the test alone. Its
        // certificate is written to a file and named in DA_SmtpCaFile before the first connection,
        // so that the client has something to check the STARTTLS handshake against.
        ca.writeCertificate(dir.filePath("ca.pem"));
        DAinet::DA_SmtpCaFile = dir.filePath("ca.pem");
        // On Unix, Qt takes its temporary path from TMPDIR. Temporary folders made while sending
        // therefore land under dir, which is removed together with the fixture.
        env.set("TMPDIR", QFile::encodeName(dir.path()));
        smtp.setAccount("vurev", "heslo");
        // Takes the place of the message boxes: the text is kept in order and the answer comes
        // from the front of odpovedi. Once the queue is empty, a box gets the default answer for
        // its flags, so a test queues answers just for the boxes it cares about. An information
        // box uses up an answer as well, if one is waiting.
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int f) {
            boxy.push_back(t);
            if (odpovedi.empty()) return RIdiro::DA_DefaultAnswer(f);
            const int a = odpovedi.front();
            odpovedi.pop_front();
            return a;
        };
        TVudadParams& p = u.par;
        // The starting point is a send that succeeds: complete server settings, sending switched
        // on, no question beforehand and the PDF attached. Each test then changes only what it is
        // about. The port is the one the double reports, so it has to be read at run time.
        p.NotifGSmtp.setValue("127.0.0.1");
        p.NotifGPort.setValue(smtp.port());
        p.NotifGLogin.setValue("vurev");
        p.NotifGHeslo.setValue("heslo");
        p.NotifGSifrovani.setValue(2);
        p.NotifGOdesilatel.setValue("vurev@firma.cz");
        p.NotifGZdrojSubPar.setValue(false);
        p.NotifUZasilat.setValue(true);
        p.NotifUSDotazem.setValue(false);
        p.NotifUVcetnePDF.setValue(true);

        // The evident is the sender (subject 100); the partner the recipient (200).
        s.d.t.exec("insert into SUBJEKT (ID_SUB, TYPSUB, ICO, NAZEV1, MAIL) values (100, 'F', 12345, 'Evident', "
                   "'evident@firma.cz');"
                   "insert into SUBJEKT (ID_SUB, TYPSUB, ICO, NAZEV1, MAIL) values (200, 'F', 22, 'Partner', "
                   "'partner@firma.cz');");
        s.d.commit();
        TPreprava pr;
        ASSERT_TRUE(pr.Load(s.d.db(), s.idPre));
        pr.ICOL = "CZB00001";
        pr.EVIDENT = 100;
        pr.Update(s.d.db());
        // The sender's participant row gets the values the notification prints. The IČO is stored
        // as '12345' and is expected in the mail as "00012345", filled up to eight digits.
        DIdedi::DA_SqlExec("update ELP_UCASTNIK set ELU_IDSUB = 100, ELU_ICO = '12345', ELU_ICZ = 'CZA00123', "
                           "ELU_NAZEV = 'Evident' where ELU_ID = :ID",
                           s.d.db(), {{"ID", pr.ODESILATEL}});
        // The recipient gets nothing but the link to subject 200. The tests change the partner's
        // address by changing that subject's row, not the participant.
        DIdedi::DA_SqlExec("update ELP_UCASTNIK set ELU_IDSUB = 200 where ELU_ID = :ID", s.d.db(),
                           {{"ID", pr.PRIJEMCE}});
        s.d.commit();

        // The register open on the sheet; its print goes through the report layer.
        hlavicka.addField("ELP_ID", db::FieldType::BigInt);
        // The header set holds a single record with the id of the sheet under test. The print
        // callback below checks that it is given this very object and not a copy.
        hlavicka.createDataSet();
        hlavicka.appendRecord({s.idPre});
        gVudadRegistr.OknoOtevreno = [] { return true; };
        gVudadRegistr.Hlavicka = [this] { return &hlavicka; };
        // Plays the register's print: it counts the call, notes the path asked for, and writes a
        // real PDF there. With tiskOk false the && stops before tiskListu, so the failure is
        // reported and no file appears.
        gVudadRegistr.TiskOhlasovaciList = [this](db::DataSet* h, db::DataSet*, const QString& pdf, QWidget*,
                                                  QWidget*) {
            ++tisku;
            EXPECT_EQ(h, &hlavicka);
            pdfSoubory << pdf;
            return tiskOk && tiskListu(pdf, "Ohlašovací list CZB00001");
        };
    }
    // These hooks are global and outlive the fixture. The message box hook holds this, and the two
    // dialog hooks hold references to locals of a test, so leaving them set would let a later test
    // call into destroyed objects.
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        DAinet::DA_SmtpCaFile.clear();
        gAkceSepnoSluzby = TAkceSepnoSluzby();
        TfrmDAVudadSendMail::OnPrirazeni = nullptr;
        TGeh::OnLovSubjekt = nullptr;
    }
    // The same account as in SetUp, but as a plain structure, for tests that call the shared
    // sender directly and go round the module's parameters.
    TDASmtpParams parametry() const {
        TDASmtpParams p;
        p.Adresa = "127.0.0.1";
        p.Port = smtp.port();
        p.Login = "vurev";
        p.Heslo = "heslo";
        p.Sifrovani = DAinet::sctTLS;
        return p;
    }
};

TEST_F(Posta, RecipientsAndHiddenCopiesOverStartTls) {
    TDAMailParams m;
    m.AdresaOdesilatel = "vurev@firma.cz";
    m.AdresaPrijemce = "a@firma.cz; b@firma.cz";
    // Both ';' and ',' separate addresses, and blank pieces between them are dropped. This string
    // yields one recipient, so with the two above the envelope names three.
    m.AdresaKopie = " ; , kopie@firma.cz ,; ";
    m.Predmet = "Zkouška";
    m.Text = "Řádek";
    QString chyba;
    ASSERT_TRUE(TDASmtpPosilani::OdesliZpravu(parametry(), m, chyba)) << chyba.toStdString();
    EXPECT_TRUE(chyba.isEmpty());
    const auto zpravy = smtp.messages();
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_TRUE(zpravy[0].overTls);
    EXPECT_EQ(zpravy[0].user, "vurev");
    EXPECT_EQ(zpravy[0].rcptTo, (std::vector<std::string>{"<a@firma.cz>", "<b@firma.cz>", "<kopie@firma.cz>"}));
    // The hidden copy is named by no header.
    EXPECT_FALSE(zpravy[0].data.contains("kopie@firma.cz"));
    EXPECT_EQ(zahlavi(zpravy[0].data, "Subject"), "Zkouška");

    // Without a client; a refused recipient; a wrong login raises.
    chyba = "x";
    EXPECT_FALSE(TDASmtpPosilani::PosliZpravu(nullptr, m, chyba));
    EXPECT_EQ(chyba, "x\r\nNení nastaveno SMTP spojení");
    smtp.refuseRecipient("<b@firma.cz>");
    // chyba still holds the text of the previous call, which began with "x". A text that now
    // begins with a line break shows that OdesliZpravu empties it before it starts.
    EXPECT_FALSE(TDASmtpPosilani::OdesliZpravu(parametry(), m, chyba));
    EXPECT_TRUE(chyba.startsWith("\r\n"));
    EXPECT_GT(chyba.trimmed().size(), 0);
    TDASmtpParams spatne = parametry();
    spatne.Heslo = "jine";
    // A refused login comes out as an exception, not as false with a text, so a caller of
    // OdesliZpravu has to be ready for both.
    EXPECT_THROW(TDASmtpPosilani::OdesliZpravu(spatne, m, chyba), std::exception);
    // The count stays at the one message sent at the start. One refused recipient therefore stops
    // the whole mail, also for the addresses the server would have taken.
    EXPECT_EQ(smtp.messages().size(), 1u);
}

TEST_F(Posta, PartnerNotificationWithWreckRowsAndTheSheet) {
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [this](db::Database*& d) { d = s.d.db(); },
        [](QString& us) { us = QStringLiteral("NOVAK"); });
    u.par.NotifGKopie.setValue("archiv@firma.cz");
    DASubSluzbyTransport::Install();
    // Install must have filled the service by now. The notification is then called through it,
    // with an operation object, the way an action reaches it, and not through
    // TNotifikacePartnerovi directly as in the tests further down.
    ASSERT_TRUE(gAkceSepnoSluzby.Notifikace);
    TPotvrzeniPrepravy op(s.d.db(), s.idPre);
    gAkceSepnoSluzby.Notifikace(&op, "Ohlášení", QDateTime(QDate(2025, 7, 15), QTime(10, 0)));
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_EQ(boxy[0], "Notifikační e-mail partnerovi přepravy byl odeslán.");
    const auto zpravy = smtp.messages();
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_TRUE(zpravy[0].overTls);
    EXPECT_EQ(zpravy[0].mailFrom, "<vurev@firma.cz>");
    EXPECT_EQ(zpravy[0].rcptTo, (std::vector<std::string>{"<partner@firma.cz>", "<archiv@firma.cz>"}));
    EXPECT_EQ(zahlavi(zpravy[0].data, "Subject"), "Notifikace modulu VUREV 00012345/CZA00123");
    const QString text = dekoduj(zpravy[0].data);
    EXPECT_TRUE(text.contains("Automatická notifikace modulu VUREV: \r\nIČOL: CZB00001\r\nAkce: Ohlášení\r\n"));
    EXPECT_TRUE(text.contains("Název evidenta: Evident\r\nIČO evidenta: 00012345\r\nIdentifikátor evidenta: CZA00123"));
    // Only the 160104 of the two wastes, blanks as "<neuvedeno>".
    EXPECT_TRUE(text.contains(QString("160104").leftJustified(13) + QString("1,500000").leftJustified(15) +
                              QString("0").leftJustified(13) + QString("<neuvedeno>").leftJustified(17) +
                              "<neuvedeno>"));
    EXPECT_FALSE(text.contains("150110"));
    // The sheet is attached under its IČOL.
    EXPECT_EQ(tisku, 1);
    EXPECT_TRUE(zpravy[0].data.contains("CZB00001.pdf"));
    // Base64 turns three bytes into four characters, so the first four, "JVBE", depend on "%PD"
    // alone. The fifth would already mix in the byte after "%PDF", which is why the comparison
    // stops at four.
    EXPECT_TRUE(zpravy[0].data.contains(QByteArray("%PDF").toBase64().left(4)));
    // value(0) of an empty list is an empty path, and that does not exist either. The check on
    // tisku above is what proves that a path was handed out at all.
    EXPECT_FALSE(QFile::exists(pdfSoubory.value(0)));  // the temporary folder is gone
}

TEST_F(Posta, PartnerNotificationThatSendsNothing) {
    // One way to end without a mail: nastav spoils a single setting, odpovedi are the answers to
    // the boxes, and boxy and tisku are the exact boxes and the number of prints expected.
    struct Case {
        const char* name;
        std::function<void(TVudadParams&)> nastav;
        std::vector<int> odpovedi;
        std::vector<QString> boxy;
        int tisku;
    };
    const std::vector<Case> cases = {
        {"the action's switch cleared", [](TVudadParams& p) { p.NotifUOhlaseni.setValue(false); }, {}, {}, 0},
        {"sending off", [](TVudadParams& p) { p.NotifUZasilat.setValue(false); }, {}, {}, 0},
        {"the question refused",
         [](TVudadParams& p) { p.NotifUSDotazem.setValue(true); },
         {RIdiro::IDNO},
         {"Odeslat notifikační e-mail partnerovi přepravy?\r\nE-mail: partner@firma.cz"},
         0},
        {"no port", [](TVudadParams& p) { p.NotifGPort.setValue(0); }, {}, {"Nastavení SMTP není správně provedeno."}, 0},
        {"the sheet not printed, sending without refused",
         [this](TVudadParams&) { tiskOk = false; },
         {RIdiro::IDNO},
         {"Při generování PDF souboru došlo k chybě, chcete odeslat notifikační e-mail bez přiloženého PDF souboru?"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sepnotest::Uzivatel znovu(s.d.db());  // fresh parameters each case
        // The settings made in SetUp belong to u. This object starts anew, so what a send needs is
        // set on it again; otherwise a case could stop for a reason other than its own.
        znovu.par.NotifGSmtp.setValue("127.0.0.1");
        znovu.par.NotifGPort.setValue(smtp.port());
        znovu.par.NotifGLogin.setValue("vurev");
        znovu.par.NotifGHeslo.setValue("heslo");
        znovu.par.NotifGSifrovani.setValue(2);
        znovu.par.NotifGZdrojSubPar.setValue(false);
        znovu.par.NotifUZasilat.setValue(true);
        znovu.par.NotifUSDotazem.setValue(false);
        tiskOk = true;
        tisku = 0;
        // This has to follow the defaults and the reset of tiskOk, because the last case clears
        // that very flag and would otherwise be undone.
        c.nastav(znovu.par);
        boxy.clear();
        odpovedi.assign(c.odpovedi.begin(), c.odpovedi.end());
        gVudadRegistr.OknoOtevreno = [] { return true; };
        gVudadRegistr.Hlavicka = [this] { return &hlavicka; };
        gVudadRegistr.TiskOhlasovaciList = [this](db::DataSet*, db::DataSet*, const QString& pdf, QWidget*, QWidget*) {
            ++tisku;
            return tiskOk && tiskListu(pdf, "List");
        };
        TNotifikacePartnerovi::Odesli(s.d.db(), s.idPre, "Ohlášení", QDateTime::currentDateTime());
        EXPECT_EQ(boxy, c.boxy);
        // The number of prints also shows the order of the checks: the missing port and the
        // refused question both end the run before the sheet is printed, while the question about
        // sending without the PDF comes after one attempt.
        EXPECT_EQ(tisku, c.tisku);
        EXPECT_TRUE(smtp.messages().empty());
    }
    // Stronger than an empty mailbox: over all the cases the double was not even contacted.
    EXPECT_EQ(smtp.connections(), 0);
}

TEST_F(Posta, RefusedLoginEndsInTheErrorBoxAndTheActionStands) {
    u.par.NotifGHeslo.setValue("jine");
    u.par.NotifUVcetnePDF.setValue(false);
    // Called without any catch, so an exception that escaped from Odesli would fail the test. The
    // refused login has to end inside it, as a box.
    TNotifikacePartnerovi::Odesli(s.d.db(), s.idPre, "Potvrzení", QDateTime::currentDateTime());
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_TRUE(boxy[0].startsWith("Při odesílání notifikačního e-mailu partnerovi došlo k chybě.\r\n"));
    // The box must be longer than its fixed first line, which means that the reason for the
    // failure follows it.
    EXPECT_GT(boxy[0].size(), QString("Při odesílání notifikačního e-mailu partnerovi došlo k chybě.\r\n").size());
    EXPECT_TRUE(smtp.messages().empty());
    EXPECT_EQ(smtp.logins(), std::vector<std::string>{"vurev:denied"});

    // The sheet dialog: the connection's own error text in the error box, the dialog open.
    boxy.clear();
    TfrmDAVudadSendMail f(s.d.db(), s.idPre);
    f.edtEmail->setText("prijemce@firma.cz");
    // Called directly, p_Odeslat lets the exception of the refused login through. The click
    // further down takes the same path, but there the exception ends in a box and the dialog stays
    // usable for another attempt.
    EXPECT_THROW(f.p_Odeslat(), std::exception);
    f.show();
    f.btnOdeslat->click();
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_FALSE(boxy[0].isEmpty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.btnOdeslat->isEnabled());
    EXPECT_TRUE(smtp.messages().empty());
}

TEST_F(Posta, PartnerAddressFromTheSeatsSubjectParameter) {
    s.d.t.exec("insert into SUBJEKT (ID_SUB, TYPSUB, ICO, NAZEV1, MAIL) values (250, 'F', 22, 'Sídlo', 'x@sidlo.cz');"
               "update SUBJEKT set ID_SUBSID = 250 where ID_SUB = 200;");
    s.d.commit();
    DAdbtlm::DA_WriteSubParam(s.d.db(), 250, "OLM", "EPNO", "EmailOdesilatel", " sidlo@partner.cz ", true, false);
    u.par.NotifGZeSidla.setValue(true);
    u.par.NotifGZdrojSubPar.setValue(true);
    u.par.NotifUVcetnePDF.setValue(false);
    u.par.NotifUSDotazem.setValue(true);
    odpovedi = {RIdiro::IDYES};
    TNotifikacePartnerovi::Odesli(s.d.db(), s.idPre, "Zrušení", QDateTime::currentDateTime());
    ASSERT_EQ(boxy.size(), 2u);
    EXPECT_EQ(boxy[0], "Odeslat notifikační e-mail partnerovi přepravy?\r\nE-mail: sidlo@partner.cz");
    EXPECT_EQ(boxy[1], "Notifikační e-mail partnerovi přepravy byl odeslán.");
    const auto zpravy = smtp.messages();
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].rcptTo, (std::vector<std::string>{"<sidlo@partner.cz>"}));
    EXPECT_TRUE(dekoduj(zpravy[0].data).contains("Akce: Zrušení\r\n"));
    EXPECT_EQ(tisku, 0);
}

TEST_F(Posta, PartnerWithoutAddressGetsTheRepairedOneStoredWithTheSubject) {
    s.d.t.exec("update SUBJEKT set MAIL = null where ID_SUB = 200");
    s.d.commit();
    u.par.NotifUVcetnePDF.setValue(false);
    // The handler is set before Odesli, because the repair dialog opens and closes inside that
    // call.
    naOkne<TfrmDAEmailRepair>([](TfrmDAEmailRepair* f) {
        EXPECT_TRUE(f->edtEmail->text().isEmpty());
        EXPECT_FALSE(f->chkUlozit->isChecked());
        f->edtEmail->setText("spatny@");
        f->btnOk->click();  // refused: the dialog stays
        EXPECT_TRUE(f->isVisible());
        f->edtEmail->setText(" novy@partner.cz ");
        f->chkUlozit->setChecked(true);
        f->btnOk->click();
    });
    TNotifikacePartnerovi::Odesli(s.d.db(), s.idPre, "Oprava", QDateTime::currentDateTime());
    ASSERT_EQ(boxy.size(), 3u);
    EXPECT_EQ(boxy[0], "Notifikační email nelze odeslat.\r\nNení vyplněn email partnera.");
    EXPECT_EQ(boxy[1], "E-mail nemá správný formát.");
    EXPECT_EQ(boxy[2], "Notifikační e-mail partnerovi přepravy byl odeslán.");
    // The ticked box writes the repaired address back to the subject, without its blanks. The mail
    // goes to that same address in the same run.
    EXPECT_EQ(s.d.t.scalar("select MAIL from SUBJEKT where ID_SUB = 200"), "novy@partner.cz");
    const auto zpravy = smtp.messages();
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].rcptTo, (std::vector<std::string>{"<novy@partner.cz>"}));

    // A badly formed address, the dialog cancelled: nothing more.
    s.d.t.exec("update SUBJEKT set MAIL = 'bez zavinace' where ID_SUB = 200");
    s.d.commit();
    boxy.clear();
    naOkne<TfrmDAEmailRepair>([](TfrmDAEmailRepair* f) {
        EXPECT_EQ(f->edtEmail->text(), "bez zavinace");
        f->reject();
    });
    TNotifikacePartnerovi::Odesli(s.d.db(), s.idPre, "Oprava", QDateTime::currentDateTime());
    EXPECT_EQ(boxy, std::vector<QString>{"Notifikační email nelze odeslat.\r\nEmail partnera nemá správný formát."});
    EXPECT_EQ(smtp.messages().size(), 1u);
}

TEST_F(Posta, SheetDialogOpensOnlyWithTheRegisterAndCompleteSettings) {
    gVudadRegistr.OknoOtevreno = [] { return false; };
    EXPECT_FALSE(TfrmDAVudadSendMail::OpenForm(s.d.db(), s.idPre));
    EXPECT_TRUE(boxy.empty());
    gVudadRegistr.OknoOtevreno = [] { return true; };
    for (auto nastav : std::vector<std::function<void()>>{[this] { u.par.NotifGPort.setValue(0); },
                                                          [this] { u.par.NotifGSmtp.setValue(" "); }}) {
        // Both settings are put back before each change, so that just one is wrong at a time. A
        // server name made of a blank counts as missing.
        u.par.NotifGPort.setValue(smtp.port());
        u.par.NotifGSmtp.setValue("127.0.0.1");
        nastav();
        boxy.clear();
        EXPECT_FALSE(TfrmDAVudadSendMail::OpenForm(s.d.db(), s.idPre));
        EXPECT_EQ(boxy, std::vector<QString>{"Parametry pro připojení k SMTP serveru nejsou správně nastaveny."});
    }
    // The user's own server when chosen.
    u.par.NotifUVlastniSmtp.setValue(true);
    u.par.NotifUSmtp.setValue(" smtp.uzivatel.cz ");
    u.par.NotifUPort.setValue(587);
    u.par.NotifUOdesilatel.setValue("ja@uzivatel.cz");
    TDASmtpParams p;
    QString odesilatel;
    ASSERT_TRUE(NastaveniSmtpListu(p, odesilatel));
    EXPECT_EQ(p.Adresa, "smtp.uzivatel.cz");
    EXPECT_EQ(p.Port, 587);
    EXPECT_EQ(odesilatel, "ja@uzivatel.cz");
}

TEST_F(Posta, SheetDialogSendsThePdf) {
    naOkne<TfrmDAVudadSendMail>([](TfrmDAVudadSendMail* f) {
        f->btnOdeslat->click();  // no address yet
        EXPECT_TRUE(f->isVisible());
        f->edtEmail->setText(" prijemce@firma.cz ");
        f->btnOdeslat->click();
    });
    EXPECT_TRUE(TfrmDAVudadSendMail::OpenForm(s.d.db(), s.idPre));
    ASSERT_EQ(boxy.size(), 2u);
    EXPECT_EQ(boxy[0], "Zadejte e-mail pro odeslání");
    EXPECT_EQ(boxy[1], "E-mail byl odeslán.");
    const auto zpravy = smtp.messages();
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].rcptTo, (std::vector<std::string>{"<prijemce@firma.cz>"}));
    EXPECT_EQ(zahlavi(zpravy[0].data, "Subject"), "VUREV CZB00001");
    EXPECT_TRUE(dekoduj(zpravy[0].data).contains("V příloze naleznete PDF verzi ohlašovacího listu."));
    EXPECT_TRUE(zpravy[0].data.contains("VUREV CZB00001.pdf"));
    ASSERT_EQ(pdfSoubory.size(), 1);
    EXPECT_TRUE(pdfSoubory[0].endsWith("/VUREV CZB00001.pdf"));
    EXPECT_FALSE(QFile::exists(pdfSoubory[0]));
}

TEST_F(Posta, SheetDialogNeverMailsWithoutThePdf) {
    TfrmDAVudadSendMail f(s.d.db(), s.idPre);
    f.edtEmail->setText("prijemce@firma.cz");
    // The export reports failure: its own messages only.
    tiskOk = false;
    // The print callback has already told the user about its own failure, so the dialog returns
    // false and adds no box.
    EXPECT_FALSE(f.p_Odeslat());
    EXPECT_TRUE(boxy.empty());
    // The export said yes but left no file.
    gVudadRegistr.TiskOhlasovaciList = [](db::DataSet*, db::DataSet*, const QString&, QWidget*, QWidget*) {
        return true;
    };
    // A yes from the print is not enough: the dialog looks for the file itself, and this time the
    // missing PDF is its own message.
    EXPECT_FALSE(f.p_Odeslat());
    EXPECT_EQ(boxy, std::vector<QString>{"Export ohlašovacího listu do formátu PDF se nezdařil."});
    EXPECT_TRUE(smtp.messages().empty());
    // A refused recipient: the error and the dialog stays.
    tiskOk = true;
    gVudadRegistr.TiskOhlasovaciList = [this](db::DataSet*, db::DataSet*, const QString& pdf, QWidget*, QWidget*) {
        return tiskListu(pdf, "List");
    };
    smtp.refuseRecipient("<prijemce@firma.cz>");
    boxy.clear();
    // A refused recipient comes back as false with a box, unlike a refused login, which leaves
    // p_Odeslat as an exception.
    EXPECT_FALSE(f.p_Odeslat());
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_TRUE(boxy[0].startsWith("Při odesílání e-mailu došlo k chybě.\r\n"));
    EXPECT_TRUE(smtp.messages().empty());
}

TEST_F(Posta, AddressesFromTheParticipantsSubjects) {
    // The sender's subject keeps its address as the subject parameter.
    DAdbtlm::DA_WriteSubParam(s.d.db(), 100, "OLM", "EPNO", "EmailOdesilatel", " Evident@Firma.cz ", true, false);
    TfrmDAVudadSendMail f(s.d.db(), s.idPre);
    // The stored parameter has blanks around it; the field gets it trimmed, with its letter case
    // kept.
    f.p_DosadEmail(TfrmDAVudadSendMail::TZdroj::Odesilatel);
    EXPECT_EQ(f.edtEmail->text(), "Evident@Firma.cz");
    // Already there in another letter case: unchanged.
    f.edtEmail->setText("evident@firma.cz");
    f.p_DosadEmail(TfrmDAVudadSendMail::TZdroj::Odesilatel);
    EXPECT_EQ(f.edtEmail->text(), "evident@firma.cz");
    // From the subject card when the parameters say so.
    u.par.NotifGZdrojCisSub.setValue(true);
    // A further address is appended after "; ", so what the user already has in the field stays.
    f.p_DosadEmail(TfrmDAVudadSendMail::TZdroj::Prijemce);
    EXPECT_EQ(f.edtEmail->text(), "evident@firma.cz; partner@firma.cz");

    // Three carriers, one not linked: the linking comes first, then the look-up among
    // the three subjects.
    s.d.t.exec("insert into SUBJEKT (ID_SUB, TYPSUB, NAZEV1, MAIL) values (301, 'F', 'D1', 'd1@firma.cz');"
               "insert into SUBJEKT (ID_SUB, TYPSUB, NAZEV1, MAIL) values (302, 'F', 'D2', 'd2@firma.cz');"
               "insert into SUBJEKT (ID_SUB, TYPSUB, NAZEV1, MAIL) values (303, 'F', 'D3', 'd3@firma.cz');");
    DIdedi::DA_SqlExec("update ELP_UCASTNIK set ELU_IDSUB = 301 where ELU_ID = (select ELD_UCASTNIK_PREPRAVY from "
                       "ELP_DOPRAVA where ELD_PREPRAVA = :PRE)",
                       s.d.db(), {{"PRE", s.idPre}});
    // Adds carriers with IČO 42 and 43. The first has no subject and the second is linked to 303;
    // with the fixture's own carrier linked to 301 above, just the middle one still needs linking.
    for (int i = 2; i <= 3; ++i) {
        TDoprava dop;
        dop.PORADI_DOPRAVCE = i;
        dop.DRUH_DOPRAVY = 1;
        dop.PREPRAVA = s.idPre;
        TUcastnik uc = sepnotest::ucastnik(QString::number(40 + i), QStringLiteral("Dopravce %1").arg(i));
        if (i == 3) uc.IDSUB = 303;
        dop.UCASTNIK_PREPRAVY = uc.Insert(s.d.db());
        dop.Insert(s.d.db());
    }
    s.d.commit();
    QStringList poradi;
    // Answers the linking step with subject 302, which then has to appear in the look-up's filter
    // between 301 and 303.
    TfrmDAVudadSendMail::OnPrirazeni = [&](qint64, TUcastnikPrepravy typ, db::Database*) {
        EXPECT_EQ(typ, TUcastnikPrepravy::upDopravce);
        poradi << "prirazeni";
        return qint64(302);
    };
    QString filtr;
    // Plays the user's choice in the look-up: 302 is handed back through id, and its address is
    // the one expected in the field.
    TGeh::OnLovSubjekt = [&](qint64& id, const QString& pFiltr, bool, bool, bool, const QVariantMap&) {
        poradi << "lov";
        filtr = pFiltr;
        id = 302;
    };
    TfrmDAVudadSendMail g(s.d.db(), s.idPre);
    g.p_DosadEmail(TfrmDAVudadSendMail::TZdroj::Dopravce);
    EXPECT_EQ(poradi, QStringList({"prirazeni", "lov"}));
    EXPECT_EQ(filtr, "(SUBJEKT.ID_SUB in (301,302,303))");
    EXPECT_EQ(g.edtEmail->text(), "d2@firma.cz");
    // One loading place, linked: its subject without a look-up.
    poradi.clear();
    DIdedi::DA_SqlExec("update ELP_UCASTNIK set ELU_IDSUB = 303 where ELU_ID = (select ELN_ID_UCASTNIK from "
                       "ELP_NAKLADKA where ELN_ID_PREPRAVA = :PRE)",
                       s.d.db(), {{"PRE", s.idPre}});
    s.d.commit();
    TfrmDAVudadSendMail h(s.d.db(), s.idPre);
    h.p_DosadEmail(TfrmDAVudadSendMail::TZdroj::Nakladka);
    EXPECT_TRUE(poradi.isEmpty());
    EXPECT_EQ(h.edtEmail->text(), "d3@firma.cz");
}

}  // namespace
