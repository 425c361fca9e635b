// Whole dialogues through a pipe: scripted keys in, the exact bytes out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "testing/app/piped_run.h"

namespace airdist {
namespace {

// Lines as the screen shows them, each ended by CR LF.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// One row of a letter listing: entries at columns 1, 24 and 48.
std::string Row(std::string first, std::string second = "",
                std::string third = "") {
  if (!second.empty()) first.resize(23, ' ');
  if (!third.empty()) second.resize(24, ' ');
  return first + second + third;
}

const std::string kOpening =
    Lines({"", "", "", "AIRLINE DISTANCES BETWEEN CITIES",
           "PLEASE WAIT FOR ARRAYS TO BE SET UP.", "", "",
           "If you are not sure of the spelling of a city,",
           "type in only the first letters of which you are confident."});

const std::string kOrigin = "TYPE IN CITY OF ORIGIN ? ";
const std::string kDestination = "TYPE IN DESTINATION CITY NAME ? ";
const std::string kChoose =
    "CHOOSE THE NUMBER OF THE CITY YOU WANT\r\n"
    "ENTER 0, TO QUIT? ";
const std::string kRunAgain = "RUN AGAIN? ";
const std::string kNoCity = Lines({"NO CITY SELECTED", ""});

std::string Report(const std::string& from, const std::string& to,
                   const std::string& statute, const std::string& nautical,
                   const std::string& kilometers) {
  return Lines({"", "THE DISTANCE FROM " + from + " TO " + to + " IS:",
                statute + " STATUTE MILES  " + nautical + " NAUTICAL MILES  " +
                    kilometers + " KILOMETERS",
                ""});
}

TEST(TranscriptTest, WorkedExamplesAndTheRunAgainAnswers) {
  const PipedRun run = RunOnPipes(
      "new york jfk\nLONDON\nY\n"
      "LONDON\nPARIS\ny\n"
      "ROME\n252\n"
      "ROME\n251\nyes\n"
      "LONDON\nLONDON\n  Yes please\n"
      "Z\n0\nno\n",
      Output::kPipe);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(
      run.output,
      kOpening + "\r\n" + kOrigin + "new york jfk\r\n" +
          Lines({" 202          NEW YORK JFK", ""}) + kDestination +
          "LONDON\r\n" + Lines({" 167          LONDON"}) +
          Report("NEW YORK JFK", "LONDON", " 3,461.4", " 3,007.9", " 5,569.4") +
          kRunAgain + "Y\r\n" +
          // Second cycle.
          "\r\n" + kOrigin + "LONDON\r\n" +
          Lines({" 167          LONDON", ""}) + kDestination + "PARIS\r\n" +
          Lines({" 218          PARIS"}) +
          Report("LONDON", "PARIS", "   211.1", "   183.4", "   339.7") +
          kRunAgain + "y\r\n" +
          // Two identical rows: the choice between them.
          "\r\n" + kOrigin + "ROME\r\n" +
          Lines({" 251          ROME", " 252          ROME", ""}) + kChoose +
          "252\r\n\r\n" + kDestination + "ROME\r\n" +
          Lines({" 251          ROME", " 252          ROME", ""}) + kChoose +
          "251\r\n" +
          Report("ROME", "ROME", "     0.0", "     0.0", "     0.0") +
          kRunAgain + "yes\r\n" +
          // Leading blanks before the yes.
          "\r\n" + kOrigin + "LONDON\r\n" +
          Lines({" 167          LONDON", ""}) + kDestination + "LONDON\r\n" +
          Lines({" 167          LONDON"}) +
          Report("LONDON", "LONDON", "     0.0", "     0.0", "     0.0") +
          kRunAgain + "  Yes please\r\n" +
          // A listing, then no city.
          "\r\n" + kOrigin + "Z\r\n" +
          Lines({" 336 ZANESVILLE", Padded(" 337 ZURICH", 23)}) + kChoose +
          "0\r\n" + kNoCity + kRunAgain + "no\r\n");
}

// A match line: the number item, the zone step to column 15, the name.
std::string Match(int number, const std::string& name) {
  return Padded(" " + std::to_string(number) + " ", 14) + name;
}

struct Dialogue {
  const char* what;
  std::string input;
  std::string expected;  // what follows the opening lines and empty line
  int status = 0;
};

void PrintTo(const Dialogue& dialogue, std::ostream* os) {
  *os << dialogue.what;
}

class DialogueTest : public ::testing::TestWithParam<Dialogue> {};

TEST_P(DialogueTest, PrintsExactly) {
  const PipedRun run = RunOnPipes(GetParam().input, Output::kPipe);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_EQ(run.output, kOpening + "\r\n" + GetParam().expected);
}

const std::string kABlock =
    Lines({Row(" 1 ABILENE", " 2 ACAPULCO", " 3 ADDIS ABABA"),
           Row(" 4 AKRON", " 5 ALBANY", " 6 ALBUQUERQUE"),
           Row(" 7 ALLENTOWN", " 8 ALTOONA", " 9 AMARILLO"),
           Row(" 10 AMSTERDAM", " 11 ANCHORAGE", " 12 ANKARA"),
           Row(" 13 ANN ARBOR", " 14 ASHVILLE", " 15 ATHENS"),
           Row(" 16 ATLANTA", " 17 AUGUSTA GA", " 18 AUGUSTA ME"),
           Padded(" 19 AUSTIN", 23)});

const std::string kNewBlock =
    Lines({Padded(" 194 NASHVILLE", 47) + " 195 NASSAU",
           Row(" 196 NATCHEZ", " 197 NEW BEDFORD", " 198 NEW DELHI"),
           Row(" 199 NEW DELHI", " 200 NEW HAVEN", " 201 NEW ORLEANS"),
           Row(" 202 NEW YORK JFK", " 203 NEW YORK LGA", " 204 NEWARK"),
           Row(" 205 NIAGRA FALLS", " 206 NOME", " 207 NORFOLK"), ""});

const std::string kNewMatches =
    Lines({Match(197, "NEW BEDFORD"), Match(198, "NEW DELHI"),
           Match(199, "NEW DELHI"), Match(200, "NEW HAVEN"),
           Match(201, "NEW ORLEANS"), Match(202, "NEW YORK JFK"),
           Match(203, "NEW YORK LGA")});

const Dialogue kListings[] = {
    {"LetterA", "A\n0\nN\n",
     kOrigin + "A\r\n" + kABlock + kChoose + "0\r\n" + kNoCity + kRunAgain +
         "N\r\n"},
    {"LetterQ", "q\n\nN\n",
     kOrigin + "q\r\n" + Lines({" 237 QUEBEC", Padded(" 238 QUITO", 23)}) +
         kChoose + "\r\n" + kNoCity + kRunAgain + "N\r\n"},
    {"LetterXHasNoCities", "X\n0\nN\n",
     kOrigin + "X\r\n\r\n" + kChoose + "0\r\n" + kNoCity + kRunAgain + "N\r\n"},
    {"LetterLHoldsDataLancaster", "L\n0\nN\n",
     kOrigin + "L\r\n" +
         Lines({Row(" 153 LAFAYETTE"),
                Row(" 154 DATA LANCASTER", " 155 LANSING", " 156 LAREDO"),
                Row(" 157 LAS VEGAS", " 158 LAS VEGAS", " 159 LENINGRAD"),
                Row(" 160 LEXINGTON", " 161 LIMA OH", " 162 LIMA PERU"),
                Row(" 163 LINCOLN", " 164 LISBON", " 165 LITTLE ROCK"),
                Row(" 166 LIVERPOOL", " 167 LONDON", " 168 LONG BEACH"),
                Row(" 169 LOS ANGELES", " 170 LOUISVILLE", " 171 LOWELL"),
                Row(" 172 LUBBOCK", Padded(" 173 LUXEMBOURG", 24))}) +
         kChoose + "0\r\n" + kNoCity + kRunAgain + "N\r\n"},
    {"NoMatchListsTheBlock", "NEWYORK\n5\nALBANY\nN\n",
     kOrigin + "NEWYORK\r\n" + kNewBlock + kChoose + "5\r\n\r\n" +
         kDestination + "ALBANY\r\n" + Lines({Match(5, "ALBANY")}) +
         Report("ALBANY", "ALBANY", "     0.0", "     0.0", "     0.0") +
         kRunAgain + "N\r\n"},
    {"PetersburgIsFiledUnderS", "PETERSBURG\n0\nN\n",
     kOrigin + "PETERSBURG\r\n" +
         Lines({Padded(" 215 PADUCAH", 47) + " 216 PALERMO",
                Row(" 217 PANAMA CITY FL", " 218 PARIS", " 219 PASADENA"),
                Row(" 220 PEKING", " 221 PENSACOLA", " 222 PEORIA"),
                Row(" 223 PERTH", " 224 PHILADELPHIA", " 225 PHOENIX"),
                Row(" 226 PIERRE", " 227 PITTSBURGH", " 228 POCATELLO"),
                Row(" 229 PORT ARTHUR", " 230 PORTLAND", " 231 PORTLAND ME"),
                Row(" 232 PORTLAND OR", " 233 PRAGUE", " 234 PROVIDENCE"),
                Row(" 235 PROVO", Padded(" 236 PUEBLO", 24))}) +
         kChoose + "0\r\n" + kNoCity + kRunAgain + "N\r\n"},
    {"ANameShorterThanTheTextNeverMatches", "ABILENE TEXAS\n0\nN\n",
     kOrigin + "ABILENE TEXAS\r\n" + kABlock + kChoose + "0\r\n" + kNoCity +
         kRunAgain + "N\r\n"},
};
INSTANTIATE_TEST_SUITE_P(Listings, DialogueTest, ::testing::ValuesIn(kListings),
                         [](const auto& row) { return row.param.what; });

const Dialogue kMatches[] = {
    {"OneMatchIsTakenAtOnce", "NEWARK\nnewark\nN\n",
     kOrigin + "NEWARK\r\n" + Lines({Match(204, "NEWARK"), ""}) + kDestination +
         "newark\r\n" + Lines({Match(204, "NEWARK")}) +
         Report("NEWARK", "NEWARK", "     0.0", "     0.0", "     0.0") +
         kRunAgain + "N\r\n"},
    {"TwoMatches", "NEW YORK\n0\nN\n",
     kOrigin + "NEW YORK\r\n" +
         Lines({Match(202, "NEW YORK JFK"), Match(203, "NEW YORK LGA"), ""}) +
         kChoose + "0\r\n" + kNoCity + kRunAgain + "N\r\n"},
    {"EightMatches", "NEW\n0\nN\n",
     kOrigin + "NEW\r\n" + kNewMatches + Lines({Match(204, "NEWARK"), ""}) +
         kChoose + "0\r\n" + kNoCity + kRunAgain + "N\r\n"},
    {"ATrailingBlankCounts", "NEW \n0\nN\n",
     kOrigin + "NEW \r\n" + kNewMatches + "\r\n" + kChoose + "0\r\n" + kNoCity +
         kRunAgain + "N\r\n"},
    {"ElevenMatches", "SAN\n0\nN\n",
     kOrigin + "SAN\r\n" +
         Lines({Match(258, "SAN ANGELO"), Match(259, "SAN ANTONIO"),
                Match(260, "SAN BERNADINO"), Match(261, "SAN DIEGO"),
                Match(262, "SAN FRANCISCO"), Match(263, "SAN JOSE"),
                Match(264, "SAN JUAN"), Match(265, "SAN SALVADOR"),
                Match(266, "SANTA BARBABRA"), Match(267, "SANTA FE"),
                Match(268, "SANTIAGO"), ""}) +
         kChoose + "0\r\n" + kNoCity + kRunAgain + "N\r\n"},
    {"NoCityForTheDestination", "LONDON\nX\n-3\nN\n",
     kOrigin + "LONDON\r\n" + Lines({Match(167, "LONDON"), ""}) + kDestination +
         "X\r\n\r\n" + kChoose + "-3\r\n" + kNoCity + kRunAgain + "N\r\n"},
};
INSTANTIATE_TEST_SUITE_P(Matches, DialogueTest, ::testing::ValuesIn(kMatches),
                         [](const auto& row) { return row.param.what; });

// Two rows that hold their own places: Montevideo (not a point 1,990 km
// north of it, which made this 9,136.1 km) and Stanford, California.
const Dialogue kPlaces[] = {
    {"MontevideoToLondon", "MONTIVIDEO\nLONDON\nN\n",
     kOrigin + "MONTIVIDEO\r\n" + Lines({Match(190, "MONTIVIDEO"), ""}) +
         kDestination + "LONDON\r\n" + Lines({Match(167, "LONDON")}) +
         Report("MONTIVIDEO", "LONDON", " 6,871.4", " 5,971.1", "11,056.0") +
         kRunAgain + "N\r\n"},
    {"StanfordToSanFrancisco", "STANFORD\nSAN FRANCISCO\nN\n",
     kOrigin + "STANFORD\r\n" + Lines({Match(290, "STANFORD"), ""}) +
         kDestination + "SAN FRANCISCO\r\n" +
         Lines({Match(262, "SAN FRANCISCO")}) +
         Report("STANFORD", "SAN FRANCISCO", "    27.9", "    24.3",
                "    44.9") +
         kRunAgain + "N\r\n"},
};
INSTANTIATE_TEST_SUITE_P(Places, DialogueTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& row) { return row.param.what; });

// The choice is rounded to the nearest integer, ties to even; numbers that
// name no city give no city.
const Dialogue kChoices[] = {
    {"TieGoesToEven", "X\n2.5\nACAPULCO\nN\n",
     kOrigin + "X\r\n\r\n" + kChoose + "2.5\r\n\r\n" + kDestination +
         "ACAPULCO\r\n" + Lines({Match(2, "ACAPULCO")}) +
         Report("ACAPULCO", "ACAPULCO", "     0.0", "     0.0", "     0.0") +
         kRunAgain + "N\r\n"},
    {"LettersAfterTheNumberAreDropped", "X\n12ABC\nANKARA\nN\n",
     kOrigin + "X\r\n\r\n" + kChoose + "12ABC\r\n\r\n" + kDestination +
         "ANKARA\r\n" + Lines({Match(12, "ANKARA")}) +
         Report("ANKARA", "ANKARA", "     0.0", "     0.0", "     0.0") +
         kRunAgain + "N\r\n"},
    {"BelowOneHalfIsNoCity", "X\n0.4\nN\n",
     kOrigin + "X\r\n\r\n" + kChoose + "0.4\r\n" + kNoCity + kRunAgain +
         "N\r\n"},
    {"AboveTheLastCityIsNoCity", "X\n338\nN\n",
     kOrigin + "X\r\n\r\n" + kChoose + "338\r\n" + kNoCity + kRunAgain +
         "N\r\n"},
    {"ATextThatIsNoLetterHasNoCities", "1\n0\nY\n#ABC\n\nN\n",
     kOrigin + "1\r\n\r\n" + kChoose + "0\r\n" + kNoCity + kRunAgain +
         "Y\r\n\r\n" + kOrigin + "#ABC\r\n\r\n" + kChoose + "\r\n" + kNoCity +
         kRunAgain + "N\r\n"},
};
INSTANTIATE_TEST_SUITE_P(Choices, DialogueTest, ::testing::ValuesIn(kChoices),
                         [](const auto& row) { return row.param.what; });

// Errors end the run with their report and exit status 1.
const Dialogue kErrors[] = {
    {"EmptyOrigin", "\n", kOrigin + "\r\n\r\nError 5  at pgm-ctr: 410 ", 1},
    {"EmptyDestinationHasTheSamePosition", "LONDON\n   \n",
     kOrigin + "LONDON\r\n" + Lines({Match(167, "LONDON"), ""}) + kDestination +
         "   \r\n\r\nError 5  at pgm-ctr: 410 ",
     1},
    {"ACommaBeforeAnything", ",LONDON\n",
     kOrigin + ",LONDON\r\n\r\nError 5  at pgm-ctr: 410 ", 1},
    {"ChoiceBeyondSixteenBits", "Z\n40000\nN\n",
     kOrigin + "Z\r\n" + Lines({" 336 ZANESVILLE", Padded(" 337 ZURICH", 23)}) +
         kChoose + "40000\r\n\r\nError 6  at pgm-ctr: 430 ",
     1},
};
INSTANTIATE_TEST_SUITE_P(Errors, DialogueTest, ::testing::ValuesIn(kErrors),
                         [](const auto& row) { return row.param.what; });

// At the end of the input, a line without its Enter still counts; with
// nothing held the program stops quietly.
const Dialogue kEndsOfInput[] = {
    {"NothingAtAll", "", kOrigin},
    {"ALastLineWithoutEnter", "LONDON",
     kOrigin + "LONDON\r\n" + Lines({Match(167, "LONDON"), ""}) + kDestination},
    {"CarriageReturnsCountAsEnter", "LONDON\r\nPARIS\rN\r",
     kOrigin + "LONDON\r\n" + Lines({Match(167, "LONDON"), ""}) + kDestination +
         "PARIS\r\n" + Lines({Match(218, "PARIS")}) +
         Report("LONDON", "PARIS", "   211.1", "   183.4", "   339.7") +
         kRunAgain + "N\r\n"},
};
INSTANTIATE_TEST_SUITE_P(EndOfInput, DialogueTest,
                         ::testing::ValuesIn(kEndsOfInput),
                         [](const auto& row) { return row.param.what; });

}  // namespace
}  // namespace airdist
