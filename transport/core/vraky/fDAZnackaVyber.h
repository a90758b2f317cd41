// fDAZnackaVyber: "Tovární značky" - the user's own selection of car-wreck brands, which
// the brand look-up can filter on.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace db {
class Database;
}

class TfrmDAZnackaVyber : public QDialog {
    Q_OBJECT
  public:
    TfrmDAZnackaVyber(QWidget* pOwner, db::Database* pDb);

    // Moves the selected items of pZ (bottom up) into pDo; the selection goes to the
    // position of the first moved item.
    void Presun(QListWidget* pZ, QListWidget* pDo);
    void PresunVse(QListWidget* pZ, QListWidget* pDo);
    // Synchronises the brands silently (program Olm) and takes the 15 most frequent.
    void PridejNejcastejsi();
    // Writes the changed flags; false when the writing failed (its box shown).
    bool Uloz();
    bool Zmeneno() const { return FZmeneno; }
    // "Name=code" of the items of a list.
    static QStringList Polozky(const QListWidget* pList);

    // Runs the silent synchronisation of "Přidat 15 nejčastějších" (tests replace it).
    static std::function<void()> OnSynchronizace;

    QListWidget *lstVse, *lstVyber;
    QLabel *lblVse, *lblVyber;
    QPushButton *btnPridej, *btnOdeber, *btnPridejVse, *btnOdeberVse, *btnNejcastejsi, *btnOk, *btnStorno;

  protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    void Nacti();
    void Stav();
    void Rozmisti();
    db::Database* FDb;
    QStringList FPuvodniVse, FPuvodniVyber;
    QWidget *FStred, *FDole;
    bool FZmeneno = false;
    bool FUzaviram = false;
};
