// Jumblore Generator: the window program. It takes no command line.

#include "application_identity.h"
#include "display_check.h"
#include "error_reporter.h"
#include "main_form.h"
#include "quiet_runtime_folder.h"
#include "toolkit_settings_guard.h"
#include "translations.h"

#include <cstdio>

int main(int, char** argv) {
    if (const DisplayCheck check = CheckDisplay(); check != DisplayCheck::Ready) {
        std::fprintf(stderr, "%s\n", DisplayCheckMessage(check));
        return 1;
    }
    QuietenMissingRuntimeFolder();
    // Only the program's name is passed on, so that not even Qt's own options apply.
    static int argumentCount = 1;
    ReportingApplication application(argumentCount, argv);
    SetApplicationIdentity();
    KeepToolkitSettingsInTheProcess();
    InstallTranslations();
    TJumbloreGenerator form;
    form.show();
    return application.exec();
}
