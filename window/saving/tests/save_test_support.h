#pragma once

#include "form_fixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The form fixture, with the save dialog given back to the toolkit after each test.
class SaveFixture : public FormFixture {
    Q_OBJECT

protected slots:
    void cleanup();
};

// Saves the memo to `path` in a child process (window_save_child) with `environment`
// added, answers the save's warning with OK, and returns what the child saw.
QString SaveInChild(const QString& path, const QStringList& environment = {});

// What the child reports for a save to `path` that failed for `cause`: the save's own
// warning, naming the file and then the cause, and the window carrying on.
QString WarningSeen(const QString& path, const QString& cause);

QByteArray Contents(const QString& path);
QStringList Listing(const QString& folder);
// The 1,892 bytes of the file that a failed save must leave as it was.
QByteArray OldText();
bool WriteFile(const QString& path, const QByteArray& bytes);
