// DARodivReport: a report job of the report generator as the framework sees it.
//
// The printing services load templates into a job and print it; the framework only
// fills a job's template from the program's resources. A job holds the template's
// bytes, whether the template is held in the program (not in a file of its own) and
// the template's file name. The printing services derive their jobs from it.
#pragma once

#include <QByteArray>
#include <QString>

class TRodivReport {
  public:
    virtual ~TRodivReport() = default;

    // Takes a template; the printing services read it from here.
    virtual void LoadTemplate(const QByteArray& pTemplate) { m_template = pTemplate; }
    const QByteArray& Template() const { return m_template; }

    // The template is held in the program.
    bool Stored = false;
    QString FileName;

  private:
    QByteArray m_template;
};
