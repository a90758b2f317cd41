// fPreOdpNakl: "Zvolte způsob tisku" - the options of the waste overview by loading place.
#pragma once

#include <QDialog>

#include "uDAVudadZaznamy.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace db {
class Database;
}

class TfrmPreOdpNakl : public QDialog {
    Q_OBJECT
  public:
    TfrmPreOdpNakl(db::Database* pDB, const QString& pVlastniSql, QWidget* pParent = nullptr);

    static bool OpenForm(db::Database* pDB, const QString& pVlastniSql, bool& pVurevVse, bool& pOdpVse,
                         bool& pNaklSamStr, TUcastnik& pUcastnik);

    // The participant list; the form's own by default (tests set their own).
    static std::function<bool(db::Database*, const QString&, TUcastnik&)> VyberUcastnika;

    void btnVyberUClick();
    void NastavSamStr();

    db::Database* FDB;
    QString FVlastniSql;
    TUcastnik FUcastnik;
    QRadioButton* rbVurevVse;
    QRadioButton* rbVurevOzn;
    QRadioButton* rbOdpJedno;
    QRadioButton* rbOdpVse;
    QToolButton* btnVyberU;
    QLineEdit* edtIco;
    QLineEdit* edtIczIcp;
    QLineEdit* edtZuj;
    QLineEdit* edtNazev;
    QCheckBox* boxNaklSamStr;
    QPushButton* btnTisk;
    QPushButton* btnStorno;
};
