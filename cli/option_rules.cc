#include "cli/option_rules.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace airdist {
namespace {

struct Excluded {
  std::string_view name;  // as "{}" in the message names it
  bool given;
};

// Every rule is checked on every run, so a rule is plain data: its message
// is made only for the rule that breaks (a one-shot builds nothing here).
struct Rule {
  bool given;  // the option (or the options) the rule is about
  // In the order a message names them; a list of its own length, so that
  // the table on the stack is no larger than its rules.
  std::initializer_list<Excluded> excluded;
  std::string_view message;  // "{}": the first excluded one given
  // "[]" in the message: the formats that pass this.
  bool (*formats)(const FormatRow& row) = nullptr;
};

std::string Replaced(std::string message, std::string_view mark,
                     std::string_view text) {
  const size_t at = message.find(mark);
  if (at != std::string::npos) message.replace(at, mark.size(), text);
  return message;
}

std::string Message(const Rule& rule, std::string_view name) {
  std::string message(rule.message);
  if (rule.formats != nullptr) {
    message = Replaced(std::move(message), "[]", FormatNames(rule.formats));
  }
  return Replaced(std::move(message), "{}", name);
}

}  // namespace

std::string BrokenRule(const OptionsSeen& seen) {
  const FormatRow& format = RowOf(seen.format);
  const std::string_view format_name = format.name;
  // A message is the first broken rule's: the order is the table's.
  const Rule rules[] = {
      {seen.batch,
       {{"list", seen.list}},
       "--batch and --{} cannot be used together"},
      {seen.direct,
       {{"batch", seen.batch}, {"list", seen.list}, {"explain", seen.explain}},
       "--direct cannot be used with --{}"},
      {seen.airports,
       {{"batch", seen.batch},
        {"list", seen.list},
        {"direct", seen.direct},
        {"explain", seen.explain},
        {"matrix", seen.matrix},
        {"near", seen.near},
        {"units", seen.units > 0},
        {"line", seen.rhumb}},
       "--airports cannot be used with --{}"},
      {seen.direct,
       {{format_name, format.write_direct == nullptr}},
       "--direct writes [], not {}",
       [](const FormatRow& row) { return row.write_direct != nullptr; }},
      // Its text, csv and json have no points, as its svg has no map.
      {seen.direct && !format.draws_lines,
       {{"points", seen.points}, {"step", seen.step}},
       "--direct draws its points only in []",
       [](const FormatRow& row) {
         return row.write_direct != nullptr && row.draws_lines;
       }},
      {seen.near,
       {{"list", seen.list},
        {"direct", seen.direct},
        {"explain", seen.explain},
        {"matrix", seen.matrix}},
       "--near cannot be used with --{}"},
      // The nearest are ranked by the shortest line, not the rhumb line.
      {seen.near,
       {{"line=rhumb", seen.rhumb}},
       "--near finds the nearest by the great circle; drop --{}"},
      {!seen.near,
       {{"count", seen.count}},
       "--count and --kind go with --near"},
      {seen.explain,
       {{"batch", seen.batch}, {"list", seen.list}},
       "--explain takes one pair of cities, not --{}"},
      {seen.matrix,
       {{"list", seen.list},
        {"direct", seen.direct},
        {"explain", seen.explain},
        {"points", seen.points},
        {"step", seen.step},
        {"course", seen.course}},
       "--matrix cannot be used with --{}"},
      {seen.matrix,
       {{format_name, format.write_matrix == nullptr}},
       "--matrix writes [], not {}",
       [](const FormatRow& row) { return row.write_matrix != nullptr; }},
      // A table has room for one number a cell.
      {seen.matrix,
       {{"units", seen.units > 1}},
       "--matrix writes one unit: give --{}=km, mi or nmi"},
      {seen.units > 0,
       {{"list", seen.list}},
       "--list writes no distances; drop --units"},
      {seen.units > 0,
       {{format_name, !format.chooses_units}},
       "--units chooses the distances of [], not {}",
       [](const FormatRow& row) { return row.chooses_units; }},
      // Two spacings of the points: the one given last would win unseen.
      {seen.points,
       {{"step", seen.step}},
       "--points and --{} cannot be used together"},
      {seen.explain,
       {{"points", seen.points},
        {"step", seen.step},
        {"format", seen.format != Format::kText}},
       "--explain writes plain text; drop --{}"},
      {seen.explain,
       {{"decimals", seen.decimals}},
       "--explain writes its own decimals; drop --{}"},
      {seen.explain,
       {{"units", seen.units > 0}},
       "--explain writes every unit; drop --{}"},
      // The explanation sets both models side by side and has no courses.
      {seen.explain,
       {{"model", seen.model}, {"course", seen.course}},
       "--explain compares both models and gives no courses; drop --{}"},
  };
  for (const Rule& rule : rules) {
    if (!rule.given) continue;
    for (const Excluded& excluded : rule.excluded) {
      if (excluded.given) return Message(rule, excluded.name);
    }
  }
  return "";
}

}  // namespace airdist
