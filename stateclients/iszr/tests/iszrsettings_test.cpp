/*
 * Checks how the ISZR connection settings get their defaults, are stored and come back, which
 * service address follows from them, and what one call leaves in the log table. The settings live
 * in one shared object returned by DAiszr::Stav(), so a test puts values there, stores or reads
 * through a SettingsDb, and looks at the same object again. The nerta flag picks the table:
 * DB$PARAM when set, TLM$PARAMS when not. A read with a check may ask a question and then run the
 * dialog handler, so the Boxes answer and, for a yes, the handler must be set before the call.
 */
#include <gtest/gtest.h>

#include "DAFormatSettings.h"
#include "DAdbParam.h"
#include "DAdbtlm.h"
#include "IszrFixture.h"
#include "ZIRiraz.h"
#include "fIszrParams.h"

namespace {

using namespace iszrtest;

// The database is new for each instance, but the settings are shared by the whole process, which
// is why they are reset both on the way in and on the way out. The fields volani, sha1, path and
// pwd receive what a read hands back.
struct SettingsDb {
    db::testing::TestDatabase t{fixtureScript()};
    std::shared_ptr<TIszrVolani> volani;
    QString sha1, path, pwd;
    SettingsDb() {
        // Values left behind by an earlier test would otherwise pass for defaults in this one.
        DAiszr::ResetStav();
        DAiszr::Hosts() = DAiszr::THosts();
        t.transaction().start();
    }
    ~SettingsDb() {
        // The call context was given a pointer to the database of t, so it is dropped while t
        // still exists. The handler has to go too: a test's lambda may capture locals by
        // reference, and these are gone once the test ends.
        volani.reset();
        DAiszr::ResetStav();
        DAiszr::SetNastaveniDialog(nullptr);
    }
    // Reads for the fixed program VARG and user NOVAK, so a test that writes parameters directly
    // must use the same two names. With check set, incomplete settings lead to a question and the
    // result tells whether they are usable in the end; without it, nothing is asked.
    bool read(bool nerta, bool check = false) {
        return DAiszr::IszrNactiNastaveni(nerta, QStringLiteral("VARG"), &t.db(), QStringLiteral("NOVAK"), volani, sha1,
                                          path, pwd, check);
    }
};

TEST(IszrProstredi, ServiceAddresses) {
    DAiszr::ResetStav();
    const auto& h = DAiszr::Hosts();
    // The expected addresses are put together from the configured hosts, so the table tests which
    // host is chosen and not how the host is spelled. An empty url is the expected result for an
    // access route that is not valid.
    struct Case {
        TIszrTypProstrediEnum typ;
        TIszrPristupKProstrediEnum pristup;
        TServiceEgonType service;
        QString url;
    } cases[] = {
        {TIszrTypProstrediEnum::Produkcni, TIszrPristupKProstrediEnum::Kivs2Publikace, TServiceEgonType::E251,
         h.ProdukcniKivs2 + QStringLiteral("E251")},
        {TIszrTypProstrediEnum::Produkcni, TIszrPristupKProstrediEnum::InetPublikace, TServiceEgonType::E256,
         h.ProdukcniInet + QStringLiteral("E256")},
        {TIszrTypProstrediEnum::Testovaci, TIszrPristupKProstrediEnum::KivsPublikace, TServiceEgonType::E249a,
         h.TestovaciKivs + QStringLiteral("E249a")},
        // The service-bus route is off: the production internet address.
        {TIszrTypProstrediEnum::Esb, TIszrPristupKProstrediEnum::Kivs2Publikace, TServiceEgonType::E05,
         h.ProdukcniInet + QStringLiteral("E05")},
        {TIszrTypProstrediEnum::Testovaci, TIszrPristupKProstrediEnum::Neplatny, TServiceEgonType::E05, QString()},
    };
    for (const Case& c : cases) {
        // The service name is appended to the chosen base: Testovaci with KivsPublikace and E249a
        // gives h.TestovaciKivs followed by "E249a". The object is created with true as its last
        // argument, so no "?async" is added even though the call passes true.
        TIszrProstredi p(c.typ, c.pristup, true);
        EXPECT_EQ(p.GetServiceUrl(c.service, true), c.url) << c.url.toStdString();
    }
    EXPECT_TRUE(h.ProdukcniKivs2.endsWith(QStringLiteral("/prod/")));
    EXPECT_TRUE(h.TestovaciInet.endsWith(QStringLiteral("/publikace/")));
    // The suffix needs both flags: the object created with false and the call made with true. E99
    // then ends in "E99?async", while the same object called with false gives an address without a
    // question mark.
    TIszrProstredi async(TIszrTypProstrediEnum::Produkcni, TIszrPristupKProstrediEnum::InetPublikace, false);
    EXPECT_TRUE(async.GetServiceUrl(TServiceEgonType::E99, true).endsWith(QStringLiteral("E99?async")));
    EXPECT_FALSE(async.GetServiceUrl(TServiceEgonType::E99, false).contains(u'?'));
    // An environment that is not valid throws, unlike an access route that is not valid, which
    // gives an empty address in the table above. Callers have to be ready for both.
    TIszrProstredi bad(TIszrTypProstrediEnum::Neplatne, TIszrPristupKProstrediEnum::InetPublikace, true);
    try {
        bad.GetServiceUrl(TServiceEgonType::E05, false);
        // Reached only if nothing was thrown. ADD_FAILURE records the failure without throwing, so
        // the catch below can't swallow it.
        ADD_FAILURE();
    } catch (const DAerror::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("ProstrediEnum="));
    }
    EXPECT_EQ(TServiceEgon::ServiceEgonTypeAsString(TServiceEgonType::E249a), QStringLiteral("E249a"));
}

