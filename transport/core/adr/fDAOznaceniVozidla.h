// fDAOznaceniVozidla: "Označení vozidla dle ADR" - the kind of carriage and the
// vehicle type of a transport with a drawing of the ADR marking such a vehicle must
// carry (picture set "Vozidla").
#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

class TfrmDAOznaceniVozidla : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAOznaceniVozidla(QWidget* pParent = nullptr);

    // True when confirmed; then pTypPrep holds "K" or "V" and pTypVuz 1 to 6 for what
    // was chosen (a group left unchosen leaves its argument as it was).
    static bool OpenForm(quint16& pTypVuz, QString& pTypPrep);

    // The drawing of a kind of carriage ("K", "V", else none) and a vehicle type (1 to 6,
    // else none): tanks (4 to 6) "A" and the type, else "A", 1 or 2, "_" and the type.
    static QString NazevObrazku(const QString& pTypPrep, int pTypVuz);

    // Preselects the stored choice (kind without regard to case).
    void Nastav(quint16 pTypVuz, const QString& pTypPrep);
    // The choice: "K", "V" or empty; 1 to 6 or 0.
    QString TypPrep() const;
    int TypVuz() const;
    // The name of the drawing shown last (empty before any).
    QString Obrazek() const { return FObrazek; }

    QRadioButton *rbKusy, *rbVolne;
    QRadioButton* rbVuz[6];
    QLabel* imgOznaceni;
    QPushButton *btnOk, *btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void p_Zobraz();
    QButtonGroup *FPrep, *FVuz;
    QString FObrazek;
};
