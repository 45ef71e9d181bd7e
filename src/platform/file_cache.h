#pragma once

#include <memory>
#include <vector>

#include "platform/files.h"

namespace lumbo {

// A value worked out from some files: built once, and again only when one of them has changed.
template <class T>
class FileCache {
 public:
  // `build` returns a T. Whoever holds the result keeps that version alive.
  template <class Build>
  std::shared_ptr<const T> Get(Files& files, const QStringList& paths, Build&& build) {
    std::vector<FileStamp> stamps;
    for (const QString& path : paths) stamps.push_back(files.Stamp(path));
    if (!value_ || paths != paths_ || stamps != stamps_) {
      value_.reset();
      value_ = std::make_shared<const T>(std::forward<Build>(build)());
      paths_ = paths;
      stamps_ = std::move(stamps);
    }
    return value_;
  }

 private:
  std::shared_ptr<const T> value_;
  QStringList paths_;
  std::vector<FileStamp> stamps_;
};

}  // namespace lumbo