TEST(IszrNastaveni, DefaultsWithoutStoredSettingsFailTheCheck) {
    SettingsDb d;
    // The question is answered with No, so the settings stay incomplete and the read returns false
    // without opening a dialog.
    Boxes boxes(RIdiro::IDNO);
    EXPECT_FALSE(d.read(false, true));
    const auto& s = DAiszr::Stav();
    EXPECT_EQ(s.TypProstredi, TIszrTypProstrediEnum::Produkcni);
    EXPECT_EQ(s.PristupKProstredi, TIszrPristupKProstrediEnum::InetPublikace);
    EXPECT_TRUE(s.Sync);
    // -1 stands for an AIS code that is not set; 0 is not used for that.
    EXPECT_EQ(s.IdAis, -1);
    EXPECT_EQ(s.DuvodUcel, QStringLiteral("Ověření existence."));
    EXPECT_EQ(s.RppAgenda, QStringLiteral("A1186"));
    EXPECT_EQ(s.RppRole, QStringLiteral("CR8679"));
    EXPECT_EQ(s.RppDuvodUcel, QStringLiteral("Aktualizace agendy"));
    EXPECT_EQ(s.VycetUdaju, QStringLiteral("Aifo Prijmeni Jmeno AdresaPobytu DatumNarozeni Doklad"));
    EXPECT_FALSE(s.RppPosledniAktualizace.isValid());
    // An assertion and not an expectation, because the next check indexes the list and must not
    // run when it is empty.
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Není správně nastavené připojení k ISZR!\r\n\r\nPřejete si nastavit parametry připojení?"));
}

