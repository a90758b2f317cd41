// fDABoxLink: the message box whose text may hold web and e-mail addresses.
//
// The addresses become links that open in the browser or the mail client. A warning
// can carry a check box against showing it again, remembered per user and program in
// the settings table (section "OBECNE").
#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class TAImage;

// One piece of a message: plain text, or a link with its target and caption.
struct TBoxLinkPart {
    bool Link = false;
    QString Target;  // links only; "mailto:" in front of an e-mail address
    QString Text;    // the plain text, or the link's caption
};

class TfrmDABoxLink : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDABoxLink(QWidget* pParent = nullptr);

    QString FText;
    bool FInfo = false;
    bool FWarn = false;
    bool FError = false;
    bool FQuest = false;
    QString FPristeNezobrazovatParamName;

    TAImage* imgIcon = nullptr;
    QLabel* lblText = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAno = nullptr;
    QPushButton* btnNe = nullptr;
    QCheckBox* chkPristeNe = nullptr;

    // The boxes. Info, Warn and Error return the modal result (OK), QuestYesNo Yes or
    // No (Yes when closed with Escape). A warning whose setting says "not again" is
    // not shown and gives Abort.
    static int Info(const QString& pText);
    static int Warn(const QString& pText, const QString& pPristeNezobrazovatParamName = QString());
    static int Error(const QString& pText);
    static int QuestYesNo(const QString& pText);
    static int ShowBox(const QString& pText, bool pInfo, const QString& pPristeNezobrazovatParamName,
                       bool pQuest, bool pError, bool pWarn);

    // Makes the framework's box family (RIdiro::DA_BoxInfo ... with Link) open this
    // box; the program calls it once at start.
    static void Install();

    // Whether the box is to be shown (its setting name, the environment's database,
    // login and program code, and the remembered setting).
    bool ShouldShow() const;
    // Stores the check box's state as the remembered setting, when it applies.
    void StoreDontShow();

    // The text split into plain pieces and links; the plain form and the link markup
    // of a text.
    static QVector<TBoxLinkPart> TextToLinkParts(const QString& pText);
    static void TextToLinks(const QString& pText, QString& pPlain, QString& pMarkup);
    // The label's rich text for a text (plain pieces escaped, line breaks kept).
    static QString LinksToRichText(const QVector<TBoxLinkPart>& pParts);

    // Kind of the box, the first set flag of information, warning, error, question.
    enum class TKind { Info, Warn, Error, Quest };
    TKind Kind() const;

    // Prepares the box as it is shown: text and links, size, buttons, caption, icon.
    void FormShow();

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void layoutPanel();
    bool fvPrepared = false;
};
