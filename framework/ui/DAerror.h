// DAerror: the user text of any exception, the standard text of an interrupted
// action, and the one-line append to a log file.
//
// Nothing here shows a window; callers show the texts in the warning box
// (RIdiro::DA_BoxWarn) as a rule.
#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace DAerror {

// General error of the framework. The message is kept as QString; what() gives
// it in UTF-8.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const QString& message);
    const QString& message() const { return m_message; }

  private:
    QString m_message;
};

// Error of the data layer that is not a Firebird error (required field, read-only
// data set, invalid field value ...).
class EDatabaseError : public Exception {
  public:
    using Exception::Exception;
};

// Input/output error (files, devices).
class EInOutError : public Exception {
  public:
    using Exception::Exception;
};

// A text that does not convert to the number or date asked for.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// Silent abort: ends an action whose error has already been shown to the user
// (DIdedi::DA_PostDataSet, DIdedi::DA_DeleteRecord). Top-level handlers
// recognise it and show nothing.
class EAbort : public std::exception {
  public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// True for a silent abort.
bool DA_IsAbort(const std::exception& E);
bool DA_IsAbort(const std::exception_ptr& E);

// The message an exception carries, unchanged (FbError: the server's text,
// framework errors: their QString, any other std::exception: what() as UTF-8).
QString DA_ExceptionMessage(const std::exception& E);

// The Czech user text of an exception, chosen by its kind: a Firebird error is
// translated (DAdbmsg::DA_GetFIBErrorText); an error of the data layer gets its
// Czech form; an input/output error is framed as such; anything else gives its
// message unchanged.
QString DA_GetExceptionText(const std::exception& E);
// The same for a caught exception of any type (catch (...)); empty for an
// exception that is not a std::exception.
QString DA_GetExceptionText(const std::exception_ptr& E);

// The standard text of a failed action: Prefix ("Vybraná akce byla přerušena!"
// when empty), then, when the exception's message is not empty, two line breaks
// and DA_GetExceptionText of it. An exception that is not a std::exception adds
// "Neznámá chyba." (it carries no text of its own).
QString DA_ErrorMessage(const QString& Prefix, const std::exception& E);
QString DA_ErrorMessage(const QString& Prefix, const std::exception_ptr& E);

// Appends Text and CR LF to the file (Windows-1250, lone line feeds inside Text
// written as CR LF); creates the file when missing, readable by its owner only
// (0600); nothing for an empty name. A symbolic link, a file of another user or a
// file with a second hard link is never written to. Never raises: a line that
// cannot be written is lost; the result says whether it was written, Error why not.
bool DA_AppendToLogFile(const QString& FileName, const QString& Text, QString* Error = nullptr);

// A log appended to many times in a row (the update log of one script): the same
// rules as DA_AppendToLogFile, the file kept open between the pieces. Append to
// another name closes the previous file; Close (or destruction) ends it.
class TDALogFile {
  public:
    TDALogFile() = default;
    ~TDALogFile();
    TDALogFile(const TDALogFile&) = delete;
    TDALogFile& operator=(const TDALogFile&) = delete;
    bool Append(const QString& FileName, const QString& Text, QString* Error = nullptr);
    void Close();

  private:
    int fvFd = -1;
    QString fvName;
};

}  // namespace DAerror
