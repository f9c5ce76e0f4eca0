#pragma once
// Where the system keeps its files on this machine. Everything lives under one
// home folder (QM_HOME) so that a test or a second installation is isolated.
#include <QString>

namespace win {

// QM_HOME when set, else $XDG_DATA_HOME/qmsale (~/.local/share/qmsale).
QString qmHome();

// The folders below the home are created on first use, owner-only (0700),
// and tightened when an older run left them open to others: what the programs
// read from them says where they connect, and what they load and start from
// them is code. A folder that cannot be the user's alone (another user's
// folder, or a link to one) gives an empty path, and so does every file in
// it. A file in them is used only when it is the user's own and no one else
// can write it: one another user could have put there or changed gives an
// empty path, so that nothing is read, loaded or started from it, nor
// written over it.

// The settings record and the components.
QString systemDirectory();
QString systemFilePath(const QString &name);
// The installer's, launcher's and inquiry program's folder, with the report templates.
QString programDirectory();
QString programFilePath(const QString &name);
// The registry hives.
QString registryDirectory();
QString registryFilePath(const QString &name);
// Where such a file is, whether or not it can be used: what a customer told
// of a fault of the file is pointed to.
QString registryFileLocation(const QString &name);
// Launcher settings and data-source aliases, each read through settingsFilePath.
QString configDirectory();

// The settings files the programs read. Each reader takes its file from
// here, and settingsRefusal checks every file named here, so a settings file
// is added here and nowhere else: one a reader used past this list would be
// refused by its reader without a word. A value added here compiles only with
// its folder and name beside it in Paths.cpp, and listed in kSettingsFiles.
enum class SettingsFile {
    Launcher,    // config: the launcher's and installer's settings
    DataSources, // config: the data-source aliases
    Rights,      // config: the rights' settings
    Record,      // system: the settings record
};
inline constexpr SettingsFile kSettingsFiles[] = {SettingsFile::Launcher, SettingsFile::DataSources,
                                                  SettingsFile::Rights, SettingsFile::Record};
QString settingsFileName(SettingsFile file);
// As systemFilePath: empty unless the file is the user's own and no one else
// can write it.
QString settingsFilePath(SettingsFile file);

// What the customer is told when a program cannot trust its settings: the
// first folder or settings file of those above (the registry's hives and
// their locks included) that is not the user's alone, why, and for a file
// what to do; empty when all are usable. A program shows it and ends.
QString settingsRefusal();

} // namespace win
