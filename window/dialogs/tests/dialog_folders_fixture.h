#pragma once

#include "form_fixture.h"

#include <QString>

// The folders the real file dialogs are shown, with the real dialogs answering, not the
// tests' stand-ins. The samples' folder holds, besides cat.txt, "NOTES" (a name without
// a dot), "list.md" and "sub folder"; the program runs in "started from here" below it,
// which holds here.txt, README and todo.txt: where a dialog told no folder starts.
class DialogFoldersFixture : public FormFixture {
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    QString start_; // the working folder

private:
    QString previous_;
};
