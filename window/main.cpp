// Jumblore Generator: the window program. It takes no command line.

#include "dialogs/toolkit_settings_guard.h"
#include "errors/error_reporter.h"
#include "form/main_form.h"
#include "languages/translations.h"
#include "startup/application_identity.h"
#include "startup/display_check.h"
#include "startup/quiet_runtime_folder.h"
#include "startup/session_bus.h"

#include <cstdio>

int main(int, char** argv) {
    if (const DisplayCheck check = CheckDisplay(); check != DisplayCheck::Ready) {
        std::fprintf(stderr, "%s\n", DisplayCheckMessage(check));
        return 1;
    }
    QuietenMissingRuntimeFolder();
    UseOnlyTheSessionsBus();
    // Only the program's name is passed on, so that not even Qt's own options apply.
    static int argumentCount = 1;
    ReportingApplication application(argumentCount, argv);
    SetApplicationIdentity();
    KeepToolkitSettingsInTheProcess();
    InstallPreferredTranslations();
    TJumbloreGenerator form;
    form.show();
    return application.exec();
}
