/* The floor of the batch benchmark: what airdist --batch --format=csv does
 * for "ORIGIN,DESTINATION" lines by whole name, with nothing else around
 * it. It reads standard input in 64 KiB blocks, splits each line at its
 * comma, trims blanks and tabs, looks both names up (any case) in a hash
 * table of the built-in cities, measures the leg on airdist's sphere and
 * writes the csv row that airdist writes, formatted with integers into a
 * buffer that goes out in large writes, and before each read, as airdist's
 * does. The table is generated from airdist --list --format=csv at build
 * time (floor_batch_table.cmake).
 *
 * The arithmetic is airdist's, step for step, in double where airdist
 * computes in extended precision; the single-precision roundings that make
 * its figures stay, so the two outputs agree line for line (bench/run
 * checks that they do). Empty lines and lines that begin with '#' are
 * skipped. Numbers and prefixes in place of names are not taken: the
 * floor does only what the benchmark's input needs. A line it cannot take
 * is reported on standard error and the exit status is 1. */
#include <math.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

struct FloorCity {
  const char* name;
  float latitude;  /* degrees, north positive */
  float longitude; /* degrees, west positive */
};
#include "floor_batch_cities.h"

enum { kSlots = 1024, kLongestName = 64, kBlock = 64 * 1024 };
enum { kLongestLine = 4096, kOutBlock = 128 * 1024 };

static const double kStatuteMilesPerDegree = 69.113;
static const double kNauticalMilesPerDegree = 60.0576;
static const double kKilometersPerDegree = 111.203;

struct Place {
  float latitude; /* radians, as airdist's ToRadians makes them */
  float longitude;
  size_t name_length;
  int ambiguous; /* a name that rows with other coordinates share */
};

static struct Place places[FLOOR_CITY_COUNT];
static int16_t slots[kSlots]; /* index + 1 into kFloorCities, 0 empty */
static float degrees_per_radian;

static char out[kOutBlock];
static size_t out_used;
static int status;

static uint32_t Hash(const char* name, size_t length) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < length; ++i) {
    hash = (hash ^ (unsigned char)name[i]) * 16777619u;
  }
  return hash;
}

/* The slot of `name` (upper case), or the empty slot where it would go. */
static size_t Slot(const char* name, size_t length) {
  size_t slot = Hash(name, length) & (kSlots - 1);
  while (slots[slot] != 0) {
    int city = slots[slot] - 1;
    if (places[city].name_length == length &&
        memcmp(kFloorCities[city].name, name, length) == 0) {
      break;
    }
    slot = (slot + 1) & (kSlots - 1);
  }
  return slot;
}

static void Setup(void) {
  const float two_pi = (float)(355.0 / 113.0 * 2.0);
  degrees_per_radian = (float)(360.0 / (double)two_pi);
  for (int city = 0; city < FLOOR_CITY_COUNT; ++city) {
    const struct FloorCity* row = &kFloorCities[city];
    struct Place* place = &places[city];
    place->latitude = (float)((double)row->latitude / degrees_per_radian);
    place->longitude = (float)((double)row->longitude / degrees_per_radian);
    place->name_length = strlen(row->name);
    size_t slot = Slot(row->name, place->name_length);
    if (slots[slot] == 0) {
      slots[slot] = (int16_t)(city + 1);
    } else {
      /* The first of rows that share a name stands for them all when
       * their coordinates agree (the two ROMEs). */
      const struct FloorCity* first = &kFloorCities[slots[slot] - 1];
      if (first->latitude != row->latitude ||
          first->longitude != row->longitude) {
        places[slots[slot] - 1].ambiguous = 1;
      }
    }
  }
}

static void Flush(void) {
  size_t done = 0;
  while (done < out_used) {
    ssize_t n = write(1, out + done, out_used - done);
    if (n <= 0) {
      status = 2;
      break;
    }
    done += (size_t)n;
  }
  out_used = 0;
}

static void Report(const char* what, long line) {
  char text[80];
  size_t n = 0;
  const char* prefix = "floor_batch: line ";
  memcpy(text, prefix, strlen(prefix));
  n = strlen(prefix);
  char digits[24];
  size_t d = 0;
  do {
    digits[d++] = (char)('0' + line % 10);
    line /= 10;
  } while (line > 0);
  while (d > 0) text[n++] = digits[--d];
  text[n++] = ':';
  text[n++] = ' ';
  size_t w = strlen(what);
  memcpy(text + n, what, w);
  n += w;
  text[n++] = '\n';
  if (write(2, text, n) < 0) status = 2;
  status = status == 0 ? 1 : status;
}

/* The CityNumber index of `text` after trimming, or -1. */
static int Find(const char* text, size_t length) {
  while (length > 0 && (*text == ' ' || *text == '\t')) ++text, --length;
  while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t'))
    --length;
  if (length == 0 || length > kLongestName) return -1;
  char name[kLongestName];
  for (size_t i = 0; i < length; ++i) {
    char c = text[i];
    name[i] = c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
  }
  int16_t city = slots[Slot(name, length)];
  if (city == 0 || places[city - 1].ambiguous) return -1;
  return city - 1;
}

