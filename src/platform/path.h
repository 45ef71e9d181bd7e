#pragma once

#include <QString>

// Paths are absolute texts joined with "/" on every system.
namespace lumbo {

QString JoinPath(const QString& folder, const QString& name);
QString FolderOf(const QString& path);
QString NameOf(const QString& path);

// The only way by which text from a log or an input box enters a path. Separators, wildcards, "..", control
// characters and whatever else a file name cannot hold become "_"; an absurdly long text is cut.
QString CleanName(const QString& text);

}  // namespace lumbo
