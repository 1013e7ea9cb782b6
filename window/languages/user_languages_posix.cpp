/*
 * Passes the environment's locale variables to GettextLanguages, where an unset one counts as
 * empty.
 */
#include "languages/translations.h"

#include <QtGlobal>

QStringList PreferredLanguages() {
    return GettextLanguages(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                            qEnvironmentVariable("LANG"), qEnvironmentVariable("LANGUAGE"));
}