static char* PutUnsigned(char* p, unsigned long value) {
  char digits[24];
  size_t d = 0;
  do {
    digits[d++] = (char)('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (d > 0) *p++ = digits[--d];
  return p;
}

/* ",N.D" from a count of 10^places parts. */
static char* PutFixed(char* p, unsigned long parts, int decimals) {
  unsigned long unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  *p++ = ',';
  p = PutUnsigned(p, parts / unit);
  *p++ = '.';
  unsigned long rest = parts % unit;
  for (int i = decimals - 1; i >= 0; --i) {
    p[i] = (char)('0' + rest % 10);
    rest /= 10;
  }
  return p + decimals;
}

/* Half up, as airdist's picture rounds. */
static unsigned long Parts(double value, double unit) {
  return (unsigned long)(value * unit + 0.5);
}

/* A course in tenths of a degree, 0 to 3599, as airdist rounds it. */
static unsigned long CourseTenths(double y, double x) {
  if (y == 0 && x == 0) return 0;
  double course = (double)degrees_per_radian * atan2(y, x);
  if (course < 0) course += 360;
  if (course >= 360) course = 0;
  long tenths = (long)nearbyint(course * 10);
  return tenths >= 3600 ? 0 : (unsigned long)tenths;
}

static char* PutName(char* p, int city) {
  *p++ = ',';
  memcpy(p, kFloorCities[city].name, places[city].name_length);
  return p + places[city].name_length;
}

static void WriteLeg(int from, int to, long line) {
  if (out_used + 256 > sizeof out) Flush();
  const struct Place* a = &places[from];
  const struct Place* b = &places[to];
  const double sin1 = sin(a->latitude), cos1 = cos(a->latitude);
  const double sin2 = sin(b->latitude), cos2 = cos(b->latitude);
  const double east = (double)a->longitude - (double)b->longitude;
  const double sin_east = sin(east), cos_east = cos(east);
  const float central_cosine = (float)(sin2 * sin1 + cos2 * cos1 * cos_east);
  const float arc =
      (float)((double)degrees_per_radian * acos((double)central_cosine));
  unsigned long initial = 0, final = 0;
  if (a->latitude != b->latitude || a->longitude != b->longitude) {
    initial =
        CourseTenths(sin_east * cos2, cos1 * sin2 - sin1 * cos2 * cos_east);
    final = CourseTenths(sin_east * cos1, sin2 * cos1 * cos_east - cos2 * sin1);
  }
  char* p = out + out_used;
  p = PutUnsigned(p, (unsigned long)line);
  *p++ = ',';
  p = PutUnsigned(p, (unsigned long)from + 1);
  p = PutName(p, from);
  *p++ = ',';
  p = PutUnsigned(p, (unsigned long)to + 1);
  p = PutName(p, to);
  p = PutFixed(p, Parts(arc, 10000), 4);
  p = PutFixed(p, Parts(kStatuteMilesPerDegree * arc, 10), 1);
  p = PutFixed(p, Parts(kNauticalMilesPerDegree * arc, 10), 1);
  p = PutFixed(p, Parts(kKilometersPerDegree * arc, 10), 1);
  p = PutFixed(p, initial, 1);
  p = PutFixed(p, final, 1);
  memcpy(p, ",sphere,\n", 9); /* the error field, empty */
  out_used = (size_t)(p + 9 - out);
}

static void TakeLine(const char* text, size_t length, long line) {
  if (length > 0 && text[length - 1] == '\r') --length;
  size_t start = 0;
  while (start < length && (text[start] == ' ' || text[start] == '\t')) ++start;
  if (start == length || text[start] == '#') return;
  const char* comma = memchr(text, ',', length);
  if (comma == NULL ||
      memchr(comma + 1, ',', length - (size_t)(comma + 1 - text)) != NULL) {
    Report("not two cities", line);
    return;
  }
  int from = Find(text, (size_t)(comma - text));
  int to = Find(comma + 1, length - (size_t)(comma + 1 - text));
  if (from < 0 || to < 0) {
    Report("no such city", line);
    return;
  }
  WriteLeg(from, to, line);
}

int main(void) {
  static char in[kLongestLine + kBlock];
  Setup();
  static const char kHeader[] =
      "line,origin_number,origin,destination_number,destination,"
      "arc_degrees,statute_miles,nautical_miles,kilometers,initial_course,"
      "final_course,model,error\n";
  memcpy(out, kHeader, sizeof kHeader - 1);
  out_used = sizeof kHeader - 1;
  size_t kept = 0; /* the start of a line that the last block cut */
  long line = 0;
  for (;;) {
    Flush();
    ssize_t n = read(0, in + kept, kBlock);
    if (n < 0) return 2;
    if (n == 0) break;
    size_t end = kept + (size_t)n;
    size_t start = 0;
    char* lf;
    while ((lf = memchr(in + start, '\n', end - start)) != NULL) {
      TakeLine(in + start, (size_t)(lf - (in + start)), ++line);
      start = (size_t)(lf - in) + 1;
    }
    kept = end - start;
    if (kept > kLongestLine) {
      Report("too long", line + 1);
      return 1;
    }
    memmove(in, in + start, kept);
  }
  if (kept > 0) TakeLine(in, kept, ++line);
  Flush();
  return status;
}