// An unset AIS code round trip: stored as "-1" (or left empty), read back as unset, shown
// as an empty edit, which is unset again; a code set comes back as it was.
TEST(IszrNastaveni, AnUnsetAisCodeComesBackUnset) {
    // idAis is put into the settings before they are stored and nacteno is expected after the
    // read. The two blank cases start from 0 so that the -1 they end with can only come from
    // reading the blank text.
    const struct {
        const char* co;
        const char* ulozeno;  // null: written by the settings' own store from IdAis
        qint32 idAis, nacteno;
        const char* vEditu;
    } pripady[] = {
        {"unset, stored by the settings", nullptr, -1, -1, ""},
        {"stored empty", "", 0, -1, ""},
        {"stored blank", "  ", 0, -1, ""},
        {"set", nullptr, 4711, 4711, "4711"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        SettingsDb d;
        auto& s = DAiszr::Stav();
        s.IdAis = p.idAis;
        // The whole set is stored in each case, also where the AIS code is replaced right
        // afterwards, so the rest of the parameters is the same for all four.
        DAiszr::IszrUlozNastaveni(false, QStringLiteral("VARG"), QStringLiteral("NOVAK"), &d.t.db(), QString(),
                                  QStringLiteral("/x.p12"), QString());
        // Overwrites the code just stored with a blank text under the same owner, program, section
        // and key. In the other cases the stored text must be the plain decimal number, "-1" or
        // "4711". The query uses IDAIS because key names are kept in upper case in the table.
        if (p.ulozeno)
            DAdbtlm::DA_WriteDbParamString(&d.t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("VARG"),
                                           QStringLiteral("Iszr"), QStringLiteral("IdAis"), QString::fromUtf8(p.ulozeno),
                                           false, true);
        else
            EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT VALUE_S FROM TLM$PARAMS WHERE NAZEV = 'IDAIS'")),
                      QString::number(p.idAis));
        // 0 is expected in no case, so a read that left the field untouched would be noticed.
        s.IdAis = 0;
        EXPECT_TRUE(d.read(false));
        EXPECT_EQ(s.IdAis, p.nacteno);
        // Number to text and back: -1 becomes an empty edit and then -1 again, 4711 becomes "4711"
        // and then 4711. If the edit showed "-1", an unset code would look like a real one.
        EXPECT_EQ(TfrmIszrParams::TextKoduAis(s.IdAis), QString::fromUtf8(p.vEditu));
        EXPECT_EQ(TfrmIszrParams::KodAisZTextu(TfrmIszrParams::TextKoduAis(s.IdAis)), p.nacteno);
    }
}

TEST(IszrNastaveni, EnvironmentDefaultsFollowTheOlderKeys) {
    SettingsDb d;
    DAdbParam::WriteDbParam(&d.t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("VARG"), QStringLiteral("Iszr"),
                            QStringLiteral("CestaInternet"), QStringLiteral("https://jina.adresa/"));
    DAdbParam::WriteDbParam(&d.t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("VARG"), QStringLiteral("Iszr"),
                            QStringLiteral("Prostredi"), QStringLiteral("0"));
    // Only the two older keys are stored so far. Together they give Testovaci and KivsPublikace,
    // where an empty database gives Produkcni and InetPublikace.
    EXPECT_TRUE(d.read(true));
    EXPECT_EQ(DAiszr::Stav().TypProstredi, TIszrTypProstrediEnum::Testovaci);
    EXPECT_EQ(DAiszr::Stav().PristupKProstredi, TIszrPristupKProstrediEnum::KivsPublikace);
    // A stored name wins over the older keys; a name that is no value gives none.
    DAdbParam::WriteDbParam(&d.t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("VARG"), QStringLiteral("Iszr"),
                            QStringLiteral("TypProstredi"), QStringLiteral("Esb"));
    DAdbParam::WriteDbParam(&d.t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("VARG"), QStringLiteral("Iszr"),
                            QStringLiteral("PristupKProstredi"), QStringLiteral("Satelit"));
    EXPECT_TRUE(d.read(true));
    EXPECT_EQ(DAiszr::Stav().TypProstredi, TIszrTypProstrediEnum::Esb);
    // "Satelit" is no known access route. The result is Neplatny and neither the default nor the
    // value the older keys gave a moment ago, so a mistyped name doesn't silently pick another
    // route.
    EXPECT_EQ(DAiszr::Stav().PristupKProstredi, TIszrPristupKProstrediEnum::Neplatny);
}

