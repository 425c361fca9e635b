// The course to steer on the dialogue's sphere: the initial and the final
// course of the great circle between two chosen cities, in degrees true,
// from the same single-precision radians the distance is computed from and
// in the same extended precision.
#ifndef AIRDIST_DISTANCE_COURSE_H_
#define AIRDIST_DISTANCE_COURSE_H_

#include "cities/city_table.h"
#include "distance/sphere.h"

namespace airdist {

// Degrees true, 0 <= course < 360. The initial course is the direction of
// departure at the origin; the final course is the direction of travel on
// arrival (the forward azimuth at the destination, not the way back), as
// on the ellipsoid, so that the two models compare.
struct Courses {
  long double initial_course = 0;
  long double final_course = 0;
};

// The great circle's courses from `origin` to `destination`. The same
// position gives 0 and 0. Wherever the direction is undefined (both terms
// of its arctangent exactly zero: the same point, or exact antipodes) the
// course is 0, due north along the meridian. A city at a pole takes the
// meridian of its stored longitude, as the ellipsoid's solution does.
// Radians are turned back into degrees with the dialogue's
// DegreesPerRadian, the inverse of the ToRadians that made them.
Courses SphereCourses(const RadianPosition& origin,
                      const RadianPosition& destination,
                      const AngleConstants& angles);

// The same courses from two prepared cities and the sine and cosine of
// their EastwardDifference.
Courses SphereCourses(const SphereCity& origin, const SphereCity& destination,
                      long double sin_east, long double cos_east,
                      const AngleConstants& angles);

// The course in degrees true, 0 <= course < 360 (0 where undefined), of
// the terms y (east) and x (north) of the arctangents SphereCourses takes,
// in extended precision, as SphereCourses turns them into its courses.
long double CourseReference(long double y, long double x,
                            const AngleConstants& angles);

}  // namespace airdist

#endif  // AIRDIST_DISTANCE_COURSE_H_
