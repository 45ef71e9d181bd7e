#pragma once

#include <QString>

#include "platform/platform.h"

// Pages of the online services that the settings name, shown in the default browser. A service whose setting is empty,
// or is not an http or https address, opens nothing.
namespace lumbo::check {

void OpenCallDirectory(Platform& platform, const QString& call);
// Tells the operator when there is no connection.
void OpenGridMap(Platform& platform, const QString& locator);

// "example.org" for "https://www.example.org/".
QString DomainOf(const QString& address);

}  // namespace lumbo::check