TEST(IszrNastaveni, DialogResultIsStoredAndReadBackWithTheCertificate) {
    // The same round trip runs against both parameter tables, with a new database and reset
    // settings each time.
    for (bool nerta : {false, true}) {
        SettingsDb d;
        EgonDouble egon;
        const QString certFile = egon.certificateFile("tajné");
        auto& s = DAiszr::Stav();
        // Plays the user filling in the window: it writes straight into the shared settings
        // through s and returns accepted, an empty thumbprint, the file and its pass phrase. The
        // thumbprint stays empty so that the certificate is taken from the file.
        DAiszr::SetNastaveniDialog([&](db::Database*, const QString& program, bool n, bool, bool, const QString&,
                                       const QString&, const QString&, std::shared_ptr<TIszrVolani>&) {
            EXPECT_EQ(program, QStringLiteral("VARG"));
            EXPECT_EQ(n, nerta);
            s.TypProstredi = TIszrTypProstrediEnum::Testovaci;
            s.PristupKProstredi = TIszrPristupKProstrediEnum::Kivs2Publikace;
            s.IdAis = 77;
            s.Agenda = QStringLiteral("A1186");
            s.Role = QStringLiteral("CR8679");
            s.IdOvm = QStringLiteral("00838420");
            s.IdOvmNazev = QStringLiteral("Město Příkladov");
            s.EsbHeslo = QStringLiteral("esb-heslo");
            s.RppPosledniAktualizace = QDateTime(QDate(2026, 3, 1), QTime(8, 30, 0));
            return DAiszr::TIszrNastaveniVysledek{true, QString(), certFile, QStringLiteral("tajné")};
        });
        // A Yes to the question is what leads to the handler above. Exactly one question may
        // appear, since a second one would mean that the settings were still incomplete after the
        // dialog.
        Boxes boxes(RIdiro::IDYES);
        EXPECT_TRUE(d.read(nerta, true)) << nerta;
        ASSERT_EQ(boxes.shown.size(), 1) << "asked once, complete after the dialog";
        EXPECT_EQ(d.path, certFile);
        EXPECT_EQ(d.pwd, QStringLiteral("tajné"));
        // The handler doesn't set the certificate itself, so its presence shows that the file was
        // really opened with the returned pass phrase.
        ASSERT_TRUE(s.Certifikat);
        EXPECT_EQ(s.Certifikat->SubjectCommonName(), QStringLiteral("Technicky certifikat OVM"));
        EXPECT_EQ(s.IdAis, 77);
        EXPECT_EQ(s.IdOvmNazev, QStringLiteral("Město Příkladov"));
        EXPECT_EQ(s.TypProstredi, TIszrTypProstrediEnum::Testovaci);
        EXPECT_EQ(s.PristupKProstredi, TIszrPristupKProstrediEnum::Kivs2Publikace);
        EXPECT_EQ(s.EsbHeslo, QStringLiteral("esb-heslo"));
        EXPECT_EQ(s.RppPosledniAktualizace, QDateTime(QDate(2026, 3, 1), QTime(8, 30, 0)));
        // The pass phrases are stored scrambled, never as they are.
        const QString table = nerta ? QStringLiteral("SELECT PAR$HODNOTA FROM DB$PARAM WHERE PAR$NAZEV = 'CERTPWD'")
                                    : QStringLiteral("SELECT VALUE_S FROM TLM$PARAMS WHERE NAZEV = 'CERTPWD'");
        const QString stored = d.t.scalar(table);
        EXPECT_FALSE(stored.isEmpty());
        EXPECT_FALSE(stored.contains(QStringLiteral("tajné")));
        // The stored text must turn back into the pass phrase with the same key that the reading
        // code uses; a change of the key makes stored pass phrases unreadable.
        EXPECT_EQ(ZIRiraz::DA_Decrypt(stored, DAiszr::ScrambleKey), QStringLiteral("tajné"));
        // The certificate keys belong to the user, the shared ones to everybody.
        const QString userOf = nerta ? QStringLiteral("SELECT PAR$UZIV FROM DB$PARAM WHERE PAR$NAZEV = 'CERTPATH'")
                                     : QStringLiteral("SELECT UZIV FROM TLM$PARAMS WHERE NAZEV = 'CERTPATH'");
        EXPECT_EQ(d.t.scalar(userOf).toUpper(), QStringLiteral("NOVAK"));
    }
}

