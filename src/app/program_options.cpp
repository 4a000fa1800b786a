#include "app/program_options.h"

#include <cstdio>

#include "platform/message_box.h"

namespace ksw::app {

namespace {
constexpr QLatin1StringView kScreenshot("--screenshot=");
constexpr QLatin1StringView kScreenshotDelay("--screenshot-delay=");
constexpr int kLongestDelayMs = 600000;

// The manual page ksw7100(1) is made from this text (packaging/help2roff.py): a line ending with
// ':' starts a section, "  TAG   text" lines are switches (or variables, files), other indented
// lines are shown as they stand.
constexpr char kHelp[] = R"(Usage: ksw7100 /IADDRESS [SWITCH]... [--screenshot=FILE [--screenshot-delay=MS]]
Manages one switch of the KSW-7100-16 family (KSW-7110, KSW-7116) over SNMP v1, v2c and v3: a
live picture of the switch's front panel, and a main menu that reads and writes the switch's
settings and tables. The "Help" menu opens the user manual.

Switches (each one directly followed by its value; taken from left to right):
  /IADDRESS                the agent's IPv4 address or host name; give it first
  /RCOMMUNITY              read community
  /WCOMMUNITY              write community
  /vVERSION                0 = SNMPv1 (the default), 1 = SNMPv2c, 3 = SNMPv3
  /tPORT                   agent UDP port, 0 to 65535 (SNMPv3 only; default 161)
  /cNAME                   SNMPv3 context name
  /dID                     SNMPv3 context engine ID
  /mMODEL                  security model: 1 = SNMPv1, 2 = SNMPv2c, 3 = user-based
  /lLEVEL                  security level: 1 = noAuthNoPriv, 2 = authNoPriv, 3 = authPriv
  /nNAME                   SNMPv3 user name
  /APASSWORD               authentication password
  /PPASSWORD               privacy password
  /aPROTOCOL               authentication protocol: 1 = none, 2 = HMAC-MD5, 3 = HMAC-SHA
  /pPROTOCOL               privacy protocol: 1 = none, 2 = DES
  --screenshot=FILE        save a PNG picture of the main window once the front panel shows
                           its link pictures, then end
  --screenshot-delay=MS    how long after the window opens to take it (default 6500)
  --help                   show this text and end
The SNMPv3 switches count only once the version is 3: give /v3 before them. The device
configuration file is read again before every switch after /I, so what it holds overrides
earlier switches of the same setting.

Device configuration file:
The file ADDRESS.cfg (ADDRESS as given with /I) in the configuration folder completes the
command line: section [Program Information], keys AgentPort, Version (0, 1 or 3),
SecurityModel, SecurityLevel (0 = noAuthNoPriv, 1 = authNoPriv, 2 = authPriv), SecurityName,
AuthProtocol (0 = none, 1 = HMAC-MD5, 2 = HMAC-SHA), PrivProtocol (0 = none, 1 = DES),
ContextName, ContextEngineID, AuthPassword, PrivPassword, BulkMaxRepetitions (0 to 1000) and
RequestsInFlight (GETBULKs a table walk keeps in flight, 1 to 16, default 4).
The folder is the value Path of the registry section \SOFTWARE\Quorix\Vantrix5.1\MibFile,
else Path of \SOFTWARE\Quorix\Vantrix5.1\ExePath followed by ../Conf/MBF/. A missing file is
not an error. The file holds passwords in clear text.

Registry file:
An INI file whose sections are registry key paths: $KSW_REGISTRY, else
$XDG_CONFIG_HOME/ksw7100/registry.ini (~/.config/ksw7100/registry.ini). The module creates its
section \SOFTWARE\Quorix\Modules\HelpPath when it is missing; the value
1.3.6.1.4.1.58126.10.101.2 there, without its last 12 characters, is the folder of the message
catalogues (errmsg/*.err, errmsg/snmp.msg). Without it they are read from the working
directory, or from the installation's share/ksw7100 folder.

Environment:
  KSW_REGISTRY             the registry file to read instead of the user's
  XDG_CONFIG_HOME          the folder of the user's registry file (default ~/.config)
  KSW_MESSAGE_BOXES        "stderr": answer every message box with OK and write its text to
                           standard error (scripts and tests)

Files:
  QxSNMP_PP_BootCounter    the SNMPv3 boot counter, in the working directory

Examples:
  ksw7100 /I10.90.90.90 /Rpublic /Wprivate
  ksw7100 /I10.90.90.90 /v1 /Rpublic /Wprivate
  ksw7100 /I10.90.90.90 /v3 /m3 /nadmin /l3 /a3 /Aauthsecret /p2 /Pprivsecret
)";
}  // namespace

const char* HelpText() { return kHelp; }

ProgramOptions ParseProgramOptions(const QStringList& arguments)
{
    ProgramOptions options;
    for (const QString& argument : arguments) {
        if (argument.startsWith(kScreenshot)) {
            options.screenshotPath = argument.mid(kScreenshot.size());
            if (options.screenshotPath.isEmpty()) options.error = QStringLiteral("--screenshot needs a file name");
        } else if (argument.startsWith(kScreenshotDelay)) {
            bool ok = false;
            const int delay = argument.mid(kScreenshotDelay.size()).toInt(&ok);
            if (!ok || delay < 0 || delay > kLongestDelayMs)
                options.error = QStringLiteral("--screenshot-delay needs milliseconds from 0 to %1").arg(kLongestDelayMs);
            else
                options.screenshotDelayMs = delay;
        } else {
            options.parameters << argument;
        }
    }
    return options;
}

bool InstallMessageBoxEcho()
{
    if (qEnvironmentVariable("KSW_MESSAGE_BOXES") != QLatin1String("stderr")) return false;
    SetMessageBoxHook([](const MessageBoxRequest& request) {
        std::fprintf(stderr, "message box: %s\n", request.text.toLocal8Bit().constData());
        std::fflush(stderr);
        return true;
    });
    return true;
}

}  // namespace ksw::app
