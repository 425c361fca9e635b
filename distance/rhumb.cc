#include "distance/rhumb.h"

#include <GeographicLib/Constants.hpp>
#include <GeographicLib/Ellipsoid.hpp>
#include <GeographicLib/Rhumb.hpp>
#include <cmath>

#include "distance/course.h"
#include "distance/float_shield.h"
#include "distance/geodesic.h"

namespace airdist {
namespace {

// Below this difference of isometric latitude (radians) the ratio
// dphi / dpsi has lost its digits, and the line is as good as along a
// parallel: the cosine of the mean latitude then differs from the ratio
// by some 1e-24 of itself.
constexpr long double kParallel = 1e-12L;

bool AtPole(float latitude) { return std::fabs(latitude) == 90.0f; }

// The isometric latitude on the sphere, atanh(sin phi).
long double Isometric(long double latitude) { return atanhl(sinl(latitude)); }

// What the length across the meridians is per radian of longitude: the
// ratio of the change in latitude to the change in isometric latitude
// (the cosine of the latitude along a parallel).
long double Stretch(long double phi1, long double dphi, long double dpsi) {
  return fabsl(dpsi) > kParallel ? dphi / dpsi : cosl(phi1 + dphi / 2);
}

// Degrees reduced to 0 up to, not including, 360; -0 becomes +0.
long double CourseIn360(long double degrees) {
  long double course = fmodl(degrees, 360.0L);
  if (course < 0) course += 360;
  if (course >= 360) course = 0;
  return course + 0.0L;
}

// Degrees reduced to above -180 up to 180.
long double LongitudeIn180(long double degrees) {
  long double longitude = fmodl(degrees, 360.0L);
  if (longitude > 180) longitude -= 360;
  if (longitude <= -180) longitude += 360;
  return longitude + 0.0L;
}

// The rhumb line on the sphere in the dialogue's radians: north and west
// positive, single precision, differences in extended precision.
struct SphereRhumb {
  long double phi1 = 0;
  long double west1 = 0;  // the origin's longitude, west positive
  long double dphi = 0;
  long double east = 0;  // the change of longitude going east, radians
  long double psi1 = 0;
  long double dpsi = 0;   // 0 along a meridian from or to a pole
  bool meridian = false;  // along the meridian (a pole, or one longitude)
  long double arc = 0;    // radians
};

SphereRhumb SphereRhumbOf(const StoredPosition& origin,
                          const StoredPosition& destination,
                          const AngleConstants& angles) {
  const RadianPosition from = CityInRadians(origin, angles, kOriginChecks);
  const RadianPosition to =
      CityInRadians(destination, angles, kDestinationChecks);
  SphereRhumb line;
  line.phi1 = from.latitude;
  line.west1 = from.longitude;
  line.dphi = static_cast<long double>(to.latitude) - line.phi1;
  // The short way round, decided on the stored degrees (which are exact)
  // so that opposite meridians go the way RhumbSolve's do; the turn is
  // the radians of 360 degrees as the dialogue makes those of 180.
  const long double east_degrees =
      static_cast<long double>(origin.longitude) - destination.longitude;
  const long double half_turn = static_cast<float>(
      180.0L / static_cast<long double>(angles.degrees_per_radian));
  line.east = EastwardDifference(from.longitude, to.longitude);
  if (east_degrees > 180) line.east -= 2 * half_turn;
  if (east_degrees < -180) line.east += 2 * half_turn;
  line.meridian = AtPole(origin.latitude) || AtPole(destination.latitude) ||
                  east_degrees == 0 || std::fabs(east_degrees) == 360;
  if (line.meridian) {
    line.east = 0;
    line.arc = fabsl(line.dphi);
    return line;
  }
  line.psi1 = Isometric(line.phi1);
  line.dpsi = Isometric(to.latitude) - line.psi1;
  const long double q = Stretch(line.phi1, line.dphi, line.dpsi);
  line.arc = sqrtl(line.dphi * line.dphi + q * q * line.east * line.east);
  return line;
}

float ArcDegreesOf(const SphereRhumb& line, const AngleConstants& angles) {
  return static_cast<float>(
      static_cast<long double>(angles.degrees_per_radian) * line.arc);
}

LegFigures SphereRhumbFigures(const StoredPosition& origin,
                              const StoredPosition& destination,
                              const AngleConstants& angles) {
  const SphereRhumb line = SphereRhumbOf(origin, destination, angles);
  LegFigures figures;
  const float arc_degrees = ArcDegreesOf(line, angles);
  const SphereDistances distances = DistancesOfArc(arc_degrees);
  figures.arc_degrees = arc_degrees;
  figures.statute_miles = distances.in_units[0];
  figures.nautical_miles = distances.in_units[1];
  figures.kilometers = distances.in_units[2];
  // Along a meridian or a parallel the course is exact: the dialogue's
  // DegreesPerRadian times pi is not 180.
  long double course = 0;
  if (line.meridian) {
    course = line.dphi < 0 ? 180 : 0;
  } else if (line.dpsi == 0) {
    course = line.east < 0 ? 270 : 90;
  } else {
    course = CourseReference(line.east, line.dpsi, angles);
  }
  figures.initial_course = course;
  figures.final_course = course;
  return figures;
}

const GeographicLib::Rhumb& Wgs84Rhumb() {
  // Exact, as RhumbSolve is unless told -s.
  static const GeographicLib::Rhumb rhumb(GeographicLib::Constants::WGS84_a(),
                                          GeographicLib::Constants::WGS84_f(),
                                          true);
  return rhumb;
}

const GeographicLib::Ellipsoid& Wgs84() {
  static const GeographicLib::Ellipsoid ellipsoid(
      GeographicLib::Constants::WGS84_a(), GeographicLib::Constants::WGS84_f());
  return ellipsoid;
}

// The ends on the ellipsoid, a pole put on the other end's meridian.
struct EllipsoidEnds {
  GeoPosition from;
  GeoPosition to;
};
EllipsoidEnds EllipsoidEndsOf(const StoredPosition& origin,
                              const StoredPosition& destination) {
  EllipsoidEnds ends{origin.Position(), destination.Position()};
  if (AtPole(destination.latitude)) {
    ends.to.longitude = ends.from.longitude;
  } else if (AtPole(origin.latitude)) {
    ends.from.longitude = ends.to.longitude;
  }
  return ends;
}

LegFigures EllipsoidRhumbFigures(const StoredPosition& origin,
                                 const StoredPosition& destination) {
  LegFigures figures;
  const EllipsoidEnds ends = EllipsoidEndsOf(origin, destination);
  if (ends.from.latitude == ends.to.latitude &&
      (ends.from.longitude == ends.to.longitude ||
       std::fabs(ends.from.longitude - ends.to.longitude) == 360)) {
    return figures;
  }
  const FloatShield shield;
  double meters = 0;
  double azimuth = 0;
  Wgs84Rhumb().Inverse(ends.from.latitude, ends.from.longitude,
                       ends.to.latitude, ends.to.longitude, meters, azimuth);
  figures.arc_degrees = meters / Wgs84().QuarterMeridian() * 90;
  figures.kilometers = meters / 1000.0;
  figures.statute_miles = meters / kMetersPerStatuteMile;
  figures.nautical_miles = meters / kMetersPerNauticalMile;
  figures.initial_course = CourseFromAzimuth(azimuth);
  figures.final_course = figures.initial_course;
  return figures;
}

}  // namespace

LegFigures MeasureRhumb(Model model, const StoredPosition& origin,
                        const StoredPosition& destination,
                        const AngleConstants& angles) {
  return model == Model::kSphere
             ? SphereRhumbFigures(origin, destination, angles)
             : EllipsoidRhumbFigures(origin, destination);
}

SphereRhumbTerms ExplainSphereRhumb(const StoredPosition& origin,
                                    const StoredPosition& destination,
                                    const AngleConstants& angles) {
  const SphereRhumb line = SphereRhumbOf(origin, destination, angles);
  SphereRhumbTerms terms;
  terms.meridian = line.meridian;
  terms.latitude_change = line.dphi;
  terms.east = line.east;
  terms.arc_degrees = ArcDegreesOf(line, angles);
  if (!line.meridian) {
    terms.origin_isometric = line.psi1;
    terms.destination_isometric = line.psi1 + line.dpsi;
    terms.isometric_change = line.dpsi;
    terms.stretch = Stretch(line.phi1, line.dphi, line.dpsi);
  }
  return terms;
}

std::vector<PathPoint> RhumbPath(Model model, const StoredPosition& origin,
                                 const StoredPosition& destination, int count,
                                 double step_kilometers,
                                 const AngleConstants& angles) {
  const LegFigures figures = MeasureRhumb(model, origin, destination, angles);
  const double kilometers = static_cast<double>(figures.kilometers);
  if (model == Model::kSphere) {
    const SphereRhumb line = SphereRhumbOf(origin, destination, angles);
    const long double per_radian = angles.degrees_per_radian;
    return PointsAlong(origin, destination, count, step_kilometers, kilometers,
                       [&](long double share, PathPoint& point) {
                         const long double phi = line.phi1 + share * line.dphi;
                         // The longitude runs linearly in the isometric
                         // latitude, or along a parallel in the distance.
                         const long double part =
                             line.meridian || fabsl(line.dpsi) <= kParallel
                                 ? share
                                 : (Isometric(phi) - line.psi1) / line.dpsi;
                         point.latitude = static_cast<double>(phi * per_radian);
                         point.longitude = static_cast<double>(LongitudeIn180(
                             (part * line.east - line.west1) * per_radian));
                       });
  }
  const EllipsoidEnds ends = EllipsoidEndsOf(origin, destination);
  const FloatShield shield;
  double meters = 0;
  double azimuth = 0;
  Wgs84Rhumb().Inverse(ends.from.latitude, ends.from.longitude,
                       ends.to.latitude, ends.to.longitude, meters, azimuth);
  const GeographicLib::RhumbLine rhumb_line =
      Wgs84Rhumb().Line(ends.from.latitude, ends.from.longitude, azimuth);
  return PointsAlong(origin, destination, count, step_kilometers, kilometers,
                     [&](long double share, PathPoint& point) {
                       rhumb_line.Position(static_cast<double>(meters * share),
                                           point.latitude, point.longitude);
                       point.longitude =
                           static_cast<double>(LongitudeIn180(point.longitude));
                     });
}

RhumbDirect SolveRhumbDirect(Model model, const StoredPosition& origin,
                             long double course, const Length& length,
                             const AngleConstants& angles) {
  RhumbDirect direct;
  DirectSolution& solution = direct.solution;
  const long double heading = CourseIn360(course);
  solution.final_course = heading;
  const GeoPosition start = origin.Position();
  // On the sphere a length is degrees of arc, on the ellipsoid metres.
  const bool sphere = model == Model::kSphere;
  const long double arc_degrees = SphereArcDegrees(length);
  const long double meters = EllipsoidMeters(length);
  solution.arc_degrees =
      sphere ? arc_degrees : meters / Wgs84().QuarterMeridian() * 90;
  if (length.value == 0) {
    solution.reached = start;
    return direct;
  }
  // The course in radians for its cosine and sine; 90 and 270 have a
  // cosine of exactly 0, so that a parallel never reaches a pole.
  // On the sphere through the dialogue's DegreesPerRadian, as its courses.
  const long double radians =
      sphere ? heading / static_cast<long double>(angles.degrees_per_radian)
             : heading * (acosl(-1.0L) / 180);
  const long double cosine =
      heading == 90 || heading == 270 ? 0 : cosl(radians);
  const long double sine = sinl(radians);
  if (AtPole(origin.latitude)) {
    // Only down a meridian: due south from the North Pole, north from the
    // South, along the stored longitude.
    direct.north = origin.latitude > 0;
    if (heading != (direct.north ? 180 : 0)) {
      direct.outcome = RhumbDirect::Outcome::kFromPole;
      return direct;
    }
  }
  // How far the line goes before it reaches the pole it heads for.
  direct.north = cosine > 0 || (cosine == 0 && origin.latitude > 0);
  if (cosine != 0) {
    const long double to_pole =
        sphere ? ((direct.north ? 90 : -90) -
                  static_cast<long double>(start.latitude)) /
                     cosine * static_cast<long double>(kKilometersPerDegree)
               : (Wgs84().QuarterMeridian() -
                  (direct.north ? 1 : -1) *
                      Wgs84().MeridianDistance(start.latitude)) /
                     fabsl(cosine) / 1000;
    direct.pole_kilometers = to_pole;
    const long double kilometers =
        sphere ? arc_degrees * static_cast<long double>(kKilometersPerDegree)
               : meters / 1000;
    if (kilometers > to_pole) {
      direct.outcome = RhumbDirect::Outcome::kPastPole;
      return direct;
    }
  }
  if (!sphere) {
    const FloatShield shield;
    double latitude = 0;
    double longitude = 0;
    Wgs84Rhumb().Direct(start.latitude, start.longitude,
                        static_cast<double>(heading),
                        static_cast<double>(meters), latitude, longitude);
    // At a pole (the length to it exactly) the longitude stays.
    if (!std::isfinite(latitude)) latitude = direct.north ? 90 : -90;
    if (!std::isfinite(longitude) || std::fabs(latitude) == 90) {
      longitude = start.longitude;
    }
    solution.reached = {latitude,
                        static_cast<double>(LongitudeIn180(longitude))};
    return direct;
  }
  const RadianPosition from = CityInRadians(origin, angles, kOriginChecks);
  const long double per_radian = angles.degrees_per_radian;
  const long double arc = arc_degrees / per_radian;
  const long double phi1 = from.latitude;
  const long double dphi = arc * cosine;
  long double latitude = (phi1 + dphi) * per_radian;
  long double east = 0;
  // At the pole (the length to it exactly) the longitude stays.
  if (fabsl(latitude) >= 90) {
    latitude = latitude > 0 ? 90 : -90;
  } else if (!AtPole(origin.latitude)) {
    const long double dpsi = Isometric(phi1 + dphi) - Isometric(phi1);
    east = arc * sine / Stretch(phi1, dphi, dpsi);
  }
  solution.reached.latitude = static_cast<double>(latitude);
  solution.reached.longitude = static_cast<double>(LongitudeIn180(
      (east - static_cast<long double>(from.longitude)) * per_radian));
  return direct;
}

double RhumbCrossingLatitude(const LonLat& from, const LonLat& to, double side,
                             Model model) {
  double step = to.longitude - from.longitude;
  if (step > 180) step -= 360;
  if (step < -180) step += 360;
  if (step == 0) return from.latitude;
  const double share = (side - from.longitude) / step;
  if (model == Model::kSphere) {
    const long double degree = acosl(-1.0L) / 180;
    const long double psi1 = Isometric(from.latitude * degree);
    const long double psi2 = Isometric(to.latitude * degree);
    return static_cast<double>(atanl(sinhl(psi1 + share * (psi2 - psi1))) /
                               degree);
  }
  const FloatShield shield;
  const double psi1 = Wgs84().IsometricLatitude(from.latitude);
  const double psi2 = Wgs84().IsometricLatitude(to.latitude);
  return Wgs84().InverseIsometricLatitude(psi1 + share * (psi2 - psi1));
}

}  // namespace airdist