TEST(IszrNastaveni, APassPhraseThatWouldNotComeBackIsRefusedAndNothingIsStored) {
    for (bool nerta : {false, true}) {
        // The refused phrase is placed once in the certificate's pass phrase and once in EsbHeslo,
        // with the other one acceptable or unset. Both refused phrases contain "à", whereas
        // "tajné" in the dialog test is stored without trouble.
        for (bool esb : {false, true}) {
            SettingsDb d;
            DAiszr::Stav().IdAis = 9;
            if (esb) DAiszr::Stav().EsbHeslo = QStringLiteral("voilà");
            const QString certPwd = esb ? QStringLiteral("dobré") : QStringLiteral("à la carte");
            try {
                DAiszr::IszrUlozNastaveni(nerta, QStringLiteral("VARG"), QStringLiteral("NOVAK"), &d.t.db(), QString(),
                                          QStringLiteral("/x.p12"), certPwd);
                ADD_FAILURE() << "stored " << nerta << esb;
            } catch (const DAerror::Exception& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Heslo nelze uložit"))) << e.message().toStdString();
            }
            const QString count = nerta ? QStringLiteral("SELECT COUNT(*) FROM DB$PARAM")
                                        : QStringLiteral("SELECT COUNT(*) FROM TLM$PARAMS");
            // No row at all may remain, although IdAis and the certificate path could have been
            // stored. A half-written set would mix new values with old ones at the next read.
            EXPECT_EQ(d.t.scalar(count), QStringLiteral("0")) << "nothing written " << nerta << esb;
        }
    }
}

TEST(IszrNastaveni, FalkentorStoresNothing) {
    for (const char* program : {"FALKENTOR", "FALKENTOR-ADMIN"}) {
        SettingsDb d;
        DAiszr::SetNastaveniDialog([](db::Database*, const QString&, bool, bool, bool, const QString&, const QString&,
                                      const QString&, std::shared_ptr<TIszrVolani>&) {
            DAiszr::Stav().IdAis = 5;
            return DAiszr::TIszrNastaveniVysledek{true, QStringLiteral("AB"), QStringLiteral("/x.p12"), QStringLiteral("p")};
        });
        // Called directly and not through a read, so no question is asked first. The dialog's
        // results come back through the last reference arguments even though this program keeps
        // nothing in the table.
        DAiszr::IszrNastavParametry(false, QString::fromLatin1(program), QStringLiteral("NOVAK"), &d.t.db(), d.volani,
                                    d.sha1, d.path, d.pwd, false);
        EXPECT_EQ(d.path, QStringLiteral("/x.p12")) << "the dialog's texts still come back";
        EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT COUNT(*) FROM TLM$PARAMS")), QStringLiteral("0")) << program;
    }
}

TEST(IszrNastaveni, AnUnusableCertificateFileIsReportedAndKeepsTheContext) {
    SettingsDb d;
    EgonDouble egon;
    const QString certFile = egon.certificateFile("správné");
    DAdbtlm::DA_WriteDbParamString(&d.t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"), QStringLiteral("Iszr"),
                                   QStringLiteral("CertPath"), certFile, false, true);
    // The pass phrase is scrambled here because the read unscrambles it. It differs from the one
    // the file was made with, so the key can't be loaded, and the row belongs to NOVAK as
    // certificate keys are kept per user.
    DAdbtlm::DA_WriteDbParamString(&d.t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"), QStringLiteral("Iszr"),
                                   QStringLiteral("CertPwd"), ZIRiraz::DA_Encrypt(QStringLiteral("špatné"), DAiszr::ScrambleKey),
                                   false, true);
    d.volani = std::make_shared<TIszrVolani>(nullptr, nullptr, nullptr, &d.t.db());
    // Kept only to compare addresses; d.volani stays the owner.
    TIszrVolani* before = d.volani.get();
    try {
        d.read(false);
        ADD_FAILURE() << "read without an error";
    } catch (const DAerror::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Chyba při čtení certifikátu: Klíč nenačten."));
    }
    // The failed read must leave the caller's context in place and not replace or clear it.
    EXPECT_EQ(d.volani.get(), before);
    // A thumbprint that is in no store finds nothing, without a message.
    DAdbtlm::DA_WriteDbParamString(&d.t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"), QStringLiteral("Iszr"),
                                   QStringLiteral("CertSha1"), QStringLiteral("00112233445566778899AABBCCDDEEFF00112233"),
                                   false, true);
    // The path and the wrong pass phrase are still stored, yet nothing is thrown: a thumbprint
    // takes precedence and the file isn't tried.
    EXPECT_TRUE(d.read(false));
    EXPECT_FALSE(DAiszr::Stav().Certifikat);
}

