// DAnapoveda: context help from the maker's information centre.
//
// Each program has a link map "<program code>_ci.xml" that assigns help pages to form
// and frame names. p_DownloadXml fetches it in the background (replacing the stored
// map only after a complete download); p_Open opens the page of a form or frame.
#pragma once

#include <QString>

class TDAnapoveda {
  public:
    TDAnapoveda() = delete;

    // The maker's update web server in front of "/direct/update/" (a setting).
    static QString UpdateServer;

    // Starts the background download of the map into pToDirectory; always false
    // (the outcome is not reported). An empty folder changes nothing. Raises
    // EGehError "Není definován kód programu" without a program code.
    static bool p_DownloadXml(const QString& pToDirectory);
    // Waits until a running background download has ended.
    static void p_WaitForDownload();
    // The link map's file name for the program code ("varg_ci.xml").
    static QString p_FileName();
    // The address the map is downloaded from.
    static QString p_MapUrl();

    // The page for the form, else for the frame; empty without a map or an entry.
    static QString p_FindLink(const QString& pNameForm, const QString& pNameFrame);
    // Opens the page (or shows the names when the settings file asks for that).
    static bool p_Open(const QString& pNameForm, const QString& pNameFrame);

    // The download folder (empty until p_DownloadXml sets it).
    static QString DownloadDir();
    static void SetDownloadDir(const QString& pDir);

    // The download the thread runs: the map is written only when it came whole.
    static bool p_DownloadNow(const QString& pUrl, const QString& pTargetFile);
};
