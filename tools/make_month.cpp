/*
 * Command-line tool that fills a program folder with a made-up month and prints the errors planted
 * in it. The options become a Recipe, Generate makes the month from it, and the two Write
 * functions put it on disk. The list is printed last, so it appears only once the files are
 * written. Failures along the way arrive as exceptions and end with exit code 1.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <array>
#include <stdexcept>

#include "generator/month.h"

namespace {

using namespace lumbo::generator;

// Starts from one of two presets and replaces only what the options name, so --large --logs 50
// keeps the other values of the large month.
Recipe ChosenRecipe(const QCommandLineParser& options) {
  const auto number = [&](const QString& name, int otherwise) {
    bool isNumber = true;
    const int value = options.isSet(name) ? options.value(name).toInt(&isNumber) : otherwise;
    // Text, an empty value and numbers too big for an int fail in toInt; zero passes, and limits
    // such as 12 months are not checked here.
    if (!isNumber || value < 0) throw std::invalid_argument("--" + name.toStdString() + " needs a number");
    return value;
  };
  Recipe recipe = options.isSet("large") ? LargeMonth() : ExampleMonth();
  recipe.Seed = number("seed", static_cast<int>(recipe.Seed));
  recipe.Year = number("year", recipe.Year);
  recipe.MonthNumber = number("month", recipe.MonthNumber);
  recipe.LogsPerBand = number("logs", recipe.LogsPerBand);
  // One number serves all four kinds. Without the option, the preset's count of wrong locators is
  // copied to the others, so a preset with unequal counts would lose them.
  const int errors = number("errors", recipe.Errors.WrongLocators);
  recipe.Errors = {errors, errors, errors, errors};
  return recipe;
}

void Describe(const Month& month, QTextStream& out) {
  // In the order of ErrorKind, whose value is the index.
  constexpr std::array kKinds{"wrong locator", "wrong time", "miscopied call", "not in log"};
  for (const BandMonth& band : month.Bands) {
    out << band.Category << ' ' << month.Label << ": " << band.Logs.size() << " logs\n";
    for (const PlantedError& error : band.Errors) {
      out << "  " << error.Owner << " with " << error.WorkedCall << ": " << kKinds[static_cast<size_t>(error.Kind)]
          << (error.Correct.isEmpty() ? QString() : ", should be " + error.Correct) << '\n';
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser options;
  options.setApplicationDescription("Puts a made-up month into a new program folder and lists the planted errors.");
  options.addHelpOption();
  options.addPositionalArgument("folder", "The program folder.");
  options.addOptions({{"large", "One band of 1,000 logs with 100 QSOs each, instead of the small example."},
                      {"seed", "Chooses the stations.", "number"},
                      {"year", "The contest year.", "number"},
                      {"month", "The contest month, 1 to 12.", "number"},
                      {"logs", "Logs on each band.", "number"},
                      {"errors", "Errors of each kind on each band.", "number"}});
  options.process(application);
  // showHelp ends the program with exit code 2, so one folder is certain below.
  if (options.positionalArguments().size() != 1) options.showHelp(2);

  try {
    const QString folder = options.positionalArguments().first();
    // Checked before anything is generated or written, so an existing month or archive is not
    // overwritten. A folder that does not exist yet passes and is created by the writing.
    if (QDir(folder).exists("Velbo_FT8") || QDir(folder).exists("Lumbo_book.bin")) {
      throw std::runtime_error("That folder already holds a month or a call archive");
    }
    const Month month = Generate(ChosenRecipe(options));
    WriteInputs(month, folder);
    WriteWorkFolder(month, folder);
    QTextStream out(stdout);
    Describe(month, out);
  } catch (const std::exception& error) {
    QTextStream(stderr) << error.what() << '\n';
    return 1;
  }
}
