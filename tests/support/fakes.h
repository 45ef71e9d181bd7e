/*
 * Replaces the program's prompts, clock, network and machine with objects whose replies are plain
 * public fields. A test sets the fields before or between actions, and reads back what was said or
 * opened. ScriptedPrompts alone uses up its replies, first in, first out; the others repeat theirs
 * until the field is changed.
 */
#pragma once

#include <QList>
#include <QStringList>

#include "platform/platform.h"

namespace lumbo::test {

// Records what the program says and answers from a script. A question without a scripted answer is cancelled or
// refused.
class ScriptedPrompts : public Prompts {
 public:
  Answer Show(const Message& message) override {
    Said.append(message.Text);
    Last = message;
    // Runs after the message is recorded and before an answer is taken, so it can read Last and
    // still queue an answer.
    if (Meanwhile) Meanwhile();
    // A message with only an OK button uses up no scripted answer.
    if (message.Choices == Buttons::Ok) return Answer::Ok;
    if (!Answers.isEmpty()) return Answers.takeFirst();
    return StandingAnswer.value_or(message.Choices == Buttons::YesNo ? Answer::No : Answer::Cancel);
  }

  QString Input(const QString& prompt, const QString& title, const QString& proposal) override {
    Said.append(prompt);
    Last = {.Text = prompt, .Title = title};
    LastProposal = proposal;
    if (!Inputs.isEmpty()) return Inputs.takeFirst();
    return AcceptsProposals ? proposal : QString();
  }

  // Takes from the same queue as Input, so texts and files must be queued in the order they are
  // asked for. Nothing is added to Said.
  std::optional<QString> ChooseFile(const FileRequest&) override {
    return Inputs.isEmpty() ? std::nullopt : std::optional(Inputs.takeFirst());
  }

  QList<Answer> Answers;
  std::optional<Answer> StandingAnswer;  // once Answers has run out
  QStringList Inputs;                    // typed texts and chosen files
  bool AcceptsProposals = false;         // once Inputs has run out
  std::function<void()> Meanwhile;       // what the operator does while a message shows

  QStringList Said;
  Message Last;
  QString LastProposal;
};

struct FixedClock : Clock {
  QDateTime Now() const override { return Moment; }

  QDateTime Moment{QDate(2024, 4, 2), QTime(10, 30)};
};

struct FakeNetwork : Network {
  ConnectionState State() override { return Connection; }
  // The same page for whatever address; an empty Page stands for no result.
  std::optional<QByteArray> Fetch(const QUrl&) override { return Page; }
  QString PingOutput(const QString&) override { return PingReply; }
  bool OpenInBrowser(const QUrl& address) override {
    Opened.append(QString::fromLatin1(address.toEncoded()));
    return true;
  }

  ConnectionState Connection;
  std::optional<QByteArray> Page;
  QString PingReply;
  QStringList Opened;
};

struct FakeMachine : Machine {
  QString ProductName() const override { return Product; }
  // Clearing Excel makes the version query throw.
  QString ExcelVersionText() const override { return Excel ? *Excel : throw RunError(429); }
  bool OfficeLibraryFound() const override { return HasOfficeLibrary; }
  bool IsExcelRunning() const override { return ExcelRunning; }

  QString Product = "Debian GNU/Linux 12";
  std::optional<QString> Excel = "16.0";
  bool HasOfficeLibrary = true;
  bool ExcelRunning = false;
};

}  // namespace lumbo::test
