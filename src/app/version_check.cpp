/*
 * Compares a version code fetched from the configured address with the program's own, tells the
 * operator about a newer one or a failed check, and returns the outcome for display.
 */
#include "app/version_check.h"

#include <QRegularExpression>

#include "common/version.h"
#include "platform/text_encoding.h"

namespace lumbo::app {

VersionNews Check_vers_Click(Platform& platform) {
  const QString& address = platform.Config.VersionTextUrl;
  // Without an address or a connection the check is skipped silently.
  if (address.isEmpty() || !platform.Internet.IsOnline()) return {VersionNews::Kind::NothingNew};

  // A failed fetch becomes empty text, which the pattern below rejects.
  const QString code = DecodeText(platform.Internet.Fetch(QUrl(address)).value_or(QByteArray())).trimmed();
  if (!code.contains(QRegularExpression("^[0-9]{2}-[0-9]{3}$"))) {
    platform.Operator.Tell(
        " Ricordati di controllare se c'è una nuova versione \r"
        " del programma on line. Usa sempre l' ultima versione disponibile\r"
        " Versione attuale = " +
        ProgramVersionText);
    return {VersionNews::Kind::CheckFailed};
  }
  // Text order equals number order because the digits have fixed widths: "09-120" sorts before
  // "10-001". VersionCode must keep the same form.
  if (code <= VersionCode) return {VersionNews::Kind::NothingNew};

  platform.Operator.Tell(QString(" ATTENZIONE , una nuova versione è disponibile. \r"
                                 " versione in uso  %1     Nuova versione  %2\r"
                                 " LA nuova versione è on line perchè sono stati riscontrati e corretti degli errori \r"
                                 " E' consigliato utilizzare sempre l' ultima versione disponibile.")
                             .arg(ProgramVersionText, VersionText(code)));
  return {VersionNews::Kind::NewVersion, VersionText(code)};
}

}  // namespace lumbo::app
