/*
 * Checks the computer at start-up. The checks of the system, the date and the folder end the
 * program through EndWith, which shows a text and throws ProgramEnd, so code after them runs only
 * if they passed. The questions about the connection and the spreadsheet never end it in this way:
 * they return a value that stands for "not there", such as -1 or a caption saying that Excel is
 * incompatible.
 */
#include "app/environment.h"

#include <QMap>
#include <QRegularExpression>

namespace lumbo::app {
namespace {

// Both years are included: 2022 and 2028 pass, 2021 and 2029 end the program.
constexpr int kFirstYear = 2022;
constexpr int kLastYear = 2028;

[[noreturn]] void EndWith(Prompts& prompts, const QString& text) {
  prompts.Tell(text);
  throw ProgramEnd();
}

// The version text, or nothing after telling the operator why not.
QString num_ver_exc(Platform& platform) {
  // RunError is caught first because its Number goes into the message. Any other standard
  // exception gets a text without a number, and both paths go on to the empty result below.
  try {
    return platform.Computer.ExcelVersionText();
  } catch (const RunError& error) {
    platform.Operator.Tell(
        " Non ho trovato la versione di Excel. \r"
        " Probabilmente excel è assente o non compatibile. \r"
        " E' necessario almeno excel ver 14.( Office 2010)\r"
        " Non si potrà convertire le classifiche da testo in -> excel -> pdf.\r"
        " Le versioni 'Excel starter'  NON sono compatibili.\r"
        " Invia al fornitore software :   N° err = " +
        QString::number(error.Number) + "  linea = 10");
  } catch (const std::exception&) {
    platform.Operator.Tell(
        " Attenzione, il programma non riesce trovare \r"
        " il numero di versione di excel.\r"
        " Probabilmente excel è stato distallato oppure \r"
        " qualche DLL è stata cancellata. \r"
        " Il programma prosegue ma non sarà possibile \r"
        " esportare le classifiche in formato excel");
  }
  // The empty text is the sign by which versione_excel knows that the lookup failed.
  return {};
}

}  // namespace

QString CheckOperatingSystem(Platform& platform) {
  QString product = platform.Computer.ProductName();
  // The comparison is case-sensitive and looks anywhere in the name. A name with none of these
  // spellings, even an empty one, passes and is returned unchanged.
  const bool isXp = product.contains("XP") || product.contains("xp");
  if (isXp || product.contains("VISTA") || product.contains("Vista")) {
    EndWith(platform.Operator, QString(" Rilevato Microsoft %1\r"
                                       " Sistema operativo non idoneo\r"
                                       " E' necesario almeno win 7 o superiore\r"
                                       " Programma terminato")
                                   .arg(isXp ? "XP" : "Vista"));
  }
  return product;
}

void CheckSystemDate(Platform& platform) {
  const int year = platform.Time.Today().year();
  if (year >= kFirstYear && year <= kLastYear) return;
  EndWith(platform.Operator, QString(" attenzione il formato della data NON è corretto\r"
                                     " il pc deve essere configurato per avere la data in formato italiano\r"
                                     " e cioè:  giorno / mese / anno.  (gg/mm/yyyy)\r"
                                     " Il pc dice che oggi è il  :  %1\r"
                                     "   \r"
                                     " procedura :\r"
                                     " Fare clic sul pulsante Start, Pannello di controllo, orologio,\r"
                                     " lingua e area geograficae, Opzioni internazionali.\r"
                                     " Nella scheda formati , in formato corrente, fare clic su Personalizza.\r"
                                     " scegli formato gg / mm / yyyy")
                                 .arg(platform.Time.DateText()));
}

void RefuseDriveRoot(Prompts& prompts, const QString& programDir) {
  // The pattern is anchored at both ends, so "C:/" is refused while "C:/FT8" is accepted. It
  // expects forward slashes, which is how Qt writes paths on Windows too.
  if (programDir == "/" || programDir.contains(QRegularExpression("^[C-K]:/$"))) {
    EndWith(prompts,
            " il programma non può essere eseguito da questa posizione. crea una directory e posta il programma");
  }
  if (programDir == "A:/" || programDir == "B:/") {
    EndWith(prompts, " il programma non può essere eseguito da questo Drive");
  }
}

Connection ReadConnectionState(Network& network) {
  constexpr std::array<std::pair<unsigned, const char*>, 6> kDescriptions{{
      {ConnectionState::Configured, "La connessione di Accesso Remoto è correttamente configurata."},
      {ConnectionState::Lan, "Il sistema usa una rete locale per connettersi ad Internet."},
      {ConnectionState::Modem, "Il sistema usa un MODEM per connettersi ad Internet."},
      {ConnectionState::Offline, "Il sistema è sconnesso da Internet."},
      {ConnectionState::Proxy, "Il sistema usa un PROXY SERVER per connettersi ad Internet."},
      {ConnectionState::RemoteAccess, "Accesso Remoto è correttamente installato nel sistema."},
  }};
  const ConnectionState state = network.State();
  // Online needs both signs: the connected state and a clear Offline bit. With Connected true and
  // the flags Lan and Offline set, OnlineFlag is false, yet the description still holds both
  // sentences.
  Connection connection{.OnlineFlag = state.Connected && (state.Flags & ConnectionState::Offline) == 0};
  for (const auto& [flag, description] : kDescriptions) {
    // Several flags can be set at once, and their sentences follow the order of the table. Each
    // begins with a line break, so a text that is not empty starts with one; without a known flag
    // it stays empty.
    if ((state.Flags & flag) != 0) connection.ConnectionDescription += '\r' + QString(description);
  }
  return connection;
}

int Ping(Network& network, const QString& host) {
  // "durata=14ms", "tempo<1ms" or "time=0.045 ms". A reply in less than a millisecond counts as 1.
  const auto time = QRegularExpression(R"([=<](\d{1,6}(?:\.\d+)?) ?ms\b)").match(network.PingOutput(host));
  // Only the first time in the output is used. 14.6 gives 15, while 0.045 rounds to 0 and is
  // raised to 1, so a reply is never reported as 0.
  return time.hasMatch() ? std::max(1, qRound(time.captured(1).toDouble())) : -1;
}

bool ProbeReachability(Platform& platform) {
  const int milliseconds = Ping(platform.Internet, platform.Config.ReachabilityHost);
  // The lower bound shuts out the -1 of a missing answer; 999 ms still counts as reachable, 1000
  // does not.
  return milliseconds > 0 && milliseconds < 1000;
}

ExcelCaptions versione_excel(Platform& platform) {
  // QMap keeps its keys sorted, so lastKey below is the highest version listed, now 17. A higher
  // key added here moves that limit by itself.
  static const QMap<int, QString> kNames{{10, "Excel 2002(XP)"}, {11, "Excel 2003"}, {12, "Excel 2007"},
                                         {14, "Excel 2010"},     {15, "Excel 2013"}, {16, "Excel 2016"},
                                         {17, "Super Excel"}};
  const QString text = num_ver_exc(platform);
  // Versions above the last key share its name: 19 becomes 17. After a failed lookup the version
  // is 0, which is not a key, and ExcelVersion is not asked at all.
  const int version = text.isEmpty() ? 0 : std::min(platform.Computer.ExcelVersion(), kNames.lastKey());
  // Catches gaps in the table as well as the 0 of a failed lookup; version 13, for example, ends
  // here.
  if (!kNames.contains(version)) return {"Excel incompatibile", " Non trovato o incompatibile"};
  return {kNames.value(version), "Ver. " + text};
}

}  // namespace lumbo::app
