/*
 * Tests the dialog with the ISZR connection parameters, and the user's certificate store behind
 * it. Form sets up a database, a private home for the store and a complete set of values in
 * DAiszr::Stav(), the program-wide state that the dialog reads in p_Zobraz and writes in
 * UlozParametry. A test edits the widgets directly, applies them and then compares the state, the
 * dialog's certificate fields and the messages caught by Boxes. Calls to the remote service are
 * answered by EgonDouble. Because the state is shared by the whole process, Form resets it both
 * before and after use.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <sys/stat.h>

#include "DAdbtlm.h"
#include "IszrFixture.h"
#include "fIszrParams.h"
#include "TestRoot.h"

namespace {

using namespace iszrtest;

// A self-signed certificate with its key, made here: the serial number and the key usage
// (none: no extension) as the test needs them.
TCertificate makeCertificate(const QByteArray& serialHex, const char* commonName, const char* keyUsage) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* x = X509_new();
    // The version field counts from zero, so 2 means X.509 version 3, the version that allows
    // extensions such as the key usage.
    X509_set_version(x, 2);
    BIGNUM* bn = nullptr;
    // With a null pointer on entry BN_hex2bn allocates the number. It is then copied into the
    // certificate's own serial field, so just the number itself is freed here.
    BN_hex2bn(&bn, serialHex.constData());
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(x));
    BN_free(bn);
    // Valid from now for 365 days.
    X509_gmtime_adj(X509_getm_notBefore(x), 0);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600L * 24 * 365);
    X509_set_pubkey(x, key);
    // Points into the certificate, so entries added to it change the subject directly and it must
    // not be freed.
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Úřad"), -1, -1, 0);
    // Without a common name the organisation is all the subject has, which is the case the store
    // list has to cope with.
    if (commonName)
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName), -1,
                                   -1, 0);
    // The issuer is a copy of the subject, so this has to wait until the name is complete.
    X509_set_issuer_name(x, name);
    if (keyUsage) {
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        // The certificate is passed as both issuer and subject, as fits a self-signed one.
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_key_usage, keyUsage);
        X509_add_ext(x, ext, -1);
        // X509_add_ext stores a copy, so the extension made here still has to be freed.
        X509_EXTENSION_free(ext);
    }
    // The signature covers the fields set above; a change after this point would make it invalid.
    X509_sign(x, key, EVP_sha256());
    BIO* cb = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(cb, x);
    BIO* kb = BIO_new(BIO_s_mem());
    // No cipher and no password: the key is written as plain PEM.
    PEM_write_bio_PrivateKey(kb, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* p = nullptr;
    // Yields a pointer into the BIO's own buffer. QByteArray copies the bytes, which is why the
    // BIOs may be freed further down.
    const long cn = BIO_get_mem_data(cb, &p);
    const QByteArray certPem(p, int(cn));
    const long kn = BIO_get_mem_data(kb, &p);
    const QByteArray keyPem(p, int(kn));
    BIO_free(cb);
    BIO_free(kb);
    X509_free(x);
    EVP_PKEY_free(key);
    return TCertificate(certPem, keyPem);
}

// The database with the parameter tables, a private certificate store and the program-wide
// values of a complete connection.
struct Form {
    // Members are destroyed in reverse order, so the directory outlives both the environment guard
    // that refers to it and the database.
    QTemporaryDir home;
    nerta::testing::EnvGuard env;
    db::testing::TestDatabase t{fixtureScript()};
    Form() {
        env.set("XDG_DATA_HOME", home.path().toUtf8());
        t.transaction().start();
        // Clears what an earlier test may have left before the values below are set, so fields not
        // named here have their reset values.
        DAiszr::ResetStav();
        auto& s = DAiszr::Stav();
        s.IdAis = 123;
        s.IdOvm = QStringLiteral("00838420");
        s.IdOvmNazev = QStringLiteral("Úřad zkušební");
        s.Agenda = QStringLiteral("A1186");
        s.Role = QStringLiteral("CR8679");
        s.RppAgenda = QStringLiteral("A1186");
        s.RppRole = QStringLiteral("CR8679");
        s.RppDuvodUcel = QStringLiteral("Aktualizace agendy");
        s.PristupKProstredi = TIszrPristupKProstrediEnum::InetPublikace;
    }
    ~Form() {
        // Leaves no values or certificate behind for the next test in the process.
        DAiszr::ResetStav();
    }
    // Opens the dialog the way the program does, filled but not yet visible. The dialog keeps
    // using the database of this Form, so it has to be destroyed first; declaring it after the
    // Form in the test ensures that.
    std::unique_ptr<TfrmIszrParams> open(const QString& sha1 = QString(), const QString& path = QString(),
                                         const QString& pwd = QString(), const QString& program = QStringLiteral("VARG"),
                                         std::shared_ptr<TIszrVolani>* volani = nullptr) {
        auto f = std::make_unique<TfrmIszrParams>(nullptr, &t.db(), volani, sha1, path, pwd);
        // Must precede p_Zobraz, which decides from the program code what is offered and what is
        // locked.
        f->KodProgramu = program;
        f->p_Zobraz();
        return f;
    }
};

TEST(IszrParams, CodeOfAComboText) {
    // Text in brackets gives the code inside them, as [A1186] followed by a name gives A1186. Text
    // without brackets is trimmed and taken as the code itself, and empty text stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"[A1186] Odpadové hospodářství", "A1186"}, {"  A1186  ", "A1186"}, {"[CR8679]", "CR8679"}, {"", ""}};
    for (auto [text, code] : cases)
        EXPECT_EQ(TfrmIszrParams::KodZTextu(QString::fromUtf8(text)), QString::fromUtf8(code)) << text;
}

TEST(IszrParams, ShowsTheSettings) {
    Form f;
    // Set before opening, because the label is filled from the state when the dialog is shown its
    // data.
    DAiszr::Stav().RppPosledniAktualizace = QDateTime(QDate(2026, 3, 1), QTime(8, 5));
    auto frm = f.open();
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Parametry připojení k ISZR"));
    // Form does not choose an environment, so this is the one the reset state starts with.
    EXPECT_TRUE(frm->rbProdukcni->isChecked());
    EXPECT_TRUE(frm->rbInternet->isChecked());
    EXPECT_EQ(frm->edtIdAis->text(), QStringLiteral("123"));
    EXPECT_EQ(frm->lblAktualizace->text(), QStringLiteral("Aktualizace agendy proběhla 01.03.2026, 08:05"));
    EXPECT_EQ(TfrmIszrParams::TextAktualizace(QDateTime()), QStringLiteral("Aktualizace agendy dosud neproběhla"));
    // The combo puts the code in brackets before the name. Just the code is compared, as the name
    // comes from the database.
    EXPECT_TRUE(frm->cmbAgenda->currentText().startsWith(QStringLiteral("[A1186] ")));
    EXPECT_TRUE(frm->cmbRole->currentText().startsWith(QStringLiteral("[CR8679] ")));
    // The dialog has not been shown, so isVisible would be false for any widget. isVisibleTo tells
    // whether this one would appear with its parent.
    EXPECT_FALSE(frm->rbEsb->isVisibleTo(frm.get())) << "the service bus is not offered";
    // Filling the edits from the state must not count as a change by the user, or closing would
    // ask about saving.
    EXPECT_FALSE(frm->Modified);
    EXPECT_EQ(frm->lblSoukromyKlic->text(), QStringLiteral(" - "));
}

// The service-bus row's labels are shown exactly when their edits are, and its choice
// stays exclusive with the other two environments.
TEST(IszrParams, TheServiceBusLabelsGoWithTheirEdits) {
    Form f;
    for (const bool povoleno : {false, true}) {
        SCOPED_TRACE(povoleno ? "offered" : "not offered");
        // Built by hand instead of through Form::open, because EsbEnabled has to be set before
        // p_Zobraz.
        auto frm = std::make_unique<TfrmIszrParams>(nullptr, &f.t.db(), nullptr, QString(), QString(), QString());
        frm->KodProgramu = QStringLiteral("VARG");
        frm->EsbEnabled = povoleno;
        frm->p_Zobraz();
        frm->show();
        QStringList popisky;
        // The labels are found by their text. If that text changed, the loop would check nothing
        // and still pass, so the count of 2 below guards it.
        for (QLabel* l : frm->findChildren<QLabel*>()) {
            if (l->text() != u"Už. jméno" && l->text() != u"Heslo") continue;
            popisky << l->text();
            EXPECT_EQ(l->isVisible(), povoleno) << l->text().toStdString();
        }
        EXPECT_EQ(popisky.size(), 2);
        // The radio button and the edits have different types, and the list needs one common
        // pointer type.
        for (QWidget* e : {static_cast<QWidget*>(frm->rbEsb), static_cast<QWidget*>(frm->edtEsbUrl),
                           static_cast<QWidget*>(frm->edtEsbJmeno), static_cast<QWidget*>(frm->edtEsbHeslo)})
            EXPECT_EQ(e->isVisible(), povoleno);
        if (povoleno) {
            frm->rbEsb->setChecked(true);
            EXPECT_FALSE(frm->rbProdukcni->isChecked());
            // Choosing another environment must release the service bus, so the button has to
            // belong to the same exclusive group although it can be hidden.
            frm->rbTestovaci->setChecked(true);
            EXPECT_FALSE(frm->rbEsb->isChecked());
        }
        frm->hide();
    }
}

// Every step repairs the field just refused and breaks the next one, so the message that appears
// proves the order of the checks as well as their text.
TEST(IszrParams, ChecksInTheirOrder) {
    Form f;
    auto frm = f.open();
    Boxes boxes;
    auto check = [&](const QString& expected, const QString& caption) {
        // Drops the boxes of the previous step; exactly one new box means that checking stops at
        // the first failure.
        boxes.shown.clear();
        EXPECT_FALSE(frm->UlozParametry());
        ASSERT_EQ(boxes.shown.size(), 1) << expected.toStdString();
        EXPECT_EQ(boxes.shown[0].text, expected);
        EXPECT_EQ(boxes.shown[0].caption, caption);
    };
    const QString warn = QStringLiteral("Upozornění"), info = QStringLiteral("Informace");
    frm->edtIdAis->setText(QStringLiteral("-1"));
    check(QStringLiteral("Vyplňte kód AIS!"), warn);
    frm->edtIdAis->setText(QStringLiteral("5"));
    frm->edtIdOvm->clear();
    check(QStringLiteral("Vyplňte kód OVM!"), warn);
    frm->edtIdOvm->setText(QStringLiteral("1"));
    frm->edtIdOvmNazev->clear();
    check(QStringLiteral("Vyplňte název OVM!"), warn);
    frm->edtIdOvmNazev->setText(QStringLiteral("   "));  // not trimmed: passes
    // Unlike the OVM name, the agenda is trimmed, so blanks count as empty. The role and the
    // purpose behave the same way.
    frm->edtRppAgenda->setText(QStringLiteral("  "));
    check(QStringLiteral("Vyplňte agendu!"), info);
    frm->edtRppAgenda->setText(QStringLiteral("A1"));
    frm->edtRppRole->clear();
    check(QStringLiteral("Vyplňte činnostní roli!"), info);
    frm->edtRppRole->setText(QStringLiteral("R"));
    frm->edtRppDuvod->setText(QStringLiteral(" "));
    check(QStringLiteral("Vyplňte účel dotazu!"), info);
    frm->edtRppDuvod->setText(QStringLiteral("D"));
    // Neither tab has a certificate yet, and the same refusal is expected whichever of them is
    // active.
    frm->pgcCertifikat->setCurrentWidget(frm->tabUloziste);
    check(QStringLiteral("Není vybrán žádný certifikát."), warn);
    frm->pgcCertifikat->setCurrentWidget(frm->tabSoubor);
    check(QStringLiteral("Není vybrán žádný certifikát."), warn);
    // The edit has held 5 since the second step, yet the state still has the 123 from Form.
    EXPECT_EQ(DAiszr::Stav().IdAis, 123) << "nothing applied while a check fails";
}

// An unset code shows as an empty edit (not "0" or "-1"), which is refused as unset and
// applies nothing.
TEST(IszrParams, AnUnsetAisCodeIsAnEmptyEdit) {
    for (const qint32 nenastaven : {-1, 0}) {
        // Made anew in the loop, so each unset value starts from a freshly reset state.
        Form f;
        DAiszr::Stav().IdAis = nenastaven;
        auto frm = f.open();
        EXPECT_EQ(frm->edtIdAis->text(), QString()) << nenastaven;
        Boxes boxes;
        EXPECT_FALSE(frm->UlozParametry());
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Vyplňte kód AIS!"));
        EXPECT_EQ(DAiszr::Stav().IdAis, nenastaven);
    }
}

TEST(IszrParams, FileCertificateIsLoadedAndApplied) {
    Form f;
    EgonDouble egon;
    const QString file = egon.certificateFile("tajné");
    // A wrong password does not stop the dialog from opening; it comes to light when the
    // parameters are applied.
    auto frm = f.open(QString(), file, QStringLiteral("špatné"));
    EXPECT_EQ(frm->pgcCertifikat->currentWidget(), frm->tabSoubor) << "a stored path shows the file tab";
    EXPECT_EQ(frm->edtCertPath->text(), file);
    Boxes boxes;
    EXPECT_FALSE(frm->UlozParametry());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Chyba při ukládání parametrů!\r\n\r\nKlíč nenačten."));
    // The failed attempt must leave the state without a certificate.
    EXPECT_FALSE(DAiszr::Stav().Certifikat);
    // From here the password is right and several fields change at once, so a single apply has to
    // carry them all over.
    frm->edtCertPwd->setText(QStringLiteral("tajné"));
    frm->edtIdAis->setText(QStringLiteral("77"));
    frm->rbTestovaci->setChecked(true);
    frm->rbKivs2->setChecked(true);
    ASSERT_TRUE(frm->UlozParametry());
    const auto& s = DAiszr::Stav();
    ASSERT_TRUE(s.Certifikat);
    EXPECT_EQ(s.Certifikat->SubjectCommonName(), QStringLiteral("Technicky certifikat OVM"));
    EXPECT_EQ(frm->CertPath, file);
    EXPECT_EQ(frm->CertPwd, QStringLiteral("tajné"));
    // The file and the store exclude each other: applying a file leaves the thumbprint empty.
    EXPECT_TRUE(frm->CertSha1.isEmpty());
    EXPECT_EQ(s.IdAis, 77);
    EXPECT_EQ(s.TypProstredi, TIszrTypProstrediEnum::Testovaci);
    EXPECT_EQ(s.PristupKProstredi, TIszrPristupKProstrediEnum::Kivs2Publikace);
    // The combo shows the code with its name, but just the code goes into the state.
    EXPECT_EQ(s.Agenda, QStringLiteral("A1186"));
    EXPECT_EQ(s.Role, QStringLiteral("CR8679"));
    EXPECT_TRUE(s.Hlavicka);
    EXPECT_FALSE(s.Uzivatel.isEmpty());
    // A successful apply makes the current edits the new starting point, so closing now would not
    // ask.
    EXPECT_FALSE(frm->Modified);
}

TEST(IszrParams, StoreListsTheUsersCertificates) {
    Form f;
    const TCertificate withUsage = makeCertificate("0A1B", "Technik", "digitalSignature,keyEncipherment");
    const TCertificate withoutUsage = makeCertificate("0C", nullptr, nullptr);
    // The store lies below XDG_DATA_HOME, which Form points at its temporary directory, so the
    // list holds exactly the two certificates added here.
    DAcertificate::UserStoreAdd(withUsage);
    DAcertificate::UserStoreAdd(withoutUsage);
    Boxes boxes;
    // Passed in lower case, the spelling in which the dialog itself hands out CertSha1 when
    // applying.
    auto frm = f.open(withUsage.Sha1Thumbprint().toLower());
    EXPECT_TRUE(boxes.shown.isEmpty());
    ASSERT_EQ(frm->lvCertifikaty->topLevelItemCount(), 2);
    QTreeWidgetItem* cur = frm->lvCertifikaty->currentItem();
    ASSERT_TRUE(cur) << "the stored thumbprint selects its row";
    // The serial number 0A1B is shown in groups of two digits.
    EXPECT_EQ(cur->text(0), QStringLiteral("0A 1B"));
    EXPECT_EQ(cur->text(1), QStringLiteral("Technik"));
    EXPECT_EQ(cur->text(5), QStringLiteral("Ano"));
    EXPECT_EQ(frm->lblSoukromyKlic->text(), QStringLiteral("DOSTUPNÝ"));
    EXPECT_EQ(frm->lblPouzitiKlice->text(), QStringLiteral("Digitální podpis, Šifrování klíče"));
    // Without a common name the organisation; without the extension no usage.
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem* item = frm->lvCertifikaty->topLevelItem(i);
        // The row is looked up by its serial number, so the test does not depend on the order of
        // the list.
        if (item->text(0) != QLatin1String("0C")) continue;
        EXPECT_EQ(item->text(1), QStringLiteral("Úřad"));
        frm->lvCertifikaty->setCurrentItem(item);
    }
    EXPECT_EQ(frm->lblPouzitiKlice->text(), QString());
    // Choosing another row already counts as a change.
    EXPECT_TRUE(frm->Modified);
    // Applying from the store: the lower-case thumbprint, no path.
    frm->pgcCertifikat->setCurrentWidget(frm->tabUloziste);
    ASSERT_TRUE(frm->UlozParametry());
    EXPECT_EQ(frm->CertSha1, withoutUsage.Sha1Thumbprint().toLower());
    // A SHA-1 digest has 20 bytes, which makes 40 hexadecimal digits.
    EXPECT_EQ(frm->CertSha1.size(), 40);
    EXPECT_TRUE(frm->CertPath.isEmpty());
    ASSERT_TRUE(DAiszr::Stav().Certifikat);
    EXPECT_EQ(DAiszr::Stav().Certifikat->SerialNumber(), QStringLiteral("0C"));
}

// The store's folder and key files are private from the start: a folder planted as a
// symbolic link is refused (and its target left as it was), a link planted at a key
// file's name is replaced, never written through, and the file is 0600.
TEST(IszrParams, StoreNeverFollowsALink) {
    QTemporaryDir tmp;
    // This test needs no database or state, so it sets up the store's location without Form.
    nerta::testing::EnvGuard env("XDG_DATA_HOME", tmp.filePath("data").toUtf8());
    const QString store = DAcertificate::UserStoreDir();
    ASSERT_EQ(store, tmp.filePath("data/TOLMARK/certifikaty"));
    const TCertificate cert = makeCertificate("0D", "Klic", nullptr);

    // The folder is a link to somebody's open folder.
    const QString elsewhere = tmp.filePath("jinde");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // Others may read this folder. The check further down that they still can shows that
    // permissions were not tightened through the link.
    ASSERT_TRUE(QFile::setPermissions(elsewhere, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadOther | QFileDevice::ExeOther));
    ASSERT_TRUE(QDir().mkpath(tmp.filePath("data/TOLMARK")));
    ASSERT_TRUE(QFile::link(elsewhere, store));
    // Any outcome but the expected exception fails the test: a normal return reaches ADD_FAILURE,
    // and another type is not caught here.
    try {
        DAcertificate::UserStoreAdd(cert);
        ADD_FAILURE() << "a linked store folder was used";
    } catch (const DAerror::EInOutError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Úložiště certifikátů nelze vytvořit.\r\nSložka ")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("symbolický odkaz"))) << e.message().toStdString();
    }
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_TRUE(QFileInfo(elsewhere).permissions() & QFileDevice::ReadOther);
    EXPECT_TRUE(DAcertificate::UserStoreList().empty());

    // A real folder, a link planted at the key file's name.
    ASSERT_TRUE(QFile::remove(store));
    ASSERT_TRUE(QDir().mkpath(store));
    // The file the planted link leads to. Its content must survive, because writing the key
    // through the link would overwrite it.
    const QString victim = tmp.filePath("obet.txt");
    {
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("puvodni");
    }
    const QString keyFile = store + u'/' + cert.Sha1Thumbprint() + QStringLiteral(".pem");
    ASSERT_TRUE(QFile::link(victim, keyFile));
    // With the mask at 0 the system takes no permission bits away, so a file mode of 0600 has to
    // come from the store's own code. The mask belongs to the whole process and is put back right
    // after the call.
    const mode_t oldMask = ::umask(0);
    DAcertificate::UserStoreAdd(cert);
    ::umask(oldMask);
    {
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::ReadOnly));
        EXPECT_EQ(v.readAll(), QByteArray("puvodni"));
    }
    // lstat describes the entry itself. With stat a link left in place would be followed to its
    // target and pass as a regular file.
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(keyFile).constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The folder already existed with ordinary permissions from mkpath, so 0700 is expected for an
    // existing folder too, not just for a new one.
    ASSERT_EQ(::lstat(QFile::encodeName(store).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Hidden entries are listed as well, so a temporary file left beside the key file would be
    // noticed.
    EXPECT_EQ(QDir(store).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{cert.Sha1Thumbprint() + QStringLiteral(".pem")});
    const auto found = DAcertificate::UserStoreFind(cert.Sha1Thumbprint());
    ASSERT_TRUE(found);
    // The private key has to come back from the store along with the certificate.
    EXPECT_FALSE(found->AsClientCertificate().privateKeyPem.isEmpty());
}

// Nothing was added to the store, so the lookup fails. The dialog reports it once and opens all
// the same, with no row selected.
TEST(IszrParams, MissingStoredThumbprint) {
    Form f;
    Boxes boxes;
    const QString sha1 = QStringLiteral("00112233445566778899aabbccddeeff00112233");
    auto frm = f.open(sha1, QString(), QStringLiteral("nepoužité"));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Nenalezen certifikát - \"%1\", -1").arg(sha1));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Informace"));
    EXPECT_FALSE(frm->lvCertifikaty->currentItem());
    EXPECT_TRUE(frm->edtCertPwd->text().isEmpty()) << "with a thumbprint the file edits stay empty";
}

TEST(IszrParams, ClosingWithChanges) {
    Form f;
    EgonDouble egon;
    // A certificate file with its right password is given, because the Yes and OK steps below need
    // an apply that succeeds.
    auto frm = f.open(QString(), egon.certificateFile("p"), QStringLiteral("p"));
    frm->show();
    // Without changes Storno closes at once.
    {
        Boxes boxes;
        frm->reject();
        EXPECT_TRUE(boxes.shown.isEmpty());
        EXPECT_FALSE(frm->isVisible());
    }
    frm->show();
    // Editing after the dialog has been shown its data sets Modified, and that is what makes
    // reject ask.
    frm->edtIdOvm->setText(QStringLiteral("99999999"));
    ASSERT_TRUE(frm->Modified);
    {
        // Cancel withdraws the closing itself, so the dialog stays with its edits.
        Boxes cancel(RIdiro::IDCANCEL);
        frm->reject();
        ASSERT_EQ(cancel.shown.size(), 1);
        EXPECT_EQ(cancel.shown[0].text, QStringLiteral("Přejete si uložit změny?"));
        EXPECT_EQ(cancel.shown[0].caption, QStringLiteral("Dotaz"));
        EXPECT_TRUE(frm->isVisible());
    }
    {
        Boxes yes(RIdiro::IDYES);
        frm->reject();
        EXPECT_TRUE(frm->isVisible()) << "Yes applies and keeps the form open";
        EXPECT_EQ(DAiszr::Stav().IdOvm, QStringLiteral("99999999"));
        EXPECT_FALSE(frm->Modified);
    }
    // Yes has just cleared Modified, so a new edit is needed to get the question again.
    frm->edtIdOvm->setText(QStringLiteral("1"));
    {
        Boxes no(RIdiro::IDNO);
        frm->reject();
        EXPECT_FALSE(frm->isVisible());
        EXPECT_EQ(DAiszr::Stav().IdOvm, QStringLiteral("99999999")) << "No applies nothing";
    }
    // OK closes only when applying succeeds.
    frm->show();
    // -1 counts as an unset AIS code, so the apply behind OK is refused and the dialog must stay
    // open.
    frm->edtIdAis->setText(QStringLiteral("-1"));
    {
        Boxes boxes;
        frm->done(QDialog::Accepted);
        EXPECT_TRUE(frm->isVisible());
    }
    frm->edtIdAis->setText(QStringLiteral("8"));
    frm->done(QDialog::Accepted);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->result(), QDialog::Accepted);
}

// Two separate rules: a program code that starts with FALKENTOR hides the update group, and the
// exact code FALKENTOR also locks the identification. FALKENTOR-ADMIN therefore has no update
// group but keeps its edits open, and VARG has both.
TEST(IszrParams, FalkentorLocksTheIdentification) {
    Form f;
    for (const char* program : {"FALKENTOR", "FALKENTOR-ADMIN", "VARG"}) {
        auto frm = f.open(QString(), QString(), QString(), QString::fromLatin1(program));
        const bool falkentor = QByteArray(program) == "FALKENTOR";
        const bool admin = QByteArray(program).startsWith("FALKENTOR");
        EXPECT_EQ(frm->grpAktualizace->isVisibleTo(frm.get()), !admin) << program;
        EXPECT_EQ(frm->edtIdOvm->isEnabled(), !falkentor) << program;
        EXPECT_EQ(frm->edtIdAis->isEnabled(), !falkentor) << program;
        EXPECT_EQ(frm->cmbAgenda->isEnabled(), !falkentor) << program;
        EXPECT_EQ(frm->rbProdukcni->isEnabled(), !falkentor) << program;
        EXPECT_TRUE(frm->rbKivs->isEnabled()) << "the access stays open";
        // More than one entry shows that the combo holds a list to choose from and not just the
        // current agenda.
        if (admin) { EXPECT_GT(frm->cmbAgenda->count(), 1) << "the administration list"; }
    }
}

// Wraps an agenda fragment in a complete response with the status OK, so a test writes just the
// part it cares about.
QByteArray rppAnswer(const QByteArray& agenda) {
    return "<RppVypisAgenduResponse>" + odpovedInfo("OK") + "<RppOdpoved><RppVypisAgenduDataResponse>" + agenda +
           "</RppVypisAgenduDataResponse></RppOdpoved></RppVypisAgenduResponse>";
}

TEST(IszrParams, ConnectionTestAndCatalogueRefresh) {
    Form f;
    EgonDouble egon;
    // Starts out empty, as no call has been made yet. The dialog gets its address and fills it, so
    // it is declared before the dialog and outlives it.
    std::shared_ptr<TIszrVolani> volani;
    auto frm = f.open(QString(), egon.certificateFile("p"), QStringLiteral("p"), QStringLiteral("VARG"), &volani);
    // A value unlike the purpose in the update fields, so that a reason left over from the
    // connection test would be noticed.
    DAiszr::Stav().DuvodUcel = QStringLiteral("Běžný důvod");
    egon.answer("IszrRppVypisAgendu",
                rppAnswer("<Agenda><Kod>A1186</Kod><Nazev>Odpady</Nazev><SeznamCinnosti>"
                          "<CinnostAgendy><Kod>CR8679</Kod><Nazev>Sděluje</Nazev></CinnostAgendy>"
                          "<CinnostAgendy><Kod>CR1</Kod><Nazev>Jiná</Nazev></CinnostAgendy>"
                          "</SeznamCinnosti></Agenda>"));
    {
        Boxes boxes;
        frm->TestSpojeni();
        ASSERT_TRUE(volani) << "the call context is made on the database";
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Spojení úspěšně navázáno."));
        EXPECT_EQ(DAiszr::Stav().DuvodUcel, QStringLiteral("Běžný důvod")) << "the reason is put back";
    }
    {
        Boxes boxes;
        frm->AktualizujAgendy();
        // Other messages may come first, so the last one is compared, after making sure there is
        // one.
        ASSERT_FALSE(boxes.shown.isEmpty());
        EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Údaje agendy byly načteny a uloženy v databázi."));
        EXPECT_TRUE(frm->lblAktualizace->text().startsWith(QStringLiteral("Aktualizace agendy proběhla ")));
        // Read from the database and not from the state or the label, which proves that the time
        // was saved. The invalid default makes a missing parameter fail the check.
        const QDateTime stored =
            DAdbtlm::DA_ReadDbParamDateTime(&f.t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("VARG"),
                                            QStringLiteral("Iszr"), QStringLiteral("RppPosledniAktualizace"),
                                            QDateTime(), false, true);
        EXPECT_TRUE(stored.isValid());
        // The answer above holds one agenda with two activities, hence 1 and 2; entries listed
        // before the refresh must be gone.
        EXPECT_EQ(frm->cmbAgenda->count(), 1) << "the combos show the stored catalogue";
        EXPECT_EQ(frm->cmbRole->count(), 2);
    }
    // Empty update fields refuse the refresh before any call.
    frm->edtRppRole->setText(QStringLiteral("   "));
    Boxes boxes;
    frm->AktualizujAgendy();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Vyplňte činnostní roli!"));
}

}  // namespace