TEST(IszrVolani, ParametersAsText) {
    DAiszr::ResetStav();
    auto& s = DAiszr::Stav();
    s.IdAis = 12;
    s.Agenda = QStringLiteral("A1186");
    TIszrVolani v(nullptr, nullptr, nullptr, nullptr);
    const QString text = v.ParametryJakoText();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting at the line breaks gives ten parts, one of them the blank line that sets the
    // certificate apart. A line break at the end would add an eleventh, empty part.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("Ais:                12"));
    EXPECT_EQ(lines[1], QStringLiteral("Agenda:             A1186"));
    EXPECT_EQ(lines[8], QString());
    EXPECT_EQ(lines[9], QStringLiteral("Certifikat:         nil"));
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
}

TEST(IszrLog, ReasonIsCutWhileTheHashTakesItWhole) {
    db::testing::TestDatabase t(fixtureScript());
    DAiszr::ResetStav();
    TIszrVolani v(nullptr, nullptr, nullptr, &t.db());
    // 300 characters are more than the 255 that the reason's column takes. The role and the result
    // code passed below are too long for their columns as well.
    const QString reason = QString(300, u'ř');
    v.LogDlePar57Sync(QStringLiteral("https://x/E256"), QStringLiteral("NOVAK"), QStringLiteral("CR8679-dlouha"),
                      QStringLiteral("IČO:1"), reason, QStringLiteral("ID-1"), QStringLiteral("ISZR-9"),
                      QStringLiteral("VAROVANI-X"), QStringLiteral("[A:b], "), QStringLiteral("<req/>"),
                      QStringLiteral("<res/>"));
    // A second connection sees only committed rows, so finding one proves that the log call
    // commits by itself and doesn't wait for its caller.
    auto other = t.connect();
    db::Transaction tr(other.get());
    tr.start();
    db::Query q(&tr);
    q.setSql(QStringLiteral("SELECT * FROM ISZRLOG"));
    q.execQuery();
    ASSERT_FALSE(q.eof()) << "the row is committed";
    EXPECT_EQ(q.asString("ZRL_DUVODUCEL"), reason.left(255));
    // The role is cut to 10 characters and the result code "VAROVANI-X" to 8, in each case without
    // an error.
    EXPECT_EQ(q.asString("ZRL_AGENDOVAROLE"), QStringLiteral("CR8679-dlo"));
    EXPECT_EQ(q.asString("ZRL_VYSLEDEKKOD"), QStringLiteral("VAROVANI"));
    EXPECT_EQ(q.asString("ZRL_LOGIN"), RIdiro::DA_GetWindowsUserName().toUpper().left(40));
    EXPECT_EQ(q.asString("ZRL_ISZRZADOSTID"), QStringLiteral("ISZR-9"));
    EXPECT_EQ(QString::fromUtf8(q.asBytes("ZRL_REQUEST")), QStringLiteral("<req/>"));
    const QDateTime at = q.asDateTime("ZRL_DATCAS");
    // The hash covers the time as text, so the stored time has to be formatted in the same way as
    // when the row was written.
    const QString atText = DAFormatSettings::DateToStr(at.date()) + u' ' + DAFormatSettings::TimeToStr(at.time());
    const QString hash = q.asString("ZRL_HASH");
    EXPECT_EQ(hash.size(), 40);
    EXPECT_EQ(hash, DAiszr::IszrLogHash(atText, QStringLiteral("NOVAK"), QStringLiteral("CR8679-dlouha"),
                                        QStringLiteral("IČO:1"), reason));
    // With the cut role and reason the hash comes out different. It can therefore not be
    // recomputed from the row alone once a value was cut; the full texts are needed.
    EXPECT_NE(hash, DAiszr::IszrLogHash(atText, QStringLiteral("NOVAK"), QStringLiteral("CR8679-dlo"),
                                        QStringLiteral("IČO:1"), reason.left(255)));
}

}  // namespace
